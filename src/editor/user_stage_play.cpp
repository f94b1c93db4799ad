#include "editor/user_stage_play.h"

#include "app/game_state.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "play/stage_setup.h"
#include "stage/stage_format.h"

namespace {

// A user stage plays under the first stage number of its world set; world
// sets outside 1..5 play as world 6.
int UserStageNumber(int worldSet) {
  int first = WorldFirstStage(worldSet);
  return first >= 1 && first <= 41 ? first : 51;
}

}  // namespace

void SetEditBufferCharacter(int character) {
  if (character < 0 || character >= kCharacterCount) return;
  const int code = StartCodeOf(character);
  for (uint8_t& cell : G.stage.EditBuffer.StageGrid)
    if (IsStartCode(cell)) cell = static_cast<uint8_t>(code);
}

void PlayEditBufferAsUserStage() {
  G.play.PlayingUserStage = true;
  EnterScene(Scene::SinglePlay);
  ResetStage();
  LoadMainStage();
  G.stage.StageNumber = UserStageNumber(G.stage.EditBuffer.worldSet);
  LoadWorldAssets(1);
}
