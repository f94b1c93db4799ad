/*
 * Keeps one headless game per fuzzing process and a heap copy of its whole state taken right after
 * start-up, so that each input begins from that copy. StartFuzzGame must run before
 * RestartFuzzGame, which reads the saved copy. FuzzDataFolder makes the player-file folder on
 * first use and removes it at exit. FuzzReader::Bytes serves reads that are zero-padded past the
 * input's end.
 */
#include "fuzz_game.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "platform/headless/headless.h"

namespace {

// Set once start-up succeeds and never freed; being non-null also marks the game as started.
GameState* g_afterStartup = nullptr;

// In memory where there is such a folder: the saves sync to disk, and a
// disk would make every input wait for it.
std::string MakeDataFolder() {
  std::error_code error;
  // The error_code overload makes a missing /dev/shm give false instead of throwing.
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::filesystem::path dir = base / ("tovanic-fuzz-" + std::to_string(::getpid()));
  // Clears anything left by an earlier process with the same pid before the stage subfolder is
  // made.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "stage");
  return dir.string();
}

}  // namespace

const std::string& FuzzDataFolder() {
  static const std::string* folder = [] {
    // The string is never deleted, so the exit handler below can still read it.
    auto* made = new std::string(MakeDataFolder());
    std::atexit([] {
      std::error_code error;
      std::filesystem::remove_all(FuzzDataFolder(), error);
    });
    return made;
  }();
  return *folder;
}

void StartFuzzGame() {
  // Later calls return at once, so start-up runs once per process.
  if (g_afterStartup != nullptr) return;
  const char* assets = std::getenv("TOVANIC_FUZZ_ASSETS");
  if (assets == nullptr || *assets == '\0') assets = TOVANIC_FUZZ_ASSETS;
  const std::string font = std::string(TOVANIC_RUN_DIR) + "/" + TOVANIC_FONT_NAME;
  HeadlessConfigure(assets, FuzzDataFolder().c_str(), font.c_str());
  SetStartupSeed(1);
  if (GameStartup() != 0) std::abort();
  g_afterStartup = new GameState(G);
}

void RestartFuzzGame() {
  // The whole state is restored by assignment, except the asset slots, which keep naming the
  // pictures loaded now.
  const AssetState live = G.assets;
  G = *g_afterStartup;
  G.assets = live;
  HeadlessSetKeys(0);
}

size_t FuzzReader::Bytes(uint8_t* out, size_t n) {
  // Example: with 3 bytes left and n = 5, it copies 3, zeroes 2, advances at_ by 3 and returns 3.
  const size_t real = Left() < n ? Left() : n;
  if (real > 0) std::memcpy(out, data_ + at_, real);
  if (n > real) std::memset(out + real, 0, n - real);
  at_ += real;
  return real;
}
