// The contest group menu and the contest list, driven by keys from the title.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "flow_fixture.h"
#include "platform/headless/headless.h"
#include "play/stage_flow.h"
#include "play_fixture.h"
#include "state_dump.h"
#include "stage/stage_format.h"

namespace {

struct ContestRow {
  int group, column, row;
  const char* file;
  int index;
  bool buffer;  // read into the EditBuffer, else loaded as a contest file
  int forced;   // forced start code, 0 none
};

// Every contest stage as the list must treat it.
constexpr ContestRow kRows[] = {
    {1, 0, 0, "gsx/11.stg", 101, true, 0},     {1, 1, 0, "gsx/12.stg", 102, false, 172},
    {1, 0, 1, "gsx/13.stg", 103, false, 173},  {1, 1, 1, "gsx/14.stg", 104, false, 0},
    {1, 0, 2, "gsx/15.stg", 105, false, 0},    {2, 0, 0, "gsx/21.stg", 111, true, 0},
    {2, 1, 0, "gsx/22.stg", 112, true, 0},     {2, 0, 1, "gsx/23.stg", 113, true, 0},
    {2, 1, 1, "gsx/24.stg", 114, true, 0},     {2, 0, 2, "gsx/25.stg", 115, false, 0},
    {3, 0, 0, "gsx/31.stg", 121, true, 0},     {3, 1, 0, "gsx/32.stg", 122, true, 0},
    {3, 0, 1, "gsx/33.stg", 123, true, 0},     {3, 1, 1, "gsx/34.stg", 124, true, 0},
    {3, 0, 2, "gsx/35.stg", 125, true, 0},     {3, 1, 2, "gsx/36.stg", 126, true, 0},
    {3, 0, 3, "gsx/37.stg", 127, true, 0},     {3, 1, 3, "gsx/38.stg", 128, true, 0},
    {3, 0, 4, "gsx/39.stg", 129, true, 0},     {3, 1, 4, "gsx/40.stg", 130, true, 0},
    {3, 0, 5, "gsx/41.stg", 131, true, 0},     {3, 1, 5, "gsx/42.stg", 132, true, 0},
    {3, 0, 6, "gsx/43.stg", 133, true, 0},     {4, 0, 0, "gsx/91.stg", 141, false, 171},
    {4, 0, 1, "gsx/93.stg", 143, false, 172},  {4, 0, 2, "gsx/95.stg", 145, false, 0},
    {4, 0, 3, "gsx/97.stg", 147, false, 171},  {4, 0, 4, "gsx/99.stg", 149, false, 170},
    {4, 1, 0, "gsx/92.stg", 142, false, 173},  {4, 1, 1, "gsx/94.stg", 144, false, 172},
    {4, 1, 2, "gsx/96.stg", 146, false, 173},  {4, 1, 3, "gsx/98.stg", 148, false, 170},
};

constexpr int kLastRow[5] = {0, 2, 2, 6, 4};

// A stage of world set `world` with two start cells: the heroine's in column
// 10 of row 0 and hostri's in column 2 of row 5. Walked column by column (the
// EditBuffer) the heroine's comes last; walked row by row (a contest file)
// hostri's does.
std::vector<uint8_t> TwoStarts(int world) {
  StageBytes s;
  s.SetTime(90);
  s.Set(10, 0, kCodeStart);
  s.Set(2, 5, StartCodeOf(kHostri));
  s.bytes[kOffsetWorldSet] = static_cast<uint8_t>(world);
  return s.bytes;
}

int WorldOf(const ContestRow& r) { return 1 + r.index % 6; }

class ContestTest : public FlowTest {
 public:
  void Prepare(HeadlessGame& g) override {
    for (const ContestRow& r : kRows) g.assets.Write(r.file, TwoStarts(WorldOf(r)));
  }
  void Press(uint32_t keys) {
    Frame(keys);
    Frame();
  }
  void PressTimes(uint32_t keys, int times) {
    for (int i = 0; i < times; ++i) Press(keys);
  }
  // From the title's contest entry to the list of `group`.
  void OpenGroup(int group) {
    Enter(Scene::TitleMusic);
    Frame();
    Frame();
    G.app.MenuCursor = 3;
    Press(kHeadlessZ);
    ASSERT_EQ(G.app.Scene, Scene::ExtraMenu);
    PressTimes(kHeadlessRight, (group - 1) % 2);
    PressTimes(kHeadlessDown, (group - 1) / 2);
    Press(kHeadlessZ);
    ASSERT_EQ(G.app.Scene, Scene::ContestSelect);
    ASSERT_EQ(G.scenes.ContestGroup, group);
  }
  void MoveTo(int column, int row) {
    PressTimes(kHeadlessRight, column);
    PressTimes(kHeadlessDown, row);
  }
};

TEST_F(ContestTest, EveryStageOfTheTableStartsAsTheListDescribesIt) {
  for (const ContestRow& r : kRows) {
    SCOPED_TRACE(r.file);
    OpenGroup(r.group);
    MoveTo(r.column, r.row);
    const int decide = PlayTest::Voice(kSoundDecide);
    G.stage.StageNumber = 0;
    Frame(kHeadlessZ);
    EXPECT_NE(PlayTest::Voice(kSoundDecide), decide);
    ASSERT_EQ(G.app.Scene, Scene::SinglePlay);
    EXPECT_EQ(G.app.SceneReady, 0);
    EXPECT_TRUE(G.play.PlayingContestStage);
    EXPECT_EQ(G.save.ContestProgressIndex, r.index);
    EXPECT_EQ(G.app.MenuCursor, 0);
    if (r.buffer) {
      // Built from the EditBuffer: the last start cell column by column.
      EXPECT_EQ(G.play.CurrentCharacter, kHeroine);
      EXPECT_EQ(G.play.PlayerState.x, 200);
      EXPECT_EQ(G.play.PlayerState.y, 0);
      EXPECT_EQ(G.stage.EditBuffer.StageGrid[10], 97);
    } else {
      EXPECT_STREQ(G.stage.ContestFileName, r.file);
      EXPECT_EQ(G.play.CurrentCharacter, r.forced ? r.forced - 169 : 2);
      EXPECT_EQ(G.play.PlayerState.x, 40);
      EXPECT_EQ(G.play.PlayerState.y, 100);
    }
    EXPECT_EQ(G.stage.StageNumber, (WorldOf(r) - 1) * 10 + 1);
    EXPECT_EQ(G.assets.WorldNumber, WorldOf(r));
    Frame();  // play's set-up
    Frame();
    EXPECT_EQ(G.app.Scene, Scene::SinglePlay);
    G.play.PlayingContestStage = false;
  }
}

TEST_F(ContestTest, ARetryLoadsTheStageAgainTheWayTheListLoadedIt) {
  // Stage 11 leaves its record in the EditBuffer (the heroine's start last);
  // stage 12 is a contest file played by dunva, and its retry must not fall
  // back to the EditBuffer.
  OpenGroup(1);
  Press(kHeadlessZ);
  ASSERT_EQ(G.play.CurrentCharacter, kHeroine);
  G.play.PlayingContestStage = false;
  for (const int column : {1, 0}) {
    SCOPED_TRACE(column);
    OpenGroup(1);
    MoveTo(column, 0);
    Press(kHeadlessZ);
    const int character = column == 1 ? 3 : 0;
    ASSERT_EQ(G.play.CurrentCharacter, character);
    Frame();
    Frame();
    G.play.PlayerState.x = 500;
    Press(kHeadlessA);  // pause
    ASSERT_TRUE(G.play.Paused);
    Press(kHeadlessDown);  // "retry"
    Frame(kHeadlessZ);
    EXPECT_EQ(G.app.Scene, Scene::SinglePlay);
    EXPECT_EQ(G.app.SceneReady, 0);
    EXPECT_TRUE(G.play.PlayingContestStage);
    EXPECT_EQ(G.play.CurrentCharacter, character);
    EXPECT_EQ(G.play.PlayerState.x, column == 1 ? 40 : 200);
    EXPECT_EQ(G.save.ContestProgressIndex, column == 1 ? 102 : 101);
    Frame();
    G.play.PlayingContestStage = false;
  }
}

TEST_F(ContestTest, CursorStaysInsideEachGroupAndTheBackButtonEndsTheLastColumn) {
  for (int group = 1; group <= 4; ++group) {
    SCOPED_TRACE(group);
    OpenGroup(group);
    PressTimes(kHeadlessLeft, 2);
    PressTimes(kHeadlessUp, 2);
    EXPECT_EQ(G.scenes.listColumn, 0);
    EXPECT_EQ(G.scenes.listRow, 0);
    PressTimes(kHeadlessRight, 3);
    PressTimes(kHeadlessDown, 9);
    EXPECT_EQ(G.scenes.listColumn, 1);
    EXPECT_EQ(G.scenes.listRow, kLastRow[group]);
    // Decide on the back button returns to the group menu on this group's panel.
    const int cancel = PlayTest::Voice(kSoundCancel);
    Press(kHeadlessZ);
    EXPECT_NE(PlayTest::Voice(kSoundCancel), cancel);
    EXPECT_EQ(G.app.Scene, Scene::ExtraMenu);
    EXPECT_EQ(G.app.SceneReady, 1);
    EXPECT_EQ(G.scenes.groupColumn, (group - 1) % 2);
    EXPECT_EQ(G.scenes.groupRow, (group - 1) / 2);
  }
}

TEST_F(ContestTest, CancelLeavesListAndMenuTheTitleMusicPlaysOn) {
  OpenGroup(4);
  MoveTo(1, 2);
  Press(kHeadlessX);
  EXPECT_EQ(G.app.Scene, Scene::ExtraMenu);
  EXPECT_EQ(G.scenes.groupColumn, 1);
  EXPECT_EQ(G.scenes.groupRow, 1);
  // Down to the back row, which every column shares; each press sounds even at an edge.
  PressTimes(kHeadlessDown, 1);
  const int change = PlayTest::Voice(kSoundChange);
  Press(kHeadlessDown);
  EXPECT_NE(PlayTest::Voice(kSoundChange), change);
  EXPECT_EQ(G.scenes.groupRow, 2);
  Frame(kHeadlessX);
  EXPECT_EQ(G.app.Scene, Scene::Title);
  EXPECT_EQ(G.app.SceneReady, 0);
  EXPECT_EQ(G.app.MenuCursor, 3);
  ASSERT_NE(HeadlessMusicPath(), nullptr);
  EXPECT_STREQ(HeadlessMusicPath(), "bgm/openning.wav");
  Frame();
  EXPECT_EQ(G.app.StageChoice, 1);
}

TEST_F(ContestTest, TheSimulatorsDumpShowsTheMenuValuesWhileTheMenusRun) {
  OpenGroup(3);
  MoveTo(1, 2);
  const std::string list = DumpState(1);
  for (const char* field : {"\"contestGroup\":3", "\"cursorX\":1,\"cursorY\":2", "\"contestProgressIndex\":0",
                            "\"buttonMap\":[1,2,3,4,5,6,7,8]", "\"musicVolume\":100", "\"soundVolume\":100",
                            "\"fullScreen\":0", "\"sceneName\":\"ContestSelect\""})
    EXPECT_NE(list.find(field), std::string::npos) << field;
  Press(kHeadlessZ);
  EXPECT_EQ(DumpState(2).find("contestGroup"), std::string::npos);  // not in play
}

TEST_F(ContestTest, TheSpecialKeyTurnsTheCommentPageAndMovingTurnsItBack) {
  OpenGroup(1);
  EXPECT_EQ(G.app.MenuCursor, 0);
  const int change = PlayTest::Voice(kSoundChange);
  Press(kHeadlessC);
  EXPECT_EQ(G.app.MenuCursor, 1);
  EXPECT_EQ(PlayTest::Voice(kSoundChange), change);  // no sound
  Press(kHeadlessC);
  EXPECT_EQ(G.app.MenuCursor, 0);
  Press(kHeadlessC);
  Press(kHeadlessUp);  // even a move that goes nowhere
  EXPECT_EQ(G.app.MenuCursor, 0);
  // A page left at 2 by the pause menu's cursor reads as the first page.
  G.app.MenuCursor = 2;
  Press(kHeadlessC);
  EXPECT_EQ(G.app.MenuCursor, 1);
}

class ContestPlayTest : public ContestTest {
 public:
  // Stage 24 (group 2, column 1, row 1): one coin on the floor between the
  // start and the goal door; stage 25 under it: no floor at all.
  void Prepare(HeadlessGame& g) override {
    StageBytes clear;
    clear.SetTime(90);
    clear.Set(0, 29, kWideStrip.first);  // the floor
    clear.Set(5, 25, kCodeStart);
    clear.Set(8, 27, kCodeCoin);
    clear.Set(12, 26, kCodeGoal);
    g.assets.Write("gsx/24.stg", clear.bytes);
    StageBytes fall;
    fall.SetTime(90);
    fall.Set(4, 10, kCodeStart);
    g.assets.Write("gsx/25.stg", fall.bytes);
  }
  std::vector<uint8_t> progress = Progress(1, 50, 1);
  void UseProgress() {
    progress[0] = 0x5A;
    progress[100] = 0x33;
    progress[114] = 1;
    data().Write("data.dat", progress);
    std::memcpy(G.save.progress, progress.data(), progress.size());
  }
};

TEST_F(ContestPlayTest, AClearWithEveryCoinWrites2AndReturnsToTheListAsItWasLeft) {
  UseProgress();
  OpenGroup(2);
  MoveTo(1, 1);
  Press(kHeadlessZ);
  ASSERT_EQ(G.app.Scene, Scene::SinglePlay);
  EXPECT_EQ(G.stage.CoinTotal, 1);
  // Walk right over the coin into the door, then wait for the clear.
  int frames = 0;
  while (G.app.Scene == Scene::SinglePlay && frames < 600) {
    Frame(kHeadlessRight);
    ++frames;
  }
  ASSERT_EQ(G.app.Scene, Scene::ContestSelect) << "frames " << frames;
  EXPECT_EQ(G.app.SceneReady, 1);
  EXPECT_FALSE(G.play.PlayingContestStage);
  ASSERT_NE(HeadlessMusicPath(), nullptr);
  EXPECT_STREQ(HeadlessMusicPath(), "bgm/openning.wav");
  // Looping: still playing well past the length of the fixture's music.
  for (int i = 0; i < 2 * kShortMusicFrames; ++i) Frame();
  ASSERT_NE(HeadlessMusicPath(), nullptr);
  // The list's set-up did not run: the cursor is still on the stage played.
  EXPECT_EQ(G.scenes.listColumn, 1);
  EXPECT_EQ(G.scenes.listRow, 1);
  progress[114] = 2;
  EXPECT_EQ(data().Read("data.dat"), progress);
}

TEST_F(ContestPlayTest, AMissReturnsToTheListAndWritesNothing) {
  UseProgress();
  OpenGroup(2);
  MoveTo(0, 2);
  Press(kHeadlessZ);
  ASSERT_EQ(G.app.Scene, Scene::SinglePlay);
  ASSERT_EQ(RunWhileScene(Scene::SinglePlay, 1000) > 0, true);
  EXPECT_EQ(G.app.Scene, Scene::ContestSelect);
  EXPECT_EQ(G.app.SceneReady, 1);
  EXPECT_STREQ(HeadlessMusicPath(), "bgm/openning.wav");
  EXPECT_EQ(G.scenes.listRow, 2);
  EXPECT_EQ(data().Read("data.dat"), progress);
}

// Without the stage files every stage plays empty, and the pause menu leaves it.
class MissingContestFileTest : public ContestTest {
 public:
  void Prepare(HeadlessGame&) override {}
};

TEST_F(MissingContestFileTest, AMissingStagePlaysEmptyAndThePauseMenuLeavesIt) {
  for (const int column : {0, 1}) {  // stage 11 into the EditBuffer, stage 12 as a contest file
    SCOPED_TRACE(column);
    OpenGroup(1);
    MoveTo(column, 0);
    Press(kHeadlessZ);
    ASSERT_EQ(G.app.Scene, Scene::SinglePlay);
    EXPECT_EQ(G.stage.StageObjectCount, 0);
    Frame();
    Frame();
    Press(kHeadlessA);  // pause
    ASSERT_TRUE(G.play.Paused);
    Press(kHeadlessUp);  // to "quit"
    Frame(kHeadlessZ);
    EXPECT_EQ(G.app.Scene, Scene::TitleMusic);
    EXPECT_FALSE(G.play.PlayingContestStage);
    Frame();
    Frame();
  }
}

}  // namespace
