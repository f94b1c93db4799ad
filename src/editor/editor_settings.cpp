// The settings page (EditorMode 5): the time limit, the darkness and the
// world set, the last locked until enough main stages have been cleared.
#include "app/game_state.h"
#include "app/input.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "editor/editor_pages.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "save/progress_file.h"
#include "stage/stage_format.h"

namespace {

// Rows of the page in cursor order; pageRow indexes them, and decide acts only on the cancel and
// confirm rows.
enum Row : int { kTime, kDarkness, kWorld, kCancel, kConfirm };
constexpr int kRows = 5;
// The highest time limit, three digits as the record stores them in its hundreds, tens and units
// bytes; ChangeTime keeps the value within 0..999.
constexpr int kMaxTime = 999;
constexpr int kWorldSets = 6;

// Top of the highlight bar for each row; cancel and confirm sit lower, under the world icons drawn
// at y 280..345.
constexpr int kHighlightY[kRows] = {107, 167, 227, 375, 407};
// A label cut from the ui1 sheet and the screen position it is drawn at.
struct Label {
  SheetRect src;  // of "gsx/ui1.png"
  int16_t x, y;   // on the screen
};
constexpr Label kLabels[kRows] = {{ui1::kSettingsLabels[0], 132, 111},
                                  {ui1::kSettingsLabels[1], 132, 171},
                                  {ui1::kSettingsLabels[2], 132, 231},
                                  {ui1::kSettingsLabels[3], 132, 380},
                                  {ui1::kSettingsLabels[4], 132, 410}};

// The highest world set the cleared main stages open: one more per ten.
int HighestOpenWorld() {
  // Example: 0..9 cleared stages give 1, 25 give 3, and 50 or more are capped at 6.
  const int open = G.editor.ClearedCount / 10 + 1;
  return open < kWorldSets ? open : kWorldSets;
}

// Counts main stages 1..kMainStages whose clear state is anything but kNotCleared.
int ClearedMainStages() {
  int n = 0;
  for (int stage = 1; stage <= kMainStages; ++stage)
    if (StageClearState(stage) != kNotCleared) ++n;
  return n;
}

// The record's darkness byte as 0 or 1; opening and cancelling set StageDarkness from it, which
// undoes any left or right change made on the page.
int DarknessByte() { return G.stage.EditBuffer.darkness != 0 ? 1 : 0; }

// pageColumn held the world set here, so both cursor fields go back to 0 for the menu page.
void LeavePage() {
  EditorState& ed = G.editor;
  ed.EditorMode = EditorPage::Menu;
  ed.pageColumn = 0;
  ed.pageRow = 0;
}

// Writes the page's values into both the record and the live stage state, then loads the chosen
// world's tiles, its first stage number and its assets. Example: a time of 125 is stored as the
// bytes 1, 2 and 5.
void Confirm() {
  EditorState& ed = G.editor;
  StageState& st = G.stage;
  StageFile& f = st.EditBuffer;
  const int t = ed.EditTimeValue;
  f.timeHundreds = static_cast<uint8_t>(t / 100);
  f.timeTens = static_cast<uint8_t>(t % 100 / 10);
  f.timeUnits = static_cast<uint8_t>(t % 10);
  st.TimeLimit = static_cast<int16_t>(t);
  f.darkness = st.StageDarkness != 0 ? 1 : 0;
  const int world = ed.pageColumn;
  st.WorldSet = static_cast<int16_t>(world);
  f.worldSet = static_cast<uint8_t>(world);
  LoadTileSet(world);
  st.StageNumber = WorldFirstStage(world);
  LoadWorldAssets(1);
}

// A step that would leave 0..999 is ignored with no sound and no lit arrow. timeArrowLit stays set
// until the next SettingsPageInput clears it, so one draw shows the arrow in red.
void ChangeTime(int by) {
  EditorState& ed = G.editor;
  const int next = ed.EditTimeValue + by;
  if (next < 0 || next > kMaxTime) return;
  ed.EditTimeValue = static_cast<int16_t>(next);
  ed.timeArrowLit = static_cast<int8_t>(by);
  PlaySe(kSoundChange);
}

// Three digits at x 400, 420 and 440; each arrow is shown only when a step that way is possible,
// so the left one is gone at 0 and the right one at 999.
void DrawTime() {
  const EditorState& ed = G.editor;
  const int name = Pic("gsx/name.png");
  const int t = ed.EditTimeValue;
  const int digits[3] = {t / 100, t % 100 / 10, t % 10};
  for (int i = 0; i < 3; ++i) DrawSheetRect(400 + 20 * i, 108, names::Digit(digits[i]), name);
  auto arrows = [&] {
    if (t > 0) DrawSheetRect(370, 109, names::kLeftArrow, name);
    if (t < kMaxTime) DrawSheetRect(473, 109, names::kRightArrow, name);
  };
  arrows();
  // The arrow of a change, once more in red on the frame of the change.
  if (ed.timeArrowLit != 0) {
    BrightScope red(255, 0, 0);
    if (ed.timeArrowLit < 0) {
      DrawSheetRect(370, 109, names::kLeftArrow, name);
    } else {
      DrawSheetRect(473, 109, names::kRightArrow, name);
    }
  }
}

// Both words are drawn plain first, then the chosen one is drawn again tinted: "on" at x 400,
// "off" at x 450.
void DrawDarkness() {
  const int ui = Pic("gsx/ui1.png");
  DrawSheetRect(400, 171, ui1::kDarknessWords, ui);
  BrightScope chosen(255, 128, 128);
  if (G.stage.StageDarkness != 0) {
    DrawSheetRect(400, 171, ui1::kDarknessOn, ui);
  } else {
    DrawSheetRect(450, 171, ui1::kDarknessOff, ui);
  }
}

// Six icons 90 px apart from x 170 (world 3 at x 350). Those above HighestOpenWorld get a white
// box and a padlock, and every icon but the chosen one is veiled by black at opacity 128.
void DrawWorlds() {
  const int etc = Pic("gsx/etc1.png");
  const int open = HighestOpenWorld();
  for (int k = 1; k <= kWorldSets; ++k) {
    const int x = 170 + 90 * (k - 1);
    DrawSheetRect(x, 280, etc1::kWorldIcons.At(k - 1), etc);
    if (k > open) {
      DrawBox(x, 280, x + 70, 280 + 65, MakeColor(255, 255, 255), true);
      DrawSheetRect(x + 20, 295, etc1::kPadlock, etc);
    }
    if (k != G.editor.pageColumn) {
      BlendScope veil(kBlendAlpha, 128);
      DrawBox(x, 280, x + 70, 280 + 65, MakeColor(0, 0, 0), true);
    }
  }
}

}  // namespace

