// What the enemy kinds share: the frame's view of one enemy, the wall and
// ground probes, the pictures of "gsx/en.png" and the common fades. Each
// family of kinds lives in its own file and is reached through the table of
// behaviours in enemies.cpp.
#pragma once

#include "app/game_state.h"
#include "assets/enemy_sheet.h"
#include "play/play_state.h"
#include "stage/stage_format.h"

// One enemy as this frame sees it. Horizontal distances to the player are
// compared on screen: px15 against rel, the enemy's screen x.
struct EnemyView {
  int index;
  EnemySlot& e;
  int sx, sy;  // screen position of the enemy's cell
  int px, py;  // the player's screen position
  int px15;    // px + 15, the player's middle
  int rel;     // sx
  int dy;      // sy - py
  bool running;  // not paused and the enemy-freeze item is not running
  bool awake;    // running and plisket's freeze is not in force
};

// The kinds' behaviours, one call per frame for an entry whose state is not 0.
void RunSlime(EnemyView& v);
void RunFlyer(EnemyView& v);  // Flyer and FastFlyer
void RunMonster(EnemyView& v);
void RunWizard(EnemyView& v);  // Wizard and DarkWizard
void RunTurret(EnemyView& v);
void RunKnight(EnemyView& v);  // Knight and GreatKnight
void RunChaser(EnemyView& v);
void RunCircler(EnemyView& v);
void RunDrip(EnemyView& v);
void RunStatue(EnemyView& v);
void RunBonusKey(EnemyView& v);

// Kind numbers with a behaviour.
namespace EnemyKind {
enum : int {
  SlimeLeft = 1,
  SlimeRight = 2,
  FlyerLeft = 3,
  FlyerRight = 4,
  WizardLeft = 5,
  WizardRight = 6,
  MonsterLeft = 7,
  MonsterRight = 8,
  ChaserLeft = 9,
  ChaserRight = 10,
  KnightLeft = 11,
  KnightRight = 12,
  TurretLeft = 13,
  TurretRight = 14,
  DripLeft = 15,
  DripRight = 16,
  StatueLeft = 17,
  CirclerLoop = 19,
  CirclerEight = 20,
  FastFlyerLeft = 23,
  FastFlyerRight = 24,
  DarkWizardLeft = 25,
  DarkWizardRight = 26,
  GreatKnightLeft = 27,
  GreatKnightRight = 28,
  BonusKey = kCodeEnemyKey - kEnemyKindBase,
};
}  // namespace EnemyKind

// An enemy's state.
namespace EnemyState {
enum : int16_t { Free = 0, Alive = 1, Defeated = 2, Vanished = 3 };
}

// A probe (a1, a2) x (b1, b2) relative to the enemy's (x, y) finds every
// present, solid stage object whose box overlaps it (strictly). The box is
// re-read for each object, so a visit that moves the enemy moves the probe.
template <class Visit>
int ProbeEach(const EnemySlot& e, int a1, int a2, int b1, int b2, Visit visit) {
  int found = 0;
  const StageState& s = G.stage;
  for (int i = 0; i < s.StageObjectCount && i < kStageObjectCapacity; ++i) {
    const StageObject& o = s.StageObjects[i];
    if (o.active != 1 || !o.solid) continue;
    if (o.x + o.hitLeft < e.x + a2 && e.x + a1 < o.x + o.hitRight && o.y + o.hitTop < e.y + b2 &&
        e.y + b1 < o.y + o.hitBottom) {
      ++found;
      visit(i);
    }
  }
  return found;
}
// The number of objects a probe finds.
inline int Probe(const EnemySlot& e, int a1, int a2, int b1, int b2) {
  return ProbeEach(e, a1, a2, b1, b2, [](int) {});
}
// The side probe's horizontal range for the way the enemy faces:
// (x - 15, x - 5) facing left, (x + 25, x + 35) facing right.
struct ProbeSpan {
  int a1, a2;
};
inline ProbeSpan SideProbe(const EnemySlot& e) {
  return e.facing == 1 ? ProbeSpan{-15, -5} : ProbeSpan{25, 35};
}
// 1 px (or n) toward where the enemy faces.
inline int Ahead(const EnemySlot& e, int n) { return e.facing == 1 ? -n : n; }
// The world's right edge: 800 for stages of one screen's width, else 1600.
int WorldRightEdge();
// The shot direction for the way the enemy faces: 1 left, 0 right.
inline int ShotDir(const EnemySlot& e) { return e.facing == 1 ? 1 : 0; }
// Whether the player's middle is the nearer side: facing 1 when px15 < rel + 15.
inline int16_t FacingToward(const EnemyView& v) { return v.px15 < v.rel + 15 ? 1 : 0; }
// rel + lo < px15 < rel + hi.
inline bool PlayerWithin(const EnemyView& v, int lo, int hi) {
  return v.rel + lo < v.px15 && v.px15 < v.rel + hi;
}

// A rectangle of "gsx/en.png" at screen (x, y), mirrored when the enemy faces left.
void DrawEnemyPicture(const EnemySlot& e, const SheetRect& r, int x, int y);
// The same never mirrored.
void DrawEnemyPictureUnmirrored(const SheetRect& r, int x, int y);
// The usual place (sx - 5, sy - 10) passes -30 < sx - 5 < 830 and -30 < sy - 10 < 630.
bool UsualVisible(const EnemyView& v);
// Draws a rectangle at the usual place when it passes the usual test.
void DrawAtUsualPlace(const EnemyView& v, const SheetRect& r);
// While running: alpha -= n, and the entry is freed once alpha falls below n.
void FadeBy(EnemyView& v, int n);
// Falling: y += speed, saturating far below any world so that an enemy that
// falls forever never overflows.
void FallBy(EnemySlot& e, int speed);
// Landing of a walker in the air: every object the probe (x + 5, x + 15) x
// (y + 25, y + 35) finds sets it on that object's top.
void LandWalker(EnemySlot& e);
