// Raw pad input, the button-to-action map and the latches that turn "held"
// into "pressed".
#pragma once

#include <cstdint>

constexpr int kPadButtons = 8;
constexpr int kActions = 8;

// The game's actions, 1..8 (ActionFlags[action - 1]). Each of the first four
// has a meaning in play and one in the menus; 5..8 are mapped but unused.
enum Action : int {
  kActionAttack = 1,
  kActionDecide = 1,
  kActionJump = 2,
  kActionCancel = 2,
  kActionSpecial = 3,  // also a page key in the editor and the contest list
  kActionPause = 4,    // also the editor's variant step
};

struct InputState {
  int PadBits;
  int ButtonMap[kPadButtons];      // pad button k -> action number 1..8 (other values: none)
  uint8_t ActionFlags[kActions];   // flag a-1 set while action a is held this frame
  uint8_t KeyLatch;                // menus: the held press has been handled
  uint8_t AttackLatch;             // play: the press that closed the pause menu is still held
  int RepeatCount;                 // hold-repeat of menus
  int RepeatSkip;
};
