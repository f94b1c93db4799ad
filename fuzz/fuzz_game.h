// Shared by the fuzz targets that run the game itself: one headless game is
// started per fuzzing process, and every input starts again from the state
// it had right after start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Starts the game on the headless backend once: assets from the build's
// archives (TOVANIC_FUZZ_ASSETS, or the environment variable of that name),
// player files in a fresh temporary folder.
void StartFuzzGame();
// Puts the game state back as start-up left it. The picture and sound slots
// stay as they are now: they name pictures that are really loaded.
void RestartFuzzGame();
// The temporary folder of the player's files.
const std::string& FuzzDataFolder();

// Reads the fuzz input front to back; past its end every read gives 0.
class FuzzReader {
 public:
  FuzzReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Up to `n` bytes into `out`, the rest zero; returns how many were real.
  size_t Bytes(uint8_t* out, size_t n);
  size_t Left() const { return size_ - at_; }
  const uint8_t* Rest() const { return data_ + at_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};
