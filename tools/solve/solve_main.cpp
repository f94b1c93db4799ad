// tovanic-solve: finds a way through a stage by playing the real game logic
// (headless, logic only) and writes it as a replay; and checks replays.
//
//   tovanic-solve STAGE [--character C] [--all-coins] [--max-seconds S] [--out REPLAY]
//                 [--out-dir DIR] [--main N] [--weight W] [--memory MB] [--verbose]
//                 [--guide SCRIPT [--guide-character C]]
//   tovanic-solve --check REPLAY|DIR... [--stages DIR] [--assets DIR]
//
// Exit 0 cleared (or every replay holds), 1 not cleared (or a replay fails),
// 2 bad arguments or files.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/input_script.h"
#include "guide.h"
#include "platform/headless/headless.h"
#include "play/physics_version.h"
#include "replay_file.h"
#include "search.h"
#include "stage/stage_format.h"
#include "stage_text.h"
#include "tool_stage.h"

namespace fs = std::filesystem;

namespace {

constexpr char kUsage[] =
    "usage: tovanic-solve STAGE [--character C] [--all-coins] [--max-seconds S] [--out REPLAY]\n"
    "                     [--out-dir DIR] [--main N] [--weight W] [--memory MB] [--verbose]\n"
    "                     [--guide SCRIPT [--guide-character C]]\n"
    "       tovanic-solve --check REPLAY|DIR... [--stages DIR] [--assets DIR]\n";

// Frames of nothing after the goal in a replay: the clear music and the fade
// take their time in the real game.
constexpr int kTailFrames = 900;
// A check gives the clear this long after the goal before calling it lost.
constexpr int kClearWaitFrames = 3000;

struct Options {
  std::vector<std::string> paths;
  bool check = false;
  int character = -1;
  int mainNumber = -1;
  std::string out;
  std::string outDir;  // the replay goes there under its usual name
  std::string guide;   // a replay or input script to follow
  int guideCharacter = -1;  // who plays the guide when it has no replay header (-1: the heroine)
  std::string stages = TOVANIC_STAGE_DIR;
  std::string assets = TOVANIC_RUN_DIR;
  SearchOptions search;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      o.check = true;
    } else if (arg == "--all-coins") {
      o.search.allCoins = true;
    } else if (arg == "--verbose") {
      o.search.verbose = true;
    } else if (arg.rfind("--", 0) == 0) {
      if (i + 1 >= argc) return false;
      const std::string value = argv[++i];
      char* end = nullptr;
      const double number = std::strtod(value.c_str(), &end);
      const bool numeric = end != value.c_str() && *end == '\0';
      if (arg == "--out") o.out = value;
      else if (arg == "--out-dir") o.outDir = value;
      else if (arg == "--stages") o.stages = value;
      else if (arg == "--assets") o.assets = value;
      else if (arg == "--guide") o.guide = value;
      else if (!numeric) return false;
      else if (arg == "--character" && number >= 0 && number <= 4) o.character = static_cast<int>(number);
      else if (arg == "--guide-character" && number >= 0 && number <= 4) o.guideCharacter = static_cast<int>(number);
      else if (arg == "--main" && number >= 0 && number <= 50) o.mainNumber = static_cast<int>(number);
      else if (arg == "--max-seconds" && number > 0) o.search.maxSeconds = number;
      else if (arg == "--weight" && number >= 0) o.search.weight = number;
      else if (arg == "--memory" && number >= 16) o.search.memoryBudget = static_cast<size_t>(number * 1e6);
      else return false;
    } else {
      o.paths.push_back(arg);
    }
  }
  return o.check ? !o.paths.empty() : o.paths.size() == 1;
}

// The stage's name as replays give it: relative to content/stages when it
// lies there.
std::string StageFileName(const std::string& path, const std::string& stagesDir) {
  std::error_code ec;
  const fs::path rel = fs::relative(fs::weakly_canonical(path, ec), fs::weakly_canonical(stagesDir, ec), ec);
  if (!ec && !rel.empty() && rel.native().rfind("..", 0) != 0) return rel.generic_string();
  return fs::absolute(path, ec).lexically_normal().string();
}

