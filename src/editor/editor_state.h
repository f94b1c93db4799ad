// State of the stage editor and of the user stage slots around it: the editor's
// pages and counts, the slot list, and the save screen's name keyboard. Plain
// values inside the game state. The editor's cursor cell lives in
// G.play.PlayerState.x / .y and its window offset (in cells) in G.play.CameraX /
// CameraY, so a return from test play puts both back to the top-left.
#pragma once

#include <cstdint>

constexpr int kUserSlots = 50;
constexpr int kNameGlyphs = 15;  // 99 (kNoGlyph) marks no glyph

// Cells of the grid per editor category, indexed by CodeCategory - 1:
// blocks and objects, items, enemies, start, goal.
constexpr int kCategoryCount = 5;

struct EditorState {
  int16_t EditorMode;  // 1 grid, 2 menu, 3 block palette, 4 enemy/item palette, 5 settings, 6 type, 8 quit
  int16_t SelectedCode;
  int16_t VariantStep;
  int16_t CategoryCounts[kCategoryCount];
  int16_t EditTimeValue;
  int16_t ClearedCount;
  int pageColumn;  // cursor of the palettes, settings and stage-type pages
  int pageRow;
  int16_t SlotNumber;  // 1..50: the slot the editor edits and the save screen writes
  int8_t timeArrowLit;  // settings page: -1 / 1 when the time went down / up last frame
};

struct SlotEntry {
  int16_t exists;  // 1 when the slot's file could be opened
  int16_t name[kNameGlyphs];
};

struct SlotListState {
  SlotEntry SlotList[kUserSlots];
  int listRow;    // highlighted row 0..5, kept between visits
  int listFirst;  // first visible slot index 0..44, kept between visits
  int phase;      // 0 choosing a slot, 1 the slot menu is open
  // Save screen.
  int16_t NameBuffer[kNameGlyphs];
  int NameLength;
  int keyColumn;  // 0..18
  int keyRow;     // 0..3
  bool dialogOpen;
  int dialogChoice;  // 0 yes, 1 no
  bool saveFailed;   // the last write of the slot file failed; shown on the save screen
};
