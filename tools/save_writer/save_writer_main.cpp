// tovanic-save-writer: the real game started on the headless backend,
// writing each kind of player file over and over through the game's own save
// paths, for the test that kills it mid-write.
//
//   tovanic-save-writer --dir DIR [--writes N] [--frames-between N]
//
// Each round writes setting.dat (the options screen's WriteSettings), data.dat
// (a stage clear's RecordMainStageClear) and stage/07.stg (the save screen's
// whole-record write). Every file carries its generation number, so each
// round's content depends on that number alone. Before a write the program
// prints "intent KIND GEN HEX" (the exact bytes about to be written), after
// it "done KIND GEN ok|failed"; each line is written to stdout unbuffered, so
// the line survives a SIGKILL that follows it. The game runs frames between
// rounds and ends after N rounds (default: never).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "save/progress_file.h"
#include "save/settings_file.h"
#include "save_generations.h"

namespace {

void Say(const std::string& line) {
  const std::string text = line + "\n";
  size_t at = 0;
  while (at < text.size()) {
    const ssize_t n = ::write(1, text.data() + at, text.size() - at);
    if (n <= 0) return;
    at += static_cast<size_t>(n);
  }
}

std::string Hex(const uint8_t* bytes, size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

void Intent(const char* kind, uint32_t gen, const uint8_t* bytes, size_t size) {
  Say(std::string("intent ") + kind + " " + std::to_string(gen) + " " + Hex(bytes, size));
}
void Done(const char* kind, uint32_t gen, bool ok) {
  Say(std::string("done ") + kind + " " + std::to_string(gen) + (ok ? " ok" : " failed"));
}

bool SameAsFile(const char* path, const uint8_t* bytes, long size) {
  std::vector<uint8_t> file(static_cast<size_t>(size) + 1);
  return ReadDataFile(path, file.data(), size + 1) == size && std::memcmp(file.data(), bytes, size) == 0;
}

// setting.dat through the options screen's save: the values the screen
// changes, then WriteSettings.
void WriteSettingsRound() {
  const uint32_t gen = SettingsGeneration(G.save.settings) + 1;
  uint8_t next[kSettingsSize];
  MakeSettingsGeneration(G.save.settings, gen, next);
  for (int i = 0; i < kPadButtons; ++i) G.input.ButtonMap[i] = next[SettingsOffset::ButtonMap + i];
  G.assets.MusicVolume = next[SettingsOffset::MusicVolume];
  G.assets.SoundVolume = next[SettingsOffset::SoundVolume];
  G.save.FullScreen = next[SettingsOffset::FullScreen];
  G.save.EffectLevel = next[SettingsOffset::EffectLevel];
  std::memcpy(G.save.settings + kSettingsGenerationAt, next + kSettingsGenerationAt,
              kSettingsSize - kSettingsGenerationAt);
  Intent("settings", gen, next, kSettingsSize);
  WriteSettings();
  if (std::memcmp(G.save.settings, next, kSettingsSize) != 0) std::abort();
  Done("settings", gen, SameAsFile("setting.dat", next, kSettingsSize));
}

// data.dat through a stage clear.
void WriteProgressRound() {
  const uint32_t gen = ProgressGeneration(G.save.progress) + 1;
  uint8_t next[kProgressSize];
  const ProgressClear clear = MakeProgressGeneration(G.save.progress, gen, next);
  std::memcpy(G.save.progress + kProgressGenerationAt, next + kProgressGenerationAt, 4);
  Intent("progress", gen, next, kProgressSize);
  RecordMainStageClear(clear.stage, clear.allCoins);
  if (std::memcmp(G.save.progress, next, kProgressSize) != 0) std::abort();
  Done("progress", gen, SameAsFile("data.dat", next, kProgressSize));
}

// stage/07.stg as the save screen writes it: the EditBuffer, whole.
void WriteUserStageRound() {
  const uint32_t gen = StageGeneration(reinterpret_cast<const uint8_t*>(&G.stage.EditBuffer)) + 1;
  uint8_t next[kUserStageSize];
  MakeStageGeneration(gen, next);
  std::memcpy(&G.stage.EditBuffer, next, kUserStageSize);
  Intent("stage", gen, next, kUserStageSize);
  MakeDataFolder("stage");
  WriteDataFile(kUserStagePath, &G.stage.EditBuffer, kUserStageSize);
  Done("stage", gen, SameAsFile(kUserStagePath, next, kUserStageSize));
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  long writes = -1, framesBetween = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--dir") dir = argv[i + 1];
    else if (arg == "--writes") writes = std::atol(argv[i + 1]);
    else if (arg == "--frames-between") framesBetween = std::atol(argv[i + 1]);
  }
  if (dir.empty()) {
    std::fputs("usage: tovanic-save-writer --dir DIR [--writes N] [--frames-between N]\n", stderr);
    return 2;
  }
  // No assets: the game runs without pictures and sounds, which every
  // drawing and playing operation allows; the saves are what is tested.
  HeadlessConfigure((dir + "/no-assets").c_str(), dir.c_str(), nullptr);
  SetStartupSeed(1);
  if (GameStartup() != 0) return 1;  // start-up itself writes data.dat
  Say("started");
  // The user stage is read back as the slot list would.
  ReadDataFile(kUserStagePath, &G.stage.EditBuffer, kUserStageSize);
  for (long round = 0; writes < 0 || round < writes; ++round) {
    WriteSettingsRound();
    WriteProgressRound();
    WriteUserStageRound();
    for (long f = 0; f < framesBetween; ++f)
      if (!GameFrame()) return 1;
  }
  Say("finished");
  GameShutdown();
  return 0;
}
