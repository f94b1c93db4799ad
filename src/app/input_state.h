// Raw pad input, the button-to-action map and the latches that turn "held"
// into "pressed".
#pragma once

#include <cstdint>

constexpr int kPadButtons = 8;
constexpr int kActions = 8;

struct InputState {
  int PadBits;
  int ButtonMap[kPadButtons];      // pad button k -> action number 1..8 (other values: none)
  uint8_t ActionFlags[kActions];   // flag a-1 set while action a is held this frame
  uint8_t KeyLatch;                // menus: the held press has been handled
  uint8_t AttackLatch;             // play: the press that closed the pause menu is still held
  int RepeatCount;                 // hold-repeat of menus
  int RepeatSkip;
};
