#include "play/moving_objects.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/moving_object_looks.h"
#include "play/stage_object_draw.h"
#include "stage/stage_format.h"

namespace {

// Length of the first leg of a cloud's drift, in steps of ten frames, by code
// 210..213; the small cloud's is drawn at creation from 7..12.
int CloudPeriod(int code) {
  constexpr int kFixedPeriods[] = {0, 20, 2, 12};
  return code == kCloud.first ? RandInt(5) + 7 : kFixedPeriods[kCloud.Index(code)];
}

// A lamp: the lamp itself, then a glow and a wide soft light in its colour;
// on the flicker frame both are drawn a second time.
void DrawLamp(const LampLook& look, int sx, int sy, int flicker) {
  const int glow = Pic("gsx/tr_all_01.png");
  const int light = Pic("gsx/tr_all_04.png");
  DrawSheetRect(sx, sy, look.src, Pic("gsx/sou.png"));
  BrightScope tint(look.r, look.g, look.b);
  const int glowY = sy + look.glowDy;
  {
    BlendScope add(kBlendAdd, 168);
    DrawSheetRect(sx - 20, glowY, lights::kLampGlow, glow);
  }
  if (flicker == 1) {
    BlendScope add(kBlendAdd, 128);
    DrawSheetRect(sx - 20, glowY, lights::kLampGlow, glow);
  }
  {
    BlendScope soft(kBlendAlpha, 64);
    DrawSheetRect(sx - 154, sy - 150, lights::kRoundLight, light);
  }
  if (flicker == 1 && G.save.EffectLevel == 0) {
    BlendScope soft(kBlendAlpha, 32);
    DrawSheetRect(sx - 154, sy - 150, lights::kRoundLight, light);
  }
}

// A lamp's flicker counter runs 0..7: every eighth frame is a flicker.
void StepLamp(MovingObject& m) { m.flicker = static_cast<int16_t>(m.flicker + 1 >= 8 ? 0 : m.flicker + 1); }

// Every tenth call a cloud takes one step of its drift: P steps right, a
// pause of 5, 2P left, a pause of 5, 11 right, then the cycle starts again
// (10 - P pixels right of where it began).
void DriftCloud(MovingObject& m) {
  if (++m.flicker < 10) return;
  m.flicker = 0;
  ++m.step;
  const int p = m.step;
  const int period = m.period;
  if (p < period) {
    ++m.x;
  } else if (p < period + 5) {
    // pause
  } else if (p < 3 * period + 5) {
    --m.x;
  } else if (p < 3 * period + 10) {
    // pause
  } else {
    ++m.x;
  }
  if (p >= 3 * period + 20) m.step = 0;
}

}  // namespace

void CreateMovingObject(int code, int x, int y) {
  PlayState& play = G.play;
  for (MovingObject& m : play.moving) {
    if (m.active != 0) continue;
    if (play.MovingObjectCount < kMovingObjectSlots) ++play.MovingObjectCount;
    m = MovingObject{};
    m.code = code;
    m.x = x;
    m.y = y;
    m.active = 1;
    if (kCloud.Has(code)) {
      m.period = CloudPeriod(code);
      m.step = static_cast<int16_t>(RandInt(m.period));  // a random point of the cycle
    }
    return;
  }
}

void DrawMovingObjects() {
  const PlayState& play = G.play;
  for (int i = 0; i < play.MovingObjectCount && i < kMovingObjectSlots; ++i) {
    const MovingObject& m = play.moving[i];
    if (m.active == 1) DrawMovingObject(G.app.Scene, m.code, m.x, m.y, i, 0);
  }
}

void DrawMovingObject(int scene, int code, int x, int y, int index, int noCamera) {
  if (index < 0 || index >= kMovingObjectSlots) return;
  MovingObject& m = G.play.moving[index];
  const ScreenPoint at = CellScreenPosition(scene, x, y, noCamera);
  if (const LampLook* lamp = FindLampLook(code)) {
    DrawLamp(*lamp, at.x, at.y, m.flicker);
    StepLamp(m);
  } else if (const CloudLook* c = FindCloudLook(code)) {
    DrawSheetRect(at.x + c->dx, at.y + c->dy, c->src, Pic("gsx/sou.png"), c->mirrored);
    DriftCloud(m);
  }
}
