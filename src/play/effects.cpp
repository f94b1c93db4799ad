#include "play/effects.h"

// Particles are not in the game yet: nothing is spawned or drawn.
void SpawnEffect(int, int, int, int, int) {}
void UpdateEffects() {}
