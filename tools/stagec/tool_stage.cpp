/*
 * Sets up a throwaway game folder and drives the game from a stage file to its first frame of
 * play. PrepareToolStage makes temporary assets and data folders and links the real .akn archives
 * into them. SetToolStageFile reads a stage and decides whether it is a main, contest or user
 * stage, writing main and contest stages where the game loads them from. StartToolStage enters the
 * stage the way the game would and steps frames until play is ready, and the destructor removes
 * the folder.
 */
#include "tool_stage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "app/app_state.h"
#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/scene_table.h"
#include "platform/headless/headless.h"
#include "scenes/contest_menus.h"
#include "scenes/title_menu.h"
#include "stage/contest_stages.h"
#include "stage_start.h"
#include "stage_text.h"

namespace fs = std::filesystem;

namespace {

// Lives of a main run started from a tool, as the title's start entry gives.
constexpr int kToolRunLives = 5;
// No stage takes this long to get from its start to play.
constexpr int kMaxLeadInFrames = 100000;

bool InPlay() {
  const int scene = G.app.Scene;
  // Play counts only once the scene reports itself ready, not as soon as the scene is entered.
  return (scene == Scene::Play || scene == Scene::SinglePlay) && G.app.SceneReady == 1;
}

}  // namespace

ToolStage::~ToolStage() {
  std::error_code ec;
  if (!root.empty()) fs::remove_all(root, ec);
}

bool PrepareToolStage(const std::string& realAssets, ToolStage& out, std::string& error) {
  char pattern[] = "/tmp/tovanic-stage-XXXXXX";
  // mkdtemp creates the folder and writes its name over the XXXXXX in place, so pattern then holds
  // the folder's path.
  if (::mkdtemp(pattern) == nullptr) {
    error = "cannot make a temporary folder";
    return false;
  }
  const fs::path root = pattern;
  out.root = root.string();
  out.assets = (root / "assets").string();
  out.data = (root / "data").string();
  std::error_code ec;
  fs::create_directories(root / "assets" / "bin", ec);
  if (!ec) fs::create_directories(root / "data", ec);
  if (ec) {
    error = "cannot make " + root.string();
    return false;
  }
  // Only .akn files are linked, by absolute path, so each link stays valid from inside the
  // temporary folder.
  if (!realAssets.empty()) {
    for (const auto& e : fs::directory_iterator(realAssets, ec)) {
      if (e.path().extension() == ".akn")
        fs::create_symlink(fs::absolute(e.path()), root / "assets" / e.path().filename(), ec);
    }
  }
  return true;
}

bool SetToolStageFile(ToolStage& stage, const std::string& path, int mainNumber, std::string& error) {
  if (!ReadStageFile(path.c_str(), stage.bytes, error)) return false;
  stage.mainNumber = mainNumber < 0 ? MainStageNumberOf(path) : mainNumber;
  // A number above 50 falls back to 0, which lets the path decide between a contest and a user
  // stage.
  if (stage.mainNumber > 50) stage.mainNumber = 0;
  stage.contestIndex = stage.mainNumber == 0 ? ContestIndexOfFile(path) : -1;
  // A user stage needs no file, since BeginToolStage plays it straight from stage.bytes.
  if (stage.mainNumber == 0 && stage.contestIndex < 0) return true;
  // The game reads the stage where it would read it from the archives.
  fs::path where;
  char name[16];
  if (stage.contestIndex >= 0) {
    // Contest stages go to gsx/N.stg, with N the table entry's number; main stages go to
    // bin/binNN, so main 7 becomes bin/bin07.
    std::snprintf(name, sizeof name, "%d.stg", kContestStages[stage.contestIndex].number);
    std::error_code ec;
    fs::create_directories(fs::path(stage.assets) / "gsx", ec);
    where = fs::path(stage.assets) / "gsx" / name;
  } else {
    std::snprintf(name, sizeof name, "bin%02d", stage.mainNumber);
    where = fs::path(stage.assets) / "bin" / name;
  }
  std::ofstream file(where, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(stage.bytes.data()), static_cast<std::streamsize>(stage.bytes.size()));
  if (!file) {
    error = "cannot write the stage into " + stage.assets;
    return false;
  }
  return true;
}

void BeginToolStage(const ToolStage& stage, int character) {
  if (stage.contestIndex >= 0) {
    PlayContestStage(stage.contestIndex);
  } else if (stage.mainNumber > 0) {
    // As the title's start entry for a stage other than 1: straight to the card.
    BeginMainRun(stage.mainNumber, character < 0 ? kHeroine : character, kToolRunLives);
    EnterScene(Scene::StageIntro);
  } else {
    StartStageBytesPlay(stage.bytes, character);
  }
}

void StartToolStage(const ToolStage& stage, int character, std::vector<uint32_t>& prefix) {
  prefix.clear();
  BeginToolStage(stage, character);
  // Frames run until play is ready or the limit is reached, and prefix gets one key set for each
  // frame stepped.
  for (int frame = 1; frame <= kMaxLeadInFrames && !InPlay(); ++frame) {
    // The adviser's words pass with the decide key, pressed afresh each time.
    const uint32_t keys = G.app.Scene == Scene::StageAdvice && frame % 2 == 1 ? uint32_t{kHeadlessZ} : 0u;
    // Pressing only on odd frames leaves a released frame between presses, as on frames 1, 3 and
    // 5.
    HeadlessSetKeys(keys);
    GameFrame();
    prefix.push_back(keys);
  }
  // Releasing the keys means the caller's next frame starts with no key held.
  HeadlessSetKeys(0);
}

// 64-bit FNV-1a: each byte is xored in and then multiplied by the FNV prime. Empty input returns
// the offset basis.
uint64_t StageHash(const std::vector<uint8_t>& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}