bool StartGame(const ToolStage& stage) {
  HeadlessConfigure(stage.assets.c_str(), stage.data.c_str(), nullptr);
  SetStartupSeed(1);
  HeadlessSetDrawing(false);
  if (GameStartup() != 0) {
    std::fputs("tovanic-solve: the platform layer could not start\n", stderr);
    return false;
  }
  return true;
}

// Plays the guide as it was made (its own stage start and character) and
// records its way; leaves the game as it was after start-up.
bool LoadGuide(const Options& o, const std::string& path, ToolStage& stage, Guide& guide) {
  std::string text, error;
  std::vector<InputSpan> script;
  if (!ReadWholeFile(o.guide, text) || !ParseInputScript(text, script, error)) {
    std::fprintf(stderr, "tovanic-solve: the guide %s: %s\n", o.guide.c_str(), error.empty() ? "cannot read it" : error.c_str());
    return false;
  }
  // A replay says how it was played; a script written by hand is single play.
  ReplayHeader h;
  int guideMain = 0, guideCharacter = o.guideCharacter < 0 ? kHeroine : o.guideCharacter;
  if (ParseReplayHeader(text, h, error)) {
    guideMain = h.mainNumber;
    guideCharacter = h.character;
  }
  constexpr long kMaxGuideFrames = 60L * 60 * 20;
  long total = 0;
  for (const InputSpan& span : script) total = std::min(total + span.frames, kMaxGuideFrames);
  std::vector<uint32_t> keys;
  for (long frame = 1; frame <= total; ++frame) keys.push_back(KeysAtFrame(script, frame));
  const int mainNumber = stage.mainNumber;
  const auto afterStartup = std::make_unique<GameState>(G);
  if (!SetToolStageFile(stage, path, guideMain, error)) {
    std::fprintf(stderr, "tovanic-solve: %s\n", error.c_str());
    return false;
  }
  BeginToolStage(stage, guideCharacter);
  RecordGuide(keys, guide);
  RestoreKeepingAssets(*afterStartup);
  if (!SetToolStageFile(stage, path, mainNumber, error)) {
    std::fprintf(stderr, "tovanic-solve: %s\n", error.c_str());
    return false;
  }
  std::printf("guide %s (%s): %zu frames of play, %s\n", o.guide.c_str(), kCharacterNames[guideCharacter],
              guide.playKeys.size(), guide.reachedGoal ? "reaches the goal" : "does not reach the goal");
  return true;
}

// The guide's keys from the first frame of play: the frames to the goal, or
// -1 (the game is put back as it was). `agreed`: the frames in which the
// player kept to the guide's way.
int FollowGuideKeys(const Guide& guide, bool allCoins, int& agreed) {
  const auto start = std::make_unique<GameState>(G);
  const int frames = FollowToGoal(guide, allCoins, agreed);
  RestoreKeepingAssets(*start);
  return frames;
}

