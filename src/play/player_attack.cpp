#include "play/player_attack.h"

// No character has an attack yet.
void PlayerAttack() {}
