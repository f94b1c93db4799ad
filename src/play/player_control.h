// The player's control: the pause menu, gravity, landing, jumps, walking,
// conveyors, ice, ladders and walls. The only code that moves the player and the view.
#pragma once

// One play frame of the player with this frame's pad bits.
void ControlPlayer(int pad);
// The player record's values at the start of a stage; lives and the coin-life
// counter carry over.
void ResetPlayerForStage();
