// The per-frame behaviour of placed stage objects, run as each is drawn.
#pragma once

// The behaviour of entry `index` after its picture, with its screen position.
void RunStageObjectBehaviour(int index, int sx, int sy);
// The goal door's contact test, run before the door is drawn; true when the
// open door is to be shown.
bool TestGoalDoor(int index, int sx, int sy);
