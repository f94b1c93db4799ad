// Puts the game straight into play of a stage file, text or binary, the way
// the game itself plays that kind of stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// character 0..4 makes every start cell that character's; -1 lets the start
// cell decide. false with a message when the file cannot be read.
bool StartStageFilePlay(const char* path, int character, std::string& error);
// The same for a stage record already in memory.
void StartStageBytesPlay(const std::vector<uint8_t>& bytes, int character);

// The main stage number a file stands for: "main/NN.txt" or "binNN" with NN
// 1..50 gives NN, any other name 0 (a sample, contest or user stage).
int MainStageNumberOf(const std::string& path);
// The contest table's entry a file stands for: "contest/NN.txt" with NN a
// number of the table, else -1.
int ContestIndexOfFile(const std::string& path);
