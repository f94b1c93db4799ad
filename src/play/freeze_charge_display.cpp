/*
 * Draws the red and white screen flash of the freeze charge and the bar of its cycle. The gauge
 * call also moves the cycle on by one each unpaused frame: at specialCooldown 400 the freeze ends,
 * and at 1200 the counter wraps back to 0, where it stays.
 */
#include "play/freeze_charge_display.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "stage/stage_format.h"

void DrawSpecialFlash() {
  const int counter = G.play.PlayerState.specialFrame;
  if (counter <= 50) return;
  if (counter == 51) PlaySe(kSoundSpecialFlash);
  // Multiples of 3 flash red, other even counts white, and the rest show nothing. For example, 51
  // is red, 52 white, 53 plain and 54 red.
  if (counter % 3 == 0) {
    SetBlendMode(kBlendAlpha, 198);
    DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(255, 0, 0), true);
  } else if (counter % 2 == 0) {
    SetBlendMode(kBlendAlpha, 198);
    DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(255, 255, 255), true);
  }
  SetBlendMode(kBlendNone, 255);
}

void DrawSpecialGauge() {
  if (G.play.CurrentCharacter != kPlisket) return;
  PlayerRecord& p = G.play.PlayerState;
  const int counter = p.specialCooldown;
  DrawBox(715, 35, 795, 40, MakeColor(64, 64, 64), true);
  if (counter == 0) {
    DrawBox(715, 35, 795, 40, MakeColor(64, 64, 164), true);
  } else if (counter < 400) {
    // The red bar shrinks as the count rises: 1 gives (400 - 1) / 5 = 79 px, and 399 gives 0.
    DrawBox(715, 35, 715 + (400 - counter) / 5, 40, MakeColor(255, 64, 64), true);
  } else {
    // The green bar grows again, from 0 px at 400 to 79 px at 1199.
    DrawBox(715, 35, 715 + (counter - 400) / 10, 40, MakeColor(64, 255, 64), true);
  }
  DrawBox(715, 35, 795, 40, MakeColor(192, 192, 192), false);
  // A count of 0 stays put, so the cycle only runs once something else sets it above 0.
  if (counter == 0 || G.play.Paused) return;
  p.specialCooldown += 1;
  if (p.specialCooldown >= 400) p.freezeActive = false;
  if (p.specialCooldown >= 1200) p.specialCooldown = 0;
}
