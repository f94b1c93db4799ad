// The stage editor, driven through the real scene with held keys.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/game_state.h"
#include "editor/editor_cells.h"
#include "editor/editor_pages.h"
#include "flow_fixture.h"
#include "platform/headless/headless.h"
#include "play_fixture.h"
#include "save/progress_file.h"
#include "stage/stage_format.h"
#include "state_dump.h"

namespace {

// The four headless keys stand in for the editor's actions and are bit masks, so a frame can hold
// several at once, as in kHeadlessRight | kDecide further down.
constexpr uint32_t kDecide = kHeadlessZ;   // action 1: place, decide
constexpr uint32_t kErase = kHeadlessX;    // action 2: erase, cancel
constexpr uint32_t kMenuKey = kHeadlessC;  // action 3: the menu
constexpr uint32_t kStep = kHeadlessA;     // action 4: the variant step

// The values follow the menu's rows from the top, because ChooseMenuEntry presses Down once per
// step from cursor 0; kQuit, the last, is also where Up wraps to from the top.
enum MenuEntry { kBlockPalette, kEnemyPalette, kSettings, kStageType, kTestPlay, kSave, kQuit };

// Helpers that write editor state straight into G and then drive the real scene one frame at a
// time through FlowTest's Frame and Enter.
class EditorTest : public FlowTest {
 public:
  // A new empty stage of `type` (time 50, world set 1) in the editor, set up.
  void OpenEditor(int type) {
    StageFile& f = G.stage.EditBuffer;
    // Zeroing the whole buffer leaves every grid cell at code 0, which the tests read as an empty
    // cell.
    std::memset(&f, 0, sizeof f);
    f.stageType = static_cast<uint8_t>(type);
    // The file keeps the time as digits, so tens 5 stands for the 50 set live below; the cancel
    // test checks that both still agree.
    f.timeTens = 5;
    f.worldSet = 1;
    G.stage.StageType = static_cast<int16_t>(type);
    G.stage.TimeLimit = 50;
    G.stage.WorldSet = 1;
    G.stage.StageDarkness = 0;
    // Counts left from an earlier test would otherwise stay in CategoryCounts, and the limit
    // checks read them.
    Recount();
    Enter(Scene::Editor);
    // One frame lets the scene set itself up before the page is checked.
    Frame();
    ASSERT_EQ(G.app.Scene, Scene::Editor);
    ASSERT_EQ(G.editor.EditorMode, EditorPage::Grid);
  }
  // SetCell bypasses the editor, so any test that writes cells must call this before relying on
  // counts or remaining places.
  void Recount() { CountCategories(G.stage.EditBuffer.StageGrid, G.editor.CategoryCounts); }
  void SetCell(int column, int row, int code) {
    // Row-major: cell (3, 5) is byte 5 * kGridColumns + 3.
    G.stage.EditBuffer.StageGrid[row * kGridColumns + column] = static_cast<uint8_t>(code);
  }
  int CellCode(int column, int row) const { return G.stage.EditBuffer.StageGrid[row * kGridColumns + column]; }
  // Categories are numbered from 1, so Blocks is stored at its value minus one.
  int Count(CodeCategory c) const { return G.editor.CategoryCounts[static_cast<int>(c) - 1]; }
  // One press: held for a frame, then a frame with nothing held.
  void Press(uint32_t keys, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Frame(keys);
      // The empty frame releases the key; without it a direction would run into auto-repeat and a
      // decide would keep painting.
      Frame();
    }
  }
  void Hold(uint32_t keys, int frames) {
    for (int i = 0; i < frames; ++i) Frame(keys);
  }
  // Puts the cursor on grid cell (column, row) of the first window.
  void CursorTo(int column, int row) {
    G.play.PlayerState.x = column;
    G.play.PlayerState.y = row;
  }
  // From the grid page: the menu, `entry` chosen. Without `release` the
  // decide key is left held, for entries that leave the scene.
  void ChooseMenuEntry(int entry, bool release = true) {
    Press(kMenuKey);
    ASSERT_EQ(G.editor.EditorMode, EditorPage::Menu);
    // Starting from 0 makes the number of Down presses equal the entry's value, which the next
    // assertion checks.
    G.app.MenuCursor = 0;
    Press(kHeadlessDown, entry);
    ASSERT_EQ(G.app.MenuCursor, entry);
    Frame(kDecide);
    // Entries that change scene would otherwise have their release frame run in the next scene.
    if (release) Frame();
  }
};

