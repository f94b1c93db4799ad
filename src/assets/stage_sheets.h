// The tile sheets of a world ("csx/<world>/NN.png"): the size of each and
// where each picture the game reads lies on it. The game draws the placed
// objects from these places and the picture generator makes each sheet this
// size and paints into them, so each is written once.
#pragma once

#include "assets/sheet_rects.h"

// A picture by its name, and its size.
struct SheetSize {
  const char* name;
  int width, height;
};

namespace tiles {

// Every tile sheet's size, in the catalogue's slot order. The sheets 20, 23
// and 26 are drawn whole, so their size is exactly one cell.
inline constexpr SheetSize kSheetSizes[] = {
    {"01.png", 800, 60}, {"07.png", 20, 600},   {"13.png", 40, 40},  {"20.png", 20, 20},
    {"23.png", 20, 20},  {"26.png", 20, 20},    {"27.png", 60, 20},  {"30.png", 60, 20},
    {"33.png", 60, 40},  {"36.png", 60, 60},    {"39.png", 120, 40}, {"42.png", 40, 40},
    {"48.png", 200, 20}, {"54.png", 120, 20},   {"57.png", 120, 20}, {"60.png", 80, 20},
    {"63.png", 160, 20}, {"66.png", 120, 20},   {"70.png", 440, 462}, {"73.png", 60, 20},
    {"76.png", 120, 20}, {"79.png", 20, 20},    {"80.png", 160, 20}, {"98.png", 20, 20},
};

inline constexpr int kCell = 20;

// "20.png", "23.png", "26.png": one block each, the whole sheet.
inline constexpr SheetRect kOneCell{0, 0, kCell, kCell};
// The piece a broken block flies apart into: the top-left corner of its sheet.
inline constexpr SheetRect kBrokenPiece{0, 0, kCell / 2, kCell / 2};

// "01.png": the three looks of the ground strip, one under the other; a half
// strip is the left half of its look.
inline constexpr SheetStrip kStrips{0, 0, 800, kCell, 3, 0, kCell};
inline constexpr SheetStrip kHalfStrips{0, 0, 400, kCell, 3, 0, kCell};
// "07.png": the wall, one picture for all three looks; a half wall is its top half.
inline constexpr SheetRect kWall{0, 0, kCell, 600};
inline constexpr SheetRect kHalfWall{0, 0, kCell, 300};
// "13.png": a block with spikes on its left (the spikes first), then one with
// spikes on its right, below it.
inline constexpr SheetRect kSpikesLeft{0, 0, 2 * kCell, kCell};
inline constexpr SheetRect kSpikesRight{0, kCell, 2 * kCell, kCell};
// "42.png": a block with spikes on top (the spikes first), and beside it one
// with spikes below.
inline constexpr SheetRect kSpikesTop{0, 0, kCell, 2 * kCell};
inline constexpr SheetRect kSpikesBelow{kCell, 0, kCell, 2 * kCell};

// Three looks side by side: the blinking blocks ("27.png"), the blocks of
// each size ("30.png" .. "39.png", "66.png"), the moving platforms ("54.png"
// vertical, "57.png" horizontal) and the ice ("73.png", "76.png").
inline constexpr SheetStrip kBlinkingBlocks{0, 0, kCell, kCell, 3, kCell};
inline constexpr SheetStrip kBlocks20x20{0, 0, kCell, kCell, 3, kCell};
inline constexpr SheetStrip kBlocks20x40{0, 0, kCell, 2 * kCell, 3, kCell};
inline constexpr SheetStrip kBlocks20x60{0, 0, kCell, 3 * kCell, 3, kCell};
inline constexpr SheetStrip kBlocks40x40{0, 0, 2 * kCell, 2 * kCell, 3, 2 * kCell};
inline constexpr SheetStrip kBlocks40x20{0, 0, 2 * kCell, kCell, 3, 2 * kCell};
inline constexpr SheetStrip kVerticalPlatforms{0, 0, 2 * kCell, kCell, 3, 2 * kCell};
inline constexpr SheetStrip kHorizontalPlatforms{0, 0, 2 * kCell, kCell, 3, 2 * kCell};
inline constexpr SheetStrip kIceSmall{0, 0, kCell, kCell, 3, kCell};
inline constexpr SheetStrip kIceWide{0, 0, 2 * kCell, kCell, 3, 2 * kCell};

// "48.png": the five frames of a conveyor belt running left.
inline constexpr SheetStrip kConveyor{0, 0, 2 * kCell, kCell, 5, 2 * kCell};
// "60.png" and "63.png": intact, then ever more broken. Picture k is both the
// intact look of the k-th code and the crumbling look of the one before.
inline constexpr SheetStrip kCrumblingSmall{0, 0, kCell, kCell, 4, kCell};
inline constexpr SheetStrip kCrumblingWide{0, 0, 2 * kCell, kCell, 4, 2 * kCell};

// "70.png": the trampolines of the three looks at rest (the cell, and the
// 22 pixels high box of a bounce), the same again at row 440, and for each
// look (one per 22 pixels row) eight bounce frames from x 120.
inline constexpr int kTrampolineBoxH = 22;
inline constexpr SheetStrip kTrampolines{0, 0, 2 * kCell, kCell, 3, 2 * kCell};
inline constexpr SheetStrip kTrampolinesResting{0, 0, 2 * kCell, kTrampolineBoxH, 3, 2 * kCell};
inline constexpr SheetStrip kTrampolinesRestingLow{0, 440, 2 * kCell, kTrampolineBoxH, 3, 2 * kCell};
inline constexpr int kBounceFrames = 8;
constexpr SheetRect Bounce(int look, int frame) {
  return {120 + 2 * kCell * frame, kTrampolineBoxH * look, 2 * kCell, kTrampolineBoxH};
}

// "79.png": the ladder; "98.png": the key.
inline constexpr SheetRect kLadder{0, 0, kCell, kCell};
inline constexpr SheetRect kKey{0, 0, kCell, kCell};

// "80.png": the eight item icons, left to right.
inline constexpr SheetStrip kItems{0, 0, kCell, kCell, 8, kCell};
inline constexpr SheetRect kHeroineLife = kItems.At(0);
inline constexpr SheetRect kHourglass = kItems.At(1);
inline constexpr SheetRect kInvincibility = kItems.At(2);
inline constexpr SheetRect kEnemyFreeze = kItems.At(3);
inline constexpr SheetRect kEnemyShotBlock = kItems.At(4);
inline constexpr SheetRect kMagic = kItems.At(5);
inline constexpr SheetRect kBroom = kItems.At(6);
inline constexpr SheetRect kFerlinLife = kItems.At(7);

}  // namespace tiles
