// One JSON object describing the game state at the end of a frame.
#pragma once

#include <string>

std::string DumpState(long frame);
