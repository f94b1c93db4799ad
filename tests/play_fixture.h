// A started headless game with the sounds of play loaded, an empty stage and
// helpers to build stages object by object and to run the player frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "assets/catalogue.h"
#include "game_fixture.h"

class PlayTest : public ::testing::Test {
 public:
  void SetUp() override;
  // Adds pictures before the game starts; the default start adds none.
  virtual void AddPictures(HeadlessGame&) {}

  // An empty stage of `type` in scene 7 with the player at screen (x, y) and the view at 0.
  void NewStage(int type, int x, int y);
  void Place(int code, int x, int y);  // a stage object at world (x, y)
  // One frame of control with the directions `pad` and actions (bit a - 1 for action a).
  void Step(int pad = 0, int actions = 0);
  // What the object pass does for ladders (which runs before the player each frame).
  void DetectLadders();
  // Last voice a sound's slot used, -1 while it has never played.
  static int Voice(SoundRef sound);
  TempDir& assets() { return game_->assets; }

  std::unique_ptr<HeadlessGame> game_;
};

// Pictures whose every pixel tells where in the picture it comes from.
// Coded: exact source (x, y) of untinted draws. Digits: source x in red and
// source y in blue (both below 255), green 255, so a tint shows in green.
std::vector<uint8_t> CodedPictureBytes(int w, int h);
std::vector<uint8_t> DigitPictureBytes(int w, int h);
struct Source {
  int sx;
  int sy;
  bool operator==(const Source&) const = default;
};
// The source pixel drawn at screen (x, y) from a coded picture; (-1, -1) where nothing was drawn.
Source SourceAt(int x, int y);
uint32_t PixelAt(int x, int y);

constexpr int kJump = 1 << 1;     // action 2
constexpr int kSpecial = 1 << 2;  // action 3
constexpr int kPause = 1 << 3;    // action 4
constexpr int kAttack = 1 << 0;   // action 1