TEST_F(EditorTest, SingleScreenWindowNeverScrolls) {
  OpenEditor(kStageSingleScreen);
  // The single-screen window is 40 by 30 cells; 200 held frames are far more than needed to reach
  // the corner, so the cursor clamps at (39, 29).
  Hold(kHeadlessRight, 200);
  Hold(kHeadlessDown, 200);
  EXPECT_EQ(G.play.PlayerState.x, 39);
  EXPECT_EQ(G.play.PlayerState.y, 29);
  EXPECT_EQ(G.play.CameraX, 0);
  EXPECT_EQ(G.play.CameraY, 0);
}

TEST_F(EditorTest, HorizontalWindowScrollsFromColumn20UntilItsEnd) {
  OpenEditor(kStageHorizontal);
  int lastCamera = 0;
  // With the repeat timing traced below, 79 moves need frames 1 and 22, 24, …, 176, well within
  // 300.
  for (int i = 0; i < 300; ++i) {
    Frame(kHeadlessRight);
    if (G.play.CameraX != lastCamera) {
      // The window moves only while the cursor stands at column 20.
      ASSERT_EQ(G.play.PlayerState.x, 20) << "camera " << G.play.CameraX;
      ASSERT_EQ(G.play.CameraX, lastCamera + 1);
      lastCamera = G.play.CameraX;
    }
  }
  // Twenty cursor moves, then 40 scroll steps, then 19 more moves: 40 + 39 gives grid column 79.
  EXPECT_EQ(G.play.CameraX, 40);
  EXPECT_EQ(G.play.PlayerState.x, 39);
  EXPECT_EQ(CursorColumn(), 79);
  Hold(kHeadlessDown, 200);  // no vertical scrolling in this type
  EXPECT_EQ(G.play.CameraY, 0);
  EXPECT_EQ(CursorRow(), 29);
  // Going left, only the final state is checked: window and cursor are both back at 0.
  Hold(kHeadlessLeft, 300);
  EXPECT_EQ(G.play.CameraX, 0);
  EXPECT_EQ(G.play.PlayerState.x, 0);
}

TEST_F(EditorTest, HeldDirectionMovesAtOnceThenAfter20FramesEverySecondFrame) {
  OpenEditor(kStageSingleScreen);
  std::vector<int> moves;
  for (int f = 1; f <= 30; ++f) {
    const int before = G.play.PlayerState.x;
    Frame(kHeadlessRight);
    if (G.play.PlayerState.x != before) moves.push_back(f);
  }
  // Frame 1 moves at once, frames 2 to 21 are the repeat delay, then every second frame moves.
  EXPECT_EQ(moves, (std::vector<int>{1, 22, 24, 26, 28, 30}));
}

struct TypeChange {
  // Counted in presses from the page's top-left entry, (0, 0).
  int column, row;  // on the stage type page
  int type;         // the stage type after the press
};
class StageTypeTest : public EditorTest, public ::testing::WithParamInterface<TypeChange> {};

