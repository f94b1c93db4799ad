// The player's own stages: one file per slot, stage/01.stg ... stage/50.stg in
// the player's folder, each one whole stage record.
#pragma once

#include <cstdint>

#include "editor/editor_state.h"
#include "stage/stage_format.h"

// The slot list reads only this much of each file: the grid, the trailer and the name.
constexpr int kSlotListReadSize = 4850;

// Room for "stage/NN.stg" and its end.
constexpr int kUserStagePathSize = 16;
// The file of slot 1..50 ("stage/07.stg", "stage/12.stg"); false and an empty
// path for any other number.
bool UserStagePath(int slot, char (&path)[kUserStagePathSize]);

// What the list shows of a slot: false when its file cannot be opened or read
// (an empty slot, every glyph 99); otherwise true and the name's 15 glyphs,
// where bytes that name no glyph and bytes past the end of a short file are 99.
bool ReadSlotName(int slot, int16_t (&name)[kNameGlyphs]);

// Reads the slot's stage into `record` to play or edit it. A short file leaves
// the missing cells empty and the missing trailer bytes 0 (name bytes 99); a
// longer one is read as far as the record goes. false, with `record` as it
// was, when the file cannot be opened or read.
bool ReadUserStage(int slot, StageFile& record);

// Writes the whole record as the slot's file, making the stage folder when it
// is missing. The old file is replaced only once the new one is complete on
// disk; false (and the old file as it was) when anything fails.
bool WriteUserStage(int slot, const StageFile& record);
