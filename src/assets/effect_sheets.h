// Where the frames of the blast pictures lie. The game draws the magic shot's
// explosion, the impact sparks and the seal blast from these places and the
// picture generator makes each sheet this size and paints into them.
#pragma once

#include "assets/sheet_rects.h"

namespace blasts {

// "gsx/exp_01.png": the explosion, 16 frames of 160 x 160, four to a row.
inline constexpr int kExplosionW = 640, kExplosionH = 640;
inline constexpr int kExplosionFrames = 16;
inline constexpr int kExplosionSize = 160;
constexpr SheetRect ExplosionFrame(int f) {
  return {f % 4 * kExplosionSize, f / 4 * kExplosionSize, kExplosionSize, kExplosionSize};
}

// "gsx/exp.png": 16 frames of 96 x 96 in two rows; the second row's fourth
// and fifth frames are both read at x 284, its eighth at x 682. The sparks
// use rows 0 and 96, the seal blast rows 192 and 288.
inline constexpr int kBurstW = 800, kBurstH = 384;
inline constexpr int kBurstSize = 96;
inline constexpr int kBurstFrames = 16;
inline constexpr int kBurstColumns[kBurstFrames] = {0, 96, 192, 288, 384, 480, 576, 672,
                                                    0, 96, 192, 284, 284, 480, 576, 682};
inline constexpr int kSealBlastY = 2 * kBurstSize;
constexpr SheetRect Spark(int f) { return {kBurstColumns[f], f / 8 * kBurstSize, kBurstSize, kBurstSize}; }
constexpr SheetRect SealBlast(int f) {
  return {kBurstColumns[f], kSealBlastY + f / 8 * kBurstSize, kBurstSize, kBurstSize};
}

}  // namespace blasts
