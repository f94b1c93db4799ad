// The user stage slots: the list and its slot menu, the save screen, and the
// safety of the player's stage files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "app/game_state.h"
#include "flow_fixture.h"
#include "platform/headless/headless.h"
#include "play_fixture.h"
#include "stage/stage_format.h"

namespace {

constexpr uint32_t kZ = kHeadlessZ;  // action 1: decide
constexpr uint32_t kX = kHeadlessX;  // action 2: cancel

std::string SlotFile(int slot) {
  char name[32];
  std::snprintf(name, sizeof name, "stage/%02d.stg", slot);
  return name;
}

// A user stage record named by `glyphs` (the rest 99).
StageBytes NamedStage(std::initializer_list<int> glyphs) {
  StageBytes s;
  for (int i = 0; i < kStageNameLength; ++i) s.bytes[kOffsetName + i] = kNoGlyph;
  int i = 0;
  for (int g : glyphs) s.bytes[kOffsetName + i++] = static_cast<uint8_t>(g);
  return s;
}

class SlotsTest : public FlowTest {
 public:
  void Prepare(HeadlessGame& game) override {
    game.assets.Write("gsx/name.png", CodedPictureBytes(800, 600));
    game.assets.Write("gsx/font2.png", CodedPictureBytes(640, 600));
  }
  void Press(uint32_t keys) {
    Frame(keys);
    Frame();
  }
  // The list, set up, with `slot` highlighted and the first visible index
  // `first` (by default the least that shows the slot).
  void OpenList(int slot = 1, int first = -1) {
    if (first < 0) first = slot > 6 ? slot - 6 : 0;
    G.slots.listFirst = first;
    G.slots.listRow = slot - 1 - first;
    Enter(Scene::UserStageList);
    Frame();
    ASSERT_EQ(G.app.Scene, Scene::UserStageList);
  }
  // The slot menu of `slot`, open.
  void OpenSlotMenu(int slot) {
    OpenList(slot);
    Press(kZ);
    ASSERT_EQ(G.slots.phase, 1);
  }
  // The save screen for the stage in the EditBuffer, going to `slot`.
  void OpenSave(int slot) {
    G.editor.SlotNumber = static_cast<int16_t>(slot);
    Enter(Scene::EditorSave);
    Frame();
    ASSERT_EQ(G.app.Scene, Scene::EditorSave);
  }
  // Moves the keyboard cursor to (column, row) from wherever it is, key by key.
  void KeyTo(int column, int row) {
    while (G.slots.keyRow > row) Press(kHeadlessUp);
    while (G.slots.keyRow < row) Press(kHeadlessDown);
    while (G.slots.keyColumn > column) Press(kHeadlessLeft);
    while (G.slots.keyColumn < column) Press(kHeadlessRight);
  }
  void Type(int glyph) {
    KeyTo(glyph % 19, glyph / 19);
    Press(kZ);
  }
  // Finish and answer yes.
  void FinishAndSave() {
    KeyTo(0, 2);
    Press(kZ);
    ASSERT_TRUE(G.slots.dialogOpen);
    Press(kZ);
  }
  std::vector<uint8_t> EditBufferBytes() const {
    const auto* p = reinterpret_cast<const uint8_t*>(&G.stage.EditBuffer);
    return std::vector<uint8_t>(p, p + kStageFileSize);
  }
};

// ---- The list ----------------------------------------------------------------

TEST_F(SlotsTest, ListShowsEachFileAsWhatItHolds) {
  // Short, long, garbled and unreadable files list without fault: bytes past
  // the end and bytes that name no glyph are no glyph.
  std::vector<uint8_t> shortFile = NamedStage({3, 4, 5}).bytes;
  shortFile.resize(kOffsetName + 2);
  std::vector<uint8_t> longFile = NamedStage({36, 37}).bytes;
  longFile.resize(9000, 7);
  data().Write(SlotFile(1), NamedStage({7, 26, 44}).bytes);
  data().Write(SlotFile(2), shortFile);
  data().Write(SlotFile(3), longFile);
  data().Write(SlotFile(4), NamedStage({45, 200, 99, 12}).bytes);
  data().Write(SlotFile(5), {});
  std::filesystem::create_directories(data().At(SlotFile(6)));  // not a file
  data().Write(SlotFile(50), NamedStage({1}).bytes);
  OpenList();
  const int16_t n = kNoGlyph;
  struct Expected {
    int slot;
    int exists;
    std::vector<int16_t> name;
  } const cases[] = {
      {1, 1, {7, 26, 44, n}}, {2, 1, {3, 4, n}},     {3, 1, {36, 37, n}}, {4, 1, {n, n, n, 12, n}},
      {5, 1, {n}},            {6, 0, {n}},           {7, 0, {n}},         {50, 1, {1, n}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.slot);
    const SlotEntry& e = G.slots.SlotList[c.slot - 1];
    EXPECT_EQ(e.exists, c.exists);
    for (size_t i = 0; i < kNameGlyphs; ++i) EXPECT_EQ(e.name[i], i < c.name.size() ? c.name[i] : n) << i;
  }
  // Names are drawn glyph by glyph from the name sheet: slot 1 on row 0.
  EXPECT_EQ(SourceAt(80 + 5, 83 + 5), (Source{26 * 7 + 5, 574 + 5}));
  EXPECT_EQ(SourceAt(102 + 5, 83 + 5), (Source{0 + 5, 548 + 5}));
  EXPECT_EQ(SourceAt(124 + 5, 83 + 5), (Source{26 * 18 + 5, 548 + 5}));
}

TEST_F(SlotsTest, SlotNumbersHaveOneOrTwoDigits) {
  // Rows other than the highlighted one take their digits from font2.
  struct Case {
    int first, row, slot;
    std::vector<std::pair<int, int>> digits;  // screen x, digit
  } const cases[] = {
      {8, 0, 9, {{37, 9}}}, {9, 0, 10, {{28, 1}, {40, 0}}}, {44, 5, 50, {{26, 5}, {42, 0}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    OpenList(c.first + (c.row == 0 ? 2 : 1), c.first);
    const int y = 81 + 85 * c.row;
    // A second digit is drawn over the right part of the first.
    for (auto [x, digit] : c.digits) EXPECT_EQ(SourceAt(x + 5, y + 5), (Source{376 + 25 * digit + 5, 551 + 5}));
  }
}

TEST_F(SlotsTest, HighlightScrollsAtBothEndsAndRepeatsWhileHeld) {
  OpenList(1, 0);
  Press(kHeadlessUp);  // top row of the first slots: nothing moves
  EXPECT_EQ(G.slots.listRow, 0);
  EXPECT_EQ(G.slots.listFirst, 0);
  // Held down: a step at once, then from the 20th frame one every second frame.
  std::vector<int> slots;
  for (int i = 0; i < 26; ++i) {
    Frame(kHeadlessDown);
    slots.push_back(G.slots.listFirst + G.slots.listRow + 1);
  }
  Frame();
  EXPECT_EQ(slots[0], 2);
  EXPECT_EQ(slots[20], 2);
  EXPECT_EQ(slots[21], 3);
  EXPECT_EQ(slots[22], 3);
  EXPECT_EQ(slots[23], 4);
  EXPECT_EQ(slots[25], 5);
  // Past the sixth row the list scrolls.
  for (int i = 0; i < 3; ++i) Press(kHeadlessDown);
  EXPECT_EQ(G.slots.listRow, 5);
  EXPECT_EQ(G.slots.listFirst, 2);
  // Row 5 with slot 50 visible: down does nothing.
  OpenList(50, 44);
  const int before = PlayTest::Voice(kSoundCursor);
  Press(kHeadlessDown);
  EXPECT_EQ(G.slots.listRow, 5);
  EXPECT_EQ(G.slots.listFirst, 44);
  EXPECT_EQ(PlayTest::Voice(kSoundCursor), before);
  // At the top row of a scrolled list, up scrolls back.
  OpenList(45, 44);
  Press(kHeadlessUp);
  EXPECT_EQ(G.slots.listRow, 0);
  EXPECT_EQ(G.slots.listFirst, 43);
}

TEST_F(SlotsTest, SlotMenuCursorNeverRestsOnPlayOrEditOfAnEmptySlot) {
  data().Write(SlotFile(2), NamedStage({1}).bytes);
  OpenSlotMenu(1);
  EXPECT_EQ(G.app.MenuCursor, 1);  // opens on make new
  const std::pair<uint32_t, int> empty[] = {
      {kHeadlessUp, 1}, {kHeadlessDown, 3}, {kHeadlessDown, 3}, {kHeadlessUp, 1}};
  for (auto [key, cursor] : empty) {
    Press(key);
    EXPECT_EQ(G.app.MenuCursor, cursor);
  }
  Press(kHeadlessX);
  EXPECT_EQ(G.slots.phase, 0);
  EXPECT_EQ(G.app.MenuCursor, 0);

  OpenSlotMenu(2);
  EXPECT_EQ(G.app.MenuCursor, 0);  // opens on play
  for (int cursor : {1, 2, 3, 3}) {
    Press(kHeadlessDown);
    EXPECT_EQ(G.app.MenuCursor, cursor);
  }
  Press(kZ);  // cancel
  EXPECT_EQ(G.slots.phase, 0);
}

TEST_F(SlotsTest, CancelOnTheListGoesBackToTheTitleOnTheUserStageEntry) {
  OpenList(3);
  G.play.CameraY = -40;
  Press(kX);
  EXPECT_EQ(G.app.Scene, Scene::Title);
  EXPECT_EQ(G.app.MenuCursor, 2);
  EXPECT_EQ(G.slots.listRow, 2);  // kept for the next visit
}

TEST_F(SlotsTest, PlayReadsTheSlotAndReturnsToTheSameHighlight) {
  StageBytes stage = NamedStage({1});
  stage.Set(5, 10, kCodeStart);
  stage.Set(5, 20, kBlock20x20.first);
  stage.SetTime(90);
  stage.bytes[kOffsetWorldSet] = 3;
  data().Write(SlotFile(9), stage.bytes);
  OpenSlotMenu(9);
  Press(kZ);
  EXPECT_EQ(G.app.Scene, Scene::SinglePlay);
  EXPECT_TRUE(G.play.PlayingUserStage);
  EXPECT_EQ(G.stage.StageNumber, 21);
  EXPECT_EQ(G.stage.TimeLimit, 90);
  EXPECT_EQ(G.stage.EditBuffer.StageGrid[10 * 80 + 5], kCodeStart);
  // The pause menu's last entry ends the play; a miss or clear returns here.
  Enter(Scene::UserStageList);
  G.play.PlayingUserStage = false;
  Frame();
  EXPECT_EQ(G.slots.listFirst + G.slots.listRow + 1, 9);
  EXPECT_EQ(G.slots.phase, 0);
}

TEST_F(SlotsTest, GarbledShortAndLongSlotsPlayWithoutFault) {
  std::mt19937 random(7);
  std::vector<uint8_t> garbled(kStageFileSize);
  for (uint8_t& b : garbled) b = static_cast<uint8_t>(random());
  std::vector<uint8_t> shortFile = NamedStage({}).bytes;
  shortFile[3 * 80 + 2] = kCodeStart;
  shortFile.resize(1000);
  std::vector<uint8_t> longFile(20000);
  for (uint8_t& b : longFile) b = static_cast<uint8_t>(random());
  data().Write(SlotFile(1), garbled);
  data().Write(SlotFile(2), shortFile);
  data().Write(SlotFile(3), longFile);
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    OpenSlotMenu(slot);
    Press(kZ);
    ASSERT_EQ(G.app.Scene, Scene::SinglePlay);
    for (int f = 0; f < 200 && G.app.Scene == Scene::SinglePlay; ++f) Frame(f % 7 == 0 ? kHeadlessRight : 0u);
  }
  // The short file's missing cells are empty, its missing name no glyph.
  OpenSlotMenu(2);
  Press(kZ);
  EXPECT_EQ(G.stage.EditBuffer.StageGrid[3 * 80 + 2], kCodeStart);
  EXPECT_EQ(G.stage.EditBuffer.StageGrid[kGridCells - 1], 0);
  EXPECT_EQ(G.stage.EditBuffer.stageType, 0);
  EXPECT_EQ(G.stage.EditBuffer.name[0], kNoGlyph);
  // Nothing was written over any of them.
  EXPECT_EQ(data().Read(SlotFile(1)), garbled);
  EXPECT_EQ(data().Read(SlotFile(2)), shortFile);
  EXPECT_EQ(data().Read(SlotFile(3)), longFile);
}

TEST_F(SlotsTest, AFileGoneSinceTheListWasReadShowsTheSlotEmpty) {
  data().Write(SlotFile(4), NamedStage({2}).bytes);
  G.stage.EditBuffer.StageGrid[0] = kBlock20x40.first;
  for (uint32_t entry : {0u, 2u}) {
    SCOPED_TRACE(entry);
    data().Write(SlotFile(4), NamedStage({2}).bytes);
    OpenSlotMenu(4);
    std::filesystem::remove(data().At(SlotFile(4)));
    for (uint32_t i = 0; i < entry; ++i) Press(kHeadlessDown);
    Press(kZ);
    EXPECT_EQ(G.app.Scene, Scene::UserStageList);
    EXPECT_EQ(G.slots.SlotList[3].exists, 0);
    EXPECT_EQ(G.app.MenuCursor, 1);
    EXPECT_EQ(G.stage.EditBuffer.StageGrid[0], kBlock20x40.first);  // the buffer keeps what it held
  }
}

TEST_F(SlotsTest, EditRecountsTheCategoriesAndTakesTheTrailer) {
  StageBytes stage = NamedStage({5});
  for (int x = 0; x < 3; ++x) stage.Set(x, 0, kBlock20x20.first);    // blocks
  stage.Set(0, 1, kCloud.first);                                     // a cloud counts as a block
  stage.Set(1, 1, kCodeCoin);                                        // items
  stage.Set(2, 1, kCodeKey);
  stage.Set(3, 1, kEditorEnemies.first);                             // enemy
  stage.Set(4, 1, kCodeStart);
  stage.Set(5, 1, kCodeGoal);
  stage.Set(6, 1, kCodeClosedDoor);                                  // no category
  stage.Set(7, 1, kCodeEnemyKey);
  stage.SetType(4);
  stage.SetTime(123);
  stage.bytes[kOffsetDarkness] = 1;
  stage.bytes[kOffsetWorldSet] = 2;
  data().Write(SlotFile(12), stage.bytes);
  G.play.CameraX = 7;
  OpenSlotMenu(12);
  Press(kHeadlessDown);
  Press(kHeadlessDown);
  Press(kZ);
  EXPECT_EQ(G.app.Scene, Scene::Editor);
  EXPECT_EQ(G.editor.SlotNumber, 12);
  const int16_t counts[kCategoryCount] = {4, 2, 1, 1, 1};
  for (int c = 0; c < kCategoryCount; ++c) EXPECT_EQ(G.editor.CategoryCounts[c], counts[c]) << c;
  EXPECT_EQ(G.stage.StageType, 4);
  EXPECT_EQ(G.stage.TimeLimit, 123);
  EXPECT_EQ(G.play.sceneTimer, 123);
  EXPECT_EQ(G.stage.StageDarkness, 1);
  EXPECT_EQ(G.stage.WorldSet, 2);
  EXPECT_EQ(G.play.CameraX, 0);
  EXPECT_EQ(EditBufferBytes(), stage.bytes);
}

TEST_F(SlotsTest, MakeNewPreparesACleanStageAndLeavesTheOldFile) {
  const std::vector<uint8_t> old = NamedStage({8, 9}).bytes;
  data().Write(SlotFile(7), old);
  G.stage.StageType = 2;
  G.editor.CategoryCounts[0] = 9;
  G.stage.EditBuffer.reserved2[3] = 5;
  OpenSlotMenu(7);
  Press(kHeadlessDown);
  Press(kZ);
  EXPECT_EQ(G.app.Scene, Scene::EditSetup);
  EXPECT_EQ(G.editor.SlotNumber, 7);
  EXPECT_EQ(G.editor.CategoryCounts[0], 0);
  const StageFile& s = G.stage.EditBuffer;
  EXPECT_EQ(s.stageType, 2);
  EXPECT_EQ(s.timeHundreds * 100 + s.timeTens * 10 + s.timeUnits, 50);
  EXPECT_EQ(G.stage.TimeLimit, 50);
  EXPECT_EQ(s.worldSet, 1);
  EXPECT_EQ(s.reserved2[3], 0);
  for (int i = 0; i < kGridCells; ++i) ASSERT_EQ(s.StageGrid[i], 0);
  EXPECT_EQ(G.slots.SlotList[6].name[0], kNoGlyph);
  EXPECT_EQ(data().Read(SlotFile(7)), old);
}

// ---- The new stage's type page ---------------------------------------------

TEST_F(SlotsTest, NewStagePageChoosesTheTypeOrGoesBackToTheList) {
  const uint32_t up = kHeadlessUp, down = kHeadlessDown, left = kHeadlessLeft, right = kHeadlessRight;
  struct Case {
    std::vector<uint32_t> moves;
    uint32_t finish;
    int scene;  // where the page leaves to
    int type;   // the stage type chosen, 0 for none
  } const cases[] = {
      {{}, kZ, Scene::Editor, 1},
      {{right}, kZ, Scene::Editor, 2},
      {{left, down}, kZ, Scene::Editor, 4},  // left wraps to the second column
      {{up, right, right}, kZ, Scene::UserStageList, 0},  // up wraps to the back row
      {{down, down, down}, kZ, Scene::Editor, 1},
      {{down}, kX, Scene::UserStageList, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    G.stage.StageType = 9;
    G.stage.EditBuffer.stageType = 9;
    Enter(Scene::EditSetup);
    Frame();
    ASSERT_EQ(G.app.Scene, Scene::EditSetup);
    for (uint32_t key : c.moves) Press(key);
    Frame(c.finish);
    EXPECT_EQ(G.app.Scene, c.scene);
    EXPECT_EQ(G.app.SceneReady, 0);
    EXPECT_EQ(G.stage.StageType, c.type ? c.type : 9);
    EXPECT_EQ(G.stage.EditBuffer.stageType, c.type ? c.type : 9);
    Frame();
  }
}

// ---- The save screen -------------------------------------------------------

TEST_F(SlotsTest, SaveOverSlot7WritesTheWholeRecordWithTheTypedName) {
  data().Write(SlotFile(7), NamedStage({8, 9}).bytes);
  OpenSlotMenu(7);
  Press(kHeadlessDown);
  Press(kZ);  // make new
  G.stage.EditBuffer.StageGrid[4 * 80 + 3] = kCodeStart;
  G.stage.EditBuffer.reserved1[0] = 77;
  OpenSave(7);
  EXPECT_EQ(G.slots.NameLength, 0);  // the new stage has no name yet
  for (int glyph : {19, 1, 37, 29}) Type(glyph);
  FinishAndSave();
  EXPECT_EQ(G.app.Scene, Scene::Editor);
  EXPECT_EQ(G.app.SceneReady, 1);  // the editor carries on without its set-up
  const std::vector<uint8_t> file = data().Read(SlotFile(7));
  ASSERT_EQ(file.size(), 4880u);
  const uint8_t name[kStageNameLength] = {19, 1, 37, 29, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
  EXPECT_EQ(std::memcmp(file.data() + kOffsetName, name, sizeof name), 0);
  EXPECT_EQ(file, EditBufferBytes());
  EXPECT_EQ(file[4 * 80 + 3], kCodeStart);
  EXPECT_EQ(file[kOffsetReserved1], 77);
  EXPECT_FALSE(data().Exists(SlotFile(7) + ".tmp"));
  // A second save starts from the name just saved.
  OpenSave(7);
  EXPECT_EQ(G.slots.NameLength, 4);
  EXPECT_EQ(G.slots.NameBuffer[3], 29);
}

TEST_F(SlotsTest, ReopenedStageKeepsItsUninterpretedBytesWhenSavedAgain) {
  StageBytes stage = NamedStage({3, 4});
  for (int i = 0; i < kReserved1Length; ++i) stage.bytes[kOffsetReserved1 + i] = static_cast<uint8_t>(i + 1);
  for (int i = 0; i < kReserved2Length; ++i) stage.bytes[kOffsetReserved2 + i] = static_cast<uint8_t>(200 - i);
  data().Write(SlotFile(30), stage.bytes);
  OpenList(30, 25);
  Press(kZ);
  Press(kHeadlessDown);
  Press(kHeadlessDown);
  Press(kZ);  // edit
  ASSERT_EQ(G.app.Scene, Scene::Editor);
  OpenSave(30);
  EXPECT_EQ(G.slots.NameLength, 2);
  FinishAndSave();
  EXPECT_EQ(data().Read(SlotFile(30)), stage.bytes);
}

TEST_F(SlotsTest, TheStageFolderIsMadeWhenMissing) {
  ASSERT_FALSE(data().Exists("stage"));
  G.stage.EditBuffer = {};
  OpenSave(50);
  Type(0);
  FinishAndSave();
  EXPECT_EQ(G.app.Scene, Scene::Editor);
  EXPECT_EQ(data().Read(SlotFile(50)).size(), 4880u);
}

TEST_F(SlotsTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
  // Failures that hold for every user, root included: the temporary file's
  // name taken by a folder, and the stage folder's name taken by a file.
  const std::vector<uint8_t> old = NamedStage({8}).bytes;
  for (bool folderIsFile : {false, true}) {
    SCOPED_TRACE(folderIsFile);
    std::filesystem::remove_all(data().At("stage"));
    if (folderIsFile) {
      data().Write("stage", {1, 2, 3});
    } else {
      data().Write(SlotFile(7), old);
      std::filesystem::create_directories(data().At(SlotFile(7) + ".tmp"));
    }
    OpenSave(7);
    Type(5);
    const int cancel = PlayTest::Voice(kSoundCancel);
    FinishAndSave();
    EXPECT_EQ(G.app.Scene, Scene::EditorSave);
    EXPECT_TRUE(G.slots.saveFailed);
    EXPECT_FALSE(G.slots.dialogOpen);
    EXPECT_NE(PlayTest::Voice(kSoundCancel), cancel);
    EXPECT_EQ(G.stage.EditBuffer.name[0], 5);  // the stage stays with the editor
    if (!folderIsFile) {
      EXPECT_EQ(data().Read(SlotFile(7)), old);
    }
    // Going back leaves the editor as it was.
    KeyTo(0, 3);
    Press(kZ);
    EXPECT_EQ(G.app.Scene, Scene::Editor);
  }
}

TEST_F(SlotsTest, NameTakesFifteenGlyphsAndDeletesFromTheEnd) {
  OpenSave(1);
  for (int i = 0; i < 17; ++i) Press(kZ);
  EXPECT_EQ(G.slots.NameLength, 15);
  for (int16_t glyph : G.slots.NameBuffer) EXPECT_EQ(glyph, 0);
  Press(kX);
  Press(kX);
  EXPECT_EQ(G.slots.NameLength, 13);
  EXPECT_EQ(G.slots.NameBuffer[13], kNoGlyph);
  EXPECT_EQ(G.slots.NameBuffer[14], kNoGlyph);
  EXPECT_EQ(G.slots.NameBuffer[12], 0);
}

TEST_F(SlotsTest, FinishingAnEmptyNamePlaysCancelAndKeepsTheKeyboard) {
  data().Write(SlotFile(1), NamedStage({}).bytes);
  OpenSave(1);
  KeyTo(4, 2);
  const int cancel = PlayTest::Voice(kSoundCancel);
  Press(kZ);
  EXPECT_NE(PlayTest::Voice(kSoundCancel), cancel);
  EXPECT_FALSE(G.slots.dialogOpen);
  EXPECT_EQ(G.app.Scene, Scene::EditorSave);
  EXPECT_EQ(data().Read(SlotFile(1)), NamedStage({}).bytes);
}

TEST_F(SlotsTest, DialogNoClosesItAndCancelDoesNothingThere) {
  OpenSave(1);
  Type(2);
  KeyTo(0, 2);
  Press(kZ);
  ASSERT_TRUE(G.slots.dialogOpen);
  Press(kX);  // does nothing while the dialog asks
  EXPECT_TRUE(G.slots.dialogOpen);
  EXPECT_EQ(G.slots.NameLength, 1);
  Press(kHeadlessDown);
  Press(kHeadlessDown);
  EXPECT_EQ(G.slots.dialogChoice, 1);
  Press(kZ);
  EXPECT_FALSE(G.slots.dialogOpen);
  EXPECT_EQ(G.slots.dialogChoice, 0);
  EXPECT_FALSE(data().Exists(SlotFile(1)));
}

TEST_F(SlotsTest, KeyboardCursorStopsAtItsEdges) {
  OpenSave(1);
  Press(kHeadlessLeft);
  Press(kHeadlessUp);
  EXPECT_EQ(G.slots.keyColumn, 0);
  EXPECT_EQ(G.slots.keyRow, 0);
  KeyTo(18, 3);
  Press(kHeadlessRight);
  Press(kHeadlessDown);
  EXPECT_EQ(G.slots.keyColumn, 18);
  EXPECT_EQ(G.slots.keyRow, 3);
}

}  // namespace

// ---- The whole way round -----------------------------------------------------

class RoundTripTest : public SlotsTest {
 public:
  // In the editor: moves a cursor by presses until `at` reads `target`.
  void PressUntil(uint32_t key, const int& at, int target) {
    for (int i = 0; i < 100 && at != target; ++i) Press(key);
    ASSERT_EQ(at, target);
  }
  // Opens the menu from the grid page (the save screen comes back to it open).
  void ChooseMenuEntry(int entry) {
    if (G.editor.EditorMode == 1) Press(kHeadlessC);
    ASSERT_EQ(G.editor.EditorMode, 2);
    PressUntil(kHeadlessDown, G.app.MenuCursor, entry);
    Press(kZ);
  }
  // Picks a code from the block palette and places it at grid cell (column, row).
  void PlaceFromBlockPalette(int paletteColumn, int paletteRow, int column, int row) {
    ChooseMenuEntry(0);
    ASSERT_EQ(G.editor.EditorMode, 3);
    PressUntil(kHeadlessRight, G.editor.pageColumn, paletteColumn);
    PressUntil(kHeadlessDown, G.editor.pageRow, paletteRow);
    Press(kZ);
    ASSERT_EQ(G.editor.EditorMode, 1);
    const int& x = G.play.PlayerState.x;
    const int& y = G.play.PlayerState.y;
    PressUntil(x < column ? kHeadlessRight : kHeadlessLeft, x, column);
    PressUntil(y < row ? kHeadlessDown : kHeadlessUp, y, row);
    Press(kZ);
  }
};

TEST_F(RoundTripTest, AStageBuiltByKeysIsSavedListedPlayedAndCleared) {
  // Slot 5 is empty: its menu opens on make new; a single-screen stage.
  OpenSlotMenu(5);
  Press(kZ);
  ASSERT_EQ(G.app.Scene, Scene::EditSetup);
  Frame();
  Press(kZ);
  ASSERT_EQ(G.app.Scene, Scene::Editor);
  Frame();
  ASSERT_EQ(G.editor.EditorMode, 1);

  // A floor, the heroine's start and the goal door a few steps to her right.
  PlaceFromBlockPalette(1, 4, 0, 29);
  PlaceFromBlockPalette(5, 4, 2, 26);
  PlaceFromBlockPalette(5, 2, 8, 26);
  const uint8_t* grid = G.stage.EditBuffer.StageGrid;
  EXPECT_EQ(grid[29 * 80 + 0], 1);
  EXPECT_EQ(grid[26 * 80 + 2], kCodeStart);
  EXPECT_EQ(grid[26 * 80 + 8], kCodeGoal);

  // Saved as "OK".
  ChooseMenuEntry(5);
  ASSERT_EQ(G.app.Scene, Scene::EditorSave);
  Frame();
  Type(14);
  Type(10);
  FinishAndSave();
  ASSERT_EQ(G.app.Scene, Scene::Editor);
  const std::vector<uint8_t> file = data().Read(SlotFile(5));
  ASSERT_EQ(file.size(), 4880u);
  EXPECT_EQ(file, EditBufferBytes());
  EXPECT_EQ(file[kOffsetName], 14);
  EXPECT_EQ(file[kOffsetName + 1], 10);

  // Out through the quit dialog to the title, whose cursor waits on user stages.
  Frame();
  EXPECT_EQ(G.editor.EditorMode, 2);
  ChooseMenuEntry(6);
  ASSERT_EQ(G.editor.EditorMode, 8);
  Press(kHeadlessUp);
  Press(kZ);
  for (int i = 0; i < 3 && G.app.Scene != Scene::Title; ++i) Frame();
  ASSERT_EQ(G.app.Scene, Scene::Title);
  EXPECT_EQ(G.app.MenuCursor, 2);
  Frame();  // the title sees the decide key let go
  Press(kZ);
  ASSERT_EQ(G.app.Scene, Scene::UserStageList);

  // Listed with its name, on the same slot; played from it and cleared.
  Frame();
  EXPECT_EQ(G.slots.listFirst + G.slots.listRow + 1, 5);
  EXPECT_EQ(G.slots.SlotList[4].exists, 1);
  EXPECT_EQ(G.slots.SlotList[4].name[0], 14);
  EXPECT_EQ(G.slots.SlotList[4].name[1], 10);
  EXPECT_EQ(G.slots.SlotList[4].name[2], kNoGlyph);
  Press(kZ);
  ASSERT_EQ(G.app.MenuCursor, 0);
  Frame(kZ);
  ASSERT_EQ(G.app.Scene, Scene::SinglePlay);
  bool reachedGoal = false, missed = false;
  for (int f = 0; f < 1500 && G.app.Scene == Scene::SinglePlay; ++f) {
    Frame(kHeadlessRight);
    reachedGoal = reachedGoal || G.play.PlayerState.phase == PlayerPhase::GoalReached;
    missed = missed || G.play.PlayerState.phase == PlayerPhase::Miss;
  }
  EXPECT_TRUE(reachedGoal);
  EXPECT_FALSE(missed);
  EXPECT_EQ(G.app.Scene, Scene::UserStageList);
  Frame();
  EXPECT_EQ(G.slots.listFirst + G.slots.listRow + 1, 5);
  EXPECT_EQ(data().Read(SlotFile(5)), file);  // playing writes nothing
}
