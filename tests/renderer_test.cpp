#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <thread>

#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

uint32_t PixelAt(int x, int y) { return HeadlessPixels()[y * kScreenWidth + x] & 0xFFFFFF; }

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddVersionMarker();
    // A 4 x 2 picture: left half red, right half green, bottom-right transparent.
    std::vector<uint32_t> px = {0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00,
                                0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0x00000000};
    std::string file = game.assets.At("pic.png");
    std::filesystem::create_directories(game.assets.path());
    ASSERT_TRUE(WritePngForTest(file, px));
    ASSERT_EQ(game.Start(), 0);
    ClearScreen();
    SetBlendMode(kBlendNone, 255);
    SetDrawBright(255, 255, 255);
  }
  void TearDown() override {
    SetBlendMode(kBlendNone, 255);
    SetDrawBright(255, 255, 255);
  }
  static bool WritePngForTest(const std::string& file, const std::vector<uint32_t>& px);
  HeadlessGame game;
};

}  // namespace

#include "platform/image_codec.h"
#include "platform/canvas.h"
#include "platform/picture_prefetch.h"

namespace {

bool RendererTest::WritePngForTest(const std::string& file, const std::vector<uint32_t>& px) {
  return WritePng(file.c_str(), 4, 2, px.data());
}

TEST_F(RendererTest, BoxExcludesItsRightAndBottomEdges) {
  DrawBox(10, 10, 13, 12, MakeColor(255, 255, 255), true);
  EXPECT_EQ(PixelAt(10, 10), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(12, 11), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(13, 11), 0u);
  EXPECT_EQ(PixelAt(12, 12), 0u);
  DrawBox(20, 20, 25, 25, MakeColor(0, 0, 255), false);
  EXPECT_EQ(PixelAt(20, 22), 0x0000FFu);
  EXPECT_EQ(PixelAt(24, 22), 0x0000FFu);
  EXPECT_EQ(PixelAt(22, 22), 0u);
  DrawBox(-50, -50, 5, 5, MakeColor(1, 2, 3), true);  // off-screen parts are clipped
  EXPECT_EQ(PixelAt(4, 4), 0x010203u);
}

TEST_F(RendererTest, RectanglesMirrorAndKeepTransparency) {
  int h = LoadImage("pic.png");
  ASSERT_GT(h, 0);
  DrawImageRect(100, 100, 0, 0, 4, 2, h, true, false);
  EXPECT_EQ(PixelAt(100, 100), 0xFF0000u);
  EXPECT_EQ(PixelAt(103, 100), 0x00FF00u);
  EXPECT_EQ(PixelAt(103, 101), 0u);  // transparent pixel left the background
  DrawImageRect(200, 100, 0, 0, 4, 2, h, true, true);
  EXPECT_EQ(PixelAt(200, 100), 0x00FF00u);
  EXPECT_EQ(PixelAt(203, 100), 0xFF0000u);
  EXPECT_EQ(PixelAt(200, 101), 0u);
  DrawImageRect(300, 100, 0, 0, 4, 2, h, false, false);  // opaque: alpha ignored
  EXPECT_EQ(PixelAt(303, 101), 0u);
  EXPECT_NE(HeadlessPixels()[101 * kScreenWidth + 303], 0u);
  // A rectangle reaching outside the picture draws only what lies inside.
  DrawImageRect(400, 100, 2, 0, 10, 10, h, true, false);
  EXPECT_EQ(PixelAt(400, 100), 0x00FF00u);
  EXPECT_EQ(PixelAt(402, 100), 0u);
  DeleteImage(h);
  DrawImageRect(500, 100, 0, 0, 4, 2, h, true, false);  // deleted handle: nothing
  EXPECT_EQ(PixelAt(500, 100), 0u);
}

TEST_F(RendererTest, BlendLevelsClampAndBrightnessModulates) {
  DrawBox(0, 0, 10, 10, MakeColor(100, 100, 100), true);
  SetBlendMode(kBlendAdd, 300);  // acts as 255
  DrawBox(0, 0, 10, 10, MakeColor(200, 10, 0), true);
  EXPECT_EQ(PixelAt(5, 5), 0xFF6E64u);
  SetBlendMode(kBlendAlpha, 128);
  DrawBox(20, 0, 30, 10, MakeColor(255, 255, 255), true);
  EXPECT_EQ(PixelAt(25, 5), 0x808080u);
  SetBlendMode(kBlendAlpha, -5);  // acts as 0: invisible
  DrawBox(40, 0, 50, 10, MakeColor(255, 255, 255), true);
  EXPECT_EQ(PixelAt(45, 5), 0u);
  SetBlendMode(kBlendNone, 255);
  int h = LoadImage("pic.png");
  SetDrawBright(128, 0, 999);
  DrawImage(60, 0, h, true);
  EXPECT_EQ(PixelAt(60, 0), 0x800000u);
  EXPECT_EQ(PixelAt(62, 0), 0u);  // green multiplied by zero
  DeleteImage(h);
}

TEST_F(RendererTest, RotatedDrawsTurnAboutTheirCentre) {
  int h = LoadImage("pic.png");
  DrawImageRotated(400, 300, 10.0, 3.141592 / 2, h, true, false);
  // A quarter turn clockwise puts the picture's left (red) half on top.
  EXPECT_EQ(PixelAt(400, 290), 0xFF0000u);
  EXPECT_EQ(PixelAt(400, 310), 0x00FF00u);
  DrawImageRotated(400, 300, 0.0, 0, h, true, false);  // zero scale: nothing
  DeleteImage(h);
}

TEST_F(RendererTest, TextFormatsAndDraws) {
  DrawText(10, 500, MakeColor(255, 255, 255), "Stage %d %s", 12, "ステージ");
  bool ink = false;
  for (int y = 500; y < 520; ++y)
    for (int x = 10; x < 200; ++x) ink |= PixelAt(x, y) != 0;
  EXPECT_TRUE(ink);
}

// A picture decoded ahead on another thread is taken by its first draw, and
// only by a draw of its own path; a missing one changes nothing.
TEST_F(RendererTest, APictureDecodedAheadIsTakenByItsFirstDraw) {
  StartPictureDecode("missing.png");
  StartPictureDecode("pic.png");
  StartPictureDecode("pic.png");  // queued once
  Picture taken;
  EXPECT_FALSE(TakeDecodedPicture("other.png", taken));
  const int handle = LoadImage("pic.png");
  DrawImage(0, 0, handle, true);
  EXPECT_EQ(PixelAt(0, 0), 0xFF0000u);
  EXPECT_EQ(PixelAt(2, 0), 0x00FF00u);
  EXPECT_EQ(PixelAt(3, 1), 0u);
  EXPECT_FALSE(TakeDecodedPicture("pic.png", taken));
  EXPECT_EQ(LoadImage("missing.png"), -1);
  EXPECT_FALSE(TakeDecodedPicture("missing.png", taken));

  // Dropped unasked: the next draw decodes on the spot.
  StartPictureDecode("pic.png");
  DropDecodedPictures();
  EXPECT_FALSE(TakeDecodedPicture("pic.png", taken));
  DeleteImage(handle);
}

// A canvas learns which handle's picture waits decoded, so it can make its
// copy before a frame draws it; once drawn, none waits.
TEST_F(RendererTest, APictureDecodedAheadIsOfferedToTheCanvasUntilDrawn) {
  const int handle = LoadImage("pic.png");
  EXPECT_EQ(DecodedAheadHandle(), 0);
  StartPictureDecode("pic.png");
  for (int tries = 0; tries < 500 && !DecodedAhead("pic.png"); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(DecodedAheadHandle(), handle);
  DrawImage(0, 0, handle, true);
  EXPECT_EQ(DecodedAheadHandle(), 0);
  EXPECT_EQ(PixelAt(0, 0), 0xFF0000u);
  DeleteImage(handle);
}

TEST_F(RendererTest, InvalidHandlesDoNothing) {
  for (int h : {-1, 0, 99999}) {
    DrawImage(0, 0, h, true);
    DrawImageRect(0, 0, 0, 0, 10, 10, h, true, true);
    DrawImageRotated(10, 10, 1.0, 0.5, h, true, false);
    DeleteImage(h);
    PlaySound(h, true, true);
    SetSoundVolume(10, h);
    EXPECT_EQ(IsSoundPlaying(h), 0);
  }
  EXPECT_EQ(LoadImage("missing.png"), -1);
  EXPECT_EQ(LoadImage(nullptr), -1);
  EXPECT_EQ(PixelAt(0, 0), 0u);
}

}  // namespace

#include "platform/renderer.h"

namespace {

TEST_F(RendererTest, DrawRecordsFlagRectanglesOutsideOrBlank) {
  int h = LoadImage("pic.png");
  SetDrawRecording(true);
  DrawImageRect(0, 0, 0, 0, 4, 2, h, true, false);
  DrawImageRect(0, 0, 0, 0, 4, 2, h, true, false);  // the same rectangle counts once
  DrawImageRect(0, 0, 3, 1, 1, 1, h, true, false);  // the transparent pixel alone
  DrawImageRect(0, 0, 2, 0, 4, 2, h, true, false);  // past the right edge
  std::vector<DrawRecord> records = RecordedDraws();
  SetDrawRecording(false);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].path, "pic.png");
  EXPECT_FALSE(records[0].outside || records[0].blank);
  EXPECT_TRUE(records[1].blank);
  EXPECT_TRUE(records[2].outside);
  DeleteImage(h);
}

}  // namespace
