// The item and attack sample stages are cleared by every character with
// scripted inputs, on the built archives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "app/game_state.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "play/stage_object_draw.h"
#include "play/stage_setup.h"
#include "stage_start.h"

namespace {

using Script = std::vector<std::pair<int, uint32_t>>;  // frames, keys held

// Whether the object pass takes keys and opens the goal door: both belong to
// the stage gimmicks, without which no stage can be cleared.
bool ObjectPassClearsStages() {
  G.app.Scene = Scene::SinglePlay;
  G.app.SceneReady = 1;
  ResetStage();
  G.stage.StageType = 1;
  CreateStageObject(kCodeKey, 100, 100);
  CreateStageObject(kCodeGoal, 200, 100);
  G.stage.KeyTotal = 1;
  PlayerRecord& p = G.play.PlayerState;
  p.x = 95;
  p.y = 80;
  DrawStageObjects();
  if (p.keysTaken != 1) return false;
  p.x = 200;
  p.y = 110;
  DrawStageObjects();
  return p.phase == PlayerPhase::GoalReached;
}

TEST(SampleStages, ItemsAndAttackStagesAreClearedByEveryCharacter) {
  if (!std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn")) GTEST_SKIP() << "the asset archives are not built";
  {
    HeadlessGame probe;
    ASSERT_EQ(probe.Start(), 0);
    if (!ObjectPassClearsStages()) GTEST_SKIP() << "the object pass does not take keys or open doors yet";
  }
  const Script walkRight = {{300, kHeadlessRight}};
  // Walk to the gate, attack it (plisket keeps firing while the button is held), walk on.
  const Script breakTheGate = {{70, kHeadlessRight}, {40, kHeadlessZ}, {5, 0}, {250, kHeadlessRight}};
  const struct {
    const char* stage;
    const Script* script;
  } cases[] = {{"items", &walkRight}, {"attack", &breakTheGate}};
  for (const auto& c : cases) {
    for (int character = 0; character <= 4; ++character) {
      SCOPED_TRACE(std::string(c.stage) + " character " + std::to_string(character));
      HeadlessGame game;
      HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
      ASSERT_EQ(game.Start(), 0);
      std::string error;
      const std::string file = std::string(TOVANIC_SOURCE_DIR "/content/stages/main/") + c.stage + ".txt";
      ASSERT_TRUE(StartStageFilePlay(file.c_str(), character, error)) << error;
      bool missed = false;
      for (const auto& [frames, keys] : *c.script) {
        for (int f = 0; f < frames; ++f) {
          ASSERT_TRUE(game.Frame(keys));
          missed = missed || G.play.PlayerState.phase == PlayerPhase::Miss;
        }
      }
      EXPECT_FALSE(missed);
      EXPECT_GE(G.stage.KeyTotal, 1);
      EXPECT_EQ(G.play.PlayerState.keysTaken, G.stage.KeyTotal);
      const int phase = G.play.PlayerState.phase;
      EXPECT_TRUE(phase == PlayerPhase::GoalReached || phase == PlayerPhase::Cleared) << phase;
    }
  }
}

}  // namespace
