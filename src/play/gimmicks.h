// The per-frame behaviour of placed stage objects, run as each is drawn.
#pragma once

// Declared with the stage code's hooks: RunStageObjectBehaviour(index, sx, sy).
#include "stage/stage_hooks.h"
