// Turning the pad into the eight action flags, and the latches of menus.
#pragma once

// Reads the pad and maps its buttons to actions through ButtonMap.
void ReadInput();
void MapPadToActions(int padBits);
bool ActionHeld(int action);  // action 1..8
// Default map: pad button k triggers action k.
void SetDefaultButtonMap();
