#include "play/hud.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/draw_number.h"
#include "stage/stage_format.h"

namespace {

// Two digits at x: values below 10 get a leading 0.
void DrawClockField(int value, int x) {
  constexpr int kY = 18;
  if (value < 10) {
    DrawNumber(0, x, kY, 0, NumberAlign::Left, true);
    DrawNumber(value, x + 10, kY, 0, NumberAlign::Left, true);
  } else {
    DrawNumber(value, x, kY, 0, NumberAlign::Left, true);
  }
}

void DrawSeparator(int x, int y) {
  DrawText(x + 1, y + 1, MakeColor(0, 0, 0), "：");
  DrawText(x, y, MakeColor(198, 198, 198), "：");
}

}  // namespace

void DrawHud() {
  DrawSheetRect(752, 5, num::kClockIcon, Pic("gsx/num.png"));
  DrawNumber(G.play.sceneTimer, 795, 5, 0, NumberAlign::Right, false);
  if (G.play.CurrentCharacter == kHeroine || G.app.Scene != Scene::Play) return;

  DrawSheetRect(1, 1, num::kCoinIcon, Pic("gsx/num.png"));
  DrawNumber(G.play.PlayerState.coinLifeCounter, 30, 1, 0, NumberAlign::Left, true);

  const RunClockTime& clock = G.play.RunClock;
  DrawClockField(clock.hours, 725);
  DrawClockField(clock.minutes, 750);
  DrawClockField(clock.seconds, 775);
  // The separators blink with the second.
  const bool dim = G.play.SecondFrames > 30;
  BlendScope blink(dim ? kBlendAlpha : kBlendNone, dim ? 128 : 255);
  DrawSeparator(765, 15);
  DrawSeparator(740, 15);
}
