// The game's random numbers: a small seeded generator kept inside the game
// state, so that a run is reproducible from its seed and its inputs.
#pragma once

#include <cstdint>

struct Rng {
  uint64_t state;
};

void SeedRandom(Rng& rng, uint64_t seed);
uint32_t NextRandom(Rng& rng);
// Uniform integer 0..n inclusive (0 for n <= 0).
int RandomUpTo(Rng& rng, int n);
