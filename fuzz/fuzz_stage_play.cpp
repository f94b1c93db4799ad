// A stage file as a user would share it, played for a few hundred frames.
// Input: one byte choosing the character (0..4, or any other value: the
// stage's start cell chooses), the stage record (4880 bytes, shorter inputs
// are padded with zeros as a short file is), then one byte of held keys for
// every four frames.
#include <cstring>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "editor/user_stage_play.h"
#include "fuzz_game.h"
#include "platform/headless/headless.h"
#include "platform/renderer.h"

namespace {

constexpr int kFrames = 240;
constexpr int kFramesPerKeyByte = 4;
// Drawing a frame in software under the sanitizers costs tens of
// milliseconds, the logic a fraction of one: every frame's logic runs, but
// only the first frame and every sixteenth after it are drawn, so the drawing
// code still sees whatever the stage throws at it and a unit stays short.
constexpr int kDrawEvery = 16;

// Every key a player can press in play except Esc, which ends the program.
constexpr uint32_t kKeyOfBit[8] = {kHeadlessUp, kHeadlessDown, kHeadlessLeft, kHeadlessRight,
                                   kHeadlessZ,  kHeadlessX,    kHeadlessC,    kHeadlessA};

uint32_t Keys(uint8_t bits) {
  uint32_t keys = 0;
  for (int b = 0; b < 8; ++b)
    if (bits & (1u << b)) keys |= kKeyOfBit[b];
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzGame();
  RestartFuzzGame();
  FuzzReader in(data, size);
  const int character = in.Byte();
  in.Bytes(reinterpret_cast<uint8_t*>(&G.stage.EditBuffer), sizeof G.stage.EditBuffer);
  SetEditBufferCharacter(character < 5 ? character : -1);
  PlayEditBufferAsUserStage();
  // The unit is about the stage: once play is left (a clear or a miss leads
  // to the menus and on to the title, whose glows cost seconds a frame in
  // software under the sanitizers) it ends.
  const int playScene = G.app.Scene;
  uint32_t keys = 0;
  for (int frame = 0; frame < kFrames && G.app.Scene == playScene; ++frame) {
    if (frame % kFramesPerKeyByte == 0) {
      if (in.Left() == 0) break;
      keys = Keys(in.Byte());
    }
    HeadlessSetKeys(keys);
    SetDrawingEnabled(frame % kDrawEvery == 0);
    const bool goOn = GameFrame();
    SetDrawingEnabled(true);
    if (!goOn) break;
  }
  return 0;
}
