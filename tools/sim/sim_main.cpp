// tovanic-sim: runs the real game on the headless backend from a script of
// inputs, printing state and writing screenshots at chosen frames.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/main_loop.h"
#include "stage_start.h"
#include "app/input_script.h"
#include "platform/headless/headless.h"
#include "app/app_state.h"
#include "app/scene_table.h"
#include "scenes/contest_menus.h"
#include "scenes/title_menu.h"
#include "stage/contest_stages.h"
#include "stage/stage_format.h"
#include "stage_text.h"
#include "state_dump.h"

// Scripts hold keys in the headless backend's own bit order.
static_assert(kHeadlessUp == kScriptUp && kHeadlessDown == kScriptDown && kHeadlessLeft == kScriptLeft &&
              kHeadlessRight == kScriptRight && kHeadlessZ == kScriptZ && kHeadlessX == kScriptX &&
              kHeadlessC == kScriptC && kHeadlessA == kScriptA && kHeadlessS == kScriptS &&
              kHeadlessD == kScriptD && kHeadlessQ == kScriptQ && kHeadlessW == kScriptW &&
              kHeadlessEsc == kScriptEsc);

namespace {

// Printed for any option ParseOptions rejects, including a valid-looking set whose combination is
// not allowed.
const char kUsage[] =
    "usage: tovanic-sim --dir DIR [--assets DIR] [--input FILE] [--frames N]\n"
    "                   [--dump-at F,F,...|all] [--shot-at F:FILE.png,...] [--seed S]\n"
    "                   [--stage FILE [--character 0..4]] [--dump-objects] [--no-draw]\n"
    "                   [--main-stage 1..50 [--character 0..4] [--lives L]] [--contest NN]\n";

// A character, lives or contest of -1 and a main stage of 0 mean the option was not given; the run
// then starts on the title as the game would.
struct Options {
  std::string dir;
  std::string assets = TOVANIC_RUN_DIR;
  std::string input;
  long frames = 600;
  bool dumpAll = false;
  std::set<long> dumpAt;
  std::map<long, std::vector<std::string>> shotAt;
  unsigned long long seed = 1;
  std::string stage;
  long character = -1;
  long mainStage = 0;
  long contest = -1;  // an entry of the contest table, played as the contest list plays it
  long lives = -1;
  bool dumpObjects = false;
  bool noDraw = false;
};

// Only a non-empty, all-digit-after-parse, non-negative value passes, so "-3", "" and "12x" are
// refused.
bool ParseLong(const std::string& s, long& out) {
  char* end = nullptr;
  out = std::strtol(s.c_str(), &end, 10);
  return !s.empty() && *end == '\0' && out >= 0;
}

std::vector<std::string> SplitCommas(const std::string& s) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(part);
  return parts;
}

