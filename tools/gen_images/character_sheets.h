// Builders of the character, enemy and effect pictures.
#pragma once

#include "sheet_layout.h"
#include "sprite_kit.h"

namespace art_chars {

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
