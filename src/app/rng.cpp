#include "app/rng.h"

#include "app/game_state.h"

// splitmix64: small, fast and good enough for a game; all of its state is one word.
void SeedRandom(Rng& rng, uint64_t seed) { rng.state = seed; }

uint32_t NextRandom(Rng& rng) {
  uint64_t z = (rng.state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int RandomUpTo(Rng& rng, int n) {
  if (n <= 0) return 0;
  // Rejection keeps the draw uniform over 0..n.
  uint64_t range = static_cast<uint64_t>(n) + 1;
  uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % range);
  uint64_t v;
  do {
    v = NextRandom(rng);
  } while (v >= limit);
  return static_cast<int>(v % range);
}

int RandInt(int n) { return RandomUpTo(G.rng, n); }
int DecorRandInt(int n) { return RandomUpTo(G.decorRng, n); }
