/*
 * Keeps the three best run times as 4-byte entries in the progress buffer. Each entry holds a
 * character byte and the time split into hours, minutes and seconds bytes. Store packs the hours *
 * 10000 + minutes * 100 + seconds value into those bytes, and BestTimeValue unpacks it.
 * InsertBestTime reads all three entries, ranks the new run, and writes all three back.
 */
#include "save/best_times.h"

#include <utility>

#include "app/game_state.h"
#include "save/progress_file.h"

namespace {

uint8_t* Entry(int entry) { return &G.save.progress[ProgressOffset::BestTimes + 4 * entry]; }

void Store(int entry, int character, int value) {
  uint8_t* e = Entry(entry);
  e[0] = static_cast<uint8_t>(character);
  // Example: 1:02:03 is the value 10203, stored as the bytes 1, 2 and 3. An all-99 empty entry
  // reads back as 999999.
  e[1] = static_cast<uint8_t>(value / 10000);
  e[2] = static_cast<uint8_t>(value % 10000 / 100);
  e[3] = static_cast<uint8_t>(value % 100);
}

}  // namespace

int BestTimeValue(int entry) {
  const uint8_t* e = Entry(entry);
  return e[1] * 10000 + e[2] * 100 + e[3];
}

int BestTimeCharacter(int entry) { return Entry(entry)[0]; }

void EmptyZeroBestTimes() {
  for (int i = 0; i < kBestTimeEntries; ++i) {
    uint8_t* e = Entry(i);
    if (e[1] == 0 && e[2] == 0 && e[3] == 0) {
      for (int b = 0; b < 4; ++b) e[b] = kEmptyBestTime;
    }
  }
}

void InsertBestTime(int character, int hours, int minutes, int seconds) {
  int who[kBestTimeEntries], value[kBestTimeEntries];
  for (int i = 0; i < kBestTimeEntries; ++i) {
    who[i] = BestTimeCharacter(i);
    value[i] = BestTimeValue(i);
  }
  const int run = hours * 10000 + minutes * 100 + seconds;
  if (run < value[2]) {
    who[2] = character;
    value[2] = run;
  }
  // Only entry 2 can have changed, so this one pass lifts it past at most two entries. The strict
  // < leaves a tie below the entry already there.
  for (int lower = 2; lower >= 1; --lower) {
    if (value[lower] < value[lower - 1]) {
      std::swap(who[lower], who[lower - 1]);
      std::swap(value[lower], value[lower - 1]);
    }
  }
  for (int i = 0; i < kBestTimeEntries; ++i) Store(i, who[i], value[i]);
}
