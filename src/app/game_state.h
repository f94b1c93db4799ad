// The whole mutable state of the game as one plain value: zero at start, no
// pointers into itself, so it can be snapshot and restored by assignment.
#pragma once

#include <type_traits>

#include "app/app_state.h"
#include "app/input_state.h"
#include "app/rng.h"
#include "assets/asset_state.h"
#include "editor/editor_state.h"
#include "play/flow_state.h"
#include "play/play_state.h"
#include "save/save_state.h"
#include "scenes/scene_state.h"
#include "stage/stage_state.h"

struct GameState {
  AppState app;
  InputState input;
  AssetState assets;
  SaveState save;
  StageState stage;
  PlayState play;
  FlowState flow;
  SceneState scenes;
  EditorState editor;
  SlotListState slots;
  Rng rng;       // the course of play: every draw that can change what happens
  Rng decorRng;  // draws that only decorate, so play is the same at every effect level
};
// Snapshots and the reset at start-up copy the whole state by assignment.
static_assert(std::is_trivially_copyable_v<GameState>);

extern GameState G;

// Uniform integer 0..n inclusive, from the play generator in the game state.
int RandInt(int n);
// The same from the decoration generator: petals, jitter and pose variety,
// extra passes of pictures, title stars.
int DecorRandInt(int n);
