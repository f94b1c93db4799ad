// Start-up, the per-frame loop and shutdown. RunGame does all three; tools
// and tests drive the same steps one frame at a time.
#pragma once

#include <cstdint>

// Seeds the game's random numbers at the next start-up (default: the time).
void SetStartupSeed(uint64_t seed);

int GameStartup();  // 0, or -1 when the platform cannot start
bool GameFrame();   // runs one frame; false once the program should end
void GameShutdown();
int RunGame();
