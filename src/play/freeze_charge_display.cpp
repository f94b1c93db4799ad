#include "play/freeze_charge_display.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "stage/stage_format.h"

void DrawSpecialFlash() {
  const int counter = G.play.PlayerState.specialFrame;
  if (counter <= 50) return;
  if (counter == 51) PlaySe(kSoundSpecialFlash);
  BlendScope flash(kBlendAlpha, 198);
  if (counter % 3 == 0) {
    DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(255, 0, 0), true);
  } else if (counter % 2 == 0) {
    DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(255, 255, 255), true);
  }
}

namespace {

// The cooldown runs on every unpaused frame once started: the freeze ends at
// 400, the next may start after 1200.
void AdvanceSpecialCooldown() {
  PlayerRecord& p = G.play.PlayerState;
  if (p.specialCooldown == 0 || G.play.Paused) return;
  p.specialCooldown += 1;
  if (p.specialCooldown >= 400) p.freezeActive = false;
  if (p.specialCooldown >= 1200) p.specialCooldown = 0;
}

void DrawGauge(int counter) {
  DrawBox(715, 35, 795, 40, MakeColor(64, 64, 64), true);
  if (counter == 0) {
    DrawBox(715, 35, 795, 40, MakeColor(64, 64, 164), true);
  } else if (counter < 400) {
    DrawBox(715, 35, 715 + (400 - counter) / 5, 40, MakeColor(255, 64, 64), true);
  } else {
    DrawBox(715, 35, 715 + (counter - 400) / 10, 40, MakeColor(64, 255, 64), true);
  }
  DrawBox(715, 35, 795, 40, MakeColor(192, 192, 192), false);
}

}  // namespace

void DrawSpecialGauge() {
  if (G.play.CurrentCharacter != kPlisket) return;
  DrawGauge(G.play.PlayerState.specialCooldown);
  AdvanceSpecialCooldown();
}
