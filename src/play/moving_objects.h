// Moving objects (lamps, floating scenery) drawn over the player.
#pragma once

void DrawMovingObjects();
// The loaders, one call per cell code above 200, at world pixels.
void CreateMovingObject(int code, int x, int y);
