/*
 * Defines CreateEnemy as a call that does nothing with its arguments.
 */
#include "stage/stage_hooks.h"

#include "app/game_state.h"

void CreateEnemy(int, int, int) {}
