// A game pad's stick, hat and buttons as PadBits.
#include <SDL_joystick.h>
#include <gtest/gtest.h>

#include "platform/sdl/pad_map.h"

// Axes use SDL's range of -32768..32767, with negative y meaning up. A value equal to the dead
// zone already counts and one less does not.
TEST(PadMap, StickCountsOnlyBeyondTheDeadZone) {
  struct Case {
    int x, y, bits;
  } cases[] = {
      {0, 0, 0},
      {kStickDeadZone - 1, -(kStickDeadZone - 1), 0},
      {kStickDeadZone, 0, kPadRight},
      {-kStickDeadZone, 0, kPadLeft},
      {0, -32768, kPadUp},
      {0, 32767, kPadDown},
      {32767, 32767, kPadRight | kPadDown},
      {-32768, -32768, kPadLeft | kPadUp},
  };
  for (const Case& c : cases) EXPECT_EQ(PadBitsOfStick(c.x, c.y), c.bits) << c.x << "," << c.y;
}

TEST(PadMap, HatPositionsGiveTheirDirections) {
  EXPECT_EQ(PadBitsOfHat(SDL_HAT_CENTERED), 0);
  EXPECT_EQ(PadBitsOfHat(SDL_HAT_UP), kPadUp);
  EXPECT_EQ(PadBitsOfHat(SDL_HAT_DOWN), kPadDown);
  // A diagonal sets both of its direction bits.
  EXPECT_EQ(PadBitsOfHat(SDL_HAT_LEFTUP), kPadLeft | kPadUp);
  EXPECT_EQ(PadBitsOfHat(SDL_HAT_RIGHTDOWN), kPadRight | kPadDown);
}

TEST(PadMap, ButtonsOneToEightAndNoFurther) {
  // Button bit n moves to bit n + 4, so 0x1 gives 0x10 and 0x80 gives 0x800.
  EXPECT_EQ(PadBitsOfButtons(0x1), 0x10);
  EXPECT_EQ(PadBitsOfButtons(0x80), 0x800);
  EXPECT_EQ(PadBitsOfButtons(0xFF), 0xFF0);
  EXPECT_EQ(PadBitsOfButtons(0xF00), 0);  // a ninth button and beyond give nothing
}
