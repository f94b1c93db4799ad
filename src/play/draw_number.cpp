/*
 * Draws a non-negative number digit by digit from sprite sheets, moving the start left for centred
 * or right alignment, and tints the large digits by the scene timer unless calm is set.
 */
#include "play/draw_number.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"

void DrawNumber(int value, int x, int y, int style, int align, bool calm) {
  if (value < 0 || value >= 1000000) return;
  int count = 1;
  // Digit count, so 4072 gives 4 and 0 gives 1, which still draws a single zero.
  for (int limit = 10; value >= limit; limit *= 10) ++count;
  const bool small = style == 4;
  const int advance = small ? 7 : 10;
  // Centred, three large digits span 30 pixels, so x moves 15 to the left.
  if (align == NumberAlign::Centre) x -= count * advance / 2;
  if (align == NumberAlign::Right) x -= count * advance;
  int divisor = 1;
  // The divisor is 10 to the power count - 1, so digits come out most significant first.
  for (int i = 1; i < count; ++i) divisor *= 10;
  for (; divisor > 0; divisor /= 10, x += advance) {
    const int d = value / divisor % 10;
    if (small) {
      DrawSheetRect(x, y, ui1::SmallDigit(d), Pic("gsx/ui1.png"));
      continue;
    }
    // The last seconds of the clock turn orange, then red.
    const int timer = G.play.sceneTimer;
    const bool red = !calm && timer < 5;
    const bool orange = !calm && !red && timer < 10;
    // A timer below 5 tints (255, 32, 32), a timer of 5..9 tints (255, 96, 0), and a calm number
    // keeps full brightness.
    BrightScope tint(255, red ? 32 : (orange ? 96 : 255), red ? 32 : (orange ? 0 : 255));
    DrawSheetRect(x, y, num::Digit(d, style), Pic("gsx/num.png"));
  }
}
