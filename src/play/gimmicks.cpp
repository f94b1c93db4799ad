#include "play/gimmicks.h"

#include "app/game_state.h"
#include "stage/stage_format.h"

namespace {

// Ladders are not solid: they tell the player's control that the upper body
// touches one (it may climb up) or that the body's centre line is on one (it
// may climb down or snap to it).
void LadderBehaviour(int index, int sx, int sy) {
  PlayerRecord& p = G.play.PlayerState;
  if (p.phase == PlayerPhase::Miss) return;
  if (p.x + 10 < sx + 20 && sx < p.x + 20 && p.y + 10 < sy + 20 && sy < p.y + 31) {
    p.onLadder = true;
    p.ladderIndex = static_cast<int16_t>(index);
  }
  if (p.x + 7 < sx + 12 && sx + 8 < p.x + 23 && p.y + 10 < sy + 20 && sy < p.y + 55) {
    p.ladderReach = true;
    p.ladderIndex = static_cast<int16_t>(index);
  }
}

}  // namespace

// The goal door is not in the game yet: it never opens.
bool TestGoalDoor(int, int, int) { return false; }

void RunStageObjectBehaviour(int index, int sx, int sy) {
  if (index < 0 || index >= kStageObjectCapacity) return;
  if (G.stage.StageObjects[index].code == kCodeLadder) LadderBehaviour(index, sx, sy);
}
