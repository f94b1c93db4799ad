#include "play/pause_menu.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "app/input.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "play/contest_retry.h"
#include "stage/stage_load.h"

namespace {

void ResetCamera() {
  G.play.CameraX = 0;
  G.play.CameraY = 0;
}

// Editor variant: 0 restart, 1 back to the editor, 2 resume.
void ChooseEditorEntry(int entry) {
  AppState& app = G.app;
  switch (entry) {
    case 0:
      PlaySe(kSoundDecide);
      app.SceneReady = 0;
      ResetCamera();
      app.Scene = Scene::SinglePlay;
      ResetStage();
      LoadMainStage();
      break;
    case 1:
      PlaySe(kSoundDecide);
      LoadPlayerSheet(0);
      G.play.PlayerState.x = 0;
      G.play.PlayerState.y = 0;
      ResetCamera();
      app.MenuCursor = 0;
      app.Scene = Scene::Editor;
      StopMusic();
      break;
    default:
      PlaySe(kSoundCancel);
      G.play.Paused = false;
      break;
  }
}

// Main game, user and contest stages: 0 resume, 1 retry, 2 quit to the title.
void ChoosePlayEntry(int entry) {
  AppState& app = G.app;
  PlayState& play = G.play;
  switch (entry) {
    case 0:
      PlaySe(kSoundCancel);
      play.Paused = false;
      break;
    case 1:
      DrawBox(0, 0, 800, 640, MakeColor(0, 0, 0), true);
      DrawImageRect(300, 250, 291, 335, 188, 46, Pic("gsx/ef.png"), true, false);
      play.RetryThisFrame = true;
      PlaySe(kSoundDecide);
      app.SceneReady = 0;
      if (play.PlayingUserStage) {
        ResetCamera();
        ResetStage();
        LoadMainStage();
      } else if (play.PlayingContestStage) {
        ReloadContestStage();
      } else {
        // The main game goes back to the stage card; no life is lost.
        StopMusic();
        ResetCamera();
        app.Scene = Scene::StageIntro;
      }
      break;
    default:
      PlaySe(kSoundDecide);
      app.SceneReady = 0;
      app.MenuCursor = 0;
      app.StageChoice = 1;
      app.Scene = Scene::TitleMusic;
      StopMusic();
      play.PlayingUserStage = false;
      play.PlayingContestStage = false;
      SetFontSize(16);
      SetFontThickness(2);
      break;
  }
}

}  // namespace

bool PausedFromEditor() {
  return G.app.Scene == Scene::SinglePlay && !G.play.PlayingUserStage &&
         !G.play.PlayingContestStage;
}

void RunPauseMenu(int pad) {
  InputState& in = G.input;
  AppState& app = G.app;
  if (ActionHeld(kActionPause)) {
    if (!in.KeyLatch) G.play.Paused = false;
    in.KeyLatch = 1;
  } else if (ActionHeld(kActionDecide)) {
    if (in.KeyLatch) return;
    in.KeyLatch = 1;
    in.AttackLatch = 1;
    if (PausedFromEditor()) {
      ChooseEditorEntry(app.MenuCursor);
    } else {
      ChoosePlayEntry(app.MenuCursor);
    }
  } else if (pad & kPadUp) {
    if (in.KeyLatch) return;
    in.KeyLatch = 1;
    PlaySe(kSoundCursor);
    app.MenuCursor = app.MenuCursor <= 0 ? 2 : app.MenuCursor - 1;
  } else if (pad & kPadDown) {
    if (in.KeyLatch) return;
    in.KeyLatch = 1;
    PlaySe(kSoundCursor);
    app.MenuCursor = app.MenuCursor >= 2 ? 0 : app.MenuCursor + 1;
  } else {
    in.KeyLatch = 0;
  }
}
