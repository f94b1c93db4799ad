// Sizes of the effect pictures (the character sheets' are in
// assets/player_sheet.h, the enemy sheet's in assets/enemy_sheet.h). Every
// rectangle the game reads from one of them lies inside these sizes.
#pragma once

namespace art_chars {

constexpr int kExplosionW = 640, kExplosionH = 640;    // exp_01.png: 4 x 4 frames of 160
constexpr int kSparkW = 800, kSparkH = 384;            // exp.png: 8 x 4 frames of 96
constexpr int kStarSize[3] = {17, 25, 13};             // star.png, star2.png, star3.png
constexpr int kFireSize = 32;                          // fire.png

}  // namespace art_chars