TEST_P(StageTypeTest, ChangingTypeOrGoingBackResetsCursorAndWindow) {
  const TypeChange& c = GetParam();
  // Starting from type 4, which scrolls both ways, lets both camera coordinates be made non-zero
  // first.
  OpenEditor(kStageBothWays);
  Hold(kHeadlessRight, 100);
  Hold(kHeadlessDown, 100);
  ASSERT_GT(G.play.CameraX, 0);
  ASSERT_GT(G.play.CameraY, 0);
  ChooseMenuEntry(kStageType);
  ASSERT_EQ(G.editor.EditorMode, EditorPage::StageType);
  EXPECT_EQ(G.editor.pageColumn, 1);  // on the current type, 4
  EXPECT_EQ(G.editor.pageRow, 1);
  // Three Up and two Left overshoot the single row and column needed; the asserts show the page
  // clamps rather than wraps.
  Press(kHeadlessUp, 3);  // no wrap: stops at the top
  Press(kHeadlessLeft, 2);
  ASSERT_EQ(G.editor.pageColumn, 0);
  ASSERT_EQ(G.editor.pageRow, 0);
  Press(kHeadlessRight, c.column);
  Press(kHeadlessDown, c.row);
  Press(kDecide);
  // Deciding a type goes back to the menu, not to the grid, and writes both the live type and the
  // file byte.
  EXPECT_EQ(G.editor.EditorMode, EditorPage::Menu);
  EXPECT_EQ(G.stage.StageType, c.type);
  EXPECT_EQ(G.stage.EditBuffer.stageType, c.type);
  EXPECT_EQ(G.play.PlayerState.x, 0);
  EXPECT_EQ(G.play.PlayerState.y, 0);
  EXPECT_EQ(G.play.CameraX, 0);
  EXPECT_EQ(G.play.CameraY, 0);
}

INSTANTIATE_TEST_SUITE_P(Types, StageTypeTest,
                         ::testing::Values(TypeChange{1, 0, 2}, TypeChange{0, 1, 3}, TypeChange{0, 2, 4}));

TEST_F(EditorTest, HoldingPlaceOrEraseWhileMovingPaintsTheCellsPassed) {
  OpenEditor(kStageSingleScreen);
  G.editor.SelectedCode = kBlock20x20.first;
  // Places the first block at (0, 0) before any move, so column 0 is painted too.
  Frame(kDecide);
  std::vector<int> visited = {0};
  for (int i = 0; i < 40; ++i) {
    // Each cell the cursor reaches while decide is held gets the selected code; with the repeat
    // timing that is frames 1 and 22 to 40, 11 moves in all.
    Frame(kHeadlessRight | kDecide);
    if (G.play.PlayerState.x != visited.back()) visited.push_back(G.play.PlayerState.x);
  }
  ASSERT_GT(visited.size(), 5u);
  // Checks one column past the last visited one, so painting is shown to stop at the cursor.
  for (int x = 0; x <= visited.back() + 1; ++x) {
    EXPECT_EQ(CellCode(x, 0), x <= visited.back() ? kBlock20x20.first : 0) << "column " << x;
  }
  // Every painted cell is counted exactly once.
  EXPECT_EQ(Count(CodeCategory::Blocks), static_cast<int>(visited.size()));
  // Erasing all the way back.
  Frame();
  Frame(kErase);
  // Forty frames give the same 11 moves, just enough to return from column 11 to 0 and clear every
  // cell.
  Hold(kHeadlessLeft | kErase, 40);
  ASSERT_EQ(G.play.PlayerState.x, 0);
  for (int x = 0; x <= visited.back(); ++x) EXPECT_EQ(CellCode(x, 0), 0) << "column " << x;
  EXPECT_EQ(Count(CodeCategory::Blocks), 0);
}

