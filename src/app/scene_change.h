// Leaving one screen for another. Every scene change of the menus, the story
// scenes and the stage flow goes through these two, so the door is in one place.
#pragma once

#include "app/game_state.h"

// The next scene runs its one-time set-up on its first frame.
inline void GoToScene(int scene) {
  G.app.Scene = scene;
  G.app.SceneReady = 0;
}

// The next scene carries on without its set-up (SceneReady as it is).
inline void ResumeScene(int scene) { G.app.Scene = scene; }
