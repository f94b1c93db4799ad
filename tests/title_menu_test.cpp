// The maker logo and the title menu.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "flow_fixture.h"
#include "platform/headless/headless.h"
#include "play_fixture.h"
#include "scenes/title_menu.h"

namespace {

class LogoTest : public FlowTest {};

TEST_F(LogoTest, Lasts426FramesUnskipped) {
  ASSERT_EQ(G.app.Scene, Scene::MakerLogo);
  // With no key ever held, the logo must stay for exactly kMakerLogoFrames frames.
  EXPECT_EQ(RunWhileScene(Scene::MakerLogo, 1000), kMakerLogoFrames);
  EXPECT_EQ(G.app.Scene, Scene::TitleMusic);
  Frame();
  EXPECT_EQ(G.app.Scene, Scene::Title);
  EXPECT_STREQ(HeadlessMusicPath(), "bgm/openning.wav");
}

TEST_F(LogoTest, FirstPressShowsTheLogoWholeSecondStartsTheFadeOut) {
  // MenuCursor climbs by two a frame, so ten frames read 20.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(G.app.MenuCursor, 20);
  // A first press jumps MenuCursor to 254, showing the logo whole without leaving.
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.MenuCursor, 254);
  Frame(kHeadlessZ);  // held: nothing more
  EXPECT_EQ(G.app.MenuCursor, 256);
  Frame();
  // Only a new press after a released frame counts. It sets scenePhase to 600 and MenuCursor to
  // 500.
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.scenePhase, 600);
  EXPECT_EQ(G.app.MenuCursor, 500);
  // From clock 600 the logo leaves once the clock passes 850.
  EXPECT_EQ(RunWhileScene(Scene::MakerLogo, 500), 126);
}

class TitleTest : public FlowTest {
 public:
  // The title menu on the start entry, set up.
  void OpenTitle() {
    Enter(Scene::TitleMusic);
    // One frame passes from TitleMusic to Title and a second runs the title's own set-up, after
    // which SceneReady is 1.
    Frame();
    Frame();
    ASSERT_EQ(G.app.Scene, Scene::Title);
    ASSERT_EQ(G.app.SceneReady, 1);
  }
  void UseProgress(const std::vector<uint8_t>& bytes) {
    // Byte 0 is cleared first, so even an empty vector sets it. Bytes past bytes.size() keep their
    // values.
    G.save.progress[0] = 0;
    for (size_t i = 0; i < bytes.size(); ++i) G.save.progress[i] = bytes[i];
  }
  // Holds `key` for `frames` frames and returns StageChoice after each.
  std::vector<int> Hold(uint32_t key, int frames) {
    std::vector<int> choices;
    for (int i = 0; i < frames; ++i) {
      Frame(key);
      choices.push_back(G.app.StageChoice);
    }
    // The empty frame after the hold releases the key, so the next Hold starts a new press.
    Frame();
    return choices;
  }
};

TEST_F(TitleTest, NothingClearedKeepsTheChoiceAtOne) {
  OpenTitle();
  const int before = PlayTest::Voice(kSoundChange);
  EXPECT_EQ(Hold(kHeadlessRight, 1), std::vector<int>{1});
  // The step sound plays even though the choice cannot move.
  EXPECT_NE(PlayTest::Voice(kSoundChange), before);  // the step sound still plays
  EXPECT_EQ(Hold(kHeadlessLeft, 1), std::vector<int>{1});
}

TEST_F(TitleTest, RightStopsAtTheFirstStageNotCleared) {
  UseProgress(Progress(1, 7, 1));
  OpenTitle();
  // Twelve presses stop at 8, the stage after the last cleared one.
  for (int i = 0; i < 12; ++i) Hold(kHeadlessRight, 1);
  EXPECT_EQ(G.app.StageChoice, 8);
  Hold(kHeadlessLeft, 1);
  EXPECT_EQ(G.app.StageChoice, 7);
  G.app.StageChoice = 1;
  Hold(kHeadlessLeft, 1);
  // Left from 1 wraps to 50 only once progress byte 50 is set.
  EXPECT_EQ(G.app.StageChoice, 1);  // stage 50 never cleared: no wrap
  G.save.progress[50] = 1;
  Hold(kHeadlessLeft, 1);
  EXPECT_EQ(G.app.StageChoice, 50);
}

