// The enemy pass: every live enemy is drawn, moves and tests the player.
#pragma once

void UpdateEnemies();
// The loaders, one call per enemy cell: an enemy of kind code - 100 at the cell.
void CreateEnemy(int kind, int cellX, int cellY);
// A block broken from below knocks out every live enemy of a kind below 50
// whose body (x + 2, y + 22)..(x + 18, y + 38) on screen overlaps the block's
// screen box.
void KnockOutEnemiesOnBlock(int left, int top, int right, int bottom);
