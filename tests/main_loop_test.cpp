#include <gtest/gtest.h>

#include <cstring>

#include "app/game_state.h"
#include "app/input_script.h"
#include "app/scene_table.h"
#include "app/stage_start.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

bool RowHasInk(int y) {
  const uint32_t* px = HeadlessPixels();
  for (int x = 0; x < kScreenWidth; ++x)
    if ((px[y * kScreenWidth + x] & 0xFFFFFF) != 0) return true;
  return false;
}

bool ScreenIsBlack() {
  for (int y = 0; y < kScreenHeight; ++y)
    if (RowHasInk(y)) return false;
  return true;
}

// A started game parked on scene 2, which has no handler.
class BlankScene : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddVersionMarker();
    ASSERT_EQ(game.Start(), 0);
    G.app.Scene = 2;
  }
  HeadlessGame game;
};

TEST(MainLoop, VersionMarkerChoosesTheFirstScene) {
  {
    HeadlessGame game;
    ASSERT_EQ(game.Start(), 0);
    EXPECT_EQ(G.app.Scene, Scene::VersionError);
    EXPECT_TRUE(game.Frame());
    // Heading and lines are drawn; the space between the blocks stays black.
    EXPECT_TRUE(RowHasInk(58));
    EXPECT_TRUE(RowHasInk(448));
    EXPECT_FALSE(RowHasInk(560));
    EXPECT_EQ(HeadlessMusicPath(), nullptr);
    // Esc is the only way out.
    EXPECT_FALSE(game.Frame(kHeadlessEsc));
  }
  HeadlessGame game;
  game.AddVersionMarker();
  ASSERT_EQ(game.Start(), 0);
  EXPECT_EQ(G.app.Scene, Scene::MakerLogo);
  EXPECT_STREQ(HeadlessWindowTitle(), "Tovanic　～Tovanic～   ver1.6.0");
}

TEST_F(BlankScene, SceneWithoutHandlerShowsBlackUntilEsc) {
  uint64_t before = HeadlessFramesPresented();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.Frame(kHeadlessZ | kHeadlessRight));
  EXPECT_EQ(HeadlessFramesPresented(), before + 5);
  EXPECT_TRUE(ScreenIsBlack());
  EXPECT_EQ(G.app.Scene, 2);
  // Esc ends the program at the top of the next frame, without presenting it.
  EXPECT_FALSE(game.Frame(kHeadlessEsc));
  EXPECT_EQ(HeadlessFramesPresented(), before + 5);
}

TEST_F(BlankScene, AnInputScriptFeedsThePadFrameByFrameBesideTheKeyboardThenReleases) {
  std::vector<InputSpan> spans;
  std::string error;
  ASSERT_TRUE(ParseInputScript("2 right+z\n1 -\n1 x\n", spans, error));
  UseInputScript(spans);
  const int right = kPadRight, z = PadButtonBit(1), x = PadButtonBit(2), c = PadButtonBit(3);
  const int expected[] = {right | z | c, right | z | c, c, x | c, c, c};
  for (int bits : expected) {
    ASSERT_TRUE(game.Frame(kHeadlessC));  // the keyboard holds C throughout
    EXPECT_EQ(G.input.PadBits, bits);
  }
  // Esc in a script ends the game at the top of its frame, as the key does.
  ASSERT_TRUE(ParseInputScript("1 -\n1 esc\n", spans, error));
  UseInputScript(spans);
  EXPECT_TRUE(game.Frame());
  EXPECT_FALSE(game.Frame());
  UseInputScript({});
  EXPECT_TRUE(game.Frame());
}

TEST_F(BlankScene, QuitRequestAndClosedWindowEndTheLoop) {
  G.app.QuitRequest = true;
  EXPECT_FALSE(game.Frame());
  G.app.QuitRequest = false;
  HeadlessCloseWindow();
  uint64_t before = HeadlessFramesPresented();
  EXPECT_FALSE(game.Frame());  // the frame is finished, then the loop ends
  EXPECT_EQ(HeadlessFramesPresented(), before + 1);
}

TEST_F(BlankScene, FileErrorPendingTurnsEveryFrameIntoTheFileErrorScreen) {
  G.app.FileErrorPending = true;
  ASSERT_TRUE(game.Frame());
  EXPECT_EQ(G.app.Scene, Scene::FileError);
  ASSERT_TRUE(game.Frame());
  EXPECT_TRUE(RowHasInk(58));
  G.app.Scene = Scene::MakerLogo;
  ASSERT_TRUE(game.Frame());
  EXPECT_EQ(G.app.Scene, Scene::FileError);
}

TEST_F(BlankScene, AttackLatchClearsOnlyAfterAFrameWithoutAction1) {
  G.input.AttackLatch = 1;
  ASSERT_TRUE(game.Frame(kHeadlessZ));
  EXPECT_EQ(G.input.AttackLatch, 1);
  ASSERT_TRUE(game.Frame(kHeadlessX));
  EXPECT_EQ(G.input.AttackLatch, 0);
}

