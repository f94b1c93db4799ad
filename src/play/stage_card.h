// The stage card of the main game (Scene::StageIntro): loads the stage, then
// shows its number, time limit, keys, type, map dots, character and lives.
#pragma once

// Frames the card stays, the set-up frame included. It reads no input.
constexpr int kStageCardFrames = 152;

void StageIntroScene(int padBits);
