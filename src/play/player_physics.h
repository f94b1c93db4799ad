// The steps of ControlPlayer, shared between its files.
#pragma once

#include "stage/stage_state.h"

// An object's box on screen.
struct ScreenBox {
  int left;
  int right;
  int top;
  int bottom;
};
ScreenBox ScreenBoxOf(const StageObject& o);
// The first solid, present object overlapping the player's central strip
// between y + top and y + bottom (strict), or -1.
int FindSolidOverlap(int top, int bottom);

void LandingScan();
void HeadScan();
// Walking, conveyors, ice and ladders; sets which sides the walls are tested on.
void MoveHorizontally(int pad, bool& checkLeft, bool& checkRight);
void PushOutOfWalls(bool checkLeft, bool checkRight);
