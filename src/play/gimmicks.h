// The per-frame behaviour of placed stage objects, run as each is drawn.
#pragma once

#include "stage/stage_format.h"

// The behaviour of entry `index` after its picture, with its screen position.
void RunStageObjectBehaviour(int index, int sx, int sy);
// The goal door's contact test, run before the door is drawn; true when the
// open door is to be shown.
bool TestGoalDoor(int index, int sx, int sy);

// Strict overlap of the ranges (a1, a2) and (b1, b2).
constexpr bool Overlaps(int a1, int a2, int b1, int b2) { return a1 < b2 && b1 < a2; }

// Blinking blocks: frames of a whole cycle by code; present for the first half.
constexpr int BlinkPeriod(int code) { return 150 + kBlinkingBlock.Index(code) * 100; }
