#include "play/decor.h"

// Decorations are not in the game yet: no stage places any.
void SetUpStageDecor() {}
void DrawBackgroundDecor() {}
