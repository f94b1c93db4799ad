/*
 * The one global game state, zero-initialized as a static object.
 */
#include "app/game_state.h"

GameState G;
