// The scene dispatch: one handler per scene number, called once a frame, and
// the two ways a handler changes screen.
#pragma once

using SceneHandler = void (*)(int padBits);

// The handler of a scene number, or nullptr for numbers without one.
SceneHandler SceneHandlerOf(int scene);
// The name of a scene number ("Play"), or nullptr for numbers that name none.
const char* SceneName(int scene);

// Goes to `scene` and clears SceneReady, so its handler runs its one-time
// set-up on the next frame.
void EnterScene(int scene);
// Goes to `scene` keeping SceneReady as it is (the changes that must not
// repeat the next scene's set-up, and the routers of one frame).
void SwitchScene(int scene);
