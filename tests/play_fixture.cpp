/*
 * Builds a started headless game for play tests, sets up bare stages directly in the global state
 * G and runs the player one frame at a time. It also makes pictures whose pixels record their own
 * source position, and reads those positions back from the headless screen. SetUp must run first,
 * because the stage helpers write into G and need the started game.
 */
#include "play_fixture.h"

#include <cstdio>
#include <string>

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/catalogue.h"
#include "platform/headless/headless.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "play/gimmicks.h"
#include "play/player_control.h"
#include "play/stage_setup.h"
#include "stage/stage_format.h"

void PlayTest::SetUp() {
  game_ = std::make_unique<HeadlessGame>();
  game_->AddVersionMarker();
  for (const char* path : kSoundPaths) {
    if (path) game_->AddSound(path, 6);
  }
  // Virtual, so a subclass can add its pictures before Start loads the assets.
  AddPictures(*game_);
  ASSERT_EQ(game_->Start(), 0);
}

void PlayTest::NewStage(int type, int x, int y) {
  G.app.Scene = Scene::Play;
  // Marks the scene as ready, so PlayScene skips its set-up; tests clear this flag to get the
  // set-up.
  G.app.SceneReady = 1;
  ResetStage();
  G.stage.StageType = static_cast<int16_t>(type);
  G.stage.StageNumber = 1;
  G.play.PlayerState.x = x;
  G.play.PlayerState.y = y;
}

void PlayTest::Place(int code, int x, int y) { CreateStageObject(code, x, y); }

void PlayTest::Step(int pad, int actions) {
  // Bit a - 1 of actions sets ActionFlags[a - 1], so kJump (1 << 1) sets ActionFlags[1]. Ladders
  // are found before ControlPlayer reads them.
  for (int a = 0; a < 8; ++a) G.input.ActionFlags[a] = (actions >> a) & 1;
  DetectLadders();
  ControlPlayer(pad);
}

void PlayTest::DetectLadders() {
  for (int i = 0; i < G.stage.StageObjectCount; ++i) {
    const StageObject& o = G.stage.StageObjects[i];
    if (o.active == 1 && o.code == kCodeLadder)
      RunStageObjectBehaviour(i, o.x - G.play.CameraX, o.y + G.play.CameraY);
  }
}

int PlayTest::Voice(SoundRef sound) { return HeadlessLastVoice(G.assets.SoundSlots[sound.slot]); }

namespace {

std::vector<uint8_t> PictureBytes(int w, int h, uint32_t (*color)(int, int)) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = color(x, y);
  TempDir dir;
  EXPECT_TRUE(WritePng(dir.At("p.png").c_str(), w, h, pixels.data()));
  return dir.Read("p.png");
}

}  // namespace

std::vector<uint8_t> CodedPictureBytes(int w, int h) {
  return PictureBytes(w, h, [](int x, int y) {
    const uint32_t cx = static_cast<uint32_t>(x + 1), cy = static_cast<uint32_t>(y + 1);
    // Channels hold x + 1 and y + 1, which keeps every drawn pixel non-zero. For (300, 10): red is
    // 301 & 0xFF = 45, green is 11, and blue holds 1 = 301 >> 8 in its low nibble.
    return 0xFF000000u | (cx & 0xFF) << 16 | (cy & 0xFF) << 8 | (cx >> 8) | (cy >> 8) << 4;
  });
}

std::vector<uint8_t> DigitPictureBytes(int w, int h) {
  return PictureBytes(w, h, [](int x, int y) {
    return 0xFF000000u | static_cast<uint32_t>(x + 1) << 16 | 0xFF00u | static_cast<uint32_t>(y + 1);
  });
}

uint32_t PixelAt(int x, int y) { return HeadlessPixels()[y * kScreenWidth + x] & 0xFFFFFF; }

Source SourceAt(int x, int y) {
  const uint32_t p = PixelAt(x, y);
  if (p == 0) return {-1, -1};
  const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  // Reverses the coding: red 45 with blue's low nibble 1 gives 45 | 1 << 8 = 301, minus 1 gives x
  // = 300.
  return {(r | (b & 0xF) << 8) - 1, (g | (b >> 4) << 8) - 1};
}
