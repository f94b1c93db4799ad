/*
 * Draws the time left at the top right for every character and scene. Only outside the heroine and
 * only in the Play scene does it add the coin-life counter at the top left and the run clock as
 * hh:mm:ss, whose colons dim to half strength for part of each second.
 */
#include "play/hud.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "play/draw_number.h"
#include "stage/stage_format.h"

namespace {

// Two digits at x: values below 10 get a leading 0.
void DrawClockField(int value, int x) {
  constexpr int kY = 18;
  // Pads one digit with a leading zero. For example, 7 draws "0" at x and "7" at x + 10.
  if (value < 10) {
    DrawNumber(0, x, kY, 0, NumberAlign::Left, true);
    DrawNumber(value, x + 10, kY, 0, NumberAlign::Left, true);
  } else {
    DrawNumber(value, x, kY, 0, NumberAlign::Left, true);
  }
}

void DrawSeparator(int x, int y) {
  // A black copy one pixel down and to the right gives the grey colon a shadow.
  DrawText(x + 1, y + 1, MakeColor(0, 0, 0), "：");
  DrawText(x, y, MakeColor(198, 198, 198), "：");
}

}  // namespace

void DrawHud() {
  DrawImageRect(752, 5, 0, 44, 9, 11, Pic("gsx/num.png"), true, false);
  DrawNumber(G.play.sceneTimer, 795, 5, 0, NumberAlign::Right, false);
  if (G.play.CurrentCharacter == kHeroine || G.app.Scene != Scene::Play) return;

  DrawImageRect(1, 1, 9, 44, 9, 11, Pic("gsx/num.png"), true, false);
  DrawNumber(G.play.PlayerState.coinLifeCounter, 30, 1, 0, NumberAlign::Left, true);

  const RunClockTime& clock = G.play.RunClock;
  DrawClockField(clock.hours, 725);
  DrawClockField(clock.minutes, 750);
  DrawClockField(clock.seconds, 775);
  // Above 30 the colons are drawn half transparent; the blend is reset afterwards so later drawing
  // is not faded.
  if (G.play.SecondFrames > 30) SetBlendMode(kBlendAlpha, 128);
  DrawSeparator(765, 15);
  DrawSeparator(740, 15);
  SetBlendMode(kBlendNone, 255);
}
