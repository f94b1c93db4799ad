// The 32 contest stages: where each sits in its group's list, its archive
// file, the data.dat byte that keeps its clear state, how it is loaded and the
// character it forces. The contest list and the pause menu's retry both read
// this one table.
#pragma once

#include <cstdint>

#include "stage/stage_format.h"

// How a contest stage is loaded: read whole into the EditBuffer and built like
// an edited stage, or read by LoadContestFile, which can force a character.
enum class ContestLoad : uint8_t { Buffer, File };

struct ContestStage {
  int8_t group;   // 1..4
  int8_t column;  // 0..1
  int8_t row;
  int8_t number;          // the file's number: "gsx/<number>.stg"
  const char* file;
  int16_t progressIndex;  // offset of its ContestClearState in data.dat
  ContestLoad load;
  uint8_t forcedStart;    // a start code 170..173, or 0: the file's start cell decides
};

constexpr int kContestGroups = 4;
constexpr int kContestStageCount = 32;

namespace contest_detail {
constexpr ContestLoad B = ContestLoad::Buffer;
constexpr ContestLoad F = ContestLoad::File;
constexpr uint8_t kNone = 0;
constexpr uint8_t kForceFerlin = StartCodeOf(kFerlin);
constexpr uint8_t kForceHostri = StartCodeOf(kHostri);
constexpr uint8_t kForceDunva = StartCodeOf(kDunva);
constexpr uint8_t kForcePlisket = StartCodeOf(kPlisket);
}  // namespace contest_detail

// In file-number order, which is also the order of the title strips in
// "gsx/user_name.png" (stage k's strip is row k).
inline constexpr ContestStage kContestStages[kContestStageCount] = {
    // group 1
    {1, 0, 0, 11, "gsx/11.stg", 101, contest_detail::B, contest_detail::kNone},
    {1, 1, 0, 12, "gsx/12.stg", 102, contest_detail::F, contest_detail::kForceDunva},
    {1, 0, 1, 13, "gsx/13.stg", 103, contest_detail::F, contest_detail::kForcePlisket},
    {1, 1, 1, 14, "gsx/14.stg", 104, contest_detail::F, contest_detail::kNone},
    {1, 0, 2, 15, "gsx/15.stg", 105, contest_detail::F, contest_detail::kNone},
    // group 2
    {2, 0, 0, 21, "gsx/21.stg", 111, contest_detail::B, contest_detail::kNone},
    {2, 1, 0, 22, "gsx/22.stg", 112, contest_detail::B, contest_detail::kNone},
    {2, 0, 1, 23, "gsx/23.stg", 113, contest_detail::B, contest_detail::kNone},
    {2, 1, 1, 24, "gsx/24.stg", 114, contest_detail::B, contest_detail::kNone},
    {2, 0, 2, 25, "gsx/25.stg", 115, contest_detail::F, contest_detail::kNone},
    // group 3: odd numbers down column 0, even numbers down column 1
    {3, 0, 0, 31, "gsx/31.stg", 121, contest_detail::B, contest_detail::kNone},
    {3, 1, 0, 32, "gsx/32.stg", 122, contest_detail::B, contest_detail::kNone},
    {3, 0, 1, 33, "gsx/33.stg", 123, contest_detail::B, contest_detail::kNone},
    {3, 1, 1, 34, "gsx/34.stg", 124, contest_detail::B, contest_detail::kNone},
    {3, 0, 2, 35, "gsx/35.stg", 125, contest_detail::B, contest_detail::kNone},
    {3, 1, 2, 36, "gsx/36.stg", 126, contest_detail::B, contest_detail::kNone},
    {3, 0, 3, 37, "gsx/37.stg", 127, contest_detail::B, contest_detail::kNone},
    {3, 1, 3, 38, "gsx/38.stg", 128, contest_detail::B, contest_detail::kNone},
    {3, 0, 4, 39, "gsx/39.stg", 129, contest_detail::B, contest_detail::kNone},
    {3, 1, 4, 40, "gsx/40.stg", 130, contest_detail::B, contest_detail::kNone},
    {3, 0, 5, 41, "gsx/41.stg", 131, contest_detail::B, contest_detail::kNone},
    {3, 1, 5, 42, "gsx/42.stg", 132, contest_detail::B, contest_detail::kNone},
    {3, 0, 6, 43, "gsx/43.stg", 133, contest_detail::B, contest_detail::kNone},
    // group 4: odd numbers down column 0, even numbers down column 1
    {4, 0, 0, 91, "gsx/91.stg", 141, contest_detail::F, contest_detail::kForceHostri},
    {4, 1, 0, 92, "gsx/92.stg", 142, contest_detail::F, contest_detail::kForcePlisket},
    {4, 0, 1, 93, "gsx/93.stg", 143, contest_detail::F, contest_detail::kForceDunva},
    {4, 1, 1, 94, "gsx/94.stg", 144, contest_detail::F, contest_detail::kForceDunva},
    {4, 0, 2, 95, "gsx/95.stg", 145, contest_detail::F, contest_detail::kNone},
    {4, 1, 2, 96, "gsx/96.stg", 146, contest_detail::F, contest_detail::kForcePlisket},
    {4, 0, 3, 97, "gsx/97.stg", 147, contest_detail::F, contest_detail::kForceHostri},
    {4, 1, 3, 98, "gsx/98.stg", 148, contest_detail::F, contest_detail::kForceFerlin},
    {4, 0, 4, 99, "gsx/99.stg", 149, contest_detail::F, contest_detail::kForceFerlin},
};

