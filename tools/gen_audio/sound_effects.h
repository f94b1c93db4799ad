// The game's sound effects, each built from a few synthesised layers.
#pragma once

#include <vector>

namespace tovanic::audio {

// The effect numbers that exist: "se/NN.wav" for NN = 1..37 except 15.
const std::vector<int>& SoundEffectNumbers();

// Renders effect `number` (empty when there is no such effect).
std::vector<float> RenderSoundEffect(int number);

}  // namespace tovanic::audio
