// State of play: the player, the camera, the clocks and the tables of play.
#pragma once

#include <cstdint>

// The player's record (one for the whole program).
struct PlayerRecord {
  int phase;  // Normal 0, Attacking 1, Miss 2, GoalReached 3, Cleared 5
  int x, y;   // body cell top-left: world pixels from the loader, screen pixels in play
  int standingOn;  // StageObject under the feet this frame; 9999 = none
  int16_t keysTaken;
  int16_t coinsTaken;
};

struct PlayState {
  int Lives;
  int CurrentCharacter;  // 0 the heroine, 1 ferlin, 2 hostri, 3 dunva, 4 plisket
  bool RetryThisFrame;

  PlayerRecord PlayerState;
  int CameraX;  // 0..800: world x of the screen's left edge
  int CameraY;  // -600..0: screen y = world y + CameraY
  bool Paused;
  int16_t sceneTimer;  // the stage's remaining seconds
};
