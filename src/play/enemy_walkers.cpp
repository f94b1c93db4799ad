// The enemies that go back and forth: the slime (turns at walls and ledges),
// the flyers (turn at walls and the world's edges) and the monster (walks off
// ledges, smashes code-26 blocks, rides vertical platforms).
#include "app/game_state.h"
#include "platform/draw_scope.h"
#include "play/effects.h"
#include "play/enemies.h"
#include "play/enemy_kinds.h"
#include "stage/stage_format.h"

namespace {

constexpr int kStepLength = 20;   // walkers and flyers decide once per 20-pixel step
constexpr int kWalkerMaxFall = 7;
constexpr int kMonsterLostY = 1500;  // a monster that falls past this is gone

// One frame of falling for a walker: faster up to 7 px, then landing.
void FallWalker(EnemySlot& e) {
  if (e.fallSpeed < kWalkerMaxFall) ++e.fallSpeed;
  FallBy(e, e.fallSpeed);
  LandWalker(e);
}

// ---- Slime ------------------------------------------------------------------

namespace es = enemy_sheet;

// On the ground: decide at each step's start whether the way ahead is clear.
// probe keeps the walls found, floorAhead the floor ahead; the slime moves
// only while the last decision found both no wall and a floor.
void SlimeOnGround(EnemyView& v) {
  EnemySlot& e = v.e;
  if (v.awake && e.step == 0) {
    if (Probe(e, 5, 15, 25, 35) == 0) {
      e.mode = 3;
    } else {
      const ProbeSpan side = SideProbe(e);
      e.probe = static_cast<int16_t>(Probe(e, side.a1, side.a2, 5, 15));
      e.floorAhead = static_cast<int16_t>(Probe(e, side.a1, side.a2, 25, 35));
      if (e.probe != 0 || e.floorAhead == 0) {
        e.facing = static_cast<int16_t>(1 - e.facing);
        e.step = 0;
      }
    }
  }
  DrawAtUsualPlace(v, es::kSlime.At(e.anim < 10 ? 0 : 1));
  if (v.awake) {
    if (e.mode == 1 && e.probe == 0 && e.floorAhead != 0) {
      e.x += Ahead(e, 1);
      if (++e.step == kStepLength) e.step = 0;
    }
    if (++e.anim == 20) e.anim = 0;
  }
  TouchPlayer(v.index);
}

void SlimeFalling(EnemyView& v) {
  EnemySlot& e = v.e;
  DrawEnemyPicture(e, es::kSlime.At(0), v.sx - 5, v.sy - 10);
  if (v.running) FallWalker(e);
  TouchPlayer(v.index);
}

// ---- Flyer and FastFlyer ----------------------------------------------------

struct FlyerLook {
  int speed;
  es::FlyerPictures pictures;  // the defeated body is the stunned picture
};
constexpr FlyerLook kFlyer{2, es::kFlyer};
constexpr FlyerLook kFastFlyer{4, es::kFastFlyer};
// The wing beat by anim 0..6, 7..13, 14..20, 21..27.
constexpr int kWingBeats[4] = {0, 1, 2, 1};

const FlyerLook& LookOf(int kind) {
  return kind == EnemyKind::FastFlyerLeft || kind == EnemyKind::FastFlyerRight ? kFastFlyer
                                                                                : kFlyer;
}

// A flyer meets a wall in the probe ahead or at the world's edge.
bool FlyerWallAhead(const EnemySlot& e) {
  const ProbeSpan side = SideProbe(e);
  if (Probe(e, side.a1, side.a2, 5, 15) != 0) return true;
  return e.facing == 1 ? e.x - 20 < 0 : e.x + 40 > WorldRightEdge();
}

void FlyerAlive(EnemyView& v, const FlyerLook& look) {
  EnemySlot& e = v.e;
  // The decision runs paused or not, so a flyer at a wall may turn about.
  if (e.step == 0) {
    e.probe = FlyerWallAhead(e) ? 1 : 0;
    if (e.probe != 0) e.facing = static_cast<int16_t>(1 - e.facing);
  }
  DrawAtUsualPlace(v, look.pictures.flap.At(kWingBeats[e.anim / 7 % 4]));
  if (v.awake) {
    if (e.probe == 0) {
      e.x += Ahead(e, look.speed);
      e.step += look.speed;
      if (e.step >= kStepLength) e.step = 0;
    }
    if (++e.anim > 27) e.anim = 0;
  }
  TouchPlayer(v.index);
}

void FlyerDefeated(EnemyView& v, const FlyerLook& look) {
  EnemySlot& e = v.e;
  {
    BlendScope fade(kBlendAlpha, e.alpha);
    DrawAtUsualPlace(v, look.pictures.stunned);
    if (e.anim >= 20 && e.anim < 35) {
      const int k = (e.anim - 20) / 5;
      const int dx = e.facing == 1 ? -5 : 5;
      DrawEnemyPicture(e, look.pictures.feather.At(k), v.sx - 5 + dx, v.sy - 20 - 5 * k);
    }
  }
  if (v.running) {
    ++e.y;
    if (e.anim < 35) ++e.anim;
  }
  FadeBy(v, 2);
}

// ---- Monster ----------------------------------------------------------------

// Ground under the feet: the first object found becomes the ground, and the
// monster stands on it; none, and it falls.
void MonsterFindGround(EnemySlot& e) {
  bool found = false;
  ProbeEach(e, 5, 15, 20, 23, [&](int i) {
    if (found) return;
    found = true;
    const StageObject& o = G.stage.StageObjects[i];
    e.groundIndex = i;
    e.groundCode = o.code;
    e.y = o.y - 20;
  });
  if (!found) e.mode = 3;
}

// Ahead: a code-26 block is to be smashed, anything else (or the world's
// edge) is a wall to turn at. probe keeps whether a wall was found.
void MonsterLookAhead(EnemySlot& e) {
  const ProbeSpan side = SideProbe(e);
  bool wall = false;
  ProbeEach(e, side.a1, side.a2, 5, 15, [&](int i) {
    if (G.stage.StageObjects[i].code == kCodeMonsterBlock) {
      e.mode = 2;
      e.anim = 0;
      e.smashTarget = static_cast<int16_t>(i);
    } else {
      wall = true;
    }
  });
  wall = wall || (e.facing == 1 ? e.x - 10 < 0 : e.x + 40 > WorldRightEdge());
  e.probe = wall ? 1 : 0;
  if (wall) {
    e.facing = static_cast<int16_t>(1 - e.facing);
    e.step = 0;
  }
}

bool OnVerticalPlatform(const EnemySlot& e) { return kVerticalPlatform.Has(e.groundCode); }

void MonsterWalk(EnemyView& v) {
  EnemySlot& e = v.e;
  // The decision runs paused or not.
  if (e.step == 0) {
    MonsterFindGround(e);
    MonsterLookAhead(e);
  }
  DrawAtUsualPlace(v, es::kMonsterWalk.At(e.anim / 4));
  if (v.awake) {
    if (e.probe == 0 && e.mode == 1) {
      e.x += Ahead(e, 1);
      ++e.step;
    }
    if (OnVerticalPlatform(e) && e.groundIndex >= 0 && e.groundIndex < kStageObjectCapacity) {
      // Vertical platforms rise in their legs 0 and 2 and sink in leg 1.
      const int leg = G.stage.StageObjects[e.groundIndex].state;
      e.y += leg == 0 || leg == 2 ? -1 : 1;
    }
    if (e.step == kStepLength) e.step = 0;
    if (++e.anim > 23) e.anim = 0;
  }
  TouchPlayer(v.index);
}

void MonsterSmash(EnemyView& v) {
  EnemySlot& e = v.e;
  const int frame = e.anim < 8 ? 0 : e.anim < 16 ? 1 : 2;
  if (UsualVisible(v))
    DrawEnemyPicture(e, es::kMonsterSmash.At(frame), v.sx - 18, v.sy - 24);
  if (v.awake) {
    ++e.anim;
    if (e.anim == 24 && e.smashTarget >= 0 && e.smashTarget < kStageObjectCapacity) {
      StageObject& block = G.stage.StageObjects[e.smashTarget];
      // Two monsters at one block break it once.
      if (block.active == 1) {
        block.active = 0;
        SpawnEffect(0, block.x, block.y, 0, block.code);
      }
    }
    if (e.anim == 32) {
      e.anim = 0;
      e.mode = 1;
    }
  }
  TouchPlayer(v.index);
}

void MonsterFalling(EnemyView& v) {
  EnemySlot& e = v.e;
  DrawAtUsualPlace(v, es::kMonsterWalk.At(0));
  if (v.running) {
    FallWalker(e);
    if (e.y > kMonsterLostY) {
      e.state = EnemyState::Free;
      return;
    }
  }
  TouchPlayer(v.index);
}

void MonsterDefeated(EnemyView& v) {
  EnemySlot& e = v.e;
  {
    BlendScope fade(kBlendAlpha, e.alpha);
    DrawAtUsualPlace(v, es::kMonsterDefeated.At(e.anim < 5 ? 0 : e.anim < 25 ? 1 : 2));
  }
  if (v.running) {
    ++e.anim;
    if (e.anim > 24) FadeBy(v, 2);
  }
}

}  // namespace

void RunSlime(EnemyView& v) {
  EnemySlot& e = v.e;
  if (e.state == EnemyState::Defeated) {
    {
      BlendScope fade(kBlendAlpha, e.alpha);
      DrawAtUsualPlace(v, es::kSlimeDefeated);
    }
    FadeBy(v, 2);
  } else if (e.mode == 3) {
    SlimeFalling(v);
  } else if (e.mode == 1) {
    SlimeOnGround(v);
  }
}

void RunFlyer(EnemyView& v) {
  const FlyerLook& look = LookOf(v.e.kind);
  if (v.e.state == EnemyState::Defeated)
    FlyerDefeated(v, look);
  else if (v.e.mode == 1)
    FlyerAlive(v, look);
}

void RunMonster(EnemyView& v) {
  EnemySlot& e = v.e;
  if (e.state == EnemyState::Defeated) {
    MonsterDefeated(v);
    return;
  }
  switch (e.mode) {
    case 1: MonsterWalk(v); break;
    case 2: MonsterSmash(v); break;
    case 3: MonsterFalling(v); break;
    default: break;
  }
}
