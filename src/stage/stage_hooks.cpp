#include "stage/stage_hooks.h"

#include "app/game_state.h"

void CreateMovingObject(int, int, int) {}

bool TestGoalDoor(int, int, int) { return false; }
