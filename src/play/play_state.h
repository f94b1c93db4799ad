// State of play: the player, the camera, the clocks and the tables of play.
#pragma once

struct PlayState {
  int Lives;
  int CurrentCharacter;  // 0 the heroine, 1 ferlin, 2 hostri, 3 dunva, 4 plisket
  bool RetryThisFrame;
};
