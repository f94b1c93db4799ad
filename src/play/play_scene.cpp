#include "play/play_scene.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "platform/platform.h"
#include "play/backdrops.h"
#include "play/camera.h"
#include "play/darkness.h"
#include "play/decor.h"
#include "play/effects.h"
#include "play/enemies.h"
#include "play/freeze_charge_display.h"
#include "play/hud.h"
#include "play/moving_objects.h"
#include "play/pause_overlay.h"
#include "play/petals.h"
#include "play/player_control.h"
#include "play/player_draw.h"
#include "play/shots.h"
#include "play/stage_flow.h"
#include "play/stage_object_draw.h"
#include "stage/stage_format.h"

namespace {

void FillBlack() { DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true); }

// The first frame of a stage: music, petals and the view. It shows only black.
void SetUpPlay() {
  PlayState& play = G.play;
  AppState& app = G.app;
  const StageState& stage = G.stage;
  FillBlack();
  if (app.Scene == Scene::SinglePlay || play.PlayingUserStage) {
    play.PlayerState.coinLifeCounter = 0;
  }
  app.SceneReady = 1;
  app.MenuCursor = 0;
  SetUpStageDecor();
  if (play.CurrentCharacter >= kFerlin) play.PlayerState.attackMode = 1;
  PlayMusicFile(StageMusicPath(stage.StageNumber), kMusicLoop);
  if (G.save.EffectLevel == 0 && stage.StageNumber > 40) {
    const int count = stage.StageType == 1 || stage.StageType == 2 ? kPetalSlots / 2 : kPetalSlots;
    for (int i = 0; i < count; ++i) SpawnPetal(0);
  }
  PlaceCameraOnPlayer();
  if (stage.StageNumber == 1) play.PlayerState.idle = false;
}

void DrawTimeUpCaption() {
  if (G.play.sceneTimer == 0 && G.play.PlayerState.phase == PlayerPhase::Miss) {
    DrawImageRect(320, 250, 114, 304, 171, 52, Pic("gsx/etc1.png"), true, false);
  }
}

}  // namespace

void PlayScene(int padBits) {
  if (G.app.SceneReady == 0) {
    SetUpPlay();
    return;
  }
  PlayState& play = G.play;
  const int effects = G.save.EffectLevel;
  const int stageNumber = G.stage.StageNumber;
  FillBlack();
  if (effects != 2) {
    DrawBackdrops();
    DrawBackgroundDecor();
  }
  DrawStageObjects();
  ControlPlayer(padBits);
  if (play.RetryThisFrame) return;
  if (play.PlayerState.phase == PlayerPhase::GoalReached ||
      play.PlayerState.phase == PlayerPhase::Cleared) {
    play.PlayerState.invincible = true;
  }
  UpdateEnemies();
  DrawDarkness();
  DrawPlayer();
  UpdateShots();
  UpdateEffects();
  DrawMovingObjects();
  if (effects == 0 && stageNumber >= 41 && stageNumber <= 50) {
    SpawnPetal(1);
    UpdatePetals();
  }
  DrawTimeUpCaption();
  MissFade();
  if (play.PlayerState.phase == PlayerPhase::Cleared) ClearFade();
  DrawSpecialFlash();
  DrawHud();
  DrawSpecialGauge();
  DrawPauseOverlay();
}