int Solve(const Options& o) {
  const std::string& path = o.paths[0];
  ToolStage stage;
  std::string error;
  if (!PrepareToolStage("", stage, error) || !SetToolStageFile(stage, path, o.mainNumber, error)) {
    std::fprintf(stderr, "tovanic-solve: %s\n", error.c_str());
    return 2;
  }
  if (!StartGame(stage)) return 2;
  Guide guide;
  if (!o.guide.empty() && !LoadGuide(o, path, stage, guide)) return 2;
  std::vector<uint32_t> prefix;
  StartToolStage(stage, o.character, prefix);
  const int character = G.play.CurrentCharacter;
  const std::string stageFile = StageFileName(path, o.stages);
  std::printf("%s (%s), %s, %s: time limit %d s, %d keys, %d coins, %d objects; game state %zu KB\n",
              stageFile.c_str(),
              stage.mainNumber      ? ("main stage " + std::to_string(stage.mainNumber)).c_str()
              : stage.contestIndex >= 0 ? "contest list"
                                        : "single play",
              kCharacterNames[character], o.search.allCoins ? "every coin" : "coins optional", G.stage.TimeLimit,
              G.stage.KeyTotal, G.stage.CoinTotal, G.stage.StageObjectCount, sizeof(GameState) / 1024);
  std::fflush(stdout);
  SearchResult r;
  SearchOptions search = o.search;
  if (!guide.points.empty()) search.guide = &guide;
  // The guide's own keys first: they may clear for this character as well.
  // Where they do not, the search starts a second before the player first
  // strays from the guide's way.
  int agreed = 0;
  const int followed = !guide.playKeys.empty() ? FollowGuideKeys(guide, o.search.allCoins, agreed) : -1;
  std::vector<uint32_t> followedKeys;
  if (followed > 0) {
    std::printf("the guide's keys clear the stage as they are\n");
    r.cleared = true;
    r.clearFrames = followed;
    r.keys.assign(guide.playKeys.begin(), guide.playKeys.begin() + followed);
  } else {
    constexpr int kBackOff = 60;
    search.guideStart = std::max(0, agreed - kBackOff);
    followedKeys.assign(guide.playKeys.begin(), guide.playKeys.begin() + search.guideStart);
    for (uint32_t k : followedKeys) {
      HeadlessSetKeys(k);
      GameFrame();
    }
    HeadlessSetKeys(0);
    if (!followedKeys.empty())
      std::printf("the guide's way kept for %d frames; searching from frame %d\n", agreed, search.guideStart);
    prefix.insert(prefix.end(), followedKeys.begin(), followedKeys.end());
    r = SolveFromHere(search);
    r.clearFrames += search.guideStart;
  }
  std::printf("search: %ld states explored, %ld made, %ld frames simulated in %.1f s, %.1f s of processor"
              " (%.0f frames per processor second)\n",
              r.explored, r.generated, r.framesSimulated, r.seconds, r.cpuSeconds,
              r.cpuSeconds > 0 ? r.framesSimulated / r.cpuSeconds : 0.0);
  const std::string out = !o.out.empty() || o.outDir.empty()
                              ? o.out
                              : (fs::path(o.outDir) / ReplayFileName(stageFile, character)).string();
  ReplayHeader h;
  h.stageFile = stageFile;
  h.stageHash = StageHash(stage.bytes);
  h.physics = kPhysicsVersion;
  h.mainNumber = stage.mainNumber;
  h.character = character;
  h.allCoins = o.search.allCoins;
  char effort[200];
  std::snprintf(effort, sizeof effort, "search: %ld states explored in %.1f s (%.1f s of processor)%s", r.explored,
                r.seconds, r.cpuSeconds,
                o.guide.empty() ? "" : followed > 0 ? "; the guide's keys as they are" : "; following a guide");
  h.note = effort;
  if (!r.cleared) {
    std::printf("NOT CLEARED: %s", r.whyNot.c_str());
    if (!o.out.empty()) {
      // The way to the closest state, to watch in tovanic-sim (not a replay:
      // the check finds no goal in it).
      std::vector<uint32_t> keys = prefix;
      keys.insert(keys.end(), r.closestKeys.begin(), r.closestKeys.end());
      const std::string closest = o.out + ".closest";
      if (WriteReplay(closest, h, keys, error)) std::printf("  the way to it: %s\n", closest.c_str());
    }
    GameShutdown();
    return 1;
  }
  std::printf("cleared in %d frames (%.1f s of the %d s limit)\n", r.clearFrames, r.clearFrames / 60.0,
              G.stage.TimeLimit);
  int result = 0;
  if (!out.empty()) {
    std::vector<uint32_t> keys = prefix;
    keys.insert(keys.end(), r.keys.begin(), r.keys.end());
    h.clearFrame = static_cast<long>(keys.size());
    keys.insert(keys.end(), kTailFrames, 0);
    if (WriteReplay(out, h, keys, error)) {
      std::printf("replay written to %s\n", out.c_str());
    } else {
      std::fprintf(stderr, "tovanic-solve: %s\n", error.c_str());
      result = 2;
    }
  }
  GameShutdown();
  return result;
}

