#include "play/decor.h"

// Decorations are not in the game yet: no stage places any.
void AddBackgroundDecor(int, int, int, int) {}
void SetUpStageDecor() {}
void DrawBackgroundDecor() {}
