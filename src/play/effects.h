// Purely visual particle groups: block debris, sparkles, puffs.
#pragma once

// Starts a particle group of `kind` at world (x, y); `code` is the cell code of
// the block it comes from, where it matters.
void SpawnEffect(int kind, int x, int y, int param, int code);
void UpdateEffects();

// The platform turns pictures by radians; the game counts degrees.
inline double DegreesToRadians(int degrees) { return degrees * 3.141592 / 180.0; }
