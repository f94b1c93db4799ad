/*
 * Drawing helpers for the story scenes: FadeBox and DrawFaded set their alpha with a BlendScope
 * that lasts only for their one draw, while Letterbox draws two opaque black bars.
 */
#include "scenes/story_draw.h"

#include "platform/draw_scope.h"
#include "platform/platform.h"

void FadeBox(int level, bool white) {
  const uint32_t color = white ? MakeColor(255, 255, 255) : MakeColor(0, 0, 0);
  BlendScope fade(kBlendAlpha, level);
  DrawBox(0, 0, kScreenWidth, kScreenHeight, color, true);
}

void Letterbox() {
  const uint32_t black = MakeColor(0, 0, 0);
  DrawBox(0, 0, kScreenWidth, 80, black, true);
  DrawBox(0, 520, kScreenWidth, kScreenHeight, black, true);
}

void DrawFaded(int x, int y, int handle, int level) {
  BlendScope fade(kBlendAlpha, level);
  DrawImage(x, y, handle, true);
}
