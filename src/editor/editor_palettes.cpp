// The two palettes (EditorMode 3 and 4): a grid of cells, each showing a small
// picture of the code it picks.
#include <iterator>

#include "app/game_state.h"
#include "app/input.h"
#include "assets/assets.h"
#include "assets/enemy_sheet.h"
#include "assets/sheet_rects.h"
#include "assets/stage_sheets.h"
#include "editor/editor_pages.h"
#include "editor/stage_type_page.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"

namespace {

// Codes by cell, [row][column].
constexpr int kBlockColumns = 6;
constexpr int kBlockRows = 5;
constexpr int16_t kBlockPaletteCodes[kBlockRows][kBlockColumns] = {
    {20, 33, 10, 54, 73, 204}, {23, 36, 7, 57, 76, 207}, {26, 39, 42, 60, 79, 99},
    {30, 4, 13, 63, 27, 98},   {66, 1, 48, 70, 210, 97},
};
constexpr int kEnemyColumns = 5;
constexpr int kEnemyRows = 4;
constexpr int16_t kEnemyPaletteCodes[kEnemyRows][kEnemyColumns] = {
    {101, 105, 109, 86, 83}, {103, 125, 113, 80, 84}, {123, 111, 115, 81, 85}, {107, 127, 119, 82, 87}};

constexpr int kCellSide = 74;

struct Cell {
  int x, y;  // top-left corner on the screen
};
Cell CellAt(bool blocks, int c, int r) {
  if (blocks) return {138 + 90 * c, 59 + 85 * r};
  // The enemy palette leaves a gap between the enemies and the items.
  return {(c < 3 ? 158 : 208) + 90 * c, 134 + 85 * r};
}

// The small picture of a code: a rectangle of a tile sheet of the world or
// of a start-up picture, centred in its cell; enemies face as their odd code.
struct Icon {
  int code;
  bool fromTile;
  int slot;  // TileSheets slot or start-up picture slot
  int16_t sx, sy, w, h;
  bool mirrored;
  uint8_t r, g, b;  // tint
};
constexpr Icon TileIcon(int code, TileRef tile, const SheetRect& s, bool mirrored = false) {
  return {code, true, tile.slot, int16_t(s.x), int16_t(s.y), int16_t(s.w), int16_t(s.h), mirrored, 255, 255, 255};
}
constexpr Icon PicIcon(int code, ImageRef pic, const SheetRect& s, bool mirrored = false, uint8_t r = 255,
                       uint8_t g = 255, uint8_t b = 255) {
  return {code, false, pic.slot, int16_t(s.x), int16_t(s.y), int16_t(s.w), int16_t(s.h), mirrored, r, g, b};
}
// The w x h piece of picture r that starts dx pixels in from its left.
constexpr SheetRect Piece(const SheetRect& r, int dx, int w, int h) { return {r.x + dx, r.y, w, h}; }

namespace es = enemy_sheet;
constexpr Icon kIcons[] = {
    // Block palette.
    TileIcon(20, "20.png", tiles::kOneCell),
    TileIcon(23, "23.png", tiles::kOneCell),
    TileIcon(26, "26.png", tiles::kOneCell),
    TileIcon(30, "30.png", tiles::kBlocks20x20.At(0)),
    TileIcon(66, "66.png", tiles::kBlocks40x20.At(0)),
    TileIcon(33, "33.png", tiles::kBlocks20x40.At(0)),
    TileIcon(36, "36.png", tiles::kBlocks20x60.At(0)),
    TileIcon(39, "39.png", tiles::kBlocks40x40.At(0)),
    TileIcon(4, "01.png", Piece(tiles::kHalfStrips.At(0), 0, 40, 20)),  // the start of a half strip
    TileIcon(1, "01.png", Piece(tiles::kStrips.At(0), 0, 70, 20)),      // the start of a wide strip, longer
    TileIcon(10, "07.png", Piece(tiles::kHalfWall, 0, 20, 50)),         // the top of a half wall
    TileIcon(7, "07.png", Piece(tiles::kWall, 0, 20, 70)),              // the top of a tall wall
    TileIcon(42, "42.png", tiles::kSpikesTop),
    TileIcon(13, "13.png", tiles::kSpikesLeft),
    TileIcon(48, "48.png", tiles::kConveyor.At(0), true),
    TileIcon(54, "54.png", tiles::kVerticalPlatforms.At(0)),
    TileIcon(57, "57.png", tiles::kHorizontalPlatforms.At(0)),
    TileIcon(60, "60.png", tiles::kCrumblingSmall.At(0)),
    TileIcon(63, "63.png", tiles::kCrumblingWide.At(0)),
    TileIcon(70, "70.png", tiles::kTrampolines.At(0)),
    TileIcon(73, "73.png", tiles::kIceSmall.At(0)),
    TileIcon(76, "76.png", tiles::kIceWide.At(0)),
    TileIcon(79, "79.png", tiles::kLadder),
    TileIcon(27, "27.png", tiles::kBlinkingBlocks.At(0)),
    TileIcon(98, "98.png", tiles::kKey),
    PicIcon(210, "gsx/sou.png", Piece(sou::kClouds[0], 20, 70, 40), true),  // the middle of the smallest cloud
    PicIcon(204, "gsx/sou.png", sou::kHangingLamp),
    PicIcon(207, "gsx/sou.png", sou::kStandingLamp),
    PicIcon(99, "gsx/ch02.png", ch02::kClosedDoor),
    PicIcon(97, "gsx/ch02.png", ch02::kStartMarkers[kHeroine]),
    // Enemy and item palette.
    PicIcon(101, "gsx/en.png", es::kSlime.At(0), true),
    PicIcon(103, "gsx/en.png", es::kFlyer.flap.At(2), true),
    PicIcon(123, "gsx/en.png", es::kFastFlyer.flap.At(2), true),
    PicIcon(107, "gsx/en.png", es::kMonsterWalk.At(0), true),
    PicIcon(105, "gsx/en.png", es::kWizardBody.At(0), true),
    PicIcon(125, "gsx/en.png", es::kWizardBody.At(0), true, 255, 128, 128),
    PicIcon(111, "gsx/en.png", es::kKnightRun.At(0), true),
    PicIcon(127, "gsx/en.png", es::kKnightRun.At(0), true, 255, 198, 255),
    PicIcon(109, "gsx/en.png", es::kChaserHover.At(0)),
    PicIcon(113, "gsx/en.png", es::kTurretWatch.At(0), true),
    PicIcon(115, "gsx/en.png", es::kDripForming.At(3), true),
    PicIcon(119, "gsx/en.png", es::kCirclerFolded, true),
    PicIcon(86, "gsx/en.png", es::kCoin),
    TileIcon(80, "80.png", tiles::kHeroineLife),
    TileIcon(81, "80.png", tiles::kHourglass),
    TileIcon(82, "80.png", tiles::kInvincibility),
    TileIcon(83, "80.png", tiles::kEnemyFreeze),
    TileIcon(84, "80.png", tiles::kEnemyShotBlock),
    TileIcon(85, "80.png", tiles::kMagic),
    TileIcon(87, "80.png", tiles::kBroom),
};

// Every palette code has its picture.
consteval bool EveryCellHasAnIcon() {
  auto has = [](int code) {
    for (const Icon& i : kIcons)
      if (i.code == code) return true;
    return false;
  };
  for (int c = 0; c < kBlockColumns * kBlockRows; ++c)
    if (!has(kBlockPaletteCodes[c / kBlockColumns][c % kBlockColumns])) return false;
  for (int c = 0; c < kEnemyColumns * kEnemyRows; ++c)
    if (!has(kEnemyPaletteCodes[c / kEnemyColumns][c % kEnemyColumns])) return false;
  return true;
}
static_assert(EveryCellHasAnIcon());

void DrawIcon(int code, Cell cell) {
  for (const Icon& i : kIcons) {
    if (i.code != code) continue;
    const int handle = i.fromTile ? G.assets.TileSheets[i.slot] : G.assets.images[i.slot];
    BrightScope tint(i.r, i.g, i.b);
    DrawImageRect(cell.x + (kCellSide - i.w) / 2, cell.y + (kCellSide - i.h) / 2, i.sx, i.sy, i.w, i.h,
                  handle, true, i.mirrored);
    return;
  }
}

int Columns(bool blocks) { return blocks ? kBlockColumns : kEnemyColumns; }
int Rows(bool blocks) { return blocks ? kBlockRows : kEnemyRows; }

}  // namespace