// The last row of a group's list (1..4); the cell (1, last row) is the back
// button. 0 for any other group.
constexpr int ContestLastRow(int group) {
  int last = 0;
  for (const ContestStage& s : kContestStages)
    if (s.group == group && s.row > last) last = s.row;
  return last;
}

// The table index of a list cell, or -1 for the back button and cells
// outside the group.
// The entry of the file "gsx/<number>.stg", or -1.
constexpr int ContestIndexOfNumber(int number) {
  for (int k = 0; k < kContestStageCount; ++k)
    if (kContestStages[k].number == number) return k;
  return -1;
}

constexpr int ContestIndexAt(int group, int column, int row) {
  for (int k = 0; k < kContestStageCount; ++k) {
    const ContestStage& s = kContestStages[k];
    if (s.group == group && s.column == column && s.row == row) return k;
  }
  return -1;
}

// The table entry of a list cell, or nullptr for the back button and cells
// outside the group.
constexpr const ContestStage* ContestStageAt(int group, int column, int row) {
  const int k = ContestIndexAt(group, column, row);
  return k < 0 ? nullptr : &kContestStages[k];
}

// The table entry whose clear state lives at data.dat offset `index`, or nullptr.
constexpr const ContestStage* ContestStageOfIndex(int index) {
  for (const ContestStage& s : kContestStages)
    if (s.progressIndex == index) return &s;
  return nullptr;
}

// A stage's row in the title strip picture.
constexpr int ContestTitleStrip(const ContestStage& s) {
  return static_cast<int>(&s - kContestStages);
}

// The index is the file number plus 90 in groups 1..3 and plus 50 in group 4.
static_assert([] {
  for (const ContestStage& s : kContestStages)
    if (s.progressIndex != s.number + (s.group == 4 ? 50 : 90)) return false;
  return true;
}());
// Every cell of a group's grid holds a stage except the back button.
static_assert([] {
  for (int g = 1; g <= kContestGroups; ++g)
    for (int r = 0; r <= ContestLastRow(g); ++r)
      for (int c = 0; c <= 1; ++c)
        if ((ContestIndexAt(g, c, r) < 0) != (c == 1 && r == ContestLastRow(g))) return false;
  return true;
}());
