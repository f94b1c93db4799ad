#include "play/stage_flow.h"

// The miss and clear sequences are not in the game yet.
void MissFade() {}
void ClearFade() {}
