#include "play/shots.h"

// No shot kinds act yet: spawned shots are dropped and the pass has nothing
// to move or draw.
void SpawnShot(int, int, int, int, int) {}
void UpdateShots() {}
