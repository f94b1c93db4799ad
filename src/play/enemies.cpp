#include "play/enemies.h"

// Enemies are not in the game yet: the pass has nothing to run.
void UpdateEnemies() {}
