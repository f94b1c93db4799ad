// The view over the 1600 x 1200 world and the scrolls a stage allows.
#pragma once

// StageType 2 or 4.
bool ScrollsHorizontally();
// StageType 3 or 4.
bool ScrollsVertically();
// Turns the player's start position (world pixels, from the loader) into
// screen coordinates, with the view placed on the player and kept inside the world.
void PlaceCameraOnPlayer();
