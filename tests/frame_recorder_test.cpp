// A recorded frame replays to the same pixels as drawing it directly, and
// its signature tells an unchanged frame from a changed one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "game_fixture.h"
#include "platform/canvas.h"
#include "platform/frame_recorder.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

class Recording : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddPicture("pic.png", 40, 30, 0x80FF8040);
    ASSERT_EQ(game.Start(), 0);
    pic = LoadImage("pic.png");
    ASSERT_GT(pic, 0);
  }
  void TearDown() override {
    UseCanvas(nullptr);
    SetBlendMode(kBlendNone, 255);
  }
  // Draws a frame with the picture at (x, y) in every blend mode, shapes and text.
  void Frame(int x, int y) {
    SetBlendMode(kBlendNone, 255);
    ClearScreen();
    DrawImage(x, y, pic, true);
    SetBlendMode(kBlendAdd, 100);
    for (int i = 0; i < 5; ++i) DrawImageRect(x + 50, y, 0, 0, 40, 30, pic, true, true);
    SetBlendMode(kBlendAlpha, 128);
    DrawImageRotated(x + 150, y + 20, 2.0, 0.5, pic, true, false);
    DrawBox(10, 10, 100, 60, MakeColor(0, 200, 0), true);
    DrawCircle(300, 300, 40, MakeColor(0, 0, 255), false);
    DrawLine(0, 0, 799, 599, MakeColor(255, 255, 255), 3);
    DrawText(20, 500, MakeColor(255, 255, 0), "%s", "Tovanic");
    SetBlendMode(kBlendNone, 255);
  }
  std::vector<uint32_t> Pixels() {
    return std::vector<uint32_t>(HeadlessPixels(), HeadlessPixels() + kScreenWidth * kScreenHeight);
  }
  HeadlessGame game;
  int pic = -1;
};

TEST_F(Recording, ReplayDrawsWhatDirectDrawingDrawsAndTheSignatureFollowsChanges) {
  Frame(100, 200);
  const std::vector<uint32_t> direct = Pixels();

  FrameRecorder recorder;
  recorder.Begin();
  UseCanvas(&recorder);
  Frame(100, 200);
  FlushDraws();
  const uint64_t first = recorder.Signature();
  UseCanvas(nullptr);
  SoftwareCanvas()->Clear();
  recorder.Replay(*SoftwareCanvas());
  EXPECT_EQ(Pixels(), direct);

  const auto signatureOf = [&](int x, int y) {
    recorder.Begin();
    UseCanvas(&recorder);
    Frame(x, y);
    FlushDraws();
    UseCanvas(nullptr);
    return recorder.Signature();
  };
  EXPECT_EQ(signatureOf(100, 200), first);
  EXPECT_NE(signatureOf(101, 200), first);
  // The same handle given to another picture is another frame too.
  DeleteImage(pic);
  game.AddPicture("other.png", 40, 30, 0xFF0000FF);
  ASSERT_EQ(LoadImage("other.png"), pic);
  EXPECT_NE(signatureOf(100, 200), first);
}

}  // namespace
