/*
 * Decides, in StageStart's single frame, whether a main stage opens with the adviser's words. Only
 * the heroine gets them, and only on stages marked in the table; every other case goes straight to
 * Play.
 */
#include "app/stage_start.h"

#include "app/game_state.h"
#include "app/scene_table.h"
#include "stage/stage_format.h"

namespace {

// Main stages preceded by the adviser's words.
constexpr bool kAdviceStages[51] = {
    false, true, true, true, true, true, false, false, false, false, false,  // 0..10
    true,  false, false, false, true, false, false, false, false, false,      // 11..20
    true,  false, false, false, false, false, false, true, false, false,      // 21..30
    true,  false, false, false, false, false, false, false, false, false,     // 31..40
    true,  false, false, false, false, false, false, false, false, true,      // 41..50
};

}  // namespace

// Numbers outside 0..50 count as having no advice and are never looked up.
bool StageHasAdvice(int stageNumber) {
  return stageNumber >= 0 && stageNumber <= 50 && kAdviceStages[stageNumber];
}

void StageStartScene(int) {
  if (G.play.CurrentCharacter != kHeroine) {
    SwitchScene(Scene::Play);
  } else {
    SwitchScene(StageHasAdvice(G.stage.StageNumber) ? Scene::StageAdvice : Scene::Play);
  }
}
