#include "play/darkness.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/platform.h"

void DrawDarkness() {
  const int darkness = G.stage.StageDarkness;
  if (darkness == 0) return;
  if (darkness == 1) SetBlendMode(kBlendAlpha, 168);
  if (darkness == 2) SetBlendMode(kBlendAlpha, 210);
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  SetBlendMode(kBlendNone, 0);
  SetDrawBright(255, 255, 255);
  SetBlendMode(kBlendAdd, 128);
  const PlayerRecord& p = G.play.PlayerState;
  DrawImageRect(p.x - 130, p.y - 150, 367, 13, 310, 317, Pic("gsx/tr_all_04.png"), true, false);
  SetBlendMode(kBlendNone, 0);
}
