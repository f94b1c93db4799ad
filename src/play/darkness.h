// The darkness of dark stages, with the light around the player.
#pragma once

void DrawDarkness();
