// tovanic-stagec: converts stages between the text form kept in the
// repository and the binary record the game reads, and draws pictures of them.
//   tovanic-stagec compile IN.txt OUT
//   tovanic-stagec decompile IN OUT.txt
//   tovanic-stagec render STAGE OUT.png [--scale N] [--main N] [--character C] [--assets DIR]
//   tovanic-stagec overview OUT.png STAGES_DIR [--scale N] [--assets DIR]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "art/canvas.h"
#include "art/font.h"
#include "platform/headless/headless.h"
#include "stage_render.h"
#include "stage_start.h"
#include "tool_stage.h"
#include "stage_text_commands.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: tovanic-stagec compile IN.txt OUT\n"
               "       tovanic-stagec decompile IN OUT.txt\n"
               "       tovanic-stagec render STAGE OUT.png [--scale N] [--main N] [--character C]"
               " [--assets DIR]\n"
               "       tovanic-stagec overview OUT.png STAGES_DIR [--scale N] [--assets DIR]\n");
  return 2;
}

// scale 0 means no --scale was given; Render then uses 2 and Overview uses 4.
struct Options {
  std::vector<std::string> args;  // the positional arguments after the command
  int scale = 0;                  // 1/scale of the world's size
  int mainNumber = -1;            // -1: by the file's name
  int character = -1;
  std::string assets = TOVANIC_RUN_DIR;
};

bool ParseInt(const char* s, int lo, int hi, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  // end == s rejects an empty string or one with no digits. out is left unchanged on failure.
  if (end == s || *end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  // Starts at argv[2], since argv[1] is the command. Each "--" argument takes the next argument as
  // its value, even when that value itself starts with "--".
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      o.args.push_back(arg);
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (arg == "--scale") {
      if (!ParseInt(value, 1, 16, o.scale)) return false;
    } else if (arg == "--main") {
      // --main 0 makes a file named like a main stage play as a user or contest stage, since only
      // -1 lets SetToolStageFile decide by the name.
      if (!ParseInt(value, 0, 50, o.mainNumber)) return false;
    } else if (arg == "--character") {
      if (!ParseInt(value, 0, 4, o.character)) return false;
    } else if (arg == "--assets") {
      o.assets = value;
    } else {
      return false;
    }
  }
  return true;
}

// The game with drawing on, its assets linked beside the tool's stage folder.
bool StartGame(const Options& o, ToolStage& stage) {
  std::string error;
  // The game is pointed at the temporary asset and data folders. Stage files written there then
  // take the place of stages in the archives, while the real .akn archives stay linked in.
  if (!PrepareToolStage(o.assets, stage, error)) {
    std::fprintf(stderr, "tovanic-stagec: %s\n", error.c_str());
    return false;
  }
  const std::string font = o.assets + "/" + TOVANIC_FONT_NAME;
  HeadlessConfigure(stage.assets.c_str(), stage.data.c_str(), font.c_str());
  SetStartupSeed(1);
  HeadlessSetDrawing(true);
  if (GameStartup() != 0) {
    std::fputs("tovanic-stagec: the platform layer could not start\n", stderr);
    return false;
  }
  return true;
}

// Plays the stage up to its first frame of play and draws its world at 1/scale.
bool DrawStage(ToolStage& stage, const std::string& path, const Options& o, int scale,
               art::Canvas& out, std::string& summary) {
  std::string error;
  // Each call writes this stage into the tool's folders and starts its play again, so one started
  // game can draw many stages in turn, as Overview does.
  if (!SetToolStageFile(stage, path, o.mainNumber, error)) {
    std::fprintf(stderr, "tovanic-stagec: %s\n", error.c_str());
    return false;
  }
  std::vector<uint32_t> prefix;
  // prefix, the keys stepped frame by frame to reach play, is not needed here.
  StartToolStage(stage, o.character, prefix);
  const art::Canvas world = RenderStageWorld();
  summary = StageSummary();
  // Integer division: at scale 3 the 1600 x 1200 world becomes 533 x 400.
  out = art::Canvas(world.w() / scale, world.h() / scale, art::Hex(0));
  out.BlitScaled(world, 0, 0, out.w(), out.h());
  return true;
}

bool Save(const art::Canvas& c, const std::string& path) {
  std::string error;
  if (art::WritePng(c, path, &error)) return true;
  std::fprintf(stderr, "tovanic-stagec: %s\n", error.c_str());
  return false;
}

int Render(const Options& o) {
  if (o.args.size() != 2) return Usage();
  ToolStage stage;
  if (!StartGame(o, stage)) return 1;
  art::Canvas picture;
  std::string summary;
  const bool ok = DrawStage(stage, o.args[0], o, o.scale ? o.scale : 2, picture, summary) &&
                  Save(picture, o.args[1]);
  // Shutdown runs whether or not drawing succeeded; the summary is printed only on success.
  GameShutdown();
  if (ok) std::printf("%s: %s\n", o.args[0].c_str(), summary.c_str());
  return ok ? 0 : 1;
}

