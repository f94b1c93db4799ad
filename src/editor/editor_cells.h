// The editor's work on the grid: placing and erasing cells under the category
// limits, the counts of each category, and the variant step that walks a
// selected code through its family.
#pragma once

#include <cstdint>

#include "stage/stage_format.h"

// The counts of every category, taken from the whole grid.
void CountCategories(const uint8_t* grid, int16_t* counts);

// Places `code` in grid cell (column, row) of the EditBuffer when its
// category has room (a cell of the same category being replaced does not
// count); true when the cell changed.
bool PlaceCell(int column, int row, int code);
// Empties grid cell (column, row); true when it held something.
bool EraseCell(int column, int row);

// How many more cells of `code`'s category the stage may take (0 when full
// or when the code cannot be placed at all).
int RemainingFor(int code);

// The code that follows `code` under the variant step, with `step` the steps
// already taken since the code was picked (updated). The start codes move
// only once the progress flags allow other characters.
int NextVariant(int code, int16_t* step, int finalStageFlag, int characterChoiceFlag);
