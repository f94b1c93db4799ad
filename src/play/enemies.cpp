#include "play/enemies.h"

// Enemies are not in the game yet: none is created, the pass has nothing to
// run and no enemy can be knocked out.
void UpdateEnemies() {}
void CreateEnemy(int, int, int) {}
void KnockOutEnemiesOnBlock(int, int, int, int) {}
