// The enemy pass: every live enemy is drawn, moves and tests the player.
#pragma once

void UpdateEnemies();
