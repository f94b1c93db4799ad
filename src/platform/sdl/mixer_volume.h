// Platform-internal: the game's volume scale (0..255) as an SDL_mixer volume
// (0..128). Loudness follows a power curve, so equal steps of the game's
// scale sound like roughly equal steps of loudness; the exponent of 1.5 keeps
// every step of ten of the options screen on a distinct mixer level.
#pragma once

#include <cmath>

constexpr int kMixerFullVolume = 128;  // MIX_MAX_VOLUME

inline int MixerVolumeOf(int volume) {
  if (volume <= 0) return 0;
  if (volume >= 255) return kMixerFullVolume;
  int level = static_cast<int>(std::lround(kMixerFullVolume * std::pow(volume / 255.0, 1.5)));
  return level < 1 ? 1 : level;  // any volume above 0 stays audible
}
