// Drawing any cell code, and the placed objects of play with their per-frame
// behaviours.
#pragma once

// Draws `code` with its top-left corner at (x, y); drawing only. index is the
// StageObject entry whose counters animate the picture during play (the
// editor passes 0); noCamera 1 makes (x, y) a screen position outside play.
void DrawStageCell(int scene, int code, int x, int y, int index, int noCamera);
// Every live entry in table order, once per play frame: the goal door's test,
// the picture, then the entry's counters and behaviour.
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
