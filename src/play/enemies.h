// The enemy pass: every live enemy is drawn, moves and tests the player.
#pragma once

#include "play/play_state.h"

// An enemy's contact box relative to its (x, y), by kind 0..28; later kinds
// have no box.
struct EnemyBox {
  int left, top, right, bottom;
};
constexpr int kEnemyBoxKinds = 29;
extern const EnemyBox kEnemyContactBoxes[kEnemyBoxKinds];
// The contact box of the enemy's kind (an empty box for kinds without one).
EnemyBox EnemyContactBox(int kind);

void UpdateEnemies();
// Tests the enemy's contact box against the player's body; a touch costs a life.
void TouchPlayer(int index);
// Switches a live enemy (state 1) to its defeated state; others are left as
// they are. Returns whether it was knocked out.
bool KnockOutEnemy(EnemySlot& enemy);
// The loaders, one call per enemy cell: an enemy of kind code - 100 at the cell.
void CreateEnemy(int kind, int cellX, int cellY);
// A block broken from below knocks out every live enemy of a kind below 50
// whose body (x + 2, y + 22)..(x + 18, y + 38) on screen overlaps the block's
// screen box.
void KnockOutEnemiesOnBlock(int left, int top, int right, int bottom);
