// Sizes of the star and fire pictures (the character sheets' are in
// assets/player_sheet.h, the enemy sheet's in assets/enemy_sheet.h, the
// blasts' in assets/effect_sheets.h).
#pragma once

namespace art_chars {

constexpr int kStarSize[3] = {17, 25, 13};             // star.png, star2.png, star3.png
constexpr int kFireSize = 32;                          // fire.png

}  // namespace art_chars
