// The falling petals of world 5 (and of the heroine's ending).
#pragma once

// mode 0: anywhere in the world; mode 1: just above the top of the world.
void SpawnPetal(int mode);
// Draws every petal, then moves and retires them unless the game is paused.
void UpdatePetals();
