/*
 * While paused, draws a half-transparent black veil over the screen, then the panel and the three
 * entries of the editor or play menu, then the cursor's entry again in its highlighted form.
 */
#include "play/pause_overlay.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/pause_menu.h"

void DrawPauseOverlay() {
  if (!G.play.Paused) return;
  {
    BlendScope shade(kBlendAlpha, 128);
    DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  }
  DrawSheetRect(305, 200, ui1::kPausePanel, Pic("gsx/ui1.png"));
  const bool editor = PausedFromEditor();
  constexpr int kEntryY[3] = {210, 260, 310};
  const int sheet = Pic("gsx/ef.png");
  for (int i = 0; i < 3; ++i) DrawSheetRect(343, kEntryY[i], ef::PauseEntry(editor, i, false), sheet);
  const int cursor = G.app.MenuCursor;
  // A cursor outside 0..2 gets no highlight instead of reading past kEntryY.
  if (cursor < 0 || cursor > 2) return;
  // The editor menu's highlight sits one pixel lower.
  DrawSheetRect(343, kEntryY[cursor] + (editor ? 1 : 0), ef::PauseEntry(editor, cursor, true), sheet);
}
