// The three best run times of the character runs, best first, kept in
// data.dat as (character, hours, minutes, seconds) bytes each.
#pragma once

#include <cstdint>

constexpr int kBestTimeEntries = 3;
constexpr uint8_t kEmptyBestTime = 99;  // every byte of an empty entry
// An entry's value: hours * 10000 + minutes * 100 + seconds (empty: 999999).
int BestTimeValue(int entry);
int BestTimeCharacter(int entry);
// An entry whose three time bytes are 0 becomes the empty entry.
void EmptyZeroBestTimes();
// Places a run among the three: it replaces the third if it is faster, then
// rises above slower entries. A run equal to an entry ranks below it.
void InsertBestTime(int character, int hours, int minutes, int seconds);
