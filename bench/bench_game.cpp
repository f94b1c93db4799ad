/*
 * Sets up the benchmarks' headless game and feeds it stage records. StartBenchGame shuts down any
 * game already running and starts a fresh one with a fixed seed. PlayBenchStage then writes a
 * record into the game's edit buffer and runs its set-up frame, so it needs a started game.
 */
#include "bench_game.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "editor/user_stage_play.h"
#include "platform/headless/headless.h"
#include "stage/stage_format.h"
#include "stage_text.h"

namespace fs = std::filesystem;

namespace {
bool g_started = false;

// Built once per process and cached, so every start in one run shares the folder named after the
// process id.
std::string DataFolder() {
  static const std::string dir = [] {
    fs::path p = fs::temp_directory_path() / ("tovanic-bench-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p.string();
  }();
  return dir;
}
}  // namespace

void StartBenchGame(BenchAssets assets) {
  if (g_started) GameShutdown();
  // Without built assets the game is pointed at a "no-assets" subfolder of the data folder, and it
  // gets an empty font path.
  const std::string folder = assets == BenchAssets::Built ? TOVANIC_RUN_DIR : DataFolder() + "/no-assets";
  const std::string font = std::string(TOVANIC_RUN_DIR) + "/" + TOVANIC_FONT_NAME;
  HeadlessConfigure(folder.c_str(), DataFolder().c_str(), assets == BenchAssets::Built ? font.c_str() : "");
  // Seed 1 on every start, so each run follows the same course of play.
  SetStartupSeed(1);
  if (GameStartup() != 0) std::abort();
  g_started = true;
}

void PlayBenchStage(const std::vector<uint8_t>& record, int character) {
  std::vector<uint8_t> bytes = record;
  // Pads with zeros or truncates to exactly the buffer's size, so a short record plays with zeros
  // after its end.
  bytes.resize(sizeof G.stage.EditBuffer, 0);
  std::memcpy(&G.stage.EditBuffer, bytes.data(), sizeof G.stage.EditBuffer);
  SetEditBufferCharacter(character);
  PlayEditBufferAsUserStage();
  HeadlessSetKeys(0);
  GameFrame();  // the set-up frame
}

std::vector<uint8_t> OurStage(const std::string& relativePath) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadStageFile((std::string(TOVANIC_SOURCE_DIR) + "/" + relativePath).c_str(), bytes, error)) std::abort();
  return bytes;
}
