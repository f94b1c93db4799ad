// The once-per-second clock of play: the stage time and the run clock. It
// only steps; the HUD draws both.
#pragma once

// Run by the main loop after the wait of every frame of a set-up play scene.
void PlayClockTick();