TEST_F(EditorTest, TwentyFirstItemIsRefusedButAnItemCanBeReplaced) {
  OpenEditor(kStageSingleScreen);
  for (int i = 0; i < 20; ++i) SetCell(i, 5, kCodeCoin);
  Recount();
  ASSERT_EQ(Count(CodeCategory::Items), 20);
  // Items share a limit of 20, so with 20 coins a key has no place left.
  EXPECT_EQ(RemainingFor(kCodeKey), 0);
  G.editor.SelectedCode = kCodeKey;
  CursorTo(30, 5);
  // On an empty cell the twenty-first item is refused.
  Press(kDecide);
  EXPECT_EQ(CellCode(30, 5), 0);
  EXPECT_EQ(Count(CodeCategory::Items), 20);
  CursorTo(3, 5);
  // Over a coin the key replaces it, so the item count stays at 20.
  Press(kDecide);
  EXPECT_EQ(CellCode(3, 5), kCodeKey);
  EXPECT_EQ(Count(CodeCategory::Items), 20);
  // A block over an item frees a place.
  G.editor.SelectedCode = kBlock20x20.first;
  CursorTo(4, 5);
  Press(kDecide);
  EXPECT_EQ(Count(CodeCategory::Items), 19);
  EXPECT_EQ(RemainingFor(kCodeKey), 1);
}

TEST_F(EditorTest, StageOverALimitShowsNoneRemainingAndTakesNoMore) {
  OpenEditor(kStageSingleScreen);
  // Cells written directly can exceed the limit; RemainingFor then reports 0 rather than a
  // negative number.
  for (int i = 0; i < 25; ++i) SetCell(i, 5, kCodeCoin);  // as a file may hold
  Recount();
  EXPECT_EQ(RemainingFor(kCodeCoin), 0);
  G.editor.SelectedCode = kCodeKey;
  CursorTo(3, 5);
  // Over the limit even replacing an item is refused: the coin stays.
  Press(kDecide);
  EXPECT_EQ(CellCode(3, 5), kCodeCoin);
  EXPECT_EQ(Count(CodeCategory::Items), 25);
}

TEST_F(EditorTest, BlockOverTheOnlyStartCellRemovesIt) {
  OpenEditor(kStageSingleScreen);
  SetCell(3, 3, kCodeStart);
  Recount();
  G.editor.SelectedCode = kBlock20x20.first;
  CursorTo(3, 3);
  // Placing over a cell removes its old code from its category, here the only start cell.
  Press(kDecide);
  EXPECT_EQ(CellCode(3, 3), kBlock20x20.first);
  EXPECT_EQ(Count(CodeCategory::Start), 0);
  EXPECT_EQ(Count(CodeCategory::Blocks), 1);
  G.editor.SelectedCode = kCodeStart;
  CursorTo(5, 5);
  Press(kDecide);
  EXPECT_EQ(CellCode(5, 5), kCodeStart);
  EXPECT_EQ(Count(CodeCategory::Start), 1);
  CursorTo(6, 6);  // a second start cell is refused
  Press(kDecide);
  EXPECT_EQ(CellCode(6, 6), 0);
  EXPECT_EQ(Count(CodeCategory::Start), 1);
  // Erasing it counts down.
  CursorTo(5, 5);
  Press(kErase);
  EXPECT_EQ(Count(CodeCategory::Start), 0);
}

struct WorldLock {
  int cleared;     // main stages 1..cleared cleared
  int worldSet;    // of the stage
  int opensOn;     // the page column the page opens on
  int highestOpen;  // the farthest right goes
};
class WorldLockTest : public EditorTest, public ::testing::WithParamInterface<WorldLock> {};

