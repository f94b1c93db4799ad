// The enemies that float, hang or stand: the chaser (flies after the player),
// the circler (a loop or a figure of eight), the drip (drips, shatters and
// forms again), the statue (harmless) and the bonus key.
#include <cmath>
#include <cstdint>

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/effects.h"
#include "play/enemies.h"
#include "play/enemy_kinds.h"
#include "stage/stage_format.h"
#include "play/circler_headings.h"

namespace {

bool WithinVertically(const EnemyView& v, int reach) { return -reach < v.dy && v.dy < reach; }

// ---- Chaser -------------------------------------------------------------------

namespace es = enemy_sheet;

constexpr int kChaserSpeedLimit = 2;
constexpr int kEffectPuff = 5;

bool ChaserNear(const EnemyView& v) { return PlayerWithin(v, -235, 265) && WithinVertically(v, 250); }

// Velocity toward the player's body at (px + CameraX + toX, py - CameraY + 20),
// in steps of about a third of the distance; kept as it was when the player
// is within 3 px.
void AimChaser(EnemySlot& e, const EnemyView& v, int toX) {
  const int ddx = v.px + G.play.CameraX + toX - e.x;
  const int ddy = v.py - G.play.CameraY + 20 - e.y;
  const int d = static_cast<int>(
      std::sqrt(static_cast<double>(int64_t{ddx} * ddx + int64_t{ddy} * ddy)));
  if (d <= 3) return;
  e.step = ddx / (d / 3);
  e.aux = ddy / (d / 3);
}

int Limit(int value, int limit) { return value < -limit ? -limit : value > limit ? limit : value; }

void DrawChaser(const EnemyView& v, const SheetStrip& beats) {
  const EnemySlot& e = v.e;
  if (!(-30 < v.sx - 5 && v.sx - 5 < 830 && -30 < v.sy - 4 && v.sy - 4 < 630)) return;
  const int k = e.anim < 8 ? 0 : e.anim < 16 || e.anim >= 24 ? 1 : 2;
  DrawEnemyPicture(e, beats.At(k), v.sx - 5, v.sy - 4 - k);
}

void ChaserHover(EnemyView& v) {
  EnemySlot& e = v.e;
  DrawChaser(v, es::kChaserHover);
  if (v.awake) {
    if (++e.anim > 32) e.anim = 0;
    if (ChaserNear(v)) {
      e.anim = 0;
      e.mode = 2;
      AimChaser(e, v, 15);  // a first aim, not yet limited
    }
  }
  TouchPlayer(v.index);
}

void ChaserChase(EnemyView& v) {
  EnemySlot& e = v.e;
  DrawChaser(v, es::kChaserChase);
  if (v.awake) {
    if (++e.anim > 32) e.anim = 0;
    AimChaser(e, v, 5);
    // Limited even when the aim is kept, so the first aim never flies faster.
    e.step = Limit(e.step, kChaserSpeedLimit);
    e.aux = Limit(e.aux, kChaserSpeedLimit);
    e.x += e.step;
    e.y += e.aux;
    if (!ChaserNear(v)) e.mode = 1;
  }
  e.facing = e.step < 1 ? 1 : 0;
  TouchPlayer(v.index);
}

void ChaserDefeated(EnemyView& v) {
  EnemySlot& e = v.e;
  {
    BlendScope fade(kBlendAlpha, e.alpha);
    if (e.anim < 8)
      DrawEnemyPicture(e, es::kChaserGone.At(0), v.sx - 5, v.sy - 4);
    else
      DrawEnemyPicture(e, es::kChaserGone.At(1), v.sx - 5, v.sy - 5);
  }
  if (!v.running) return;
  if (++e.anim > 16) e.anim = 0;
  if (e.alpha == 255) SpawnEffect(kEffectPuff, e.x - 10, e.y - 10, 0, 0);
  FadeBy(v, 4);
}

// ---- Circler --------------------------------------------------------------------

constexpr int kCirclerTurn = 5;  // degrees per side
constexpr int kCirclerSpeed = 5;

int Degrees(int angle) { return (angle % 360 + 360) % 360; }

bool CirclerNear(const EnemyView& v) { return PlayerWithin(v, -115, 145) && WithinVertically(v, 250); }

void CirclerWait(EnemyView& v) {
  EnemySlot& e = v.e;
  if (-30 < v.sx - 5 && v.sx - 5 < 830 && -30 < v.sy - 5 && v.sy - 5 < 630)
    DrawEnemyPicture(e, es::kCirclerFolded, v.sx - 5, v.sy - 5);
  if (v.awake && CirclerNear(v)) {
    e.mode = 2;
    e.trail1X = e.trail2X = e.x;
    e.trail1Y = e.trail2Y = e.y;
    e.angle = e.kind == EnemyKind::CirclerLoop ? 0 : 90;
  }
  TouchPlayer(v.index);
}

// The heading after one side. The loop (19) ends back at heading 0; the
// figure of eight (20) reverses its turning each time it is back at 90.
// Either goes back to waiting there once the player has left.
void TurnCircler(EnemyView& v) {
  EnemySlot& e = v.e;
  if (e.kind == EnemyKind::CirclerLoop) {
    e.angle += kCirclerTurn;
    if (e.angle >= 360) {
      e.angle = 0;
      if (!CirclerNear(v)) e.mode = 1;
    }
    return;
  }
  if (e.probe == 0) {
    e.angle += kCirclerTurn;
    if (e.angle >= 360) e.angle = 0;
  } else {
    e.angle -= kCirclerTurn;
    if (e.angle < 0) e.angle = 355;
  }
  if (e.angle == 90) {
    e.probe = static_cast<int16_t>(1 - e.probe);
    if (!CirclerNear(v)) e.mode = 1;
  }
}

void CirclerFly(EnemyView& v) {
  EnemySlot& e = v.e;
  if (UsualVisible(v)) {
    const SheetRect beat = es::kCirclerFly.At(e.anim < 6 ? 0 : e.anim < 12 ? 1 : e.anim < 18 ? 2 : 1);
    const int camX = G.play.CameraX, camY = G.play.CameraY;
    // Its trail: the two places it was at before, fainter the older.
    {
      BlendScope faint(kBlendAlpha, 64);
      DrawEnemyPicture(e, beat, e.trail2X - camX - 5, e.trail2Y + camY - 10);
    }
    {
      BlendScope faint(kBlendAlpha, 148);
      DrawEnemyPicture(e, beat, e.trail1X - camX - 5, e.trail1Y + camY - 10);
    }
    DrawEnemyPicture(e, beat, v.sx - 5, v.sy - 10);
  }
  if (v.awake) {
    if (e.anim % 2 == 0) {
      e.trail2X = e.trail1X;
      e.trail2Y = e.trail1Y;
      e.trail1X = e.x;
      e.trail1Y = e.y;
      const int a = Degrees(e.angle);
      e.step = kCos1000[a] * kCirclerSpeed / 1000;
      e.aux = kSin1000[a] * kCirclerSpeed / 1000;
      TurnCircler(v);
      e.x += e.step;
      e.y += e.aux;
    }
    if (++e.anim > 23) e.anim = 0;
  }
  TouchPlayer(v.index);
}

void CirclerDefeated(EnemyView& v) {
  EnemySlot& e = v.e;
  const int k = e.anim < 30 ? e.anim / 5 : 5;
  DrawEnemyPicture(e, es::kCirclerDefeated.At(k), v.sx - 5, v.sy - 10);
  if (v.running && ++e.anim > 29) e.state = EnemyState::Free;
}

// ---- Drip -------------------------------------------------------------------------

constexpr int kDripMaxFall = 6;
constexpr int kDripHarmlessUntil = 80;  // a hanging drip touches from timer 81

// The hanging drop by timer: its picture of es::kDripForming.
struct HangingFrame {
  int lastTimer;
  int picture;
};
constexpr HangingFrame kHangingFrames[] = {{60, 0}, {70, 1}, {80, 2}, {90, 3}, {0x7fff, 4}};
constexpr int kAboutToFall = 4;  // the last, drawn with the falling drop over it

void DrawDrip(const EnemyView& v) {
  const EnemySlot& e = v.e;
  if (!(-30 < v.sx && v.sx < 830 && -30 < v.sy && v.sy < 630)) return;
  SheetRect picture{};
  bool aboutToFall = false;
  if (e.state == EnemyState::Defeated) {
    if (e.timer >= 24) return;
    picture = es::kDripShatter.At(e.timer / 8);
  } else if (e.mode == 2) {
    picture = es::kDripFalling;
  } else {
    for (const HangingFrame& f : kHangingFrames) {
      if (e.timer <= f.lastTimer) {
        picture = es::kDripForming.At(f.picture);
        aboutToFall = f.picture == kAboutToFall;
        break;
      }
    }
  }
  const bool tinted = e.kind == EnemyKind::DripRight;
  const TintScope tint(tinted, 168, 168, 255);
  DrawEnemyPicture(e, picture, v.sx, v.sy);
  if (aboutToFall) DrawEnemyPicture(e, es::kDripFalling, v.sx, v.sy);  // the drop about to fall
}

int DripFloor() { return G.stage.StageType >= kStageVertical ? 1240 : 640; }

void DripFall(EnemySlot& e) {
  FallBy(e, e.fallSpeed);
  // It speeds up every second frame.
  if (e.anim == 255 && e.fallSpeed < kDripMaxFall) ++e.fallSpeed;
  e.anim = e.anim == 255 ? 0 : 255;
  if (Probe(e, 0, 20, 0, 20) != 0 || e.y > DripFloor()) {
    e.state = EnemyState::Defeated;
    e.timer = 0;
    e.anim = 0;
  }
}

// Shattered: it forms again at home after a while, a long one for kind 15
// and a short one for kind 16 (which draws its own limit after the first).
void DripShattered(EnemySlot& e) {
  int limit = RandInt(20) + 140;
  if (e.kind == EnemyKind::DripRight) limit = RandInt(20) + 40;
  if (++e.timer > limit) {
    e.state = EnemyState::Alive;
    e.mode = 1;
    e.timer = 0;
    e.x = e.homeX;
    e.y = e.homeY;
    e.fallSpeed = 0;
  }
}

}  // namespace

