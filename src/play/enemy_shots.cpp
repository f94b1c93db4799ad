// The enemies' shots: fireballs, homing fire, the knight's swing and the great
// knight's shock wave. They keep world coordinates, and they hang in the air,
// harmless, while the enemy-freeze item is in force.
#include <cmath>

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/effects.h"
#include "play/shot_hits.h"
#include "play/shot_kinds.h"

namespace {

int ScreenXOf(const ShotSlot& s) { return s.x - ViewX(); }
int ScreenYOf(const ShotSlot& s) { return s.y + ViewY(); }

// The first update of a kind that does something once; `level` keeps the mark.
bool FirstUpdate(ShotSlot& s) {
  if (s.level != 1) return false;
  s.level = 2;
  return true;
}

// The homing fire's course toward the point (15, 20) of the player's cell, at
// about 4 pixels a frame. Closer than 4 pixels it has no course and stays.
void AimHomingFire(ShotSlot& s) {
  const PlayerRecord& p = G.play.PlayerState;
  const int dx = p.x + ViewX() - s.x;
  const int dy = p.y - ViewY() - s.y;
  const int d = static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
  const int step = d / 4;
  s.vx = step == 0 ? 0 : (dx + 15) / step;
  s.vy = step == 0 ? 0 : (dy + 20) / step;
}

}  // namespace

void UpdateFireball(ShotSlot& s) {
  MoveTrail(s);
  const int sheet = Pic("gsx/ef.png");
  const bool left = s.dir == 1;
  auto draw = [&](int blend, int level, int wx, int wy, int picture) {
    BlendScope scope(blend, level);
    DrawSheetRect(wx - ViewX() - (left ? 25 : 5), wy + ViewY() - 20, ef::kFireball.At(picture), sheet, left);
  };
  constexpr int kTrailLevels[3] = {198, 128, 96};  // newest to oldest
  for (int i = 2; i >= 0; --i) draw(kBlendAlpha, kTrailLevels[i], s.trailX[i], s.trailY[i], 0);
  const int head = s.frame < 5 ? 0 : (s.frame < 10 ? 1 : 2);
  draw(kBlendNone, 255, s.x, s.y, head);
  for (int i = 0; i < 3; ++i) draw(kBlendAdd, 48, s.x, s.y, head);
  if (!EnemyShotsRun()) return;
  s.frame = static_cast<int16_t>(s.frame + 1 == 15 ? 0 : s.frame + 1);
  s.x += left ? -s.param : s.param;
  const int sx = ScreenXOf(s), sy = ScreenYOf(s);
  if (OutOfViewX(sx)) {
    s.active = 0;
    return;
  }
  HitPlayer({sx, sx + 20, sy, sy + 10}, kSoundShotHit, Burn::No);
}

void UpdateHomingFire(ShotSlot& s) {
  const int fire = Pic("gsx/fire.png");
  for (const int angle : {s.spinA, s.spinB}) {
    for (int i = 0; i < 5; ++i) {
      BlendScope add(kBlendAdd, 64);
      DrawImageRotated(ScreenXOf(s) + 10, ScreenYOf(s) + 10, 1.0, DegreesToRadians(angle), fire, true,
                       false);
    }
  }
  if (!EnemyShotsRun()) return;
  s.spinA = (s.spinA + 10) % 360;
  s.spinB -= 10;
  if (s.spinB < 0) s.spinB = 350;
  s.frame += 1;
  if (s.frame > 1500) {
    s.active = 0;
    return;
  }
  if (FirstUpdate(s)) {
    AimHomingFire(s);  // once: it keeps this course
  } else {
    s.x += s.vx;
    s.y += s.vy;
    const int sx = ScreenXOf(s), sy = ScreenYOf(s);
    if (OutOfViewX(sx) || sy >= 660 || sy < -60) {
      s.active = 0;
      return;
    }
  }
  const int sx = ScreenXOf(s), sy = ScreenYOf(s);
  HitPlayer({sx, sx + 20, sy, sy + 20}, kSoundBurn, Burn::Yes);
}

void UpdateSwingZone(ShotSlot& s) {
  // Nothing is drawn: the knight's swing is the picture.
  if (!EnemyShotsRun()) return;
  if (FirstUpdate(s)) PlaySe(kSoundSwing);
  const int sx = ScreenXOf(s), sy = ScreenYOf(s);
  HitPlayer({sx, sx + 40, sy, sy + 40}, kSoundShotHit, Burn::No);
  s.frame += 1;
  if (s.frame >= 40) s.active = 0;
}

void UpdateShockWave(ShotSlot& s) {
  const SheetRect frame = ef::kShockWave.At(s.frame < 8 ? 0 : (s.frame < 16 ? 1 : 2));
  const int sheet = Pic("gsx/ef.png");
  for (int i = 0; i < 5; ++i) {
    // One plain picture and four added over it.
    BlendScope scope(i > 0 ? kBlendAdd : kBlendNone, 64);
    DrawSheetRect(ScreenXOf(s), ScreenYOf(s), frame, sheet, s.dir == 1);
  }
  if (!EnemyShotsRun()) return;
  if (FirstUpdate(s)) PlaySe(kSoundSwing);
  s.frame = static_cast<int16_t>(s.frame + 1 == 24 ? 0 : s.frame + 1);
  s.anim += 1;
  s.x += s.dir == 1 ? -4 : 4;
  const int sx = ScreenXOf(s), sy = ScreenYOf(s);
  if (sx < -50 || sx > 900) {
    s.active = 0;
    return;
  }
  HitPlayer({sx + 28, sx + 44, sy + 20, sy + 88}, kSoundShotHit, Burn::No);
}
