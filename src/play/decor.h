// The decoration layer behind the stage and each stage's scripted set-up.
#pragma once

// Takes the first free decoration entry (nothing when all 20 are in use).
void AddBackgroundDecor(int kind, int x, int y, int flip);
// Places the stage's decorations and, for world 1, the backdrop position.
void SetUpStageDecor();
void DrawBackgroundDecor();
