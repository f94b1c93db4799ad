// Turning the pad into the eight action flags, and the latches of menus.
#pragma once

// Reads the pad and maps its buttons to actions through ButtonMap.
void ReadInput();
void MapPadToActions(int padBits);
bool ActionHeld(int action);  // action 1..8
// Default map: pad button k triggers action k.
void SetDefaultButtonMap();

// The menus' one-input-per-press rule. `held` lists the menu's watched inputs
// in its order of examination. Returns the index of the first one held when
// KeyLatch is free (and sets the latch), or -1; a frame with none of them held
// frees the latch.
int LatchedPress(const bool* held, int count);