// ---- Checking replays ----------------------------------------------------------

// Plays one replay through the real game with its pictures and sounds (the
// clear waits for the clear music): "" when it clears as its header says.
std::string CheckReplay(const std::string& path, const Options& o, long& frames, long& playFrames) {
  std::string text, error;
  ReplayHeader h;
  if (!ReadWholeFile(path, text)) return "cannot read it";
  if (!ParseReplayHeader(text, h, error)) return error;
  std::vector<InputSpan> script;
  if (!ParseInputScript(text, script, error)) return error;
  const std::string stagePath = fs::path(h.stageFile).is_absolute() ? h.stageFile : o.stages + "/" + h.stageFile;
  ToolStage stage;
  if (!PrepareToolStage(o.assets, stage, error) || !SetToolStageFile(stage, stagePath, h.mainNumber, error))
    return error;
  if (StageHash(stage.bytes) != h.stageHash)
    return "the stage " + h.stageFile + " has changed since the replay was made: run scripts/solve_all.sh";
  if (h.physics != kPhysicsVersion)
    return "made under physics " + std::to_string(h.physics) + ", the game is at " +
           std::to_string(kPhysicsVersion) + ": run scripts/solve_all.sh";
  if (!StartGame(stage)) return "the game could not start";
  BeginToolStage(stage, h.character);
  long goalAt = 0, playStart = 0;
  playFrames = 0;
  std::string verdict;
  for (long frame = 1;; ++frame) {
    HeadlessSetKeys(KeysAtFrame(script, frame));
    const bool running = GameFrame();
    frames = frame;
    const bool inPlay = G.app.Scene == Scene::Play || G.app.Scene == Scene::SinglePlay;
    const int phase = G.play.PlayerState.phase;
    if (playStart == 0 && inPlay) playStart = frame;
    if (goalAt == 0 && inPlay && (phase == PlayerPhase::GoalReached || phase == PlayerPhase::Cleared)) {
      goalAt = frame;
      playFrames = goalAt - playStart + 1;
      const int coinsLeft = CoinsLeft();
      if (h.allCoins && coinsLeft > 0) verdict = std::to_string(coinsLeft) + " coins left at the goal";
      if (G.play.sceneTimer <= 0) verdict = "the time ran out";
    }
    if (goalAt == 0 && inPlay && phase == PlayerPhase::Miss) {
      verdict = "a miss at frame " + std::to_string(frame);
      break;
    }
    if (goalAt == 0 && frame > h.clearFrame + 60) {
      verdict = "no goal by frame " + std::to_string(frame) + " (the replay says " + std::to_string(h.clearFrame) + ")";
      break;
    }
    if (goalAt && (phase == PlayerPhase::Cleared || !inPlay)) break;
    if (goalAt && frame > goalAt + kClearWaitFrames) {
      verdict = "the goal was reached but the clear never came";
      break;
    }
    if (!running) {
      verdict = "the game ended";
      break;
    }
  }
  HeadlessSetKeys(0);
  GameShutdown();
  return verdict;
}

std::vector<std::string> ReplayFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& p : paths) {
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      for (const auto& e : fs::directory_iterator(p, ec))
        if (e.path().extension() == ".in") files.push_back(e.path().string());
    } else {
      files.push_back(p);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

int Check(const Options& o) {
  const auto started = std::chrono::steady_clock::now();
  int failed = 0, count = 0;
  long totalFrames = 0;
  for (const std::string& file : ReplayFiles(o.paths)) {
    long frames = 0, playFrames = 0;
    const std::string verdict = CheckReplay(file, o, frames, playFrames);
    totalFrames += frames;
    ++count;
    if (verdict.empty()) {
      std::printf("ok    %s (%ld frames; the goal after %.1f s of play)\n", file.c_str(), frames, playFrames / 60.0);
    } else {
      std::printf("FAIL  %s: %s\n", file.c_str(), verdict.c_str());
      ++failed;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d replays, %d failed, %ld frames in %.1f s\n", count, failed, totalFrames, seconds);
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return o.check ? Check(o) : Solve(o);
}
