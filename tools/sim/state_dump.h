// One JSON object describing the game state at the end of a frame.
#pragma once

#include <string>

// With `objects`, also every entry of the stage object table.
std::string DumpState(long frame, bool objects = false);
