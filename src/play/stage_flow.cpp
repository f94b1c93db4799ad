/*
 * Ends a stage after a miss or a clear, one call per play frame. Each call advances the player's
 * sequenceCounter and darkens the screen with a black box whose alpha follows that counter. Once
 * the fade is full, OriginOfStage picks the way back: the user stage list, the contest list or the
 * editor. In the main game it goes instead to the next stage, an ending, the stage card again, or
 * game over.
 */
#include "play/stage_flow.h"

#include "app/game_state.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "stage/stage_format.h"
#include "save/progress_file.h"

namespace {

void FadeToBlack(int level) {
  BlendScope fade(kBlendAlpha, level);
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
}

// How a single-play stage was started, which is where it returns to.
enum class Origin { MainGame, UserSlot, ContestList, Editor };

// Only Scene::SinglePlay counts as single play. The user-stage flag is checked before the contest
// flag, so UserSlot wins when both are set.
Origin OriginOfStage() {
  if (G.app.Scene != Scene::SinglePlay) return Origin::MainGame;
  if (G.play.PlayingUserStage) return Origin::UserSlot;
  if (G.play.PlayingContestStage) return Origin::ContestList;
  return Origin::Editor;
}

void BackToContestList() {
  PlayMusicFile("bgm/openning.wav", kMusicLoop);
  SwitchScene(Scene::ContestSelect);
  G.play.PlayingContestStage = false;
}

// The editor and the user stage list show the heroine again, whichever
// character the stage's start cell chose.
void BackToUserStageList() {
  LoadPlayerSheet(0);
  EnterScene(Scene::UserStageList);
  G.play.PlayingUserStage = false;
}

// The editor carries on where it was left, with the view at the top left.
void BackToEditor() {
  LoadPlayerSheet(0);
  SwitchScene(Scene::Editor);
  G.app.SceneReady = 1;
  G.play.PlayerState.x = 0;
  G.play.PlayerState.y = 0;
  G.play.CameraX = 0;
  G.play.CameraY = 0;
}

bool AllCoinsTaken() { return G.play.PlayerState.coinsTaken >= G.stage.CoinTotal; }

}  // namespace

void MissFade() {
  PlayerRecord& p = G.play.PlayerState;
  // The counter must already be past kMissHoldFrames. The alpha is the counter minus 150, so
  // nothing darkens up to 150. The fade is full at 150 + 254 = 404, after which the scene changes.
  if (p.phase != PlayerPhase::Miss || p.sequenceCounter <= kMissHoldFrames) return;
  p.sequenceCounter += 1;
  FadeToBlack(p.sequenceCounter - kMissFadeStart);
  if (p.sequenceCounter - kMissFadeStart < kFadeFull) return;
  switch (OriginOfStage()) {
    case Origin::UserSlot:
      BackToUserStageList();
      StopMusic();
      break;
    case Origin::ContestList:
      BackToContestList();
      break;
    case Origin::Editor:
      BackToEditor();
      StopMusic();
      break;
    case Origin::MainGame:
      // The life is taken before the scene is chosen, so a player with 1 life goes to GameOver.
      G.play.Lives -= 1;
      EnterScene(G.play.Lives > 0 ? Scene::StageIntro : Scene::GameOver);
      StopMusic();
      break;
  }
}

void ClearFade() {
  PlayerRecord& p = G.play.PlayerState;
  // The clear fade steps by 2, so from 0 it reaches 254 after 127 calls.
  p.sequenceCounter += 2;
  FadeToBlack(p.sequenceCounter);
  if (p.sequenceCounter < kFadeFull) return;
  switch (OriginOfStage()) {
    case Origin::UserSlot:
      BackToUserStageList();
      break;
    case Origin::ContestList:
      BackToContestList();
      RecordContestClear(G.save.ContestProgressIndex, AllCoinsTaken());
      break;
    case Origin::Editor:
      BackToEditor();
      break;
    case Origin::MainGame: {
      const int stage = G.stage.StageNumber;
      // Clearing the last main stage leads to an ending chosen by character. Otherwise the stage
      // number is advanced, and the card loads that next stage. Either way, the stage just cleared
      // is the one recorded.
      if (stage >= kMainStages) {
        EnterScene(G.play.CurrentCharacter == kHeroine ? Scene::EndingMoon : Scene::EndingCast);
      } else {
        G.stage.StageNumber = stage + 1;
        EnterScene(Scene::StageIntro);
        LoadWorldAssets(2);
      }
      // Stage 50 also sets the final-stage and character-choice flags.
      RecordMainStageClear(stage, AllCoinsTaken());
      break;
    }
  }
}