void RunChaser(EnemyView& v) {
  EnemySlot& e = v.e;
  if (e.state == EnemyState::Defeated)
    ChaserDefeated(v);
  else if (e.mode == 1)
    ChaserHover(v);
  else if (e.mode == 2)
    ChaserChase(v);
}

void RunCircler(EnemyView& v) {
  EnemySlot& e = v.e;
  if (e.state == EnemyState::Defeated)
    CirclerDefeated(v);
  else if (e.mode == 1)
    CirclerWait(v);
  else if (e.mode == 2)
    CirclerFly(v);
}

void RunDrip(EnemyView& v) {
  EnemySlot& e = v.e;
  DrawDrip(v);
  // Its movement does not stop for plisket's freeze: running is enough.
  if (e.state == EnemyState::Defeated) {
    if (v.running) DripShattered(e);
    return;
  }
  // It touches as it is drawn: harmless while the drop is still forming.
  if (e.timer > kDripHarmlessUntil || e.mode == 2) TouchPlayer(v.index);
  if (!v.running) return;
  if (e.mode == 2) {
    DripFall(e);
  } else if (++e.timer > 99) {
    e.timer = 0;
    e.mode = 2;
  }
}

void RunStatue(EnemyView& v) {
  EnemySlot& e = v.e;
  DrawEnemyPicture(e, es::kStatue, v.sx - 5, v.sy - 10);
  if (e.mode == 1 && v.running) {
    e.facing = v.px + 10 < v.rel + 42 ? 1 : 0;
    e.mode = 2;
  }
}

void RunBonusKey(EnemyView& v) {
  EnemySlot& e = v.e;
  if (e.state != EnemyState::Alive) return;
  DrawSheetRect(v.sx, v.sy, ch02::kBonusKey, Pic("gsx/ch02.png"));
  if (v.px + 5 < v.sx + 20 && v.sx < v.px + 25 && v.py + 15 < v.sy + 20 && v.sy < v.py + 51) {
    ++G.play.PlayerState.keysTaken;
    e.state = EnemyState::Free;
    PlaySe(kSoundCollect);
  }
}
