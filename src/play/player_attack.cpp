#include "play/player_attack.h"

// No character has an attack yet, and items are not taken.
void PlayerAttack() {}
void PickUpItem(int, int) {}
