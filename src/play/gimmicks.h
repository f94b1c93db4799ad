// The per-frame behaviour of placed stage objects, run as each is drawn.
#pragma once

// Declared with the stage code's hooks: RunStageObjectBehaviour(index, sx, sy)
// and TestGoalDoor(index, sx, sy).
#include "stage/stage_format.h"
#include "stage/stage_hooks.h"

// Strict overlap of the ranges (a1, a2) and (b1, b2).
constexpr bool Overlaps(int a1, int a2, int b1, int b2) { return a1 < b2 && b1 < a2; }

// Blinking blocks: frames of a whole cycle by code; present for the first half.
constexpr int BlinkPeriod(int code) { return 150 + kBlinkingBlock.Index(code) * 100; }
