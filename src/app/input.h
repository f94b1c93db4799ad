// Turning the pad into the eight action flags, and the latches of menus.
#pragma once

#include <cstdint>

// Reads the pad, with the keys a script holds this frame (kScript... bits),
// and maps its buttons to actions through ButtonMap.
void ReadInput(uint32_t scriptedKeys = 0);
void MapPadToActions(int padBits);
bool ActionHeld(int action);  // action 1..8
// Default map: pad button k triggers action k.
void SetDefaultButtonMap();

// The menus' one-input-per-press rule. `held` lists the menu's watched inputs
// in its order of examination. Returns the index of the first one held when
// KeyLatch is free (and sets the latch), or -1; a frame with none of them held
// frees the latch.
int LatchedPress(const bool* held, int count);

// Frames a held direction waits before it repeats.
constexpr int kRepeatDelay = 20;

// The hold-repeat of menus, one call per frame while the repeated input is
// held: true on the frames it acts. It acts on the first frame and from
// kRepeatDelay frames on; with `everyOtherFrame` each step sets RepeatSkip so
// the next eligible frame only clears it (the editor and the slot screens),
// without it every frame acts (the title's stage choice).
bool HeldRepeatActs(bool everyOtherFrame);
// A frame without the repeated input: the next hold starts afresh.
void ResetRepeat();

// The hold-repeat of the editor's grid, the user stage list and the name
// keyboard. Of the directions in `watched` (pad bits) only the first held in
// the order up, down, left, right counts; it repeats by HeldRepeatActs with
// every other frame. Returns the pad bit of the direction that acts this
// frame, or 0. A frame with none of them held resets the repeat.
int RepeatedDirection(int padBits, int watched);
