// Scene::StageStart: the one-frame router in front of a main stage.
#pragma once

// Routes to the adviser's scene or straight to play.
void StageStartScene(int padBits);
// Main stages 0..50 preceded by the adviser's words.
bool StageHasAdvice(int stageNumber);
