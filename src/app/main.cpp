// The game's program. Its only options are for watching recorded input in
// the window: a tovanic-sim input script played frame by frame alongside the
// keyboard, with the random numbers seeded as the simulator seeds them.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/input_script.h"
#include "app/main_loop.h"

namespace {

constexpr const char* kUsage = "usage: tovanic [--input-script FILE] [--seed S]\n";
// The simulator's default seed, so that a replay made there plays the same here.
constexpr unsigned long long kScriptSeed = 1;

bool ReadText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  std::string scriptPath;
  bool seeded = false;
  unsigned long long seed = kScriptSeed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--input-script" && i + 1 < argc) {
      scriptPath = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      seed = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0' || argv[i][0] == '\0' || argv[i][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
      }
      seeded = true;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (!scriptPath.empty()) {
    std::string text, error;
    std::vector<InputSpan> spans;
    if (!ReadText(scriptPath, text)) {
      std::fprintf(stderr, "tovanic: cannot read %s\n", scriptPath.c_str());
      return 2;
    }
    if (!ParseInputScript(text, spans, error)) {
      std::fprintf(stderr, "tovanic: %s: %s\n", scriptPath.c_str(), error.c_str());
      return 2;
    }
    UseInputScript(std::move(spans));
    seeded = true;
  }
  if (seeded) SetStartupSeed(seed);
  return RunGame();
}
