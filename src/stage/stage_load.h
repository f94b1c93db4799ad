// Reading stage records and walking their cells. What is made of each cell,
// and everything that play sets up around it, is the caller's (play/stage_setup).
#pragma once

#include <cstdint>

#include "stage/stage_format.h"
#include "stage/stage_state.h"

// Reads an archive file into `buffer`, cleared first, as far as `capacity`
// bytes go: a missing or short file leaves zeros, a longer one is cut.
void ReadArchiveFile(const char* path, void* buffer, long capacity);

// Reads an archive stage file into s.LoadBuffer. The buffer is cleared first,
// so a missing or short file leaves empty cells and a zero trailer rather than
// the bytes of the stage read before it; a file longer than the buffer is read
// only as far as the buffer goes.
void ReadArchiveStage(StageState& s, const char* path);

// The trailer's values, brought into the ranges play works with: a stage type
// outside 1..4 plays as a single screen, a time limit is at most 999 seconds
// (digits above 9 could otherwise make it up to 28305), and a world set
// outside 1..6 becomes 0, which every caller treats as "no world set".
void ReadTrailer(StageState& s, const uint8_t* record);

// The orders in which the loaders visit a grid's cells.
enum class WalkOrder {
  FileOrder,        // row by row, left to right: main stages and contest files
  EditBufferOrder,  // column by column, top to bottom, every start cell first
};

// Visits every cell of `grid`: onStart(code, column, row) for start cells and
// onCell(code, column, row) for all others (empty cells included).
template <typename OnStart, typename OnCell>
void WalkStageCells(const uint8_t* grid, WalkOrder order, OnStart&& onStart, OnCell&& onCell) {
  if (order == WalkOrder::FileOrder) {
    for (int i = 0; i < kGridCells; ++i) {
      const int code = grid[i];
      if (IsStartCode(code)) {
        onStart(code, i % kGridColumns, i / kGridColumns);
      } else {
        onCell(code, i % kGridColumns, i / kGridColumns);
      }
    }
    return;
  }
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      const int code = grid[row * kGridColumns + column];
      if (IsStartCode(code)) onStart(code, column, row);
    }
  }
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      const int code = grid[row * kGridColumns + column];
      if (!IsStartCode(code)) onCell(code, column, row);
    }
  }
}
