// Shots: the attacks of the characters, the enemies' shots and timed pictures.
#pragma once

// Takes the first free slot of the 60 (nothing when all are in use).
void SpawnShot(int kind, int dir, int x, int y, int param);
// Draws every active shot and, while play runs, moves it and tests its hits.
void UpdateShots();
