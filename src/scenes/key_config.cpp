// Scene 31: the key configuration. Each pad button is given an action by
// pressing it on the action's row; the map is kept a permutation by swapping.
#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/platform.h"
#include "save/settings_file.h"
#include "scenes/options_menus.h"

namespace {

constexpr int kActionRows = 8;  // rows 0..7: actions 1..8
constexpr int kConfirmRow = 8;
constexpr int kCancelRow = 9;
constexpr int kLastRow = kCancelRow;
constexpr int kSilentButtons = 5;  // buttons 5..8 are assigned without a sound

// Each row's label in "gsx/01.png": actions 5..8 share the "unused" label.
constexpr int kLabelOf[kLastRow + 1] = {0, 1, 2, 3, keys01::kUnusedLabel, keys01::kUnusedLabel,
                                        keys01::kUnusedLabel, keys01::kUnusedLabel, keys01::kConfirmLabel,
                                        keys01::kCancelLabel};

void Draw() {
  const int labels = Pic("gsx/01.png");
  const int cursor = G.app.MenuCursor;
  DrawImage(0, 0, Pic("gsx/ori_sele.png"), false);
  DrawSheetRect(280, 10, ef::kKeysHeading, Pic("gsx/ef.png"));
  for (int row = 0; row <= kLastRow; ++row) {
    // Row y is 70 + 52 * row. The lit label is drawn over the plain one on the cursor's row.
    DrawSheetRect(50, 70 + 52 * row, keys01::Label(kLabelOf[row], false), labels);
    if (row == cursor) DrawSheetRect(50, 70 + 52 * row, keys01::Label(kLabelOf[row], true), labels);
  }
  // The button (or buttons) giving each action, then its field.
  const int* map = G.scenes.ButtonMapEdit;
  // Action a's row label sits at y 52 * a + 18. The digit goes 10 pixels lower and the field 2
  // lower: action 1 gives 80 and 72 beside label y 70.
  for (int a = 1; a <= kActions; ++a) {
    const bool selected = cursor == a - 1;
    for (int k = 1; k <= kPadButtons; ++k) {
      if (map[k - 1] != a) continue;
      DrawSheetRect(350, 52 * a + 28, font12::BigDigit(k), selected ? Pic("gsx/font1.png") : Pic("gsx/font2.png"));
      DrawSheetRect(380, 52 * a + 20, keys01::Field(selected), labels);
    }
  }
}

// The first pad button held this frame, 1..8, or 0.
int HeldButton(int pad) {
  for (int k = 1; k <= kPadButtons; ++k)
    if (pad & PadButtonBit(k)) return k;
  return 0;
}

void HandleInput(int pad) {
  AppState& app = G.app;
  InputState& in = G.input;
  const int row = app.MenuCursor;
  const bool decide = ActionHeld(kActionDecide);
  // Pad buttons are read only on the action rows, so on the confirm and cancel rows a held button
  // cannot assign anything.
  const int button = row < kActionRows ? HeldButton(pad) : 0;
  enum { kUp, kDown, kConfirm, kCancel, kAssign };
  // Decide counts as confirm or cancel only on those two rows.
  const bool held[] = {(pad & kPadUp) != 0, (pad & kPadDown) != 0, decide && row == kConfirmRow,
                       decide && row == kCancelRow, button != 0};
  switch (LatchedPress(held, 5)) {
    case kUp:
      if (row > 0) {
        app.MenuCursor -= 1;
        PlaySe(kSoundCursor);
      }
      break;
    case kDown:
      if (row < kLastRow) {
        app.MenuCursor += 1;
        PlaySe(kSoundCursor);
      }
      break;
    case kConfirm:
      PlaySe(kSoundDecide);
      app.MenuCursor = 0;
      SwitchScene(Scene::Options);
      // ButtonMap takes the edited copy only on confirm, and the settings are then written.
      for (int i = 0; i < kPadButtons; ++i) in.ButtonMap[i] = G.scenes.ButtonMapEdit[i];
      WriteSettings();
      break;
    case kCancel:
      // The edits are dropped.
      PlaySe(kSoundCancel);
      app.MenuCursor = 0;
      SwitchScene(Scene::Options);
      break;
    case kAssign:
      // The row is one less than its action: row 0 edits action 1.
      AssignButton(G.scenes.ButtonMapEdit, button, row + 1);
      if (button < kSilentButtons) PlaySe(kSoundKeyIn);
      break;
    default:
      break;
  }
}

}  // namespace

// Example: with map {1,2,...}, giving button 2 action 1 swaps the two, so button 1 takes 2 and
// button 2 takes 1. If the button already holds the action, it swaps with itself and nothing
// changes.
void AssignButton(int* map, int button, int action) {
  // Out-of-range buttons, including 0 for none held, are ignored.
  if (button < 1 || button > kPadButtons) return;
  for (int i = 1; i <= kPadButtons; ++i) {
    if (map[i - 1] != action) continue;
    map[i - 1] = map[button - 1];
    map[button - 1] = action;
    return;
  }
  // Reached only when no button held the action; the pressed button's previous action then drops
  // out of the map.
  map[button - 1] = action;
}

void KeyConfigScene(int pad) {
  if (G.app.SceneReady == 0) {
    // The working copy starts from the live map at each set-up, so a cancel simply leaves the
    // edits behind.
    for (int i = 0; i < kPadButtons; ++i) G.scenes.ButtonMapEdit[i] = G.input.ButtonMap[i];
    G.app.SceneReady = 1;
    WaitMs(500);
  }
  Draw();
  HandleInput(pad);
}
