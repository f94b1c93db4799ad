/*
 * Keeps the edit grid of G.stage.EditBuffer and the per-category counts in G.editor.CategoryCounts
 * in step. PlaceCell and EraseCell adjust the counts as they change a cell. CountCategories
 * rebuilds counts from a whole grid, and RemainingFor measures them against CategoryLimit.
 * NextVariant works apart from the grid. The caller keeps a step counter beside the selected code,
 * and the function moves the code within its family, swaps the conveyor pair, or cycles the start
 * codes as the progress flags allow.
 */
#include "editor/editor_cells.h"

#include "app/game_state.h"

namespace {

// Category values start at 1 for the first counted category, so None never has a slot in the
// counts array.
int CategoryIndex(CodeCategory category) { return static_cast<int>(category) - 1; }

int16_t& CountOf(CodeCategory category) {
  return G.editor.CategoryCounts[CategoryIndex(category)];
}

uint8_t* CellAt(int column, int row) {
  // Returns null outside the grid so that every caller can refuse off-grid positions with one
  // check.
  if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return nullptr;
  return &G.stage.EditBuffer.StageGrid[row * kGridColumns + column];
}

// Families of consecutive variants: the variant step walks through `size`
// codes from the one picked and back.
struct Family {
  CodeRange codes;
  int size;
};
constexpr Family kFamilies[] = {
    {{1, 12}, 3},    {{27, 29}, 3},   {{30, 41}, 3},   {{48, 59}, 3},   {{66, 68}, 3},
    {{70, 72}, 3},   {{204, 209}, 3}, {{210, 213}, 4}, {{13, 14}, 2},   {{42, 44}, 2},
    {{101, 150}, 2},
};

constexpr int FamilySize(int code) {
  for (const Family& f : kFamilies)
    if (f.codes.Has(code)) return f.size;
  return 1;
}

// The character start cells in the order the step visits them.
constexpr int kStartCycle[] = {kCodeStart, 170, 171, 172, 173};

}  // namespace

void CountCategories(const uint8_t* grid, int16_t* counts) {
  for (int i = 0; i < kCategoryCount; ++i) counts[i] = 0;
  for (int i = 0; i < kGridCells; ++i) {
    const CodeCategory c = CategoryOfCode(grid[i]);
    if (c != CodeCategory::None) counts[CategoryIndex(c)] += 1;
  }
}

bool PlaceCell(int column, int row, int code) {
  uint8_t* cell = CellAt(column, row);
  const CodeCategory category = CategoryOfCode(code);
  if (cell == nullptr || code < 0 || code > 255 || *cell == code || category == CodeCategory::None) {
    return false;
  }
  const CodeCategory old = CategoryOfCode(*cell);
  // A cell of the same category being overwritten is not counted against the limit. With a limit
  // of 2 and a count of 2, replacing one such cell gives others = 1 and goes ahead, and the count
  // stays 2. A cell of another category would give 2 and be refused.
  const int others = CountOf(category) - (old == category ? 1 : 0);
  if (others >= CategoryLimit(category)) return false;
  if (old != CodeCategory::None) CountOf(old) -= 1;
  CountOf(category) += 1;
  *cell = static_cast<uint8_t>(code);
  return true;
}

bool EraseCell(int column, int row) {
  uint8_t* cell = CellAt(column, row);
  if (cell == nullptr || *cell == kCodeEmpty) return false;
  const CodeCategory old = CategoryOfCode(*cell);
  if (old != CodeCategory::None) CountOf(old) -= 1;
  *cell = kCodeEmpty;
  return true;
}

int RemainingFor(int code) {
  const CodeCategory category = CategoryOfCode(code);
  if (category == CodeCategory::None) return 0;
  const int left = CategoryLimit(category) - CountOf(category);
  return left > 0 ? left : 0;
}

int NextVariant(int code, int16_t* step, int finalStageFlag, int characterChoiceFlag) {
  if (code == kConveyorRight.first) return kConveyorLeft.first;
  if (code == kConveyorLeft.first) return kConveyorRight.first;
  if (IsStartCode(code) && StartCharacter(code) >= 0) {
    // While the final-stage flag is 0 the start code never changes.
    if (finalStageFlag == 0) return code;
    if (characterChoiceFlag == 1) {
      const int next = StartCharacter(code) + 1;
      // Moves to the kStartCycle entry after the current character's, and goes back to the first
      // entry once the next index reaches kCharacterCount.
      return kStartCycle[next < kCharacterCount ? next : 0];
    }
    if (finalStageFlag == 1 && (code == kCodeStart || code == kCharacterStart.first))
      return code == kCodeStart ? kCharacterStart.first : kCodeStart;
    return code;
  }
  const int size = FamilySize(code);
  // A step count that cannot belong to this family starts it afresh, so the
  // selection never walks out of its family.
  if (*step < 0 || *step >= size) *step = 0;
  // Worked through for family {30, 41} of size 3, picked at 30 with step 0: it gives 31 (step 1),
  // then 32 (step 2), then back to 30 (step 0). A code outside every family has size 1 and so
  // always returns itself.
  if (*step == size - 1) {
    *step = 0;
    return code - (size - 1);
  }
  *step += 1;
  return code + 1;
}
