// The table of placed stage objects: what a new entry holds and where it goes.
#pragma once

#include "stage/stage_state.h"

// Creation values of an entry for cell code `code` at world (x, y): active,
// solid below the ladder code, its box from the code's size, its break kind,
// and the crumbling blocks' 50 frames.
StageObject NewStageObject(int code, int x, int y);
// Puts a new entry for `code` into the first free entry of s.StageObjects and
// counts coins; returns its index, or -1 when the table is full.
int AddStageObject(StageState& s, int code, int x, int y);
