// Numbers drawn with digit sprites.
#pragma once

namespace NumberAlign {
enum : int { Left = 0, Centre = 1, Right = 2 };
}

// Draws value (0..999999; others draw nothing). Style 4 uses the small digits
// of "gsx/ui1.png", any other style the row `style` of "gsx/num.png". Large
// digits that are not calm turn orange and then red as the stage time runs out.
void DrawNumber(int value, int x, int y, int style, int align, bool calm);
