/*
 * Implements the fixture helpers. TempDir owns a freshly made folder under the system temp
 * directory and removes it on destruction. PngBytes and WavBytes produce asset file bytes, and
 * StageBytes fills a stage record. HeadlessGame points the headless backend at its two TempDirs
 * and a font, then shuts the game down on destruction only if Start returned 0.
 */
#include "game_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/main_loop.h"
#include "platform/headless/headless.h"
#include "platform/image_codec.h"
#include "stage/stage_format.h"
#include "stage/stage_state.h"

namespace fs = std::filesystem;

// The folder name joins the process id with a per-process counter, so each TempDir in a run gets
// its own folder. The remove_all call clears anything left under that name.
TempDir::TempDir() {
  static int counter = 0;
  fs::path base = fs::temp_directory_path() /
                  ("tovanic-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(base);
  fs::create_directories(base);
  path_ = base.string();
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

void TempDir::Write(const std::string& rel, const std::vector<uint8_t>& bytes) const {
  fs::path p = fs::path(path_) / rel;
  // Parent folders are made first, so nested paths such as gsx/check5.jpg can be written.
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool TempDir::Exists(const std::string& rel) const { return fs::exists(fs::path(path_) / rel); }

std::vector<uint8_t> TempDir::Read(const std::string& rel) const {
  std::ifstream in(fs::path(path_) / rel, std::ios::binary);
  // A missing file gives an empty vector, because the stream fails at once.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> PngBytes(int w, int h, uint32_t color) {
  // The PNG is written through the codec into a scratch folder and read back. The folder is
  // removed when dir goes out of scope, after the read.
  TempDir dir;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, color);
  std::string file = dir.At("p.png");
  EXPECT_TRUE(WritePng(file.c_str(), w, h, pixels.data()));
  return dir.Read("p.png");
}

std::vector<uint8_t> WavBytes(int frames) {
  // At 6000 Hz and 60 frames a second, each frame is 100 samples. For example, 30 frames give 3000
  // samples, which is 6000 data bytes.
  const uint32_t rate = 6000, samples = rate * static_cast<uint32_t>(frames) / 60;
  const uint32_t dataSize = samples * 2;
  // 44 header bytes are followed by zeroed samples, which are silence. put writes values
  // little-endian.
  std::vector<uint8_t> b(44 + dataSize, 0);
  size_t at = 0;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at++] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b[at++] = static_cast<uint8_t>(t[i]);
  };
  tag("RIFF");
  // The RIFF size counts everything after this field: the remaining 36 header bytes plus the data.
  put(36 + dataSize, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(rate, 4);
  // The byte rate is the sample rate times the 2-byte block. Then come block align 2 and 16 bits
  // per sample.
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(dataSize, 4);
  return b;
}

StageBytes::StageBytes() : bytes(kStageFileSize, 0) {
  bytes[kOffsetStageType] = 1;
  bytes[kOffsetWorldSet] = 1;
}

void StageBytes::Set(int column, int row, int code) {
  // Cells are stored row by row from byte 0, with kGridColumns cells per row.
  bytes[row * kGridColumns + column] = static_cast<uint8_t>(code);
}

void StageBytes::SetTime(int seconds) {
  // The time is stored as one decimal digit per byte, so 125 seconds gives 1, 2, 5.
  bytes[kOffsetTimeHundreds] = static_cast<uint8_t>(seconds / 100);
  bytes[kOffsetTimeTens] = static_cast<uint8_t>(seconds / 10 % 10);
  bytes[kOffsetTimeUnits] = static_cast<uint8_t>(seconds % 10);
}

void StageBytes::SetType(int type) { bytes[kOffsetStageType] = static_cast<uint8_t>(type); }

HeadlessGame::HeadlessGame() {
  HeadlessConfigure(assets.path().c_str(), data.path().c_str(),
                    TOVANIC_RUN_DIR "/tovanic-font.ttf");
  HeadlessSetKeys(0);
  SetStartupSeed(12345);
}

HeadlessGame::~HeadlessGame() {
  if (started_) GameShutdown();
}

void HeadlessGame::AddVersionMarker() { AddPicture("gsx/check5.jpg", 4, 4); }

void HeadlessGame::AddPicture(const std::string& path, int w, int h, uint32_t color) {
  assets.Write(path, PngBytes(w, h, color));
}

void HeadlessGame::AddSound(const std::string& path, int frames) {
  assets.Write(path, WavBytes(frames));
}

int HeadlessGame::Start() {
  int result = GameStartup();
  // The destructor calls GameShutdown only when start-up succeeded.
  started_ = result == 0;
  return result;
}

bool HeadlessGame::Frame(uint32_t keys) {
  // The keys are set before GameFrame, so that frame sees them held.
  HeadlessSetKeys(keys);
  return GameFrame();
}
