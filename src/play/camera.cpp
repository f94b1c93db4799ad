/*
 * Chooses the axes a stage scrolls on from its StageType and, at stage start, places the view on
 * the player and turns the player's position into screen coordinates.
 */
#include "play/camera.h"

#include "app/game_state.h"

bool ScrollsHorizontally() { return G.stage.StageType == 2 || G.stage.StageType == 4; }
bool ScrollsVertically() { return G.stage.StageType == 3 || G.stage.StageType == 4; }

void PlaceCameraOnPlayer() {
  PlayerRecord& p = G.play.PlayerState;
  PlayState& cam = G.play;
  // World x has CameraX subtracted and world y has CameraY added, so a player at y 800 gives
  // CameraY -500 and screen y 300.
  if (ScrollsHorizontally()) cam.CameraX = p.x - 300;
  if (ScrollsVertically()) cam.CameraY = 300 - p.y;
  p.x -= cam.CameraX;
  p.y += cam.CameraY;
  // Keep the view inside the world; the player keeps its world position.
  if (cam.CameraX > kCameraXMax) {
    // Pulling the view back by the excess moves the player on screen by the same amount.
    p.x += cam.CameraX - kCameraXMax;
    cam.CameraX = kCameraXMax;
  }
  if (cam.CameraX < 0) {
    p.x += cam.CameraX;
    cam.CameraX = 0;
  }
  if (cam.CameraY < kCameraYMin) {
    p.y += kCameraYMin - cam.CameraY;
    cam.CameraY = kCameraYMin;
  }
  if (cam.CameraY > 0) {
    p.y -= cam.CameraY;
    cam.CameraY = 0;
  }
}
