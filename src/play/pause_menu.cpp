/*
 * Handles one paused frame: RunPauseMenu turns this frame's held buttons into at most one action,
 * moves a cursor that wraps over 0..2, and on decide passes the cursor to the editor or play
 * entries, as PausedFromEditor chooses from the scene and the user and contest flags.
 */
#include "play/pause_menu.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "play/contest_retry.h"
#include "play/stage_setup.h"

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
      ResetCamera();
      EnterScene(Scene::SinglePlay);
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
      SwitchScene(Scene::Editor);
      StopMusic();
      break;
    default:
      PlaySe(kSoundCancel);
      // Resume only clears the pause flag; the stage is left as it was.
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
      // Retry paints black and a picture from ef.png, and RetryThisFrame makes PlayScene stop
      // right after ControlPlayer, so nothing else draws over them this frame.
      DrawBox(0, 0, kScreenWidth, 640, MakeColor(0, 0, 0), true);
      DrawImageRect(300, 250, 291, 335, 188, 46, Pic("gsx/ef.png"), true, false);
      play.RetryThisFrame = true;
      PlaySe(kSoundDecide);
      if (play.PlayingUserStage) {
        EnterScene(app.Scene);  // the same stage again, from its set-up
        ResetCamera();
        ResetStage();
        LoadMainStage();
      } else if (play.PlayingContestStage) {
        EnterScene(app.Scene);
        ReloadContestStage();
      } else {
        // The main game goes back to the stage card; no life is lost.
        StopMusic();
        ResetCamera();
        EnterScene(Scene::StageIntro);
      }
      break;
    default:
      PlaySe(kSoundDecide);
      app.MenuCursor = 0;
      app.StageChoice = 1;
      EnterScene(Scene::TitleMusic);
      StopMusic();
      // Clearing both flags keeps a later SinglePlay from being read as a user or contest stage by
      // PausedFromEditor.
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
  AppState& app = G.app;
  enum { kResume, kChoose, kUp, kDown };
  const bool held[] = {ActionHeld(kActionPause), ActionHeld(kActionDecide), (pad & kPadUp) != 0,
                       (pad & kPadDown) != 0};
  // The result is matched against the four positions of held; any other value does nothing.
  switch (LatchedPress(held, 4)) {
    case kResume:
      G.play.Paused = false;
      break;
    case kChoose:
      // The attack code acts only while AttackLatch is 0, so this keeps the decide press from also
      // starting an attack.
      G.input.AttackLatch = 1;
      if (PausedFromEditor()) {
        ChooseEditorEntry(app.MenuCursor);
      } else {
        ChoosePlayEntry(app.MenuCursor);
      }
      break;
    case kUp:
      PlaySe(kSoundCursor);
      // Up from 0 wraps to 2, and down from 2 wraps to 0.
      app.MenuCursor = app.MenuCursor <= 0 ? 2 : app.MenuCursor - 1;
      break;
    case kDown:
      PlaySe(kSoundCursor);
      app.MenuCursor = app.MenuCursor >= 2 ? 0 : app.MenuCursor + 1;
      break;
    default:
      break;
  }
}
