// The grid page (EditorMode 1): the red cursor over the window of the grid.
#include <iterator>

#include "app/game_state.h"
#include "app/input.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "editor/editor_cells.h"
#include "editor/editor_pages.h"
#include "platform/platform.h"
#include "play/draw_number.h"
#include "save/progress_file.h"

namespace {

// The window scrolls while the cursor is past these cells, in the directions
// the stage type has.
constexpr int kScrollColumn = 20;
constexpr int kScrollRow = 15;
constexpr int kWindowColumns = 40;
constexpr int kWindowRows = 30;

// Hint strips: what the variant step does for the selected code's family, a
// rectangle of "gsx/ui1.png" drawn at (x, 560).
struct HintStrip {
  CodeRange codes[3];  // empty ranges are {0, -1}
  SheetRect src;
  int16_t x;
  bool needsFinalStage;  // shown only once the final stage is behind the player
};
constexpr CodeRange kNone{0, -1};
constexpr HintStrip kHintStrips[] = {
    {{{30, 41}, {60, 68}, kNone}, ui1::kHints.At(0), 693, false},
    {{{70, 72}, kNone, kNone}, ui1::kHints.At(1), 658, false},
    {{{54, 59}, kNone, kNone}, ui1::kHints.At(2), 650, false},
    {{{13, 14}, {42, 44}, kNone}, ui1::kHints.At(3), 668, false},
    {{{115, 116}, kNone, kNone}, ui1::kDripKindHint, 625, false},
    {{{119, 120}, kNone, kNone}, ui1::kMoreHints.At(2), 675, false},
    {{{101, 114}, {117, 118}, {121, 130}}, ui1::kMoreHints.At(1), 700, false},
    {{{210, 213}, kNone, kNone}, ui1::kMoreHints.At(6), 705, false},
    {{{48, 53}, kNone, kNone}, ui1::kMoreHints.At(3), 675, false},
    {{{27, 29}, kNone, kNone}, ui1::kMoreHints.At(4), 675, false},
    {{{204, 209}, kNone, kNone}, ui1::kMoreHints.At(5), 685, false},
    {{Only(kCodeStart), {170, 173}, kNone}, ui1::kCharacterHint, 645, true},
};

const HintStrip* HintFor(int code) {
  const bool finalStage = G.save.progress[ProgressOffset::FinalStageFlag] != 0;
  for (const HintStrip& h : kHintStrips) {
    if (h.needsFinalStage && !finalStage) continue;
    for (const CodeRange& r : h.codes)
      if (r.Has(code)) return &h;
  }
  return nullptr;
}

bool ScrollsSideways() {
  const int t = G.stage.StageType;
  return t == kStageHorizontal || t == kStageBothWays;
}
bool ScrollsUpDown() {
  const int t = G.stage.StageType;
  return t == kStageVertical || t == kStageBothWays;
}

// One step along one axis: backwards the window scrolls back while the
// cursor is at or before `scrollAt`, forwards it scrolls (when the stage type
// lets it) while the cursor is at or past it; otherwise the cursor moves
// within the window. True when something moved.
bool StepAxis(int* cursor, int* camera, int delta, int scrollAt, int window, int cameraMax, bool scrolls) {
  if (delta < 0) {
    if (*camera > 0 && *cursor <= scrollAt) {
      *camera -= 1;
    } else if (*cursor > 0) {
      *cursor -= 1;
    } else {
      return false;
    }
    return true;
  }
  if (*cursor >= scrollAt && *camera < cameraMax && scrolls) {
    *camera += 1;
  } else if (*cursor < window - 1) {
    *cursor += 1;
  } else {
    return false;
  }
  return true;
}

// One step of the first held direction in the order up, down, left, right.
bool MoveCursor(int pad) {
  PlayState& play = G.play;
  int* column = &play.PlayerState.x;
  int* row = &play.PlayerState.y;
  constexpr int kRowMax = kGridRows - kWindowRows;
  constexpr int kColumnMax = kGridColumns - kWindowColumns;
  if (pad & kPadUp) return StepAxis(row, &play.CameraY, -1, kScrollRow, kWindowRows, kRowMax, ScrollsUpDown());
  if (pad & kPadDown) return StepAxis(row, &play.CameraY, 1, kScrollRow, kWindowRows, kRowMax, ScrollsUpDown());
  if (pad & kPadLeft) {
    return StepAxis(column, &play.CameraX, -1, kScrollColumn, kWindowColumns, kColumnMax, ScrollsSideways());
  }
  return StepAxis(column, &play.CameraX, 1, kScrollColumn, kWindowColumns, kColumnMax, ScrollsSideways());
}

void HandleDirections(int pad) {
  constexpr int kDirections = kPadUp | kPadDown | kPadLeft | kPadRight;
  const int direction = RepeatedDirection(pad, kDirections);
  if (direction != 0 && MoveCursor(direction)) PlaySe(kSoundEditorMove);
}

void HandleActions() {
  EditorState& ed = G.editor;
  InputState& in = G.input;
  if (ActionHeld(kActionDecide) && !in.KeyLatch) {
    // The latch stays free, so holding the button while moving paints.
    PlaceCell(CursorColumn(), CursorRow(), ed.SelectedCode);
  } else if (ActionHeld(kActionCancel)) {
    EraseCell(CursorColumn(), CursorRow());
  } else if (ActionHeld(kActionSpecial)) {
    if (in.KeyLatch) return;
    in.KeyLatch = 1;
    ed.EditorMode = EditorPage::Menu;
    PlaySe(kSoundKeyIn);
  } else if (ActionHeld(kActionPause)) {
    if (in.KeyLatch) return;
    in.KeyLatch = 1;
    const uint8_t* progress = G.save.progress;
    ed.SelectedCode = static_cast<int16_t>(NextVariant(ed.SelectedCode, &ed.VariantStep,
                                                       progress[ProgressOffset::FinalStageFlag],
                                                       progress[ProgressOffset::CharacterChoiceFlag]));
  } else if (!ActionHeld(kActionDecide)) {
    in.KeyLatch = 0;
  }
}

}  // namespace

int CursorColumn() { return G.play.CameraX + G.play.PlayerState.x; }
int CursorRow() { return G.play.CameraY + G.play.PlayerState.y; }

void DrawGridPage() {
  if (const HintStrip* h = HintFor(G.editor.SelectedCode)) {
    DrawSheetRect(h->x, 560, h->src, Pic("gsx/ui1.png"));
  }
  DrawSheetRect(648, 580, ui1::kRemaining, Pic("gsx/ui1.png"));
  DrawNumber(RemainingFor(G.editor.SelectedCode), 710, 583, 4, NumberAlign::Right, true);
}

void GridPageInput(int pad) {
  HandleDirections(pad);
  HandleActions();
}
