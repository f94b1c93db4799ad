// Helpers for tests that run the game on the headless backend with small
// assets and player files made on the spot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string At(const std::string& rel) const { return path_ + "/" + rel; }
  void Write(const std::string& rel, const std::vector<uint8_t>& bytes) const;
  bool Exists(const std::string& rel) const;
  std::vector<uint8_t> Read(const std::string& rel) const;

 private:
  std::string path_;
};

// A w x h picture of one colour (0xAARRGGBB), as PNG file bytes.
std::vector<uint8_t> PngBytes(int w, int h, uint32_t color);
// A silent mono 16-bit WAV lasting `frames` game frames (60 a second).
std::vector<uint8_t> WavBytes(int frames);

// A stage record being put together for a test: single screen, world set 1,
// no time, empty cells.
struct StageBytes {
  std::vector<uint8_t> bytes;
  StageBytes();
  void Set(int column, int row, int code);
  void SetTime(int seconds);
  void SetType(int type);
};

// A game started on the headless backend with its own asset and data folders.
class HeadlessGame {
 public:
  HeadlessGame();
  ~HeadlessGame();
  // Writes the version marker, so that start-up reaches the maker logo.
  void AddVersionMarker();
  void AddPicture(const std::string& path, int w = 16, int h = 16, uint32_t color = 0xFFFFFFFF);
  void AddSound(const std::string& path, int frames);
  int Start();
  // Runs one frame with `keys` (HeadlessKey bits) held; false once the game ends.
  bool Frame(uint32_t keys = 0);
  TempDir assets;
  TempDir data;

 private:
  bool started_ = false;
};