// Progress is written before the editor opens so that the settings page reads the cleared count
// from it.
TEST_P(WorldLockTest, WorldSetsOpenByClearedStages) {
  const WorldLock& c = GetParam();
  for (int n = 1; n <= kMainStages; ++n) G.save.progress[n] = n <= c.cleared ? kCleared : kNotCleared;
  OpenEditor(kStageSingleScreen);
  // The world-set byte is set after OpenEditor, which would otherwise put it back to 1.
  G.stage.WorldSet = static_cast<int16_t>(c.worldSet);
  ChooseMenuEntry(kSettings);
  ASSERT_EQ(G.editor.EditorMode, EditorPage::Settings);
  EXPECT_EQ(G.editor.ClearedCount, c.cleared);
  EXPECT_EQ(G.editor.pageColumn, c.opensOn);
  // The settings rows, from the top, are time, darkness, world set, cancel and confirm, so two
  // Down presses reach the world sets.
  Press(kHeadlessDown, 2);
  // Eight Right presses stop at the highest open set; in the cases, 9 cleared stages open only set
  // 1, 10 or 19 open set 2, and 50 open all six.
  Press(kHeadlessRight, 8);
  EXPECT_EQ(G.editor.pageColumn, c.highestOpen);
  // Locked sets are covered by a white box (greyed by the veil).
  for (int k = 1; k <= 6; ++k) {
    // The sample point is inside set k's box: for k = 1 it is x 205, and the boxes are 90 pixels
    // apart; a locked set's box has a bright low byte.
    const uint32_t p = PixelAt(170 + 90 * (k - 1) + 35, 312);
    EXPECT_EQ((p & 0xFF) > 100, k > c.highestOpen) << "world set " << k;
  }
  Press(kHeadlessLeft, 8);
  EXPECT_EQ(G.editor.pageColumn, 1);
  // Right moves to set 2 only if it is open, and from the world-set row two Down presses reach
  // confirm.
  Press(kHeadlessRight, 1);
  Press(kHeadlessDown, 2);
  Press(kDecide);  // confirm
  EXPECT_EQ(G.editor.EditorMode, EditorPage::Menu);
  EXPECT_EQ(G.stage.EditBuffer.worldSet, c.highestOpen >= 2 ? 2 : 1);
  // Set 2 makes the stage number 11; set 1 keeps it at 1.
  EXPECT_EQ(G.stage.StageNumber, c.highestOpen >= 2 ? 11 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cleared, WorldLockTest,
                         ::testing::Values(WorldLock{10, 1, 1, 2}, WorldLock{19, 2, 2, 2},
                                           WorldLock{9, 1, 1, 1}, WorldLock{10, 5, 1, 2},
                                           WorldLock{50, 6, 6, 6},
                                           // A world set byte that names none opens on the first.
                                           WorldLock{0, 0, 1, 1}));

TEST_F(EditorTest, ConfirmingTimeZeroStoresThreeZeroDigits) {
  OpenEditor(kStageSingleScreen);
  G.stage.TimeLimit = 2;
  ChooseMenuEntry(kSettings);
  EXPECT_EQ(G.editor.EditTimeValue, 2);
  // The time steps down on frames 1 and 22, reaching 0, and then stays clamped there.
  Hold(kHeadlessLeft, 60);  // 2, 1, 0 and no further
  EXPECT_EQ(G.editor.EditTimeValue, 0);
  // Releases Left so the Down presses start cleanly; four of them reach confirm.
  Frame();
  Press(kHeadlessDown, 4);
  Press(kDecide);
  const StageFile& f = G.stage.EditBuffer;
  EXPECT_EQ(f.timeHundreds, 0);
  EXPECT_EQ(f.timeTens, 0);
  EXPECT_EQ(f.timeUnits, 0);
  EXPECT_EQ(G.stage.TimeLimit, 0);
}

TEST_F(EditorTest, CancelledSettingsKeepTheStage) {
  OpenEditor(kStageSingleScreen);
  ChooseMenuEntry(kSettings);
  // Raises the time, and the following Left on the darkness row turns darkness on at once in the
  // live value.
  Hold(kHeadlessRight, 25);  // the time goes up
  Frame();
  Press(kHeadlessDown);
  Press(kHeadlessLeft);  // darkness on
  EXPECT_EQ(G.stage.StageDarkness, 1);
  Press(kHeadlessDown, 2);
  // Three rows down is cancel, which must restore both the live values and the file bytes.
  Press(kDecide);  // cancel
  EXPECT_EQ(G.editor.EditorMode, EditorPage::Menu);
  EXPECT_EQ(G.stage.StageDarkness, 0);
  EXPECT_EQ(G.stage.TimeLimit, 50);
  EXPECT_EQ(G.stage.EditBuffer.timeTens, 5);
  EXPECT_EQ(G.stage.EditBuffer.darkness, 0);
}

TEST_F(EditorTest, ConveyorPickedFromThePaletteStepsBetween48And51) {
  OpenEditor(kStageSingleScreen);
  ChooseMenuEntry(kBlockPalette);
  ASSERT_EQ(G.editor.EditorMode, EditorPage::BlockPalette);
  Press(kHeadlessRight, 2);
  // Up from the top row wraps to the bottom row, two columns across, where the right conveyor
  // sits.
  Press(kHeadlessUp);  // wraps to the bottom row
  Press(kDecide);
  EXPECT_EQ(G.editor.EditorMode, EditorPage::Grid);
  EXPECT_EQ(G.editor.SelectedCode, kConveyorRight.first);
  Press(kStep);
  EXPECT_EQ(G.editor.SelectedCode, kConveyorLeft.first);
  Press(kStep);
  EXPECT_EQ(G.editor.SelectedCode, kConveyorRight.first);
}

struct VariantCase {
  int code;
  int finalStage, characterChoice;
  // The selected code after each press of the variant step key.
  std::vector<int> steps;  // the selection after each press
};
class VariantTest : public EditorTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantTest, VariantStepWalksTheFamily) {
  const VariantCase& c = GetParam();
  // Both progress flags are read when the step runs: code 97 reaches 170 only with FinalStageFlag
  // 1, and 171 to 173 only when CharacterChoiceFlag is set as well.
  G.save.progress[ProgressOffset::FinalStageFlag] = static_cast<uint8_t>(c.finalStage);
  G.save.progress[ProgressOffset::CharacterChoiceFlag] = static_cast<uint8_t>(c.characterChoice);
  OpenEditor(kStageSingleScreen);
  G.editor.SelectedCode = static_cast<int16_t>(c.code);
  std::vector<int> seen;
  for (size_t i = 0; i < c.steps.size(); ++i) {
    Press(kStep);
    seen.push_back(G.editor.SelectedCode);
  }
  EXPECT_EQ(seen, c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Families, VariantTest,
    ::testing::Values(VariantCase{1, 0, 0, {2, 3, 1}}, VariantCase{210, 0, 0, {211, 212, 213, 210}},
                      VariantCase{42, 0, 0, {43, 42}}, VariantCase{101, 0, 0, {102, 101}},
                      VariantCase{20, 0, 0, {20, 20}}, VariantCase{97, 0, 1, {97}},
                      VariantCase{97, 1, 0, {170, 97}}, VariantCase{97, 2, 0, {97}},
                      VariantCase{97, 1, 1, {170, 171, 172, 173, 97}}));

TEST_F(EditorTest, SetUpStartsTheVariantStepAfresh) {
  // A leftover step would start the walk partway through a family; set-up must clear it, so the
  // first press gives kCodeHeadButtBlock.
  G.editor.VariantStep = 2;  // left over from a code picked in an earlier visit
  OpenEditor(kStageSingleScreen);
  Press(kStep);
  EXPECT_EQ(G.editor.SelectedCode, kCodeHeadButtBlock);
}

TEST_F(EditorTest, QuitDialogOpensOnNo) {
  OpenEditor(kStageSingleScreen);
  ChooseMenuEntry(kQuit);
  EXPECT_EQ(G.editor.EditorMode, EditorPage::QuitDialog);
  // The dialog opens on No, at cursor 1.
  EXPECT_EQ(G.app.MenuCursor, 1);
  Press(kDecide);  // no
  EXPECT_EQ(G.editor.EditorMode, EditorPage::Menu);
  EXPECT_EQ(G.app.MenuCursor, 0);
  // Back on the menu at cursor 0, Up wraps to Quit; the dialog opens on No again, and one Up moves
  // to Yes.
  Press(kHeadlessUp);  // wraps to the last entry
  Press(kDecide);
  Press(kHeadlessUp);
  // Decide is left held because Yes leaves the scene; the title then opens with its cursor at 2.
  Frame(kDecide);  // yes
  EXPECT_EQ(G.app.Scene, Scene::TitleMusic);
  EXPECT_EQ(G.app.MenuCursor, 2);
}

TEST_F(EditorTest, TestPlayAndBackKeepsTheGridWithTheCursorTopLeft) {
  OpenEditor(kStageHorizontal);
  SetCell(2, 20, kCodeStart);
  SetCell(10, 20, kCodeGoal);
  // A start cell, a goal and a floor under them make the stage playable for the test play.
  for (int x = 0; x < 40; ++x) SetCell(x, 23, kBlock20x20.first);
  Recount();
  Hold(kHeadlessRight, 100);
  ASSERT_GT(G.play.CameraX, 0);
  // The buffer and the counts are copied before play so that they can be compared afterwards.
  const StageFile before = G.stage.EditBuffer;
  const EditorState counts = G.editor;
  ChooseMenuEntry(kTestPlay, false);
  ASSERT_EQ(G.app.Scene, Scene::SinglePlay);
  EXPECT_EQ(G.stage.StageNumber, 1);
  // Thirty frames with nothing held release the decide key left held into play.
  Hold(0, 30);
  Press(kStep);  // pause
  ASSERT_TRUE(G.play.Paused);
  // The pause menu's second entry returns to the editor.
  Press(kHeadlessDown);
  Press(kDecide);  // back to the editor
  ASSERT_EQ(G.app.Scene, Scene::Editor);
  Frame();
  EXPECT_EQ(G.editor.EditorMode, EditorPage::Menu);
  EXPECT_EQ(G.play.PlayerState.x, 0);
  EXPECT_EQ(G.play.PlayerState.y, 0);
  EXPECT_EQ(G.play.CameraX, 0);
  EXPECT_EQ(G.play.CameraY, 0);
  // A byte-for-byte compare: play must not have written anything into the edit buffer.
  EXPECT_EQ(std::memcmp(&before, &G.stage.EditBuffer, sizeof before), 0);
  for (int i = 0; i < kCategoryCount; ++i) EXPECT_EQ(G.editor.CategoryCounts[i], counts.CategoryCounts[i]);
}

TEST_F(EditorTest, SaveEntryOpensTheSaveScreen) {
  OpenEditor(kStageSingleScreen);
  ChooseMenuEntry(kSave, false);
  EXPECT_EQ(G.app.Scene, Scene::EditorSave);
  // SceneReady 0 shows the save screen has not yet been set up.
  EXPECT_EQ(G.app.SceneReady, 0);
}

TEST_F(EditorTest, SimulatorDumpShowsTheEditorWhileItRuns) {
  OpenEditor(kStageSingleScreen);
  G.editor.SlotNumber = 7;
  SetCell(9, 9, kCodeGoal);
  Recount();
  // The set-up's selected code, 20, is placed at (0, 0), giving the one block in the dump.
  Frame(kDecide);
  Press(kHeadlessRight);
  Press(kHeadlessDown);
  // Mode 1 is the grid page, and the cursor is at (1, 1) after one Right and one Down.
  EXPECT_NE(DumpState(1, false).find("\"editor\":{\"mode\":1,\"cursorX\":1,\"cursorY\":1,\"selectedCode\":20,"
                                     "\"slotNumber\":7,\"counts\":{\"blocks\":1,\"items\":0,\"enemies\":0,"
                                     "\"start\":0,\"goal\":1}}"),
            std::string::npos)
      << DumpState(1, false);
  Enter(Scene::TitleMusic);
  Frame();
  // Outside the editor scene the dump has no editor object.
  EXPECT_EQ(DumpState(2, false).find("\"editor\""), std::string::npos);
}

}  // namespace