int PaletteCode(bool blocks, int column, int row) {
  if (column < 0 || row < 0 || column >= Columns(blocks) || row >= Rows(blocks)) return 0;
  return blocks ? kBlockPaletteCodes[row][column] : kEnemyPaletteCodes[row][column];
}

void OpenPalette(int16_t mode) {
  G.editor.EditorMode = mode;
  G.editor.pageColumn = 0;
  G.editor.pageRow = 0;
}

void DrawPalettePage(bool blocks) {
  const EditorState& ed = G.editor;
  DarkenScreen(128);
  DrawImage(0, 0, blocks ? Pic("gsx/ui2.png") : Pic("gsx/ui3.png"), true);
  const Cell on = CellAt(blocks, ed.pageColumn, ed.pageRow);
  DrawHighlight(on.x, on.y, on.x + kCellSide, on.y + kCellSide);
  for (int r = 0; r < Rows(blocks); ++r)
    for (int c = 0; c < Columns(blocks); ++c) DrawIcon(PaletteCode(blocks, c, r), CellAt(blocks, c, r));
  // The description of the cell under the cursor, one line of 23 pixels.
  const int line = blocks ? 5 * ed.pageColumn + ed.pageRow : 4 * ed.pageColumn + ed.pageRow;
  DrawImageRect(105, 533, 0, 23 * line, 590, 23, blocks ? Pic("gsx/message1.png") : Pic("gsx/message2.png"),
                true, false);
}

void PalettePageInput(int pad, bool blocks) {
  EditorState& ed = G.editor;
  const int press = LatchedPageKey(pad, false);
  if (press < 0) return;
  if (press == kPageDecide) {
    PlaySe(kSoundDecide);
    ed.SelectedCode = static_cast<int16_t>(PaletteCode(blocks, ed.pageColumn, ed.pageRow));
    ed.VariantStep = 0;
    ed.EditorMode = EditorPage::Grid;
    return;
  }
  PlaySe(kSoundChange);
  StepPageCursor(&ed.pageColumn, &ed.pageRow, press, Columns(blocks), Rows(blocks), true);
}
