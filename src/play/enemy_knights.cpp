// The knight and the great knight: they guard, charge when the player comes
// near and swing their sword; the great knight's swing sends a shock wave.
#include <cstdint>

#include "app/game_state.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/enemies.h"
#include "play/enemy_kinds.h"
#include "play/shots.h"

namespace {

constexpr int kShotSwingZone = 11;
constexpr int kShotShockWave = 12;
namespace es = enemy_sheet;

// Open ranges of px15 around rel (low, high).
struct Reach {
  int lo, hi;
};

// Everything in which the two kinds differ.
struct KnightKind {
  Reach noticeRight, noticeLeft;
  Reach keepCharging;
  Reach swingRight, swingLeft;
  int strikeAt;   // swing frame of the blow
  int swingEnds;  // the swing ends after this frame
  int shotKind;
  int shotDy;
  bool tinted;
  int guardTop;  // the guard's visibility is measured from sy + guardTop
};
constexpr KnightKind kKnight{{-35, 195}, {-165, 65}, {-185, 215}, {-5, 55}, {-25, 35},
                             20, 55, kShotSwingZone, 20, false, -10};
constexpr KnightKind kGreatKnight{{-85, 215}, {-185, 115}, {-205, 235}, {-85, 165}, {-135, 115},
                                  24, 80, kShotShockWave, -20, true, 0};
// Where the knight faces the player again after a swing.
constexpr Reach kTurnAfterSwing{-165, 195};
constexpr int kVerticalReach = 150;

// The swing's pictures, by anim.
struct SwingFrame {
  int lastAnim;
  int picture;  // of es::kKnightSwing
};
constexpr SwingFrame kSwingFrames[] = {{7, 0}, {15, 1}, {19, 2}, {23, 3}, {27, 4}, {31, 5}, {0x7fff, 6}};

const KnightKind& KindOf(const EnemySlot& e) {
  return e.kind == EnemyKind::GreatKnightLeft || e.kind == EnemyKind::GreatKnightRight
             ? kGreatKnight
             : kKnight;
}

bool Within(const EnemyView& v, Reach r) {
  return PlayerWithin(v, r.lo, r.hi) && v.dy < kVerticalReach && -kVerticalReach < v.dy;
}

bool PlayerMissed() { return G.play.PlayerState.phase == PlayerPhase::Miss; }

// One picture of the knight; the great knight is drawn tinted.
void DrawKnightPicture(const EnemySlot& e, const KnightKind& k, const SheetRect& r, int x, int y) {
  const TintScope tint(k.tinted, 255, 198, 255);
  DrawEnemyPicture(e, r, x, y);
}

void Guard(EnemyView& v, const KnightKind& k) {
  EnemySlot& e = v.e;
  const int top = v.sy + k.guardTop;
  if (-80 < v.sx - 5 && v.sx - 5 < 880 && -80 < top && top < 680)
    DrawKnightPicture(e, k, es::kKnightRun.At(0), v.sx - 5, v.sy);
  if (v.awake && !PlayerMissed() && Within(v, e.facing == 1 ? k.noticeLeft : k.noticeRight)) {
    e.mode = 2;
    e.anim = 0;
    e.facing = FacingToward(v);
  }
}

void Charge(EnemyView& v, const KnightKind& k) {
  EnemySlot& e = v.e;
  if (-80 < v.sx - 5 && v.sx - 5 < 880 && -80 < v.sy && v.sy < 680)
    DrawKnightPicture(e, k, es::kKnightRun.At(e.anim / 4), v.sx - 5, v.sy);
  if (!v.awake) return;
  const ProbeSpan side = SideProbe(e);
  if (Probe(e, side.a1, side.a2, 5, 55) == 0) {
    e.x += Ahead(e, 2);
    e.step += 2;
  }
  if (++e.anim > 31) e.anim = 0;
  if (e.step > 100) {
    // A long charge: turn toward the player and go on, or stand guard over
    // a player who has missed.
    e.step = 3;
    e.facing = FacingToward(v);
    if (PlayerMissed()) {
      e.mode = 1;
      e.anim = 0;
    }
  }
  if (!Within(v, k.keepCharging)) {
    e.mode = 1;
    e.anim = 0;
  }
  if (!PlayerMissed() && Within(v, e.facing == 1 ? k.swingLeft : k.swingRight)) {
    e.mode = 3;
    e.anim = 0;
  }
}

void Swing(EnemyView& v, const KnightKind& k) {
  EnemySlot& e = v.e;
  int picture = 0;
  for (const SwingFrame& f : kSwingFrames) {
    if (e.anim <= f.lastAnim) {
      picture = f.picture;
      break;
    }
  }
  DrawKnightPicture(e, k, es::kKnightSwing.At(picture), v.sx - 30, v.sy);
  if (!v.awake) return;
  ++e.anim;
  // Neither the sword's zone nor the shock wave minds the shot-block item.
  if (e.anim == k.strikeAt)
    SpawnShot(k.shotKind, ShotDir(e), e.facing == 1 ? e.x - 35 : e.x + 15, e.y + k.shotDy, 0);
  if (e.anim > k.swingEnds) {
    e.anim = 0;
    e.mode = 1;
    if (Within(v, kTurnAfterSwing)) e.facing = FacingToward(v);
  }
}

// Gravity, while running: every solid object the body overlaps sets it on
// that object's top.
void KnightGravity(EnemySlot& e) {
  FallBy(e, e.fallSpeed);
  if (e.fallSpeed < INT16_MAX) ++e.fallSpeed;
  const EnemyBox box = EnemyContactBox(e.kind);
  ProbeEach(e, box.left, box.right, box.top, box.bottom, [&e](int i) {
    e.y = G.stage.StageObjects[i].y - 60;
    e.fallSpeed = 0;
  });
}

void Defeated(EnemyView& v, const KnightKind& k) {
  EnemySlot& e = v.e;
  const int frame = e.anim < 24 ? e.anim / 6 : 4;
  {
    BlendScope fade(kBlendAlpha, e.alpha);
    DrawKnightPicture(e, k, es::kKnightDefeated.At(frame), v.sx - 30, v.sy);
  }
  if (!v.running) return;
  ++e.anim;
  if (e.anim > 30) FadeBy(v, 4);
}

}  // namespace

void RunKnight(EnemyView& v) {
  EnemySlot& e = v.e;
  const KnightKind& k = KindOf(e);
  if (e.state == EnemyState::Defeated) {
    Defeated(v, k);
    return;
  }
  switch (e.mode) {
    case 1: Guard(v, k); break;
    case 2: Charge(v, k); break;
    case 3: Swing(v, k); break;
    default: break;
  }
  TouchPlayer(v.index);
  if (v.running) KnightGravity(e);
}