TEST_F(TitleTest, HeldRightStepsAtOnceAfter20FramesThenEveryFrameAndWrapsOnlyPastAClearedFifty) {
  UseProgress(Progress(1, 49, 1));
  OpenTitle();
  std::vector<int> got = Hold(kHeadlessRight, 70);
  // A hold steps at once, waits 19 frames, then steps every frame. From index 20, got[i] is i -
  // 17, which reaches 50 at index 67.
  EXPECT_EQ(got[0], 2);
  EXPECT_EQ(got[19], 2);  // frames 2..20 wait
  EXPECT_EQ(got[20], 3);
  EXPECT_EQ(got[21], 4);
  EXPECT_EQ(got[67], 50);
  EXPECT_EQ(got[69], 50);  // 50 not cleared: no wrap
  // A progress value of 2 also lets the choice wrap from 50 to 1.
  G.save.progress[50] = 2;
  Hold(kHeadlessRight, 1);
  EXPECT_EQ(G.app.StageChoice, 1);
}

TEST_F(TitleTest, StartEntryGoesToThePrologueForStageOneAndTheCardOtherwise) {
  UseProgress(Progress(1, 10, 1));
  OpenTitle();
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::Prologue);
  EXPECT_EQ(G.stage.StageNumber, 1);
  EXPECT_EQ(G.play.Lives, 5);
  EXPECT_EQ(G.play.CurrentCharacter, kHeroine);
  EXPECT_EQ(G.app.StageChoice, 1);
  // The stage-one start leaves no music set, because the prologue brings its own.
  EXPECT_EQ(HeadlessMusicPath(), nullptr);

  OpenTitle();
  G.app.StageChoice = 5;
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::StageIntro);
  EXPECT_EQ(G.stage.StageNumber, 5);
  EXPECT_EQ(G.assets.WorldNumber, 1);
}

TEST_F(TitleTest, CharacterRunNeedsEveryStageClearedWithEveryCoin) {
  std::vector<uint8_t> almost = Progress(1, 50, 2, 1);
  // Every stage is marked 2 except byte 12, which is set back to 1. The run is refused with the
  // cancel sound.
  almost[12] = 1;
  UseProgress(almost);
  OpenTitle();
  G.app.MenuCursor = 1;
  const int before = PlayTest::Voice(kSoundCancel);
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::Title);
  EXPECT_NE(PlayTest::Voice(kSoundCancel), before);

  UseProgress(Progress(1, 50, 2, 1));
  // The empty frame releases decide, so the next press counts on the still-open title.
  Frame();
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::CharacterSelect);

  // Without the character-choice flag the run starts at once with ferlin.
  UseProgress(Progress(1, 50, 2, 0));
  OpenTitle();
  G.app.MenuCursor = 1;
  // The clock is set to non-zero values to show that the run resets it.
  G.play.RunClock = {1, 2, 3};
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::StageIntro);
  EXPECT_EQ(G.play.CurrentCharacter, kFerlin);
  EXPECT_EQ(G.play.Lives, 9);
  EXPECT_EQ(G.stage.StageNumber, 1);
  EXPECT_EQ(G.play.RunClock.hours, 0);
  EXPECT_EQ(G.play.RunClock.seconds, 0);
}

TEST_F(TitleTest, OtherEntriesSwitchToTheirScenesAndQuitEndsTheGame) {
  const std::pair<int, int> entries[] = {
      {2, Scene::UserStageList}, {3, Scene::ExtraMenu}, {4, Scene::Options}};
  for (auto [entry, scene] : entries) {
    OpenTitle();
    G.app.MenuCursor = entry;
    Frame(kHeadlessZ);
    EXPECT_EQ(G.app.Scene, scene);
    // Each of these entries resets MenuCursor to 0 for the screen it opens.
    EXPECT_EQ(G.app.MenuCursor, 0);
    // Those screens are black for now and Esc still ends the game there.
    Frame();
  }
  OpenTitle();
  G.app.MenuCursor = 5;
  // Quit still finishes its own frame (true) and ends the game on the next one (false).
  EXPECT_TRUE(Frame(kHeadlessZ));  // the frame of the choice is still finished
  EXPECT_FALSE(Frame());
}

TEST_F(TitleTest, UpAndDownMoveOncePerPressWithinTheSixEntries) {
  OpenTitle();
  Frame(kHeadlessUp);
  // Up on the top entry stays at 0.
  EXPECT_EQ(G.app.MenuCursor, 0);
  Frame();
  for (int i = 0; i < 8; ++i) {
    // The second down frame of each press moves nothing. Eight presses would pass entry 5, but the
    // cursor stops there.
    Frame(kHeadlessDown);
    Frame(kHeadlessDown);
    Frame();
  }
  EXPECT_EQ(G.app.MenuCursor, 5);
  Frame(kHeadlessUp);
  EXPECT_EQ(G.app.MenuCursor, 4);
}

}  // namespace
