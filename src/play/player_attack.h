// The attacks and specials of the five characters, and the item pickup.
#pragma once

// One frame of the attack and special input; called by ControlPlayer.
void PlayerAttack();
// Takes the item object `index` (code 80..98) when the player touches it.
void PickUpItem(int code, int index);
