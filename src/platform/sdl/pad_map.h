// Platform-internal: a game pad's sticks, hat and buttons as PadBits.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// A stick must lean this far (of 32767) before it counts as a direction.
constexpr int kStickDeadZone = 12000;

// x grows to the right, y downward, as SDL reports stick axes.
constexpr int PadBitsOfStick(int x, int y) {
  int bits = 0;
  if (x <= -kStickDeadZone) bits |= kPadLeft;
  if (x >= kStickDeadZone) bits |= kPadRight;
  if (y <= -kStickDeadZone) bits |= kPadUp;
  if (y >= kStickDeadZone) bits |= kPadDown;
  return bits;
}

// A joystick hat in SDL's bits: 1 up, 2 right, 4 down, 8 left.
constexpr int PadBitsOfHat(int hat) {
  constexpr int kHatBits[4] = {kPadUp, kPadRight, kPadDown, kPadLeft};
  int bits = 0;
  for (int i = 0; i < 4; ++i)
    if (hat & (1 << i)) bits |= kHatBits[i];
  return bits;
}

// `held` has bit k - 1 set while pad button k (1..8) is held.
constexpr int PadBitsOfButtons(uint32_t held) {
  int bits = 0;
  for (int b = 1; b <= 8; ++b)
    if (held & (1u << (b - 1))) bits |= PadButtonBit(b);
  return bits;
}
