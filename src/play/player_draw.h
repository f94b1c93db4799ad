// Drawing the player: one picture of the character's sheet by phase and
// movement, the attack glows, plisket's muzzle flash and aura, the barrier of
// invincibility; and the player's animation counters.
#pragma once

// Also turns GoalReached into Cleared once the clear music has ended.
void DrawPlayer();
