// The scene dispatch: one handler per scene number, called once a frame.
#pragma once

using SceneHandler = void (*)(int padBits);

// The handler of a scene number, or nullptr for numbers without one.
SceneHandler SceneHandlerOf(int scene);
// Scene 17: routes to the adviser's scene or straight to play.
void StageStartScene(int padBits);
bool StageHasAdvice(int stageNumber);
