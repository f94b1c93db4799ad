// The millisecond clock and the waits of the SDL backend.
#include <SDL.h>

#include "platform/platform.h"

int NowMs() { return static_cast<int>(SDL_GetTicks() & 0x7FFFFFFF); }

void WaitMs(int ms) {
  int start = NowMs();
  while (((NowMs() - start) & 0x7FFFFFFF) < ms) {
    ProcessMessages();
    SDL_Delay(1);
  }
}

void SleepMs(int ms) {
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}
