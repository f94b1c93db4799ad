// Builders of the character, enemy and effect pictures.
#pragma once

#include "sprite_kit.h"

namespace art_chars {

// Sheet sizes. Every rectangle the game reads from a sheet lies inside these.
constexpr int kSmallSheetW = 800, kSmallSheetH = 600;  // heroine, ferlin, hostri
constexpr int kLargeSheetW = 800, kLargeSheetH = 608;  // dunva, plisket
constexpr int kEnemySheetW = 640, kEnemySheetH = 480;  // enemies and the coin
constexpr int kExplosionW = 640, kExplosionH = 640;    // 4 x 4 frames of 160
constexpr int kSparkW = 800, kSparkH = 384;            // 8 x 4 frames of 96

sk::Sheet HeroineSheet();
sk::Sheet FerlinSheet();
sk::Sheet HostriSheet();
sk::Sheet DunvaSheet();
sk::Sheet PlisketSheet();
sk::Sheet EnemySheet();
sk::Sheet StarSheet(int which);  // 0 star.png, 1 star2.png, 2 star3.png
sk::Sheet FireSheet();
sk::Sheet ExplosionSheet();      // exp_01.png
sk::Sheet SparkSheet();          // exp.png

}  // namespace art_chars