TEST_F(BlankScene, PerFrameFlagsAreClearedEveryFrame) {
  G.play.BreakSoundPlayed = true;
  G.play.RetryThisFrame = true;
  ASSERT_TRUE(game.Frame());
  EXPECT_FALSE(G.play.BreakSoundPlayed);
  EXPECT_FALSE(G.play.RetryThisFrame);
}

TEST_F(BlankScene, FramesLastAtLeast17Ms) {
  int start = NowMs();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(game.Frame());
  int elapsed = NowMs() - start;
  EXPECT_GE(elapsed, 170);
  EXPECT_LE(elapsed, 10 * 20);  // and are not stretched beyond what the wait needs
}

// Frames start on fixed 17 ms deadlines, so the wait's overshoot does not
// add up; a frame that starts late is not made up for by shorter ones.
TEST_F(BlankScene, FramesKeepAFixedCadenceAndALateOneIsNotCaughtUp) {
  ASSERT_TRUE(game.Frame());
  int start = NowMs();
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(game.Frame());
  EXPECT_NEAR(NowMs() - start, 1700, 3);
  WaitMs(100);  // something held the program up between two frames
  start = NowMs();
  ASSERT_TRUE(game.Frame());
  EXPECT_LT(NowMs() - start, 17);  // the late frame does not wait
  start = NowMs();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(game.Frame());
  EXPECT_NEAR(NowMs() - start, 170, 3);  // and the next ones are not shortened
}

// The virtual clock only moves on: a fuzzer's millions of runs pass 2^31 ms,
// and frames keep their cadence on the far side of it.
TEST_F(BlankScene, TheClockRunsOnPastTwoBillionMilliseconds) {
  ASSERT_TRUE(game.Frame());
  const int64_t before = NowUs();
  WaitMs(0x7FFFFFFF);
  WaitMs(0x7FFFFFFF);
  const int64_t after = NowUs();
  EXPECT_GT(after, before + int64_t{0x7FFFFFFF} * 2000);
  EXPECT_GE(NowMs(), 0);
  ASSERT_TRUE(game.Frame());
  const int64_t start = NowUs();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(game.Frame());
  EXPECT_NEAR((NowUs() - start) / 1000, 170, 3);
}

TEST(StageStart, RoutesToAdviceOnlyForTheHeroineOnAdviceStages) {
  struct Case {
    int character, stage, scene;
  };
  const Case cases[] = {{0, 28, Scene::StageAdvice}, {0, 29, Scene::Play}, {0, 1, Scene::StageAdvice},
                        {0, 50, Scene::StageAdvice}, {2, 1, Scene::Play},  {4, 28, Scene::Play}};
  for (const Case& c : cases) {
    G = GameState{};
    G.play.CurrentCharacter = c.character;
    G.stage.StageNumber = c.stage;
    G.app.Scene = Scene::StageStart;
    SceneHandlerOf(Scene::StageStart)(0);
    EXPECT_EQ(G.app.Scene, c.scene) << "character " << c.character << " stage " << c.stage;
  }
  EXPECT_FALSE(StageHasAdvice(-1));
  EXPECT_FALSE(StageHasAdvice(51));
}

TEST_F(BlankScene, SnapshotAndRestoreByAssignment) {
  GameState snapshot = G;
  int first = RandInt(1000000);
  G.app.scenePhase = 77;
  G = snapshot;
  EXPECT_EQ(RandInt(1000000), first);  // the generator is part of the state
  G = snapshot;
  EXPECT_EQ(std::memcmp(&G, &snapshot, sizeof G), 0);
}

TEST(Random, RandIntCoversItsInclusiveRange) {
  SeedRandom(G.rng, 7);
  bool seen[4] = {};
  for (int i = 0; i < 400; ++i) {
    int v = RandInt(3);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 3);
    seen[v] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
  EXPECT_EQ(RandInt(0), 0);
}

}  // namespace

TEST(SceneTable, EnterSceneRunsTheSetUpAgainAndSwitchSceneDoesNot) {
  G = GameState{};
  G.app.SceneReady = 1;
  SwitchScene(Scene::Play);
  EXPECT_EQ(G.app.Scene, Scene::Play);
  EXPECT_EQ(G.app.SceneReady, 1);
  EnterScene(Scene::StageIntro);
  EXPECT_EQ(G.app.Scene, Scene::StageIntro);
  EXPECT_EQ(G.app.SceneReady, 0);
}

TEST(SceneTable, NamesEverySceneAndNoOtherNumber) {
  EXPECT_STREQ(SceneName(Scene::MakerLogo), "MakerLogo");
  EXPECT_STREQ(SceneName(Scene::SinglePlay), "SinglePlay");
  EXPECT_STREQ(SceneName(Scene::ContestSelect), "ContestSelect");
  int named = 0;
  for (int scene = -1; scene <= Scene::kCount; ++scene) named += SceneName(scene) != nullptr;
  EXPECT_EQ(named, 24);
}
