// Scene::Editor: set-up, the frame's drawing order (cells, grid lines, the
// preview and the cursor, the position, the page) and the page's input.
#include "editor/editor_scene.h"

#include "app/game_state.h"
#include "app/input.h"
#include "assets/assets.h"
#include "editor/editor_pages.h"
#include "editor/stage_type_page.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/stage_object_draw.h"
#include "stage/stage_format.h"

namespace {

constexpr int kPreviewOpacity = 168;

void SetUpEditor() {
  EditorState& ed = G.editor;
  PlayState& play = G.play;
  // A stage whose world set byte names none is shown with the first world's tiles.
  const int world = G.stage.WorldSet;
  LoadTileSet(world >= 1 && world <= 6 ? world : 1);
  ed.EditorMode = EditorPage::Grid;
  play.PlayerState.x = 0;
  play.PlayerState.y = 0;
  play.CameraX = 0;
  ResetRepeat();
  ed.SelectedCode = kCodeHeadButtBlock;
  // The step count belongs to the code picked before; the new selection starts afresh.
  ed.VariantStep = 0;
  G.app.SceneReady = 1;
}

void DrawCells() {
  const uint8_t* grid = G.stage.EditBuffer.StageGrid;
  for (int x = 0; x < kGridColumns; ++x)
    for (int y = 0; y < kGridRows; ++y) {
      const int code = grid[y * kGridColumns + x];
      if (code != kCodeEmpty) DrawStageCell(Scene::Editor, code, x * kCellSize, y * kCellSize, 0, 0);
    }
}

void DrawGridLines() {
  const int cx = G.play.CameraX;
  const int cy = G.play.CameraY;
  const uint32_t line = MakeColor(64, 64, 64);
  for (int i = 0; i < kGridColumns; ++i) {
    const int x = (i - cx) * kCellSize;
    DrawLine(x, -kCellSize * cy, x, (kGridRows - cy) * kCellSize, line, 1);
  }
  for (int j = 0; j < kGridRows; ++j) {
    const int y = (j - cy) * kCellSize;
    DrawLine(-kCellSize * cx, y, (kGridColumns - cx) * kCellSize, y, line, 1);
  }
  // The edges of the first screen.
  const uint32_t edge = MakeColor(128, 128, 128);
  const int x = (40 - cx) * kCellSize;
  DrawLine(x, -kCellSize * cy, x, (kGridRows - cy) * kCellSize, edge, 1);
  const int y = (30 - cy) * kCellSize;
  DrawLine(-kCellSize * cx, y, (kGridColumns - cx) * kCellSize, y, edge, 1);
}

void DrawCursor() {
  const EditorState& ed = G.editor;
  const int sx = G.play.PlayerState.x * kCellSize;
  const int sy = G.play.PlayerState.y * kCellSize;
  {
    BlendScope preview(kBlendAlpha, kPreviewOpacity);
    DrawStageCell(Scene::Editor, ed.SelectedCode, sx, sy, 0, 1);
  }
  const uint32_t red = ed.EditorMode == EditorPage::Grid ? MakeColor(255, 0, 0) : MakeColor(128, 0, 0);
  DrawBox(sx, sy, sx + kCellSize + 1, sy + kCellSize + 1, red, false);
  DrawText(5, 580, MakeColor(255, 255, 255), "(%2d,%2d)", CursorColumn(), CursorRow());
}

// Each page's drawing over the grid and its input.
struct Page {
  int16_t mode;
  void (*draw)();
  void (*input)(int pad);
};
constexpr Page kPages[] = {
    {EditorPage::Grid, DrawGridPage, GridPageInput},
    {EditorPage::Menu, DrawMenuPage, MenuPageInput},
    {EditorPage::BlockPalette, [] { DrawPalettePage(true); }, [](int pad) { PalettePageInput(pad, true); }},
    {EditorPage::EnemyPalette, [] { DrawPalettePage(false); }, [](int pad) { PalettePageInput(pad, false); }},
    {EditorPage::Settings, DrawSettingsPage, SettingsPageInput},
    {EditorPage::StageType, [] { DrawStageTypePage(G.editor.pageColumn, G.editor.pageRow, true); },
     StageTypePageInput},
    {EditorPage::QuitDialog, DrawQuitDialog, QuitDialogInput},
};

const Page* CurrentPage() {
  for (const Page& p : kPages)
    if (p.mode == G.editor.EditorMode) return &p;
  return nullptr;
}

}  // namespace

void OpenStageTypePage() {
  EditorState& ed = G.editor;
  ed.EditorMode = EditorPage::StageType;
  StageTypeCursor(G.stage.StageType, &ed.pageColumn, &ed.pageRow);
}

void StageTypePageInput(int pad) {
  EditorState& ed = G.editor;
  const int press = LatchedPageKey(pad, false);
  if (press < 0) return;
  if (press < kPageDirections) {
    PlaySe(kSoundCursor);
    StepPageCursor(&ed.pageColumn, &ed.pageRow, press, kTypePageColumns, kTypePageRows, false);
    return;
  }
  if (ed.pageRow < kTypePageBackRow) {
    PlaySe(kSoundDecide);
    const int type = StageTypeAt(ed.pageColumn, ed.pageRow);
    G.stage.StageType = static_cast<int16_t>(type);
    G.stage.EditBuffer.stageType = static_cast<uint8_t>(type);
  } else {
    PlaySe(kSoundCancel);
  }
  // Either way the window and the cursor go back to the top-left.
  ed.EditorMode = EditorPage::Menu;
  G.play.PlayerState.x = 0;
  G.play.PlayerState.y = 0;
  G.play.CameraX = 0;
  G.play.CameraY = 0;
}

void EditorScene(int pad) {
  if (G.app.SceneReady == 0) SetUpEditor();
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  DrawCells();
  DrawGridLines();
  DrawCursor();
  const Page* page = CurrentPage();
  if (page == nullptr) {
    // A page that does not exist goes back to the grid.
    G.editor.EditorMode = EditorPage::Grid;
    return;
  }
  page->draw();
  page->input(pad);
}
