#include "play/shots.h"

// No shot kinds exist yet: the pass has nothing to move or draw.
void UpdateShots() {}
