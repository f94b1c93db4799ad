// Sizes of the stage pictures: every rectangle the game reads from a sheet
// lies inside these bounds. The tile sheets 20, 23 and 26 are drawn whole, so
// their size is exactly one cell.
#pragma once

#include <cstddef>
#include <string_view>

#include "art/canvas.h"

struct SheetSize {
  const char* name;
  int width, height;
};

inline constexpr SheetSize kTileSheetSizes[] = {
    {"01.png", 800, 60}, {"07.png", 20, 600},   {"13.png", 40, 40},  {"20.png", 20, 20},
    {"23.png", 20, 20},  {"26.png", 20, 20},    {"27.png", 60, 20},  {"30.png", 60, 20},
    {"33.png", 60, 40},  {"36.png", 60, 60},    {"39.png", 120, 40}, {"42.png", 40, 40},
    {"48.png", 200, 20}, {"54.png", 120, 20},   {"57.png", 120, 20}, {"60.png", 80, 20},
    {"63.png", 160, 20}, {"66.png", 120, 20},   {"70.png", 440, 462}, {"73.png", 60, 20},
    {"76.png", 120, 20}, {"79.png", 20, 20},    {"80.png", 160, 20}, {"98.png", 20, 20},
};

// Backdrops, sized for the furthest the play camera moves them (the world-1
// backdrop also for the fixed positions of stages 1..10).
inline constexpr SheetSize kBackdropSizes[] = {
    {"bsx/back01_1.jpg", 1200, 1000}, {"bsx/back02_1.jpg", 1080, 900},
    {"bsx/back03_1.jpg", 800, 600},   {"bsx/03_1.png", 1080, 800},
    {"bsx/back04_2.jpg", 800, 600},   {"bsx/04_1.png", 1080, 900},
    {"bsx/05_1.png", 1080, 420},      {"bsx/back06_1.jpg", 1080, 800},
    {"bsx/moon.png", 160, 160},
};

// Decorations and the fixed gimmick sheets.
inline constexpr SheetSize kStageSheetSizes[] = {
    {"csx/a/01.png", 200, 200},     {"csx/a/03.png", 810, 1000}, {"csx/a/04.png", 120, 120},
    {"gsx/02.png", 100, 1250},      {"gsx/tr_all_01.png", 640, 110},
    {"gsx/tr_all_04.png", 680, 340}, {"gsx/sou.png", 300, 320},  {"gsx/ch02.png", 250, 60},
    {"gsx/1up.png", 60, 20},
};

inline constexpr int kWorldCount = 6;

// A blank canvas of the size a table gives for the name (empty if unknown,
// which the writer then refuses).
template <size_t N>
art::Canvas SizedCanvas(const SheetSize (&table)[N], std::string_view name) {
  for (const auto& s : table) {
    if (name == s.name) return art::Canvas(s.width, s.height);
  }
  return art::Canvas();
}
