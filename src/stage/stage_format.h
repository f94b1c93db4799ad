// Facts about stage records that need no game state: the meaning of each cell
// code (size, break kind, editor category), the trailer's time limit and the
// world sets. Shared by the game and the stage tools.
#pragma once

#include <cstdint>

#include "stage/stage_state.h"

// Trailer byte offsets.
constexpr int kOffsetStageType = 4800;
constexpr int kOffsetTimeHundreds = 4801;
constexpr int kOffsetTimeTens = 4802;
constexpr int kOffsetTimeUnits = 4803;
constexpr int kOffsetDarkness = 4804;
constexpr int kOffsetWorldSet = 4805;
constexpr int kOffsetName = 4815;
constexpr uint8_t kNoGlyph = 99;
constexpr int kLastNameGlyph = 44;  // glyphs 0..44 exist in the name glyph table

constexpr int kCodeStart = 97;  // the heroine's start cell
constexpr int kCodeKey = 98;
constexpr int kCodeGoal = 99;
constexpr int kCodeCoin = 86;

// The time limit in seconds from the three trailer digits.
constexpr int TimeFromDigits(int hundreds, int tens, int units) {
  return (hundreds * 10 + tens) * 10 + units;
}

// Player start cells: 97 (the heroine), 170..173 (characters 1..4), 174..180.
constexpr bool IsStartCode(int code) { return code == kCodeStart || (code >= 170 && code <= 180); }
// The character a start cell chooses, or -1 for 174..180, which name none.
constexpr int StartCharacter(int code) {
  if (code == kCodeStart) return 0;
  if (code >= 170 && code <= 173) return code - 169;
  return -1;
}

// What the loader makes of a cell code.
enum class CellKind { Empty, Start, Object, Enemy, MovingObject };
constexpr CellKind KindOfCell(int code) {
  if (code == 0) return CellKind::Empty;
  if (IsStartCode(code)) return CellKind::Start;
  if (code <= 100) return CellKind::Object;
  if (code <= 200) return CellKind::Enemy;
  return CellKind::MovingObject;
}

// Width and height of a placed object's box, by code; 0 x 0 for the codes
// that get no size (spares, items, keys and doors).
struct CellSize {
  int16_t width, height;
};
constexpr CellSize SizeOfCode(int code) {
  struct Range {
    int first, last;
    CellSize size;
  };
  constexpr Range kSizes[] = {
      {1, 3, {800, 20}},  {4, 6, {400, 20}},   {7, 9, {20, 600}},   {10, 12, {20, 300}},
      {13, 14, {20, 20}}, {20, 32, {20, 20}},  {33, 35, {20, 40}},  {36, 38, {20, 60}},
      {39, 41, {40, 40}}, {42, 44, {20, 20}},  {48, 59, {40, 20}},  {60, 62, {20, 20}},
      {63, 68, {40, 20}}, {70, 72, {40, 20}},  {73, 75, {20, 20}},  {76, 78, {40, 20}},
      {79, 79, {20, 20}},
  };
  for (const Range& r : kSizes) {
    if (code >= r.first && code <= r.last) return r.size;
  }
  return {0, 0};
}

constexpr int BreakKindOfCode(int code) {
  if (code >= 20 && code <= 22) return 1;
  if (code >= 23 && code <= 25) return 2;
  return 0;
}

// Editor categories and how many cells of each a user stage may hold.
enum class CodeCategory { None, Blocks, Items, Enemies, Start, Goal };
constexpr CodeCategory CategoryOfCode(int code) {
  if (code == 0) return CodeCategory::None;
  if (code < 80 || code > 200) return CodeCategory::Blocks;
  if (code == 97 || (code >= 170 && code <= 180)) return CodeCategory::Start;
  if (code == 99) return CodeCategory::Goal;
  if (code < 97 || code == 98) return CodeCategory::Items;
  if (code >= 101 && code <= 149) return CodeCategory::Enemies;
  return CodeCategory::None;
}
constexpr int CategoryLimit(CodeCategory category) {
  switch (category) {
    case CodeCategory::Blocks: return 2000;
    case CodeCategory::Items: return 20;
    case CodeCategory::Enemies: return 40;
    case CodeCategory::Start: return 1;
    case CodeCategory::Goal: return 1;
    case CodeCategory::None: return 0;
  }
  return 0;
}

// The stage number a stage of world set 1..6 is played under (1, 11, ... 51);
// 0 for any other value, which each caller handles in its own way.
constexpr int WorldFirstStage(int worldSet) {
  return worldSet >= 1 && worldSet <= 6 ? (worldSet - 1) * 10 + 1 : 0;
}

// A stored name byte as a glyph index: 0..44, or 99 (no glyph) for 99 and any
// byte that names no glyph.
constexpr uint8_t StageNameGlyph(uint8_t stored) {
  return stored <= kLastNameGlyph ? stored : kNoGlyph;
}
