// The table of placed stage objects: creation and drawing.
#pragma once

// Creates one object for a cell code 1..100 at world position (x, y); a full
// table ignores the call.
void CreateStageObject(int code, int x, int y);
// Draws `code` with its top-left corner at (x, y) and, during play, runs the
// object's per-frame behaviour. index is the StageObject entry during play
// (the editor passes 0); noCamera 1 makes (x, y) a screen position outside play.
void DrawStageCell(int scene, int code, int x, int y, int index, int noCamera);
// Draws every live entry in table order; once per play frame.
void DrawStageObjects();

// Scene::Play and Scene::SinglePlay, where the camera places everything.
bool IsPlayScene(int scene);
struct ScreenPoint {
  int x;
  int y;
};
// Where world position (x, y) is drawn: through the camera during play; as
// given outside play with noCamera 1; else through the editor's cell scroll.
ScreenPoint CellScreenPosition(int scene, int x, int y, int noCamera);