// Copies the live values into the editing fields, so cancel can drop them without touching the
// stage.
void OpenSettingsPage() {
  EditorState& ed = G.editor;
  StageState& st = G.stage;
  ed.EditorMode = EditorPage::Settings;
  ed.EditTimeValue = st.TimeLimit;
  ed.pageRow = 0;
  // A stage whose world set byte names none opens on the first world set.
  ed.pageColumn = st.WorldSet >= 1 && st.WorldSet <= kWorldSets ? st.WorldSet : 1;
  st.StageDarkness = static_cast<int16_t>(DarknessByte());
  ed.ClearedCount = static_cast<int16_t>(ClearedMainStages());
  // A world set above the highest open one falls back to 1. Example: world set 4 with 15 cleared
  // stages gives 3 > 1, so the page opens on world 1.
  if (ed.pageColumn - 1 > ed.ClearedCount / 10) ed.pageColumn = 1;
  ed.timeArrowLit = 0;
}

// The help line is row 20 + row of the message2 strip, each row 23 px tall; row 2 is cut from y
// 506.
void DrawSettingsPage() {
  const EditorState& ed = G.editor;
  DarkenScreen(168);
  DrawImage(0, 0, Pic("gsx/ui4.png"), true);
  const int row = ed.pageRow >= 0 && ed.pageRow < kRows ? ed.pageRow : 0;
  DrawImageRect(105, 493, 0, 23 * (20 + row), 590, 23, Pic("gsx/message2.png"), true, false);
  DrawHighlight(125, kHighlightY[row], 650, kHighlightY[row] + 30);
  const int ui = Pic("gsx/ui1.png");
  for (const Label& l : kLabels) DrawSheetRect(l.x, l.y, l.src, ui);
  DrawTime();
  DrawDarkness();
  DrawWorlds();
}

// One action per press from up, down, left, right, decide, in that order; the held time change is
// handled after the switch.
void SettingsPageInput(int pad) {
  EditorState& ed = G.editor;
  StageState& st = G.stage;
  // Cleared every call, so an arrow lit by ChangeTime survives only until the next input.
  ed.timeArrowLit = 0;
  const bool left = (pad & kPadLeft) != 0;
  const bool right = (pad & kPadRight) != 0;
  const bool held[] = {(pad & kPadUp) != 0, (pad & kPadDown) != 0, left, right, ActionHeld(kActionDecide)};
  switch (LatchedPress(held, 5)) {
    case 0:
      PlaySe(kSoundChange);
      if (ed.pageRow > 0) ed.pageRow -= 1;
      break;
    case 1:
      PlaySe(kSoundChange);
      if (ed.pageRow < kRows - 1) ed.pageRow += 1;
      break;
    case 2:
      PlaySe(kSoundChange);
      // Left picks darkness on, drawn on the left at x 400; right picks off.
      if (ed.pageRow == kDarkness) st.StageDarkness = 1;
      if (ed.pageRow == kWorld && ed.pageColumn > 1) ed.pageColumn -= 1;
      break;
    case 3:
      PlaySe(kSoundChange);
      if (ed.pageRow == kDarkness) st.StageDarkness = 0;
      // Right stops at HighestOpenWorld, so a locked world set can never be chosen.
      if (ed.pageRow == kWorld && ed.pageColumn < HighestOpenWorld()) ed.pageColumn += 1;
      break;
    case 4:
      // Decide on the time, darkness and world rows does nothing.
      if (ed.pageRow == kCancel) {
        PlaySe(kSoundCancel);
        // Only darkness needs restoring here: the time and the world column are reloaded from the
        // stage when the page is next opened.
        st.StageDarkness = static_cast<int16_t>(DarknessByte());
        LeavePage();
      } else if (ed.pageRow == kConfirm) {
        PlaySe(kSoundDecide);
        Confirm();
        LeavePage();
      }
      break;
    default:
      break;
  }
  // Once the page has been left, the held time change is skipped.
  if (G.editor.EditorMode != EditorPage::Settings) return;
  // The time runs with the held left or right, at the pace of the repeat.
  if (ed.pageRow == kTime && (left || right)) {
    // With both held, left wins. Leaving the time row or letting go resets the repeat, so the next
    // hold starts from its first step.
    if (HeldRepeatActs(true)) ChangeTime(left ? -1 : 1);
  } else {
    ResetRepeat();
  }
}
