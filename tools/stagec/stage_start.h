// Puts the game straight into single play of a stage file, text or binary,
// the way the user stage list starts a slot.
#pragma once

#include <string>

// character 0..4 makes every start cell that character's; -1 lets the start
// cell decide. false with a message when the file cannot be read.
bool StartStageFilePlay(const char* path, int character, std::string& error);
