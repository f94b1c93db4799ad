// Calls the stage code makes into the play subsystems. The definitions in
// stage_hooks.cpp are stand-ins that do the least each caller needs until the
// player, enemy and gimmick code provides the real ones (then the stand-in is
// deleted from that file).
#pragma once

// ResetStage: the player record's stage-start values (phase Normal, standingOn
// 9999, keys and coins taken 0, ...); lives and the coin-life counter stay.
void ResetPlayerForStage();
// ResetStage: empties the enemy, shot, effect, moving-object, decoration and
// petal tables.
void ClearPlayTables();
// The loaders, one call per cell: an enemy of kind code - 100 at the cell, and
// a moving object (code above 200) at world pixels.
void CreateEnemy(int kind, int cellX, int cellY);
void CreateMovingObject(int code, int x, int y);
// DrawStageCell during play: the goal door's contact test, run before the door
// is drawn; true when the open door is to be shown.
bool TestGoalDoor(int index, int sx, int sy);
// DrawStageCell during play: the per-frame behaviour of entry `index`, run
// after its picture, with its screen position.
void RunStageObjectBehaviour(int index, int sx, int sy);
