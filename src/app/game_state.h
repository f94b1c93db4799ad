// The whole mutable state of the game as one plain value: zero at start, no
// pointers into itself, so it can be snapshot and restored by assignment.
#pragma once

#include <type_traits>

#include "app/app_state.h"
#include "app/input_state.h"
#include "app/rng.h"
#include "assets/asset_state.h"
#include "play/play_state.h"
#include "save/save_state.h"
#include "stage/stage_state.h"

struct GameState {
  AppState app;
  InputState input;
  AssetState assets;
  SaveState save;
  StageState stage;
  PlayState play;
  Rng rng;
};
// Snapshots and the reset at start-up copy the whole state by assignment.
static_assert(std::is_trivially_copyable_v<GameState>);

extern GameState G;

// Uniform integer 0..n inclusive, from the generator in the game state.
int RandInt(int n);
