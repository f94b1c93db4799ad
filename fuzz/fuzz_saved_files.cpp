// setting.dat and data.dat as start-up reads them, then the frames that use
// what they hold (the button map on every pad button, the volumes), and the
// writes back. Input: a byte of flags (bit 0: setting.dat exists, bit 1:
// data.dat exists), a byte giving setting.dat's length, its bytes, then
// data.dat's bytes (the rest of the input).
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "assets/music.h"
#include "fuzz_game.h"
#include "platform/headless/headless.h"
#include "platform/renderer.h"
#include "platform/platform.h"
#include "save/progress_file.h"
#include "save/settings_file.h"

namespace {

void PutFile(const char* name, bool exists, const uint8_t* bytes, size_t size) {
  const std::string path = FuzzDataFolder() + "/" + name;
  std::remove(path.c_str());
  if (!exists) return;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

std::vector<uint8_t> ReadBack(const char* name) {
  std::vector<uint8_t> bytes(1000);
  const long n = ReadDataFile(name, bytes.data(), static_cast<long>(bytes.size()));
  bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return bytes;
}

constexpr uint32_t kEveryButton[] = {kHeadlessZ, kHeadlessX, kHeadlessC, kHeadlessA,
                                     kHeadlessS, kHeadlessD, kHeadlessQ, kHeadlessW};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzGame();
  RestartFuzzGame();
  FuzzReader in(data, size);
  const uint8_t flags = in.Byte();
  const size_t settingsSize = in.Byte();
  std::vector<uint8_t> settings(settingsSize);
  settings.resize(in.Bytes(settings.data(), settingsSize));
  PutFile("setting.dat", flags & 1, settings.data(), settings.size());
  PutFile("data.dat", flags & 2, in.Rest(), in.Left());

  // Start-up's reading, in its order, into a state that starts zeroed.
  G.save = SaveState{};
  ReadSettings();
  SetWindowed(G.save.FullScreen == 0);
  ReadProgress();
  ProgressUpkeep();
  WriteProgress();
  ApplySoundVolume();
  for (int stage = -1; stage <= 51; ++stage) StageClearState(stage);
  for (int stage = 0; stage <= 100; ++stage) ContestProgressOffset(stage);

  // The frames run undrawn: they are here for what they do with the saved
  // values, and the screen after start-up (the title's glows) takes seconds
  // a frame to draw in software under the sanitizers.
  SetDrawingEnabled(false);
  for (uint32_t key : kEveryButton) {
    HeadlessSetKeys(key | kHeadlessLeft | kHeadlessUp);
    if (!GameFrame()) break;
  }
  SetDrawingEnabled(true);

  // What is written back is the buffer, whole.
  WriteSettings();
  if (ReadBack("setting.dat") != std::vector<uint8_t>(G.save.settings, G.save.settings + kSettingsSize))
    std::abort();
  if (ReadBack("data.dat") != std::vector<uint8_t>(G.save.progress, G.save.progress + kProgressSize))
    std::abort();
  return 0;
}
