// Item icons shared by the tile sheets and the fixed sheets.
#pragma once

#include "art/canvas.h"

namespace stage_art {

// The eight 20 x 20 item icons of tile sheet 80, left to right: the heroine's
// extra life, hourglass, invincibility star, enemy freeze, shot shield, magic
// staff, broom and ferlin's extra life.
void DrawItemStrip(art::Canvas& c);
// A heart marked 1UP in the given colour, in the 20 x 20 cell at (x, y).
void DrawLifeHeart(art::Canvas& c, int x, int y, art::Rgba colour);
// A golden key with a gem of the given colour in the 20 x 20 cell at (x, y).
void DrawKey(art::Canvas& c, int x, int y, art::Rgba gem);

}  // namespace stage_art
