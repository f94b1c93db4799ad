// The keyboard as a pad (also how input scripts name their keys). Arrows (or keypad 2/4/6/8) are the
// directions; Z, X, C, A, S, D, Q, W are pad buttons 1..8.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// `keys` uses the bit order up, down, left, right, Z, X, C, A, S, D, Q, W.
constexpr int PadBitsOfKeys(uint32_t keys) {
  constexpr int kDirections[4] = {kPadUp, kPadDown, kPadLeft, kPadRight};
  int bits = 0;
  for (int i = 0; i < 4; ++i)
    if (keys & (1u << i)) bits |= kDirections[i];
  for (int b = 1; b <= 8; ++b)
    if (keys & (1u << (3 + b))) bits |= PadButtonBit(b);
  return bits;
}
