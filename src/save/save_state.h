// The contents of setting.dat and data.dat, kept as the files' own bytes.
#pragma once

#include <cstdint>

constexpr int kSettingsSize = 100;
constexpr int kProgressSize = 150;

struct SaveState {
  uint8_t settings[kSettingsSize];
  uint8_t progress[kProgressSize];
  int FullScreen;   // 0 window, other values full screen
  int EffectLevel;  // 0 all effects, 1 reduced, 2 minimal
  int ContestProgressIndex;
};
