/*
 * Holds the data.dat progress bytes in G.save.progress and reads or writes them whole. Stage
 * clears go through RaiseClearState, so a state only rises, and each recorded clear is written
 * straight back to the file. ProgressUpkeep is the start-up pass: it zeroes the best times once
 * and re-derives the unlock flags from the clear states.
 */
#include "save/progress_file.h"

#include "app/game_state.h"
#include "platform/platform.h"

namespace {

constexpr const char* kProgressFile = "data.dat";

uint8_t& Byte(int offset) { return G.save.progress[offset]; }

// A state never goes down: a clear with every coin makes it 2, any other
// clear makes it at least 1.
void RaiseClearState(uint8_t& state, bool allCoins) {
  if (allCoins) {
    state = kClearedAllCoins;
  } else if (state < kClearedAllCoins) {
    state = kCleared;
  }
}

}  // namespace

void ReadProgress() {
  // A failed read writes the current buffer out, so a missing file is created from whatever the
  // buffer holds.
  if (ReadDataFile(kProgressFile, G.save.progress, kProgressSize) < 0) WriteProgress();
}

void WriteProgress() { WriteDataFile(kProgressFile, G.save.progress, kProgressSize); }

void ProgressUpkeep() {
  if (Byte(ProgressOffset::InitialisedMarker) == 0) {
    Byte(ProgressOffset::InitialisedMarker) = 1;
    // These zeroed entries are the ones EmptyZeroBestTimes later turns into empty entries.
    for (int i = 0; i < ProgressOffset::BestTimesSize; ++i) Byte(ProgressOffset::BestTimes + i) = 0;
  }
  if (AllMainStagesPerfect()) {
    Byte(ProgressOffset::FinalStageFlag) = 1;
    Byte(ProgressOffset::CharacterChoiceFlag) = 1;
  } else if (Byte(ProgressOffset::FinalStageFlag) == 1) {
    Byte(ProgressOffset::CharacterChoiceFlag) = 1;
  }
}

int StageClearState(int stage) {
  if (stage < 1 || stage > kMainStages) return 0;
  return Byte(ProgressOffset::StageClearState + stage);
}

bool AllMainStagesPerfect() {
  for (int n = 1; n <= kMainStages; ++n)
    if (StageClearState(n) != kClearedAllCoins) return false;
  return true;
}

int ContestProgressOffset(int stage) {
  struct Group {
    int first, last, add;
  };
  // Example: contest stage 32 maps to offset 122 and stage 95 to 145. Every result lands between
  // 101 and 149, past the best times at 80..91.
  static constexpr Group kGroups[] = {{11, 15, 90}, {21, 25, 90}, {31, 43, 90}, {91, 99, 50}};
  for (const Group& g : kGroups)
    if (stage >= g.first && stage <= g.last) return stage + g.add;
  return -1;
}

void RecordMainStageClear(int stage, bool allCoins) {
  if (stage < 1 || stage > kMainStages) return;
  if (stage == kMainStages) {
    Byte(ProgressOffset::FinalStageFlag) = 1;
    Byte(ProgressOffset::CharacterChoiceFlag) = 1;
  }
  RaiseClearState(Byte(ProgressOffset::StageClearState + stage), allCoins);
  WriteProgress();
}

void RecordContestClear(int offset, bool allCoins) {
  bool isContest = false;
  // The offset must be one that ContestProgressOffset gives for some stage 0..99, so this call
  // never touches the main states, flags or best times.
  for (int stage = 0; stage < 100; ++stage) isContest |= ContestProgressOffset(stage) == offset;
  if (!isContest) return;
  RaiseClearState(Byte(offset), allCoins);
  WriteProgress();
}
