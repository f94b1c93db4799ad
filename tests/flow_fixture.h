// A headless game for the scenes around play: the version marker, every sound,
// short music files of known lengths, coded pictures where a test reads the
// screen, and helpers to run frames and to prepare data.dat.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game_fixture.h"

// Frames each music file of the fixture lasts.
constexpr int kShortMusicFrames = 30;

class FlowTest : public ::testing::Test {
 public:
  void SetUp() override;
  // Adds files before the game starts (pictures, stages, data.dat).
  virtual void Prepare(HeadlessGame&) {}

  // data.dat bytes with `state` for main stages first..last and the given flags.
  static std::vector<uint8_t> Progress(int first, int last, int state, int choiceFlag = 0);
  // Runs frames with `keys` held until the scene differs from `scene`; the
  // number of frames run, or -1 after `limit` frames.
  int RunWhileScene(int scene, int limit, uint32_t keys = 0);
  bool Frame(uint32_t keys = 0) { return game_->Frame(keys); }
  // Enters `scene` with its set-up due.
  void Enter(int scene);
  TempDir& assets() { return game_->assets; }
  TempDir& data() { return game_->data; }

  std::unique_ptr<HeadlessGame> game_;
};
