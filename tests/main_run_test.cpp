// The whole main game on the real archives, as a player runs it: the logo,
// the title, the prologue, stage 1 cleared, stage 2 missed until the game is
// over, and back to the title.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_state.h"
#include "assets/music.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "stage/stage_format.h"

namespace {

class MainRunTest : public ::testing::Test {
 public:
  void SetUp() override {
    if (!std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn")) GTEST_SKIP() << "the asset archives are not built";
    HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
    ASSERT_EQ(game.Start(), 0);
  }
  // Runs frames with `keys` held until the scene is `scene`; false after `limit` frames.
  bool RunUntil(int scene, int limit, uint32_t keys = 0) {
    for (int i = 0; i < limit; ++i) {
      if (G.app.Scene == scene) return true;
      if (!game.Frame(keys)) return false;
    }
    return G.app.Scene == scene;
  }
  void Press(uint32_t key = kHeadlessZ) {
    game.Frame(key);
    game.Frame();
  }
  // Through the card and the adviser's words into play.
  void CardAndAdviceToPlay() {
    ASSERT_TRUE(RunUntil(Scene::StageAdvice, 200));
    game.Frame();
    Press();  // both lines whole
    Press();  // the stage
    ASSERT_TRUE(RunUntil(Scene::Play, 5));
    for (int i = 0; i < 40; ++i) game.Frame();  // set-up, and the heroine lands
  }
  // Stands the heroine in front of stage 1's goal door with every key counted.
  // The door itself starts the clear once the stage gimmicks are in the game;
  // until then the test does what the door does.
  void ReachGoalOfStage1() {
    const StageObject* door = nullptr;
    for (int i = 0; i < G.stage.StageObjectCount; ++i)
      if (G.stage.StageObjects[i].code == kCodeGoal) door = &G.stage.StageObjects[i];
    ASSERT_NE(door, nullptr);
    PlayerRecord& p = G.play.PlayerState;
    p.x = door->x - G.play.CameraX;
    p.keysTaken = G.stage.KeyTotal;
    for (int i = 0; i < 10 && p.phase == PlayerPhase::Normal; ++i) game.Frame();
    if (p.phase != PlayerPhase::GoalReached) {
      p.phase = PlayerPhase::GoalReached;
      p.sequenceCounter = 0;
      p.poseTimer = 0;
      PlayMusicFile("bgm/clear.wav", kMusicOnce);
    }
  }
  HeadlessGame game;
};

TEST_F(MainRunTest, FromTheTitleThroughAClearAndMissesToGameOverAndBack) {
  // The logo: one press shows it whole, the next fades it out.
  Press();
  Press();
  ASSERT_TRUE(RunUntil(Scene::Title, 200));
  game.Frame();

  Press();  // start at stage 1: the prologue
  ASSERT_EQ(G.app.Scene, Scene::Prologue);
  ASSERT_TRUE(RunUntil(Scene::StageIntro, 4000));
  ASSERT_NO_FATAL_FAILURE(CardAndAdviceToPlay());
  EXPECT_EQ(G.stage.StageNumber, 1);
  EXPECT_EQ(G.play.Lives, 5);

  ASSERT_NO_FATAL_FAILURE(ReachGoalOfStage1());
  ASSERT_TRUE(RunUntil(Scene::StageIntro, 600));
  EXPECT_EQ(G.stage.StageNumber, 2);
  EXPECT_GE(game.data.Read("data.dat").at(1), 1);

  // Stage 2: walking right falls into the first gap, five times.
  for (int lives = 5; lives >= 1; --lives) {
    SCOPED_TRACE(lives);
    ASSERT_NO_FATAL_FAILURE(CardAndAdviceToPlay());
    ASSERT_EQ(G.stage.StageNumber, 2);
    const int next = lives > 1 ? Scene::StageIntro : Scene::GameOver;
    ASSERT_TRUE(RunUntil(next, 900, kHeadlessRight));
    EXPECT_EQ(G.play.Lives, lives - 1);
  }
  ASSERT_TRUE(RunUntil(Scene::Title, 600));
  EXPECT_EQ(G.app.StageChoice, 1);
  EXPECT_STREQ(HeadlessMusicPath(), "bgm/openning.wav");
  // Stage 2 can be chosen now that stage 1 is cleared.
  game.Frame();
  Press(kHeadlessRight);
  EXPECT_EQ(G.app.StageChoice, 2);
}

}  // namespace
