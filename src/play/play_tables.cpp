// Emptying the tables of play at the start of a stage.
#include "app/game_state.h"
#include "stage/stage_hooks.h"

void ClearPlayTables() {
  for (PetalSlot& petal : G.play.petals) petal.active = false;
}
