#include "play/pause_overlay.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "play/pause_menu.h"

void DrawPauseOverlay() {
  if (!G.play.Paused) return;
  SetBlendMode(kBlendAlpha, 128);
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  SetBlendMode(kBlendNone, 255);
  DrawImageRect(305, 200, 0, 275, 195, 185, Pic("gsx/ui1.png"), true, false);
  const bool editor = PausedFromEditor();
  const int column = editor ? 540 : 665;
  constexpr int kEntryY[3] = {210, 260, 310};
  constexpr int kSourceY[3] = {423, 475, 526};
  constexpr int kLitSourceY[3] = {246, 298, 349};
  const int ef = Pic("gsx/ef.png");
  for (int i = 0; i < 3; ++i) {
    DrawImageRect(343, kEntryY[i], column, kSourceY[i], 115, 54, ef, true, false);
  }
  const int cursor = G.app.MenuCursor;
  if (cursor < 0 || cursor > 2) return;
  DrawImageRect(343, kEntryY[cursor] + (editor ? 1 : 0), column, kLitSourceY[cursor], 115, 54, ef,
                true, false);
}
