// The pages of the stage editor, one file each: what each draws over the grid
// and what it does with the frame's input.
#pragma once

#include <cstdint>

// EditorMode values.
namespace EditorPage {
enum : int16_t {
  Grid = 1,
  Menu = 2,
  BlockPalette = 3,
  EnemyPalette = 4,
  Settings = 5,
  StageType = 6,
  QuitDialog = 8,
};
}  // namespace EditorPage

// The grid page: the hint strip of the selected code, the remaining count,
// cursor moves, placing, erasing and the variant step.
void DrawGridPage();
void GridPageInput(int pad);

// The menu with its seven entries, and the quit dialog.
void DrawMenuPage();
void MenuPageInput(int pad);
void DrawQuitDialog();
void QuitDialogInput(int pad);

// The block palette and the enemy and item palette.
void OpenPalette(int16_t mode);
void DrawPalettePage(bool blocks);
void PalettePageInput(int pad, bool blocks);
// The code under palette cell (column, row), or 0 outside the palette.
int PaletteCode(bool blocks, int column, int row);

// The settings page: time limit, darkness, world set.
void OpenSettingsPage();
void DrawSettingsPage();
void SettingsPageInput(int pad);

// The stage type page.
void OpenStageTypePage();
void StageTypePageInput(int pad);

// The black veil the pages draw over the grid, at `opacity`.
void DarkenScreen(int opacity);
// The blue highlight the pages draw under their cursor, added at 128.
void DrawHighlight(int x1, int y1, int x2, int y2);
// The grid cell under the cursor: window offset plus cursor.
int CursorColumn();
int CursorRow();
