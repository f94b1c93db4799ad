// tovanic-soak: plays every stage of ours with every character for a long
// time on random but seeded inputs, checking after each frame what must hold
// whatever the player does. Logic only: no pictures are loaded, so drawing
// costs next to nothing while every rule of play runs as in the game.
//
//   tovanic-soak --stages DIR [--frames N] [--seed S] [--characters 01234]
//
// N frames per character (default 20000), spread over the stage files (text
// or binary) found under DIR. Exit 0 when every check held, 1 on the first
// broken one (the frame, the stage and what broke are printed).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "platform/headless/headless.h"
#include "soak_checks.h"
#include "stage_start.h"

namespace fs = std::filesystem;

namespace {

// Inputs a player would give: runs of held directions with jumps, attacks
// and specials, now and then a pause (and the pause menu's choices, retry
// among them).
class RandomPlayer {
 public:
  explicit RandomPlayer(uint64_t seed) : rng_(seed) {}
  uint32_t Next() {
    if (pauseLeft_ > 0) {
      --pauseLeft_;
      return pauseKeys_;
    }
    if (Chance(1, 900)) {
      // A pause: the key, then a walk through the menu and a choice.
      static constexpr uint32_t kMenu[] = {kHeadlessUp, kHeadlessDown, kHeadlessZ, kHeadlessX, 0};
      pauseLeft_ = 1 + Below(12);
      pauseKeys_ = Chance(1, 3) ? kHeadlessA : kMenu[Below(5)];
      return kHeadlessA;
    }
    if (Chance(1, 12)) {
      held_ = 0;
      const int walk = Below(10);
      if (walk < 4) held_ |= kHeadlessRight;
      else if (walk < 7) held_ |= kHeadlessLeft;
      if (Chance(1, 4)) held_ |= kHeadlessUp;
      if (Chance(1, 6)) held_ |= kHeadlessDown;
    }
    uint32_t keys = held_;
    if (Chance(1, 5)) keys |= kHeadlessX;  // jump
    if (Chance(1, 9)) keys |= kHeadlessZ;  // attack
    if (Chance(1, 40)) keys |= kHeadlessC;  // special
    if (Chance(1, 200)) keys |= kHeadlessS | kHeadlessD | kHeadlessQ | kHeadlessW;
    return keys;
  }

 private:
  bool Chance(int a, int b) { return static_cast<int>(rng_() % static_cast<uint64_t>(b)) < a; }
  int Below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
  std::mt19937_64 rng_;
  uint32_t held_ = 0;
  int pauseLeft_ = 0;
  uint32_t pauseKeys_ = 0;
};

// The stage texts under `dir`; the replays kept beside them are inputs, not
// stages.
std::vector<fs::path> StageFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it->path().filename() == "replays") it.disable_recursion_pending();
    else if (it->is_regular_file() && it->path().extension() == ".txt") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  std::string stages, characters = "01234";
  long frames = 20000;
  unsigned long long seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--stages") stages = argv[i + 1];
    else if (arg == "--frames") frames = std::atol(argv[i + 1]);
    else if (arg == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (arg == "--characters") characters = argv[i + 1];
  }
  if (stages.empty() || frames <= 0) {
    std::fputs("usage: tovanic-soak --stages DIR [--frames N] [--seed S] [--characters 01234]\n", stderr);
    return 2;
  }
  const std::vector<fs::path> files = StageFiles(stages);
  if (files.empty()) {
    std::fprintf(stderr, "tovanic-soak: no stage files under %s\n", stages.c_str());
    return 2;
  }
  const fs::path data = fs::temp_directory_path() / ("tovanic-soak-" + std::to_string(::getpid()));
  fs::create_directories(data);
  HeadlessConfigure((data / "no-assets").c_str(), data.c_str(), nullptr);
  SetStartupSeed(seed);
  // Logic only: the frames are played as the game plays them, but nothing is
  // drawn (the software canvas would take nearly all the time).
  HeadlessSetDrawing(false);
  if (GameStartup() != 0) return 1;

  const auto started = std::chrono::steady_clock::now();
  const long perStage = std::max(1L, frames / static_cast<long>(files.size()));
  long total = 0, episodes = 0, replays = 0;
  for (char c : characters) {
    const int character = c - '0';
    if (character < 0 || character >= kCharacterCount) continue;
    RandomPlayer player(seed * 977 + static_cast<uint64_t>(character));
    long done = 0;
    for (size_t s = 0; done < frames; s = (s + 1) % files.size()) {
      std::string error;
      if (!StartStageFilePlay(files[s].c_str(), character, error)) {
        std::fprintf(stderr, "tovanic-soak: %s\n", error.c_str());
        return 2;
      }
      ++episodes;
      // One stint on the stage; a clear or a miss that leaves single play
      // starts the stage again, as the player would from the list.
      for (long f = 0; f < perStage && done < frames; ++f, ++done) {
        HeadlessSetKeys(player.Next());
        const bool replay = done % 61 == 0;
        GameState before;
        if (replay) before = G;
        if (!GameFrame()) HeadlessSetKeys(0);
        if (replay) {
          ++replays;
          if (!ReplaysTheSame(before)) {
            std::fprintf(stderr, "soak: character %d, %s, frame %ld: the frame run again from a copy of the state differs\n",
                         character, files[s].filename().c_str(), f);
            return 1;
          }
        }
        const std::string broken = CheckInvariants();
        if (!broken.empty()) {
          std::fprintf(stderr, "soak: character %d, %s, frame %ld: %s\n", character,
                       files[s].filename().c_str(), f, broken.c_str());
          return 1;
        }
        if (G.app.Scene != Scene::SinglePlay) {
          if (!StartStageFilePlay(files[s].c_str(), character, error)) return 2;
          ++episodes;
        }
      }
    }
    total += done;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soak: %ld frames (%zu stages, characters %s), %ld stage starts, %ld replays, %.1f s, %.0f frames/s: all checks held\n",
              total, files.size(), characters.c_str(), episodes, replays, seconds, total / seconds);
  GameShutdown();
  fs::remove_all(data);
  return 0;
}
