// The contents tovanic-save-writer gives each file in its generation `gen`:
// a function of the generation and of the previous content alone, with the
// generation number stored in bytes the game carries through unchanged.
#pragma once

#include <cstdint>
#include <cstring>

#include "save/progress_file.h"
#include "save/save_state.h"
#include "save/settings_file.h"

constexpr int kPadButtonsInFile = 8;
constexpr int kSettingsGenerationAt = 17;  // setting.dat 17..99: not interpreted
constexpr int kProgressGenerationAt = 51;  // data.dat 51..68: not interpreted
constexpr int kStageGenerationAt = 4806;   // a stage record's reserved bytes
constexpr int kUserStageSize = 4880;
constexpr const char* kUserStagePath = "stage/07.stg";

inline uint32_t GenerationAt(const uint8_t* bytes, int at) {
  uint32_t gen;
  std::memcpy(&gen, bytes + at, 4);
  return gen;
}
inline void PutGeneration(uint8_t* bytes, int at, uint32_t gen) { std::memcpy(bytes + at, &gen, 4); }

inline uint32_t SettingsGeneration(const uint8_t* settings) {
  return GenerationAt(settings, kSettingsGenerationAt);
}
inline uint32_t ProgressGeneration(const uint8_t* progress) {
  return GenerationAt(progress, kProgressGenerationAt);
}
inline uint32_t StageGeneration(const uint8_t* record) { return GenerationAt(record, kStageGenerationAt); }

// The options the screen would have changed, and the carried-through bytes.
inline void MakeSettingsGeneration(const uint8_t* current, uint32_t gen, uint8_t* next) {
  std::memcpy(next, current, kSettingsSize);
  for (int i = 0; i < kPadButtonsInFile; ++i) next[1 + i] = static_cast<uint8_t>((gen + i) % 8 + 1);
  next[13] = static_cast<uint8_t>(gen % 11 * 10);
  next[14] = static_cast<uint8_t>((gen + 5) % 11 * 10);
  next[15] = 0;
  next[16] = static_cast<uint8_t>(gen % 3);
  for (int k = kSettingsGenerationAt; k < kSettingsSize; ++k) next[k] = static_cast<uint8_t>(gen * 7 + k);
  PutGeneration(next, kSettingsGenerationAt, gen);
}

struct ProgressClear {
  int stage;
  bool allCoins;
};

// The stage generation `gen` clears, and data.dat after that clear.
inline ProgressClear MakeProgressGeneration(const uint8_t* current, uint32_t gen, uint8_t* next) {
  const ProgressClear clear{static_cast<int>((gen - 1) % 50 + 1), gen % 3 == 0};
  std::memcpy(next, current, kProgressSize);
  PutGeneration(next, kProgressGenerationAt, gen);
  if (clear.stage == 50) next[70] = next[71] = 1;
  uint8_t& state = next[clear.stage];
  state = clear.allCoins ? 2 : (state < 2 ? 1 : state);
  return clear;
}

inline void MakeStageGeneration(uint32_t gen, uint8_t* record) {
  for (int i = 0; i < kUserStageSize; ++i) record[i] = static_cast<uint8_t>(gen * 13 + i * 7);
  PutGeneration(record, kStageGenerationAt, gen);
}
