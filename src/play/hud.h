// The heads-up display of play: time left, and for the character runs the
// coin counter and the run clock.
#pragma once

void DrawHud();
