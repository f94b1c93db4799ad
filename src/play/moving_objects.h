// Moving objects (lamps, drifting clouds) drawn over the player.
#pragma once

// Draws and advances every active moving object, once per play frame.
void DrawMovingObjects();
// Draws and advances one moving object at world (x, y); `noCamera` places it
// as the editor does.
void DrawMovingObject(int scene, int code, int x, int y, int index, int noCamera);
// The loaders, one call per cell code above 200, at world pixels.
void CreateMovingObject(int code, int x, int y);
