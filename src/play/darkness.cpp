/*
 * Dims the whole screen by the stage's darkness level, then adds a round light drawn from the
 * player's position.
 */
#include "play/darkness.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"

void DrawDarkness() {
  const int darkness = G.stage.StageDarkness;
  if (darkness == 0) return;
  {
    // 1 and 2 let the stage show through; any other value is solid black.
    const int veil = darkness == 1 ? 168 : (darkness == 2 ? 210 : 255);
    // Level 255 draws opaque black without blending.
    BlendScope shade(veil == 255 ? kBlendNone : kBlendAlpha, veil);
    DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  }
  BlendScope light(kBlendAdd, 128);
  const PlayerRecord& p = G.play.PlayerState;
  // The additive blend at 128 brightens the dimmed area the light covers.
  DrawSheetRect(p.x - 130, p.y - 150, lights::kRoundLight, Pic("gsx/tr_all_04.png"));
}