// The first comment line of a text stage: what the stage is about.
std::string FirstComment(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // Leading '#' and space characters are dropped, so "## Caves" gives "Caves". A file with no
    // such line gives the empty string.
    if (line.rfind("#", 0) != 0) continue;
    line.erase(0, line.find_first_not_of("# "));
    return line;
  }
  return "";
}

// The main stages NN.txt in order, then the contest stages.
std::vector<std::vector<fs::path>> OverviewGroups(const fs::path& dir) {
  // Group 0 holds main stages and group 1 contest stages. A missing folder sets ec and leaves its
  // group empty instead of throwing.
  std::vector<std::vector<fs::path>> groups(2);
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir / "main", ec))
    if (MainStageNumberOf(e.path().string()) > 0) groups[0].push_back(e.path());
  for (const auto& e : fs::directory_iterator(dir / "contest", ec))
    if (e.path().extension() == ".txt") groups[1].push_back(e.path());
  // Paths sort as strings; the two-digit main names then sort in numeric order.
  for (auto& g : groups) std::sort(g.begin(), g.end());
  return groups;
}

int Overview(const Options& o) {
  if (o.args.size() != 2) return Usage();
  const int scale = o.scale ? o.scale : 4;
  const auto groups = OverviewGroups(o.args[1]);
  constexpr int kColumns = 10;
  constexpr int kLabel = 34;
  constexpr int kGap = 6;
  // Each cell holds one picture with a label band above it and a gap; at scale 4 a cell is 406 x
  // 340.
  const int cellW = 1600 / scale + kGap, cellH = 1200 / scale + kLabel + kGap;
  int rows = 0;
  // Each group starts on a new row. For example, 23 main stages take 3 rows, so the contest stages
  // begin on the fourth.
  for (const auto& g : groups) rows += (static_cast<int>(g.size()) + kColumns - 1) / kColumns;
  if (rows == 0) {
    std::fprintf(stderr, "tovanic-stagec: no stages under %s\n", o.args[1].c_str());
    return 1;
  }
  ToolStage stage;
  if (!StartGame(o, stage)) return 1;
  // Made after the game's start-up and gone before its shutdown, which
  // starts and ends the font library.
  auto font = std::make_unique<art::Font>(o.assets + "/" + TOVANIC_FONT_NAME);
  if (!font->ok()) {
    std::fprintf(stderr, "tovanic-stagec: %s\n", font->error().c_str());
    return 1;
  }
  art::Canvas sheet(kColumns * cellW + kGap, rows * cellH + kGap, art::Hex(0x202028));
  int row = 0, drawn = 0;
  bool ok = true;
  for (const auto& group : groups) {
    for (size_t i = 0; i < group.size(); ++i) {
      const int x = kGap + static_cast<int>(i % kColumns) * cellW;
      const int y = kGap + (row + static_cast<int>(i / kColumns)) * cellH;
      art::Canvas picture;
      std::string summary;
      const std::string name = group[i].parent_path().filename().string() + "/" + group[i].stem().string();
      // A stage that fails to draw leaves its cell empty and makes the exit status 1, but the
      // remaining stages are still drawn.
      if (!DrawStage(stage, group[i].string(), o, scale, picture, summary)) {
        ok = false;
        continue;
      }
      sheet.Blit(picture, x, y + kLabel, false, false);
      const std::string title = name + "  " + FirstComment(group[i]);
      // The clip keeps long titles and summaries inside their own label band.
      sheet.SetClip(x, y, cellW - kGap, kLabel);
      font->Draw(sheet, x, y + 1, title.c_str(), 13, art::Hex(0xf0f0c0));
      font->Draw(sheet, x, y + 17, summary.c_str(), 11, art::Hex(0xa0a8c0));
      sheet.ClearClip();
      ++drawn;
    }
    row += (static_cast<int>(group.size()) + kColumns - 1) / kColumns;
  }
  font.reset();
  GameShutdown();
  // The sheet is saved after shutdown, since saving needs only the canvas.
  if (!Save(sheet, o.args[0])) return 1;
  std::printf("%s: %d stages\n", o.args[0].c_str(), drawn);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int text = RunStageTextCommand(argc, argv);
  if (text >= 0) return text;
  if (argc < 2) return Usage();
  Options o;
  if (!ParseOptions(argc, argv, o)) return Usage();
  const std::string command = argv[1];
  if (command == "render") return Render(o);
  if (command == "overview") return Overview(o);
  return Usage();
}