// The two switches take no value; every other flag consumes the next argument, so a flag left last
// without one fails. Later scalar flags overwrite earlier ones, while --dump-at and --shot-at add
// up.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--dump-objects") {
      o.dumpObjects = true;
      continue;
    }
    if (arg == "--no-draw") {
      o.noDraw = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    std::string value = argv[++i];
    long n = 0;
    if (arg == "--dir") {
      o.dir = value;
    } else if (arg == "--assets") {
      o.assets = value;
    } else if (arg == "--input") {
      o.input = value;
    } else if (arg == "--frames") {
      if (!ParseLong(value, o.frames)) return false;
    } else if (arg == "--seed") {
      if (!ParseLong(value, n)) return false;
      o.seed = static_cast<unsigned long long>(n);
    } else if (arg == "--stage") {
      o.stage = value;
    } else if (arg == "--contest") {
      // The contest number given is stored as its index in the contest table; a number with no
      // entry is refused.
      if (!ParseLong(value, n) || ContestIndexOfNumber(static_cast<int>(n)) < 0) return false;
      o.contest = ContestIndexOfNumber(static_cast<int>(n));
    } else if (arg == "--main-stage") {
      if (!ParseLong(value, o.mainStage) || o.mainStage < 1 || o.mainStage > 50) return false;
    } else if (arg == "--lives") {
      if (!ParseLong(value, o.lives) || o.lives > 99) return false;
    } else if (arg == "--character") {
      if (!ParseLong(value, o.character) || o.character >= kCharacterCount) return false;
    } else if (arg == "--dump-at") {
      if (value == "all") {
        o.dumpAll = true;
        continue;
      }
      for (const std::string& f : SplitCommas(value)) {
        if (!ParseLong(f, n)) return false;
        o.dumpAt.insert(n);
      }
    } else if (arg == "--shot-at") {
      for (const std::string& item : SplitCommas(value)) {
        auto colon = item.find(':');
        // The split is at the first colon, so the file name keeps any later colons; several files
        // for one frame are all written.
        if (colon == std::string::npos || !ParseLong(item.substr(0, colon), n)) return false;
        o.shotAt[n].push_back(item.substr(colon + 1));
      }
    } else {
      return false;
    }
  }
  // At most one of main stage, stage file and contest may start the run.
  const bool mainRun = o.mainStage > 0;
  if (int(mainRun) + int(!o.stage.empty()) + int(o.contest >= 0) > 1) return false;
  // A contest plays as the contest list plays it, so a chosen character is refused there.
  if (o.contest >= 0 && o.character >= 0) return false;
  if (o.lives >= 0 && !mainRun) return false;
  // --dir is required, and --character only makes sense with a stage file or a main-stage run.
  return !o.dir.empty() && (o.character < 0 || !o.stage.empty() || mainRun);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  struct stat st;
  // Checked before start-up so a wrong folder fails without running the game.
  if (::stat(o.dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    std::fprintf(stderr, "tovanic-sim: --dir %s is not a folder\n", o.dir.c_str());
    return 2;
  }
  std::vector<InputSpan> script;
  if (!o.input.empty()) {
    std::string text, error;
    if (!ReadWholeFile(o.input, text)) {
      std::fprintf(stderr, "tovanic-sim: cannot read %s\n", o.input.c_str());
      return 2;
    }
    if (!ParseInputScript(text, script, error)) {
      std::fprintf(stderr, "tovanic-sim: %s\n", error.c_str());
      return 2;
    }
  }

  std::string font = o.assets + "/" + TOVANIC_FONT_NAME;
  // The font is looked for in the assets folder first and, if absent there, in the run folder.
  if (::stat(font.c_str(), &st) != 0) font = std::string(TOVANIC_RUN_DIR) + "/" + TOVANIC_FONT_NAME;
  HeadlessConfigure(o.assets.c_str(), o.dir.c_str(), font.c_str());
  // The seed and drawing switch are set before GameStartup so start-up itself already runs under
  // them.
  SetStartupSeed(o.seed);
  HeadlessSetDrawing(!o.noDraw);
  if (GameStartup() == -1) {
    std::fputs("tovanic-sim: the platform layer could not start\n", stderr);
    return 1;
  }
  if (!o.stage.empty()) {
    std::string error;
    if (!StartStageFilePlay(o.stage.c_str(), static_cast<int>(o.character), error)) {
      std::fprintf(stderr, "tovanic-sim: %s\n", error.c_str());
      // Start-up has already run here, so the game is shut down before leaving with the error.
      GameShutdown();
      return 2;
    }
  }
  if (o.contest >= 0) PlayContestStage(static_cast<int>(o.contest));
  // With no --character the heroine plays, and with no --lives the run has 5.
  if (o.mainStage > 0) {
    // As the title's start entry for a stage other than 1: straight to the card.
    BeginMainRun(static_cast<int>(o.mainStage), o.character < 0 ? kHeroine : static_cast<int>(o.character),
                 o.lives < 0 ? 5 : static_cast<int>(o.lives));
    EnterScene(Scene::StageIntro);
  }
  // Frames count from 1 to match KeysAtFrame, and the keys are set before each GameFrame, so
  // script frame N drives game frame N.
  for (long frame = 1; frame <= o.frames; ++frame) {
    HeadlessSetKeys(KeysAtFrame(script, frame));
    bool running = GameFrame();
    // The dump and screenshots follow the frame they name, so they show its result; a frame that
    // ends the game is still dumped and shot before the loop stops.
    if (o.dumpAll || o.dumpAt.count(frame)) std::printf("%s\n", DumpState(frame, o.dumpObjects).c_str());
    if (auto it = o.shotAt.find(frame); it != o.shotAt.end()) {
      for (const std::string& file : it->second) {
        if (!HeadlessSaveScreenshot(file.c_str()))
          std::fprintf(stderr, "tovanic-sim: cannot write %s\n", file.c_str());
      }
    }
    if (!running) break;
  }
  // Printed dumps are pushed out before shutdown runs.
  std::fflush(stdout);
  GameShutdown();
  return 0;
}
