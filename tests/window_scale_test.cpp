/*
 * Checks the SDL window fitting helpers against tables of window and display sizes: FitFrame must
 * return the expected placed rectangle, whole multiple and smoothing flag for each window, and
 * WindowMultiple must return the expected starting multiple for each display.
 */
#include <gtest/gtest.h>

#include "platform/sdl/window_scale.h"

namespace {

TEST(WindowScale, WholeMultiplesAreSharpOthersSmoothedAndLetterboxedAt4By3) {
  struct Case {
    int w, h;
    FrameFit fit;
  };
  const Case cases[] = {
      {800, 600, {0, 0, 800, 600, 1, false}},
      {1600, 1200, {0, 0, 1600, 1200, 2, false}},
      {1920, 1080, {240, 0, 1440, 1080, 1, true}},   // pillarboxed, 1x then smoothed
      {3840, 2160, {480, 0, 2880, 2160, 3, true}},
      {2400, 1900, {0, 50, 2400, 1800, 3, false}},   // letterboxed, exactly 3x
      {1000, 600, {100, 0, 800, 600, 1, false}},
      {640, 480, {0, 0, 640, 480, 0, true}},         // smaller than the frame
  };
  for (const Case& c : cases) {
    // Labels every failing expectation with the window size under test, so a bad row in the table
    // is easy to find.
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    const FrameFit f = FitFrame(c.w, c.h);
    EXPECT_EQ(f.x, c.fit.x);
    EXPECT_EQ(f.y, c.fit.y);
    EXPECT_EQ(f.w, c.fit.w);
    EXPECT_EQ(f.h, c.fit.h);
    EXPECT_EQ(f.multiple, c.fit.multiple);
    EXPECT_EQ(f.smooth, c.fit.smooth);
  }
}

TEST(WindowScale, TheWindowOpensAtTheLargestWholeMultipleThatFitsComfortably) {
  EXPECT_EQ(WindowMultiple(1024, 768), 1);
  EXPECT_EQ(WindowMultiple(1920, 1080), 1);  // 1600 x 1200 would not fit
  EXPECT_EQ(WindowMultiple(2560, 1440), 2);
  EXPECT_EQ(WindowMultiple(3840, 2160), 3);
  EXPECT_EQ(WindowMultiple(640, 480), 1);
}

}  // namespace
