// Emptying the tables of play at the start of a stage.
#include "play/play_tables.h"

#include "app/game_state.h"

void ClearPlayTables() {
  for (PetalSlot& petal : G.play.petals) petal.active = false;
}
