// The millisecond and microsecond clocks and the waits of the SDL backend.
#include <SDL.h>
#include <errno.h>
#include <time.h>

#include "platform/platform.h"

int NowMs() { return static_cast<int>(SDL_GetTicks() & 0x7FFFFFFF); }

int64_t NowUs() {
  static const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 now = SDL_GetPerformanceCounter();
  // Whole seconds and the rest apart, so the product cannot overflow.
  return static_cast<int64_t>(now / frequency * 1000000 + now % frequency * 1000000 / frequency);
}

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

// SDL_Delay counts whole milliseconds; the frame wait needs finer steps, so
// that it can sleep to within a fraction of a millisecond of its deadline
// instead of spinning the rest.
void SleepUs(int64_t us) {
  if (us <= 0) return;
  timespec wait{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000 * 1000)};
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}
