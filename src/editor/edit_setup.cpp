/*
 * Runs the scene where a new user stage gets its scroll type. Each frame it draws the type page
 * and takes at most one newly pressed key. A direction moves the page cursor. Cancel, or deciding
 * on the back row, returns to the stage list. Deciding on any other cell writes that type into the
 * stage and opens the editor.
 */
#include "editor/edit_setup.h"

#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "editor/stage_type_page.h"
#include "platform/platform.h"

namespace {

void BackToList() {
  PlaySe(kSoundCancel);
  EnterScene(Scene::UserStageList);
}

// The chosen type goes into the new stage; the editor opens on it.
void ChooseType(int column, int row) {
  PlaySe(kSoundDecide);
  // The type is stored twice: as a 16-bit value in G.stage.StageType and as a byte in the
  // EditBuffer that gets saved.
  const int type = StageTypeAt(column, row);
  G.stage.StageType = static_cast<int16_t>(type);
  G.stage.EditBuffer.stageType = static_cast<uint8_t>(type);
  LoadPlayerSheet(kHeroine);
  EnterScene(Scene::Editor);
}

}  // namespace

void EditSetupScene(int pad) {
  EditorState& ed = G.editor;
  // SceneReady is 0 only on the scene's first frame, so the page cursor starts at (0, 0) once and
  // keeps its place after that.
  if (G.app.SceneReady == 0) {
    ed.pageColumn = 0;
    ed.pageRow = 0;
    G.app.SceneReady = 1;
  }
  DrawImage(0, 0, Pic("gsx/ori_sele.png"), true);
  DrawStageTypePage(ed.pageColumn, ed.pageRow, false);

  // The key array holds the direction slots from HeldDirections first (0 to kPageDirections - 1),
  // then decide, then cancel. So a pressed index below kPageDirections is always a cursor move.
  enum { kDecide = kPageDirections, kCancel, kKeyCount };
  bool keys[kKeyCount];
  HeldDirections(pad, keys);
  keys[kDecide] = ActionHeld(kActionDecide);
  keys[kCancel] = ActionHeld(kActionCancel);
  const int pressed = LatchedPress(keys, kKeyCount);
  if (pressed < 0) return;
  if (pressed < kPageDirections) {
    PlaySe(kSoundCursor);
    StepPageCursor(&ed.pageColumn, &ed.pageRow, pressed, kTypePageColumns, kTypePageRows, true);
  } else if (pressed == kCancel || ed.pageRow == kTypePageBackRow) {
    BackToList();
  } else {
    ChooseType(ed.pageColumn, ed.pageRow);
  }
}
