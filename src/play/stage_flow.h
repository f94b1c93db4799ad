// The end of a stage seen from the play frame: the miss sequence and the clear
// fade, each leading on by how the stage was started.
#pragma once

// Miss counter values: the fade starts darkening above kMissFadeStart and the
// scene changes once the counter has passed it by kFadeFull.
constexpr int kMissHoldFrames = 100;
constexpr int kMissFadeStart = 150;
constexpr int kFadeFull = 254;

void MissFade();
void ClearFade();
