// The buffers stages are read into, the values a loaded stage sets, and the
// table of placed stage objects.
#pragma once

#include <cstdint>

#include "stage/stage_format.h"

constexpr int kLoadBufferSize = 10000;
constexpr int kStageObjectCapacity = 2000;

// One placed object. Every cell code 1..100 of a stage becomes one.
struct StageObject {
  int32_t code;     // 1..100
  uint8_t solid;    // the player, platforms and enemies collide with it
  int32_t x, y;     // world position of the top-left corner
  int16_t active;   // 1 while the object exists; 0 marks a free entry
  int32_t travelX;  // horizontal platforms: frames moved in the current leg
  int32_t travelY;  // vertical platforms: frames moved in the current leg
  int16_t anim;     // general animation counter
  int16_t frame;    // secondary animation counter
  int16_t state;    // per-code state (platform leg, trampoline bounce, item pulse)
  int16_t timer;    // crumbling blocks: frames left, 50 at creation
  int32_t hitLeft, hitRight, hitTop, hitBottom;  // collision box relative to (x, y)
  int16_t breakKind;  // 1 head-butt (20..22), 2 shots (23..25), 0 otherwise
};

struct StageState {
  int StageNumber;  // 1..50 in the main game; the first stage of the world in single play

  StageFile EditBuffer;                  // the stage being edited and the one single play plays
  uint8_t LoadBuffer[kLoadBufferSize];   // main and contest stage files are read into it whole
  char ContestFileName[32];  // archive path of the contest file being played, for its retries

  // Set by the loaders from the stage's trailer.
  int16_t StageType;      // 1..4 (out-of-range bytes load as 1)
  int16_t TimeLimit;      // seconds
  int16_t StageDarkness;  // 0 none, 1, 2, other nonzero values solid black
  int16_t WorldSet;       // 1..6, or 0 when the byte names no world set
  uint8_t KeyTotal;       // key cells (code 98) in the stage
  int16_t CoinTotal;      // coins (code 86) created

  StageObject StageObjects[kStageObjectCapacity];
  int StageObjectCount;  // entries created since the last stage reset
};
