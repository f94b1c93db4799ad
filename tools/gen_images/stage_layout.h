// Sizes of the stage pictures: every rectangle the game reads from a sheet
// lies inside these bounds. The tile sheets' sizes are in
// assets/stage_sheets.h, with the places the game reads. Plain data, also
// read by the tests.
#pragma once

#include "assets/sheet_rects.h"
#include "assets/stage_sheets.h"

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
    {"gsx/02.png", gsx02::kTallTree.w, gsx02::kTallTree.h},      {"gsx/tr_all_01.png", 640, 110},
    {"gsx/tr_all_04.png", 680, 340}, {"gsx/sou.png", 300, 320},  {"gsx/ch02.png", 250, 60},
    {"gsx/1up.png", 60, 20},
};

inline constexpr int kWorldCount = 6;

