/*
 * Runs the save scene for the stage being edited. A keyboard of 19 columns builds a name of up to
 * kNameGlyphs glyphs in G.slots, and a yes or no dialog writes the stage to slot
 * G.editor.SlotNumber. EditorSaveScene sets the state up on the scene's first frame, draws, and
 * then gives the frame's input to the dialog when it is open, or else to the keyboard. A keyboard
 * decision appends a glyph, opens the dialog, or leaves through BackToEditor. Yes in the dialog
 * calls SaveStage, which leaves on success and shows the failure line otherwise.
 */
#include "editor/editor_save.h"

#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "editor/editor_pages.h"
#include "editor/user_stage_files.h"
#include "platform/platform.h"
#include "stage/stage_format.h"

namespace {

// The keyboard has two rows of 19 glyph keys, typing column + 19 × row. Below them are two
// full-width bars, the finish row and the back row, where the column plays no part.
constexpr int kKeyColumns = 19;
constexpr int kLastKeyColumn = kKeyColumns - 1;
constexpr int kGlyphRows = 2;  // rows 0 and 1 type glyphs 0..37
enum KeyRow : int { kFinishRow = 2, kBackRow = 3 };
constexpr int kLastKeyRow = kBackRow;
enum DialogChoice : int { kYes = 0, kNo = 1 };

// Shown under the keyboard when the slot's file could not be written.
constexpr const char* kSaveFailedLine = "     ステージを保存できませんでした。     ";

SlotListState& S() { return G.slots; }

// The keyboard starts with the slot's listed name (none for an empty slot).
// Glyphs are taken in order and gaps closed up, so the name is always the
// first NameLength entries.
void SetUpSave() {
  SlotListState& s = S();
  G.app.SceneReady = 1;
  s.NameLength = 0;
  s.keyColumn = 0;
  s.keyRow = 0;
  s.dialogOpen = false;
  s.dialogChoice = kYes;
  s.saveFailed = false;
  // Every buffer entry starts as kNoGlyph, so entries past NameLength keep that value until a
  // glyph is typed there.
  for (int16_t& glyph : s.NameBuffer) glyph = kNoGlyph;
  const int slot = G.editor.SlotNumber;
  if (slot < 1 || slot > kUserSlots || !s.SlotList[slot - 1].exists) return;
  for (int16_t glyph : s.SlotList[slot - 1].name) {
    if (glyph >= 0 && glyph <= kLastNameGlyph) s.NameBuffer[s.NameLength++] = glyph;
  }
}

// ---- Drawing ----------------------------------------------------------------

void DrawKeyboard(int pic) {
  const SlotListState& s = S();
  for (int row = 0; row < kGlyphRows; ++row) {
    // The two glyph rows sit at y 123 and 176. Their glyphs are drawn 5 pixels lower, at 128 and
    // 181.
    const int y = row == 0 ? 123 : 176;
    for (int i = 0; i < kKeyColumns; ++i) {
      const bool lit = s.keyRow == row && s.keyColumn == i;
      const SheetRect key = (lit ? names::kKeysLit : names::kKeys).At(i);
      DrawSheetRect(key.x, y, key, pic);
    }
  }
  // A bar is lit only while the cursor row is on it, whatever the cursor column is.
  DrawSheetRect(0, 239, s.keyRow == kFinishRow ? names::kBarLit : names::kBar, pic);
  DrawSheetRect(0, 290, s.keyRow == kBackRow ? names::kBarLit : names::kBar, pic);
  for (int i = 0; i < kKeyColumns; ++i) {
    DrawSheetRect(28 + 40 * i, 128, names::Glyph(i), pic);
    DrawSheetRect(28 + 40 * i, 181, names::Glyph(kKeyColumns + i), pic);
  }
  // Glyphs 39 to 42 are the fixed labels on the two bars and are not typed into names.
  DrawSheetRect(360, 255, names::Glyph(39), pic);
  DrawSheetRect(410, 255, names::Glyph(40), pic);
  DrawSheetRect(360, 306, names::Glyph(41), pic);
  DrawSheetRect(410, 306, names::Glyph(42), pic);
}

void DrawNamePanel(int pic) {
  const SlotListState& s = S();
  DrawSheetRect(60, 385, names::kNamePanel, pic);
  if (s.NameLength < kNameGlyphs)
    DrawBox(82 + 24 * s.NameLength, 428, 102 + 24 * s.NameLength, 430, MakeColor(255, 255, 255), true);
  for (int i = 0; i < s.NameLength && i < kNameGlyphs; ++i) {
    const int glyph = s.NameBuffer[i];
    if (glyph >= 0 && glyph <= kLastNameGlyph) DrawSheetRect(80 + 24 * i, 401, names::Glyph(glyph), pic);
  }
}

void DrawSaveScreen() {
  const int pic = Pic("gsx/name.png");
  DrawKeyboard(pic);
  DrawNamePanel(pic);
  if (S().dialogOpen) DrawAnswerDialog(ui1::kSaveQuestion, S().dialogChoice);
  if (S().saveFailed) DrawText(270, 570, MakeColor(255, 255, 255), "%s", kSaveFailedLine);
}

// ---- Input ------------------------------------------------------------------

// Back to the editor, which carries on from its menu page without its set-up.
void BackToEditor() {
  SlotListState& s = S();
  // Clears the name and the keyboard cursor before leaving, and reloads the heroine's sheet as the
  // editor's own entry does.
  SwitchScene(Scene::Editor);
  s.NameLength = 0;
  s.keyColumn = 0;
  s.keyRow = 0;
  LoadPlayerSheet(kHeroine);
}

void MoveKeyCursor(int direction) {
  SlotListState& s = S();
  int column = s.keyColumn, row = s.keyRow;
  if (direction == kPadUp && row > 0) row -= 1;
  if (direction == kPadDown && row < kLastKeyRow) row += 1;
  if (direction == kPadLeft && column > 0) column -= 1;
  if (direction == kPadRight && column < kLastKeyColumn) column += 1;
  // At an edge the move is dropped without the move sound.
  if (column == s.keyColumn && row == s.keyRow) return;
  s.keyColumn = column;
  s.keyRow = row;
  PlaySe(kSoundEditorMove);
}

void Decide() {
  SlotListState& s = S();
  if (s.keyRow == kFinishRow) {
    // An empty name cannot be saved. It only plays the cancel sound.
    if (s.NameLength == 0) {
      PlaySe(kSoundCancel);
    } else {
      s.dialogOpen = true;
      PlaySe(kSoundDecide);
    }
  } else if (s.keyRow == kBackRow) {
    PlaySe(kSoundCancel);
    BackToEditor();
  } else if (s.NameLength < kNameGlyphs) {
    // The typed glyph is the key's grid index. Row 1, column 4 types 23. Once the name is full,
    // decide on a glyph key does nothing.
    s.NameBuffer[s.NameLength] = static_cast<int16_t>(s.keyColumn + kKeyColumns * s.keyRow);
    s.NameLength += 1;
    PlaySe(kSoundKeyIn);
  }
}

void DeleteLast() {
  SlotListState& s = S();
  if (s.NameLength <= 0) return;
  s.NameLength -= 1;
  // Resetting the freed entry keeps the rule that everything past NameLength is kNoGlyph. That
  // matters because SaveStage writes all kNameGlyphs entries.
  s.NameBuffer[s.NameLength] = kNoGlyph;
  PlaySe(kSoundCancel);
}

void KeyboardInput(int pad) {
  // Held directions and the action buttons are read in the same frame, so a cursor move and a
  // decide can both happen in one frame.
  if (const int direction = RepeatedDirection(pad, kPadUp | kPadDown | kPadLeft | kPadRight))
    MoveKeyCursor(direction);
  const bool keys[] = {ActionHeld(kActionDecide), ActionHeld(kActionCancel)};
  switch (LatchedPress(keys, 2)) {
    case 0:
      Decide();
      break;
    case 1:
      DeleteLast();
      break;
    default:
      break;
  }
}

// Writes the stage with its name to the slot. On success the list knows the
// slot by its new name at once (a second save starts from it); on failure the
// save screen stays and says so, and the stage stays in the editor.
void SaveStage() {
  SlotListState& s = S();
  PlaySe(kSoundDecide);
  StageFile& stage = G.stage.EditBuffer;
  // All kNameGlyphs entries are narrowed to bytes, including the unused tail of kNoGlyph.
  for (int i = 0; i < kNameGlyphs; ++i) stage.name[i] = static_cast<uint8_t>(s.NameBuffer[i]);
  const int slot = G.editor.SlotNumber;
  if (!WriteUserStage(slot, stage)) {
    PlaySe(kSoundCancel);
    s.saveFailed = true;
    s.dialogOpen = false;
    s.dialogChoice = kYes;
    return;
  }
  // SlotNumber is used as a 1-based index. The list entry is refreshed only after the write
  // succeeded.
  SlotEntry& listed = s.SlotList[slot - 1];
  listed.exists = 1;
  for (int i = 0; i < kNameGlyphs; ++i) listed.name[i] = StageNameGlyph(stage.name[i]);
  WaitMs(500);
  s.saveFailed = false;
  s.dialogOpen = false;
  BackToEditor();
}

void DialogInput(int pad) {
  SlotListState& s = S();
  // Position 2 is cancel, which has no case, so only decide on no closes the dialog. Up and down
  // clamp between yes and no.
  const bool keys[] = {(pad & kPadUp) != 0, (pad & kPadDown) != 0, ActionHeld(kActionCancel),
                       ActionHeld(kActionDecide)};
  switch (LatchedPress(keys, 4)) {
    case 0:
      PlaySe(kSoundChange);
      if (s.dialogChoice > kYes) s.dialogChoice -= 1;
      break;
    case 1:
      PlaySe(kSoundChange);
      if (s.dialogChoice < kNo) s.dialogChoice += 1;
      break;
    case 3:
      // Closing with no returns to the keyboard with the name kept and the next dialog starting on
      // yes.
      if (s.dialogChoice == kNo) {
        PlaySe(kSoundCancel);
        s.dialogOpen = false;
        s.dialogChoice = kYes;
      } else {
        SaveStage();
      }
      break;
    default:  // action 2 does nothing while the dialog asks
      break;
  }
}

}  // namespace

void EditorSaveScene(int pad) {
  // The screen is drawn before input is handled, so each frame shows the state as it was before
  // that frame's key.
  if (G.app.SceneReady == 0) SetUpSave();
  DrawSaveScreen();
  // While the dialog is open the keyboard receives no input at all.
  if (S().dialogOpen) {
    DialogInput(pad);
  } else {
    KeyboardInput(pad);
  }
}
