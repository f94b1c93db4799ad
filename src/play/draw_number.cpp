#include "play/draw_number.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/platform.h"

void DrawNumber(int value, int x, int y, int style, int align, bool calm) {
  if (value < 0 || value >= 1000000) return;
  int count = 1;
  for (int limit = 10; value >= limit; limit *= 10) ++count;
  const bool small = style == 4;
  const int advance = small ? 7 : 10;
  if (align == NumberAlign::Centre) x -= count * advance / 2;
  if (align == NumberAlign::Right) x -= count * advance;
  int divisor = 1;
  for (int i = 1; i < count; ++i) divisor *= 10;
  for (; divisor > 0; divisor /= 10, x += advance) {
    const int d = value / divisor % 10;
    if (small) {
      DrawImageRect(x, y, 209 + 6 * d, 104, 6, 12, Pic("gsx/ui1.png"), true, false);
      continue;
    }
    const bool tinted = !calm;
    if (tinted && G.play.sceneTimer < 5) {
      SetDrawBright(255, 32, 32);
    } else if (tinted && G.play.sceneTimer < 10) {
      SetDrawBright(255, 96, 0);
    }
    DrawImageRect(x, y, 9 * d, 11 * style, 9, 11, Pic("gsx/num.png"), true, false);
    if (tinted) SetDrawBright(255, 255, 255);
  }
}
