// The editor's menu (EditorMode 2) and its quit dialog (EditorMode 8).
#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "editor/editor_pages.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/stage_setup.h"
#include "stage/stage_format.h"

namespace {

// The entries are listed in screen order from the top, and each value is the MenuCursor position
// that chooses it.
enum Entry : int {
  kBlockPalette,
  kEnemyPalette,
  kSettings,
  kStageType,
  kTestPlay,
  kSave,
  kQuit,
};
constexpr int kEntries = 7;

// The menu stands on the half of the screen away from the cursor.
int MenuLeft() { return G.play.PlayerState.x < 21 ? 500 : 0; }

// Both user-stage and contest flags are cleared before the single-play scene is entered. The stage
// is then reset and loaded, and the world assets are loaded last, after any stage number change.
void StartTestPlay() {
  PlayState& play = G.play;
  play.PlayingUserStage = false;
  play.PlayingContestStage = false;
  EnterScene(Scene::SinglePlay);
  ResetStage();
  LoadMainStage();
  // A stage without a world set keeps the pictures of the stage number it had.
  const int first = WorldFirstStage(G.stage.WorldSet);
  if (first != 0) G.stage.StageNumber = first;
  LoadWorldAssets(1);
}

// Each entry switches the editor page or the scene. Only the test play and save entries leave the
// editor scene.
void ChooseEntry() {
  EditorState& ed = G.editor;
  switch (G.app.MenuCursor) {
    case kBlockPalette:
      OpenPalette(EditorPage::BlockPalette);
      break;
    case kEnemyPalette:
      OpenPalette(EditorPage::EnemyPalette);
      break;
    case kSettings:
      OpenSettingsPage();
      break;
    case kStageType:
      OpenStageTypePage();
      break;
    case kTestPlay:
      StartTestPlay();
      break;
    case kSave:
      EnterScene(Scene::EditorSave);
      break;
    // Handles the quit entry and any cursor value outside the enum. The cursor is moved to 1 so
    // the dialog opens with no highlighted.
    default:
      ed.EditorMode = EditorPage::QuitDialog;
      G.app.MenuCursor = 1;  // the answer no
      break;
  }
}

// The quit dialog's answer box k (0 yes, 1 no).
void DrawAnswerHighlight(int k) { DrawHighlight(540, 433 + 33 * k, 710, 463 + 30 * k); }

}  // namespace

// The veil covers the whole screen in black, blended with alpha at `opacity`.
void DarkenScreen(int opacity) {
  BlendScope veil(kBlendAlpha, opacity);
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
}

void DrawHighlight(int x1, int y1, int x2, int y2) {
  BlendScope light(kBlendAdd, 128);
  DrawBox(x1, y1, x2, y2, MakeColor(128, 128, 255), true);
}

// The menu rows are 30 pixels apart. With the cursor at 2, the highlight spans y 192 to 222,
// offset by MenuLeft.
void DrawMenuPage() {
  DarkenScreen(128);
  const int x0 = MenuLeft();
  const int ui = Pic("gsx/ui1.png");
  DrawSheetRect(x0 + 50, 110, ui1::kEditorMenuPanel, ui);
  const int k = G.app.MenuCursor;
  DrawHighlight(x0 + 64, 132 + 30 * k, x0 + 223, 162 + 30 * k);
  DrawSheetRect(x0 + 61, 133, ui1::kEditorMenuEntries, ui);
}

// The case numbers are positions in `held`: 0 is up, 1 is down, 2 is decide, and 3 and 4 are
// cancel and special, which both return to the grid.
void MenuPageInput(int pad) {
  const bool held[] = {(pad & kPadUp) != 0, (pad & kPadDown) != 0, ActionHeld(kActionDecide),
                       ActionHeld(kActionCancel), ActionHeld(kActionSpecial)};
  int& cursor = G.app.MenuCursor;
  switch (LatchedPress(held, 5)) {
    case 0:
      PlaySe(kSoundChange);
      // The cursor wraps both ways. Up from 0 goes to 6, and down from 6 goes to 0.
      cursor = cursor > 0 ? cursor - 1 : kEntries - 1;
      break;
    case 1:
      PlaySe(kSoundChange);
      cursor = cursor < kEntries - 1 ? cursor + 1 : 0;
      break;
    case 2:
      PlaySe(kSoundDecide);
      ChooseEntry();
      break;
    case 3:
    case 4:
      PlaySe(kSoundCancel);
      G.editor.EditorMode = EditorPage::Grid;
      break;
    default:
      break;
  }
}

// The save screen uses this same dialog. Any choice other than 0 highlights the no box.
void DrawAnswerDialog(const SheetRect& question, int choice) {
  const int ui = Pic("gsx/ui1.png");
  DrawSheetRect(495, 370, ui1::kDialogPanel, ui);
  DrawSheetRect(520, 390, question, ui);
  DrawSheetRect(605, 435, ui1::kYes, ui);
  DrawSheetRect(600, 470, ui1::kNo, ui);
  DrawAnswerHighlight(choice == 0 ? 0 : 1);
}

void DrawQuitDialog() { DrawAnswerDialog(ui1::kQuitQuestion, G.app.MenuCursor); }

// Up always selects yes and down always selects no, so there is no wrapping between the two boxes.
void QuitDialogInput(int pad) {
  const bool held[] = {(pad & kPadUp) != 0, (pad & kPadDown) != 0, ActionHeld(kActionDecide)};
  AppState& app = G.app;
  switch (LatchedPress(held, 3)) {
    case 0:
      PlaySe(kSoundCursor);
      app.MenuCursor = 0;
      break;
    case 1:
      PlaySe(kSoundCursor);
      app.MenuCursor = 1;
      break;
    case 2:
      if (app.MenuCursor == 0) {
        // Back to the title with its cursor on the user stages; nothing is saved.
        PlaySe(kSoundDecide);
        app.MenuCursor = 2;
        app.StageChoice = 1;
        EnterScene(Scene::TitleMusic);
      } else {
        PlaySe(kSoundCancel);
        G.editor.EditorMode = EditorPage::Menu;
        // Returning to the menu puts its cursor back on the first entry, not on the quit entry.
        app.MenuCursor = 0;
      }
      break;
    default:
      break;
  }
}
