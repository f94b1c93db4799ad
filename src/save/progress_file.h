// data.dat: the clear state of every main and contest stage, the unlock flags
// and the three best run times.
#pragma once

namespace ProgressOffset {
constexpr int StageClearState = 0;  // + stage number 1..50
constexpr int InitialisedMarker = 69;
constexpr int FinalStageFlag = 70;
constexpr int CharacterChoiceFlag = 71;
constexpr int BestTimes = 80;  // three 4-byte entries, best first
constexpr int BestTimesSize = 12;
}  // namespace ProgressOffset

constexpr int kMainStages = 50;

// Clear states.
constexpr int kNotCleared = 0;
constexpr int kCleared = 1;
constexpr int kClearedAllCoins = 2;

void ReadProgress();
void WriteProgress();
// Start-up upkeep: sets up the best times once and brings the unlock flags up to date.
void ProgressUpkeep();

int StageClearState(int stage);  // 1..50; 0 outside
// Every main stage 1..50 cleared with all its coins (state exactly 2).
bool AllMainStagesPerfect();
// Offset in data.dat of a contest stage's clear state, or -1 for a number
// that has none.
int ContestProgressOffset(int contestStage);

// Applied once a stage's clear fade has finished.
void RecordMainStageClear(int stage, bool allCoins);
void RecordContestClear(int offset, bool allCoins);
