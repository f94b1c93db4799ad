/*
 * Draws the stage type page and supplies the cursor helpers that the editor and slot pages share.
 * A page reads its input with LatchedPageKey, which turns the pad and the decide and cancel
 * actions into one press per frame, then moves its cursor with StepPageCursor. StageTypeCursor and
 * StageTypeAt convert between a stage type and a cursor, and DrawStageTypePage shows that cursor's
 * choice lit.
 */
#include "editor/stage_type_page.h"

#include "app/input.h"
#include "app/input_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "assets/sheet_rects.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"

namespace {

constexpr int kDarkening = 198;

}  // namespace

void DrawStageTypePage(int column, int row, bool darken) {
  if (darken) {
    BlendScope dark(kBlendAlpha, kDarkening);
    DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  }
  const int types = Pic("gsx/stage_type.png");
  DrawSheetRect(0, 0, stage_type::kHeading, types);
  for (int t = 0; t < 4; ++t) {
    // A picture is lit only when the cursor is on the picture rows and the type it names is this
    // one; the others are drawn at half brightness.
    const bool selected = row < kTypePageBackRow && StageTypeAt(column, row) == t + 1;
    const SheetRect& picture = stage_type::kPictures[t];
    {
      BrightScope dim(selected ? 255 : 128, selected ? 255 : 128, selected ? 255 : 128);
      DrawSheetRect(picture.x, picture.y, picture, types);
    }
    const SheetRect& name = stage_type::kNames[t];
    DrawSheetRect(name.x, name.y, name, selected ? Pic("gsx/font4.png") : Pic("gsx/font3.png"));
  }
  // The back button comes from the first label sheet under the cursor.
  const bool onBack = row == kTypePageBackRow;
  DrawSheetRect(stage_type::kBackAt.x, stage_type::kBackAt.y, font12::kBackButton,
                onBack ? Pic("gsx/font1.png") : Pic("gsx/font2.png"));
}

void StageTypeCursor(int stageType, int* column, int* row) {
  // Example: type 3 gives index 2, so column 0 and row 1; any value outside 1..4 gives (0, 0),
  // type 1.
  const int index = stageType >= 1 && stageType <= 4 ? stageType - 1 : 0;
  *column = index % kTypePageColumns;
  *row = index / kTypePageColumns;
}

namespace {

// Example with count 3: from 2, a step of +1 gives 0 with wrap and stays at 2 without it.
int StepWithin(int value, int delta, int count, bool wrap) {
  const int next = value + delta;
  if (next < 0) return wrap ? count - 1 : 0;
  if (next >= count) return wrap ? 0 : count - 1;
  return next;
}

}  // namespace

void HeldDirections(int pad, bool* held) {
  held[kPageUp] = (pad & kPadUp) != 0;
  held[kPageDown] = (pad & kPadDown) != 0;
  held[kPageLeft] = (pad & kPadLeft) != 0;
  held[kPageRight] = (pad & kPadRight) != 0;
}

void StepPageCursor(int* column, int* row, int direction, int columns, int rows, bool wrap) {
  // Deltas indexed by PageDirection: up and down change the row by -1 and +1, left and right
  // change the column.
  constexpr int kDx[kPageDirections] = {0, 0, -1, 1};
  constexpr int kDy[kPageDirections] = {-1, 1, 0, 0};
  if (direction < 0 || direction >= kPageDirections) return;
  *column = StepWithin(*column, kDx[direction], columns, wrap);
  *row = StepWithin(*row, kDy[direction], rows, wrap);
}

int LatchedPageKey(int pad, bool watchCancel) {
  // Sized for cancel too; without watchCancel only the first five entries are examined.
  bool held[kPageCancel + 1];
  HeldDirections(pad, held);
  held[kPageDecide] = ActionHeld(kActionDecide);
  held[kPageCancel] = ActionHeld(kActionCancel);
  return LatchedPress(held, watchCancel ? kPageCancel + 1 : kPageDecide + 1);
}
