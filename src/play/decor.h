// The decoration layer behind the stage and each stage's scripted set-up.
#pragma once

// Places the stage's decorations and, for world 1, the backdrop position.
void SetUpStageDecor();
void DrawBackgroundDecor();
