// One frame of play, in this order (each step: what it draws; what it changes):
//
//   set-up (first frame only)  black; music, petals, decorations, the view on the player
//   FillBlack                  the screen black
//   DrawBackdrops              the world's backdrops (not at effect level 2)
//   DrawBackgroundDecor        the decoration layer (not at effect level 2)
//   DrawStageObjects           every placed object; after each picture its counters and
//                              behaviour (ladders, door, conveyors, trampolines, items)
//   ControlPlayer              nothing; the player, the view, the pause menu, attacks.
//                              A retry chosen in the pause menu ends the frame here
//   (goal reached or cleared)  nothing; the player becomes invincible
//   UpdateEnemies              the enemies; their moves and their contact with the player
//   DrawDarkness               the veil of a dark stage and the light around the player
//   DrawPlayer                 the player; its animation counters, the clear when the
//                              clear music has ended
//   UpdateShots, UpdateEffects shots and effects; their moves and hits
//   DrawMovingObjects          lamps and floating scenery; their moves
//   petals (stages 41..50)     falling petals at effect level 0; a new one each frame
//   DrawTimeUpCaption          "time up" while the time-up miss runs
//   MissFade, ClearFade        the end of the stage: the fades and what follows them
//   DrawSpecialFlash           plisket's freeze flash; its sound
//   DrawHud                    time, coins and the run clock
//   DrawSpecialGauge           plisket's freeze gauge; its cooldown
//   DrawPauseOverlay           the pause menu while paused
//   PlayClockTick              nothing; once a second the stage time and the run clock
//                              (the main loop runs it after the frame's wait)
#include "play/play_scene.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "assets/sheet_draw.h"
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
    DrawSheetRect(320, 250, etc1::kTimeUp, Pic("gsx/etc1.png"));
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
