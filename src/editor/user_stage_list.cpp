/*
 * Shows the 50 user slots six rows at a time. The first frame rereads every slot's name; after
 * that each frame draws the list, then hands input to the phase: phase 0 moves the highlight and
 * opens the slot menu, phase 1 runs that menu. Play and edit read the slot's file into the
 * EditBuffer and leave for play or Scene::Editor, while make new clears the EditBuffer and enters
 * Scene::EditSetup. listRow and listFirst live in G.slots and are kept between visits.
 */
#include "editor/user_stage_list.h"

#include <cstring>

#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "editor/editor_cells.h"
#include "editor/user_stage_files.h"
#include "platform/draw_scope.h"
#include "stage/stage_load.h"
#include "editor/user_stage_play.h"
#include "platform/platform.h"
#include "stage/stage_format.h"

namespace {

constexpr int kVisibleRows = 6;
constexpr int kLastFirstIndex = kUserSlots - kVisibleRows;  // 44: slot 50 on the last row
constexpr int kRowPitch = 85;

enum SlotMenuEntry : int { kPlay, kMakeNew, kEdit, kCancel };
constexpr int kLastEntry = kCancel;

// The help line under the list, by phase and slot menu entry.
constexpr const char* kChooseHelp = "    ステージデータを選択してください。    ";
// Indexed by SlotMenuEntry, so the order must match the enum.
constexpr const char* kEntryHelp[] = {
    "   選択しているステージをプレイします。   ",
    "選択しているステージを新たに作り直します。",
    "    選択しているステージを編集します。    ",
    "         選択をキャンセルします。         ",
};

// A new stage's time limit in seconds.
constexpr int kNewStageTime = 50;

SlotListState& L() { return G.slots; }

// Example: listFirst 10 and listRow 3 give index 13, which is slot 14.
int HighlightedIndex() { return L().listFirst + L().listRow; }
int HighlightedSlot() { return HighlightedIndex() + 1; }
bool HighlightedExists() { return L().SlotList[HighlightedIndex()].exists != 0; }

void SetUpList() {
  SlotListState& l = L();
  l.phase = 0;
  G.app.MenuCursor = 0;
  G.play.PlayerState.y = 0;  // the editor's cursor row
  G.play.CameraY = 0;
  G.app.SceneReady = 1;
  // The highlight is kept from the last visit; keep it on the list.
  if (l.listRow < 0 || l.listRow >= kVisibleRows) l.listRow = 0;
  if (l.listFirst < 0 || l.listFirst > kLastFirstIndex) l.listFirst = 0;
  // Every file is read again on each visit, so a slot saved since the last visit shows its new
  // name.
  for (int n = 1; n <= kUserSlots; ++n) {
    SlotEntry& slot = l.SlotList[n - 1];
    slot.exists = ReadSlotName(n, slot.name) ? 1 : 0;
  }
}

// ---- Drawing ----------------------------------------------------------------

int RowTop(int row) { return 65 + kRowPitch * row; }

// All frames are drawn blue, then the highlighted row is drawn again in pink over its frame.
void DrawRowFrames() {
  for (int k = 0; k < kVisibleRows; ++k)
    DrawBox(18, RowTop(k), 783, RowTop(k) + 67, MakeColor(0, 183, 238), false);
  const int k = L().listRow;
  DrawBox(18, RowTop(k), 783, RowTop(k) + 67, MakeColor(255, 183, 238), false);
}

// The slot number, one or two digits of the menu digit strip.
void DrawSlotNumber(int slot, int row, int pic) {
  // Example: slot 7 draws one digit at x 37, slot 12 draws digits at x 28 and 40, and slot 50
  // draws them at x 26 and 42.
  const int y = 81 + kRowPitch * row;
  auto digit = [&](int x, int d) { DrawSheetRect(x, y, font12::BigDigit(d), pic); };
  if (slot < 10) {
    digit(37, slot);
  } else if (slot == kUserSlots) {
    digit(26, slot / 10);
    digit(42, slot % 10);
  } else {
    digit(28, slot / 10);
    digit(40, slot % 10);
  }
}

void DrawSlotName(const SlotEntry& slot, int row) {
  const int pic = Pic("gsx/name.png");
  for (int i = 0; i < kNameGlyphs; ++i) {
    const int glyph = slot.name[i];
    // Out-of-range glyphs, 99 among them, are skipped and leave their place blank.
    if (glyph < 0 || glyph > kLastNameGlyph) continue;
    DrawSheetRect(80 + 22 * i, 83 + kRowPitch * row, names::Glyph(glyph), pic);
  }
}

void DrawRows() {
  for (int k = 0; k < kVisibleRows; ++k) {
    const int index = L().listFirst + k;
    const bool lit = k == L().listRow;
    DrawSlotNumber(index + 1, k, lit ? Pic("gsx/font1.png") : Pic("gsx/font2.png"));
    // An empty slot shows only its number.
    if (L().SlotList[index].exists) DrawSlotName(L().SlotList[index], k);
  }
}

// Shades every row but the highlighted one. On an empty slot, play and edit come from their
// unavailable strip and the cursor is never drawn on them.
void DrawSlotMenu() {
  {
    BlendScope shade(kBlendAlpha, 108);
    for (int k = 0; k < kVisibleRows; ++k)
      if (k != L().listRow) DrawBox(18, RowTop(k), 784, RowTop(k) + 68, MakeColor(0, 0, 0), true);
  }
  DrawSheetRect(500, 200, ui1::kSlotMenuPanel, Pic("gsx/ui1.png"));
  const bool exists = HighlightedExists();
  for (int i = 0; i <= kLastEntry; ++i) {
    const int y = 220 + 52 * i;
    if (!exists && (i == kPlay || i == kEdit)) {
      DrawSheetRect(520, y, font12::kSlotEntriesUnavailable.At(i), Pic("gsx/font1.png"));
    } else {
      const int pic = i == G.app.MenuCursor ? Pic("gsx/font2.png") : Pic("gsx/font1.png");
      DrawSheetRect(520, y, font12::kSlotEntries.At(i), pic);
    }
  }
}

void DrawHelpLine() {
  const int entry = G.app.MenuCursor;
  // Phase 0, or a cursor outside the entries, shows the choose line.
  const char* text = L().phase == 0 || entry < 0 || entry > kLastEntry ? kChooseHelp : kEntryHelp[entry];
  DrawText(270, 570, MakeColor(255, 255, 255), "%s", text);
}

void DrawList() {
  DrawImage(0, 0, Pic("gsx/ori_sele.png"), true);
  DrawSheetRect(280, 10, ef::kUserStagesHeading, Pic("gsx/ef.png"));
  DrawRowFrames();
  DrawRows();
  if (L().phase == 1) DrawSlotMenu();
  DrawHelpLine();
}

// ---- Phase 0: choosing a slot ----------------------------------------------

void MoveHighlight(int direction) {
  // Moves the row first and scrolls only at the edge; at either end of the list it returns with no
  // sound. Example: row 5 with listFirst 44 is slot 50, where down does nothing.
  SlotListState& l = L();
  if (direction == kPadUp) {
    if (l.listRow > 0) {
      l.listRow -= 1;
    } else if (l.listFirst > 0) {
      l.listFirst -= 1;
    } else {
      return;
    }
  } else {
    if (l.listRow < kVisibleRows - 1) {
      l.listRow += 1;
    } else if (l.listFirst < kLastFirstIndex) {
      l.listFirst += 1;
    } else {
      return;
    }
  }
  PlaySe(kSoundCursor);
}

void BackToTitle() {
  PlaySe(kSoundCancel);
  G.app.MenuCursor = 2;  // the title's user stage entry
  G.play.PlayerState.y = 0;
  G.play.CameraY = 0;
  EnterScene(Scene::TitleMusic);
}

void ChooseSlotInput(int pad) {
  // Decide is examined before cancel; the highlight moves only on frames with neither newly
  // pressed.
  const bool keys[] = {ActionHeld(kActionDecide), ActionHeld(kActionCancel)};
  switch (LatchedPress(keys, 2)) {
    case 0:
      PlaySe(kSoundDecide);
      L().phase = 1;
      // The menu opens on play for a slot with a file and on make new for an empty one.
      G.app.MenuCursor = HighlightedExists() ? kPlay : kMakeNew;
      return;
    case 1:
      BackToTitle();
      return;
    default:
      break;
  }
  if (const int direction = RepeatedDirection(pad, kPadUp | kPadDown)) MoveHighlight(direction);
}

// ---- Phase 1: the slot menu ------------------------------------------------

// The slot's file has gone since the list was read: the slot shows as empty
// and its menu offers only make new and cancel.
void LoseSlot() {
  // Marks the slot empty and blanks its name, then puts the cursor on make new, an entry an empty
  // slot still offers.
  SlotEntry& slot = L().SlotList[HighlightedIndex()];
  slot.exists = 0;
  for (int16_t& glyph : slot.name) glyph = kNoGlyph;
  PlaySe(kSoundCancel);
  G.app.MenuCursor = kMakeNew;
}

void PlaySlot() {
  // A failed read leaves the EditBuffer unchanged and drops the slot from the list.
  if (!ReadUserStage(HighlightedSlot(), G.stage.EditBuffer)) {
    LoseSlot();
    return;
  }
  PlaySe(kSoundDecide);
  G.play.PlayingContestStage = false;
  PlayEditBufferAsUserStage();
}

void MakeNewStage() {
  PlaySe(kSoundDecide);
  EditorState& ed = G.editor;
  // The save screen writes to this slot.
  ed.SlotNumber = static_cast<int16_t>(HighlightedSlot());
  G.app.MenuCursor = 0;
  EnterScene(Scene::EditSetup);
  G.play.PlayerState.y = 0;
  G.play.CameraY = 0;
  // A clean record: the old file stays as it is until the new stage is saved.
  StageFile& s = G.stage.EditBuffer;
  std::memset(&s, 0, sizeof s);
  std::memset(s.name, kNoGlyph, sizeof s.name);
  s.stageType = static_cast<uint8_t>(G.stage.StageType);
  // Example: 50 seconds gives the bytes 0, 5 and 0.
  s.timeHundreds = kNewStageTime / 100;
  s.timeTens = kNewStageTime / 10 % 10;
  s.timeUnits = kNewStageTime % 10;
  G.stage.TimeLimit = kNewStageTime;
  G.play.sceneTimer = kNewStageTime;
  s.darkness = 0;
  G.stage.StageDarkness = 0;
  s.worldSet = 1;
  G.stage.WorldSet = 1;
  // The list's copy of the name is blanked; its exists flag is left as it was.
  for (int16_t& glyph : L().SlotList[HighlightedIndex()].name) glyph = kNoGlyph;
  // All counts are zero, matching the cleared grid.
  for (int16_t& count : ed.CategoryCounts) count = 0;
}

void EditSlot() {
  EditorState& ed = G.editor;
  if (!ReadUserStage(HighlightedSlot(), G.stage.EditBuffer)) {
    LoseSlot();
    return;
  }
  PlaySe(kSoundDecide);
  ed.SlotNumber = static_cast<int16_t>(HighlightedSlot());
  LoadPlayerSheet(kHeroine);
  G.app.MenuCursor = 0;
  EnterScene(Scene::Editor);
  // The counts and the trailer values are taken from the record just read, and the timer only
  // after ReadTrailer has set TimeLimit.
  CountCategories(G.stage.EditBuffer.StageGrid, ed.CategoryCounts);
  const StageFile& s = G.stage.EditBuffer;
  ReadTrailer(G.stage, reinterpret_cast<const uint8_t*>(&s));
  G.play.sceneTimer = G.stage.TimeLimit;
  G.play.CameraX = 0;
  G.play.CameraY = 0;
  G.play.PlayerState.x = 0;
  G.play.PlayerState.y = 0;
}

void CloseSlotMenu(SoundRef sound) {
  PlaySe(sound);
  G.app.MenuCursor = 0;
  L().phase = 0;
}

// Up and down; on an empty slot the cursor never rests on play or edit.
void MoveMenuCursor(int by) {
  PlaySe(kSoundChange);
  const bool exists = HighlightedExists();
  auto unavailable = [&](int entry) { return !exists && (entry == kPlay || entry == kEdit); };
  int next = G.app.MenuCursor + by;
  if (unavailable(next)) next += by;
  if (next >= 0 && next <= kLastEntry) G.app.MenuCursor = next;
}

void SlotMenuInput(int pad) {
  // Examined in the order up, down, cancel, decide; LatchedPress returns the first one held.
  const bool keys[] = {(pad & kPadUp) != 0, (pad & kPadDown) != 0, ActionHeld(kActionCancel),
                       ActionHeld(kActionDecide)};
  switch (LatchedPress(keys, 4)) {
    case 0:
      MoveMenuCursor(-1);
      break;
    case 1:
      MoveMenuCursor(1);
      break;
    case 2:
      CloseSlotMenu(kSoundCancel);
      break;
    case 3:
      switch (G.app.MenuCursor) {
        case kPlay:
          if (HighlightedExists()) PlaySlot();
          break;
        case kMakeNew:
          MakeNewStage();
          break;
        case kEdit:
          if (HighlightedExists()) EditSlot();
          break;
        // The default branch covers the cancel entry.
        default:
          CloseSlotMenu(kSoundCancel);
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace

// Input runs after drawing, so a phase change shows on the next frame.
void UserStageListScene(int pad) {
  if (G.app.SceneReady == 0) SetUpList();
  DrawList();
  if (L().phase == 0) {
    ChooseSlotInput(pad);
  } else {
    SlotMenuInput(pad);
  }
}
