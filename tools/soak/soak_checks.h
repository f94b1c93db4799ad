// What must hold after every frame of play, whatever the inputs.
#pragma once

#include <string>

#include "app/game_state.h"

// Empty when every check holds, else what broke.
std::string CheckInvariants();
// Runs the frame just run again from `before` (the state before it) and
// tells whether it ends in the same state; the state after the first run is
// kept either way.
bool ReplaysTheSame(const GameState& before);
