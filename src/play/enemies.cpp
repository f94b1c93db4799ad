#include "play/enemies.h"

// Enemies are not in the game yet: the pass has nothing to run and no enemy
// can be knocked out.
void UpdateEnemies() {}
void KnockOutEnemiesOnBlock(int, int, int, int) {}
