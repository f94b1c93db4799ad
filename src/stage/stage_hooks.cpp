#include "stage/stage_hooks.h"

#include "app/game_state.h"

void ResetPlayerForStage() {
  PlayerRecord& p = G.play.PlayerState;
  p.phase = 0;
  p.standingOn = 9999;
  p.keysTaken = 0;
  p.coinsTaken = 0;
}

void ClearPlayTables() {}

void CreateEnemy(int, int, int) {}

void CreateMovingObject(int, int, int) {}

bool TestGoalDoor(int, int, int) { return false; }

void RunStageObjectBehaviour(int, int, int) {}
