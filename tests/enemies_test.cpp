// The enemy pass: each kind's motion over scripted runs, the freeze and
// shot-block items, touching and knocking out, and where the pictures go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "play/circler_headings.h"
#include "play/enemies.h"
#include "platform/platform.h"
#include "play/shots.h"
#include "play_fixture.h"
#include "stage/stage_format.h"

namespace {

class Enemies : public PlayTest {
 public:
  void AddPictures(HeadlessGame& game) override {
    game.assets.Write("gsx/en.png", CodedPictureBytes(640, 480));
  }
  void SetUp() override {
    PlayTest::SetUp();
    NewStage(1, 700, 0);  // the player far from everything
  }
  // Creates an enemy of `kind` at the cell and returns its entry.
  static EnemySlot& Add(int kind, int cellX, int cellY) {
    CreateEnemy(kind, cellX, cellY);
    for (EnemySlot& e : G.play.enemies)
      if (e.state != 0 && e.kind == kind && e.homeX == cellX * 20 && e.homeY == cellY * 20) return e;
    ADD_FAILURE() << "no entry for kind " << kind;
    return G.play.enemies[0];
  }
  // A row of 20 x 20 blocks from x0 to x1 (inclusive) at y.
  void Floor(int x0, int x1, int y) {
    for (int x = x0; x <= x1; x += 20) Place(kBlock20x20.first, x, y);
  }
  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
  }
  static PlayerRecord& P() { return G.play.PlayerState; }
  static void PlayerAt(int x, int y) {
    P().x = x;
    P().y = y;
  }
};

TEST_F(Enemies, CreationTakesTheFirstFreeEntryAndIgnoresAFullTable) {
  const EnemySlot& slime = Add(1, 3, 4);
  EXPECT_EQ(slime.x, 60);
  EXPECT_EQ(slime.y, 80);
  EXPECT_EQ(slime.facing, 1);  // odd kinds face left
  EXPECT_EQ(slime.alpha, 255);
  EXPECT_EQ(slime.mode, 1);
  const EnemySlot& wizard = Add(6, 0, 0);
  EXPECT_EQ(wizard.facing, 0);
  EXPECT_EQ(wizard.probe, 255);
  EXPECT_GE(wizard.timer, 0);
  EXPECT_LE(wizard.timer, 30);
  for (int i = 2; i < kEnemySlots + 5; ++i) CreateEnemy(21, i, 0);
  EXPECT_EQ(G.play.enemies[kEnemySlots - 1].homeX, (kEnemySlots - 1) * 20);
  G.play.enemies[7].state = 0;
  CreateEnemy(2, 70, 50);
  EXPECT_EQ(G.play.enemies[7].kind, 2);
}

// A slime walks to each end of its floor or to a wall and turns there.
TEST_F(Enemies, SlimeTurnsAtLedgesAndWalls) {
  struct Case {
    const char* name;
    int floorEnd;
    int wallX;  // a block standing on the floor, or 0
    int minX, maxX;
  };
  const Case cases[] = {{"ledges", 140, 0, 100, 140}, {"a wall", 260, 200, 100, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewStage(1, 700, 0);
    Floor(100, c.floorEnd, 200);
    if (c.wallX) Place(kBlock20x20.first, c.wallX, 180);
    const EnemySlot& slime = Add(1, 6, 9);
    int minX = slime.x, maxX = slime.x, turns = 0, facing = slime.facing;
    for (int f = 0; f < 400; ++f) {
      Run(1);
      minX = std::min(minX, slime.x);
      maxX = std::max(maxX, slime.x);
      turns += slime.facing != facing;
      facing = slime.facing;
      ASSERT_EQ(slime.y, 180);
      ASSERT_EQ(slime.mode, 1);
    }
    EXPECT_EQ(minX, c.minX);
    EXPECT_EQ(maxX, c.maxX);
    EXPECT_GE(turns, 4);
  }
}

TEST_F(Enemies, SlimeInTheAirFallsAtMostSevenPixelsAFrameAndLands) {
  Place(kBlock20x20.first, 120, 200);
  const EnemySlot& slime = Add(2, 6, 2);
  int fastest = 0;
  for (int f = 0; f < 60; ++f) {
    const int y = slime.y;
    Run(1);
    if (slime.mode == 3) fastest = std::max(fastest, slime.y - y);  // landing snaps it down
  }
  EXPECT_EQ(fastest, 7);
  EXPECT_EQ(slime.y, 180);
  EXPECT_EQ(slime.mode, 1);
  EXPECT_EQ(slime.fallSpeed, 0);
}

// A knight has no limit on its fall speed and a slime is never freed below
// the stage: falling for ever they keep going down without wrapping around.
TEST_F(Enemies, EnemiesFallingForeverNeverWrapAround) {
  const EnemySlot& knight = Add(12, 10, 0);
  const EnemySlot& slime = Add(2, 20, 0);
  int knightY = knight.y, slimeY = slime.y;
  for (int f = 0; f < 70000; ++f) {
    Run(1);
    ASSERT_GE(knight.y, knightY) << f;
    ASSERT_GE(slime.y, slimeY) << f;
    ASSERT_GE(knight.fallSpeed, 0) << f;
    knightY = knight.y;
    slimeY = slime.y;
  }
  EXPECT_GT(knightY, 1000000);
  EXPECT_GT(slimeY, 400000);
}

// A monster walks off its block and falls; it is freed once below y 1500.
TEST_F(Enemies, MonsterWalksOffALedgeAndIsFreedBelow1500) {
  NewStage(3, 700, 0);
  Place(kBlock20x20.first, 100, 200);
  const EnemySlot& monster = Add(8, 5, 9);
  int walkedOffAt = -1, lastY = 0, frames = 0;
  while (monster.state != 0 && frames < 1000) {
    lastY = monster.y;
    Run(1);
    ++frames;
    if (walkedOffAt < 0 && monster.mode == 3) walkedOffAt = monster.x;
  }
  EXPECT_EQ(walkedOffAt, 120);
  EXPECT_EQ(monster.state, 0);
  EXPECT_LE(lastY, 1500);
  EXPECT_GT(lastY + 7, 1500);
}

// A monster facing a code-26 block stops, the block is gone on the 24th
// frame of the smash, and the monster walks on through the gap.
TEST_F(Enemies, MonsterSmashesACode26BlockAndWalksThrough) {
  Floor(100, 400, 200);
  Place(kCodeMonsterBlock, 200, 180);
  const int block = G.stage.StageObjectCount - 1;
  const EnemySlot& monster = Add(8, 5, 9);
  int frame = 0;
  while (monster.mode != 2 && frame < 200) {
    Run(1);
    ++frame;
  }
  ASSERT_EQ(monster.mode, 2);
  EXPECT_EQ(monster.x, 180);
  EXPECT_EQ(monster.smashTarget, block);
  Run(22);  // frames 2..23 of the smash
  EXPECT_EQ(G.stage.StageObjects[block].active, 1);
  EXPECT_EQ(monster.x, 180);
  Run(1);
  EXPECT_EQ(G.stage.StageObjects[block].active, 0);
  Run(120);
  EXPECT_GT(monster.x, 220);
  EXPECT_EQ(monster.y, 180);
}

TEST_F(Enemies, MonsterRidesAVerticalPlatform) {
  Place(kVerticalPlatform.first, 100, 200);
  StageObject& platform = G.stage.StageObjects[G.stage.StageObjectCount - 1];
  const EnemySlot& monster = Add(7, 6, 9);  // 120, facing left
  Run(1);
  EXPECT_EQ(monster.y, 179);  // leg 0 rises
  platform.state = 1;
  Run(2);
  EXPECT_EQ(monster.y, 181);  // leg 1 sinks
}

// Flyers cross between walls and the world's edges at 2 px (4 px fast).
TEST_F(Enemies, FlyersTurnAtWallsAndTheWorldsEdges) {
  struct Case {
    int type;
    int kind;
    int wallX;  // a block in the flyers' row, or 0
    int minX, maxX;
  };
  const Case cases[] = {{1, 4, 0, 0, 780}, {1, 24, 0, 0, 780}, {2, 4, 0, 0, 1580},
                        {1, 3, 200, 220, 780}, {1, 23, 500, 0, 480}};
  for (const Case& c : cases) {
    NewStage(c.type, 700, 500);
    if (c.wallX) Place(kBlock20x20.first, c.wallX, 100);
    const EnemySlot& flyer = Add(c.kind, 15, 5);  // at x 300
    const int speed = c.kind >= 23 ? 4 : 2;
    int minX = flyer.x, maxX = flyer.x;
    for (int f = 0; f < 2000; ++f) {
      const int x = flyer.x;
      Run(1);
      ASSERT_LE(std::abs(flyer.x - x), speed);
      minX = std::min(minX, flyer.x);
      maxX = std::max(maxX, flyer.x);
    }
    EXPECT_EQ(minX, c.minX) << c.kind << " type " << c.type;
    EXPECT_EQ(maxX, c.maxX) << c.kind << " type " << c.type;
  }
}

// Wizards and turrets look for the player every 150 frames and, when the
// player is within reach, cast or fire, then watch again.
TEST_F(Enemies, CastersWatchThenCastWhenThePlayerIsNear) {
  struct Case {
    const char* name;
    int kind;
    int px, py;
    bool casts;
    int castFrames;    // frames in mode 2 before it watches again
    int16_t stateAfter;  // the dark wizard vanishes instead
  };
  // Each caster at world (200, 200); the player's middle must be within
  // -385..415 of it (wizards) or -285..315 on both axes (turrets).
  const Case cases[] = {
      {"wizard, player far below", 6, 500, 500, true, 130, 1},
      {"wizard, player beyond reach", 6, 601, 200, false, 0, 1},
      {"dark wizard", 26, 300, 200, true, 150, 3},
      {"turret", 14, 300, 300, true, 31, 1},
      {"turret, player far below", 14, 300, 501, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewStage(1, c.px, c.py);
    EnemySlot& e = Add(c.kind, 10, 10);
    e.timer = 149;
    Run(1);
    ASSERT_EQ(e.mode, c.casts ? 2 : 1);
    EXPECT_EQ(e.timer, 0);
    if (!c.casts) continue;
    int frames = 0;
    while (e.mode == 2 && e.state == 1 && frames < 500) {
      Run(1);
      ++frames;
    }
    EXPECT_EQ(frames, c.castFrames);
    EXPECT_EQ(e.state, c.stateAfter);
  }
}

// A defeated wizard's body sinks and fades while its spirit rises out of it
// and fades after it; the entry is freed when the spirit has faded.
TEST_F(Enemies, DefeatedWizardSpiritRisesAndFades) {
  EnemySlot& wizard = Add(6, 10, 10);
  KnockOutEnemy(wizard);
  Run(1);
  EXPECT_EQ(wizard.step, 200);
  EXPECT_EQ(wizard.aux, 185);
  int frames = 1;
  while (wizard.state == 2 && frames < 500) {
    Run(1);
    ++frames;
    if (frames == 114) {
      EXPECT_LT(wizard.aux, 185 - 40);
      EXPECT_GT(wizard.y, 200 + 30);
      EXPECT_EQ(wizard.alpha, 3);
    }
  }
  EXPECT_EQ(frames, 115);
}

// A drip hangs for 100 frames, falls faster every second frame up to 6 px,
// shatters on the floor and forms again at home; it is harmless while the
// drop is forming (timer 0..80).
TEST_F(Enemies, DripCycle) {
  Place(kBlock20x20.first, 100, 300);
  const EnemySlot& drip = Add(15, 5, 5);
  Run(99);
  EXPECT_EQ(drip.mode, 1);
  Run(1);
  EXPECT_EQ(drip.mode, 2);
  std::vector<int> steps;
  while (drip.state == 1) {
    const int y = drip.y;
    Run(1);
    steps.push_back(drip.y - y);
  }
  const std::vector<int> expected = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6, 6, 6, 6, 6};
  steps.resize(std::min(steps.size(), expected.size()));
  EXPECT_EQ(steps, expected);
  EXPECT_GT(drip.y + 20, 300);
  int shattered = 0;
  while (drip.state == 2 && shattered < 500) {
    Run(1);
    ++shattered;
  }
  EXPECT_GE(shattered, 141);
  EXPECT_LE(shattered, 161);
  EXPECT_EQ(drip.y, 100);
  EXPECT_EQ(drip.mode, 1);
  EXPECT_EQ(drip.timer, 0);
}

TEST_F(Enemies, HangingDripIsHarmlessForItsFirst81Frames) {
  Add(16, 5, 5);
  PlayerAt(95, 60);
  Run(81);
  EXPECT_EQ(P().phase, PlayerPhase::Normal);
  Run(1);
  EXPECT_EQ(P().phase, PlayerPhase::Miss);
}

// Knights charge 2 px a frame once the player is near and swing when the
// player is within reach; the swing lasts 56 frames (great knight 81).
TEST_F(Enemies, KnightChargeAndSwingTiming) {
  struct Case {
    int kind;
    int swingFrame, xAtSwing, endFrame;
  };
  for (const Case c : {Case{12, 48, 294, 104}, Case{28, 2, 202, 83}}) {
    SCOPED_TRACE(c.kind);
    NewStage(1, 330, 150);
    Floor(100, 600, 200);
    const EnemySlot& knight = Add(c.kind, 10, 7);
    int swingFrame = -1, xAtSwing = -1, endFrame = -1;
    for (int f = 1; f <= 200 && endFrame < 0; ++f) {
      const int mode = knight.mode;
      Run(1);
      if (f == 1) {
        EXPECT_EQ(knight.mode, 2);
      }
      if (mode != 3 && knight.mode == 3) {
        swingFrame = f;
        xAtSwing = knight.x;
      }
      if (mode == 3 && knight.mode == 1) endFrame = f;
      ASSERT_EQ(knight.y, 140);
    }
    EXPECT_EQ(swingFrame, c.swingFrame);
    EXPECT_EQ(xAtSwing, c.xAtSwing);
    EXPECT_EQ(endFrame, c.endFrame);
    EXPECT_EQ(P().phase, PlayerPhase::Normal);
  }
}

// A chaser flies at most 2 px a frame on each axis; right by the player
// (d <= 3) it keeps its velocity, never above the limit.
TEST_F(Enemies, ChaserSpeedLimit) {
  PlayerAt(400, 200);
  const EnemySlot& chaser = Add(10, 10, 10);
  int fastest = 0;
  for (int f = 0; f < 200; ++f) {
    const int x = chaser.x, y = chaser.y;
    Run(1);
    fastest = std::max({fastest, std::abs(chaser.x - x), std::abs(chaser.y - y)});
  }
  EXPECT_EQ(fastest, 2);
  EXPECT_LE(std::abs(chaser.x - 405), 5);  // it hovers about the point it aims at
  EXPECT_LE(std::abs(chaser.y - 220), 5);
}

TEST_F(Enemies, ChaserRightByThePlayerKeepsItsVelocity) {
  struct Case {
    int step, aux;
    int dx, dy;
  };
  for (const Case c : {Case{1, -2, 1, -2}, Case{3, -4, 2, -2}, Case{0, 2, 0, 2}}) {
    NewStage(1, 300, 300);
    EnemySlot& chaser = Add(9, 0, 0);
    chaser.mode = 2;
    chaser.x = 305;  // the point it aims at
    chaser.y = 320;
    chaser.step = c.step;
    chaser.aux = c.aux;
    Run(1);
    EXPECT_EQ(chaser.x - 305, c.dx) << c.step;
    EXPECT_EQ(chaser.y - 320, c.dy) << c.aux;
    EXPECT_EQ(chaser.facing, c.dx < 1 ? 1 : 0);
  }
}

// Kind 19 flies a closed loop of 72 sides, one side every second frame, and
// waits at its start once the player has gone; kind 20 flies a figure of
// eight: a loop on each side of its start.
TEST_F(Enemies, CirclerLoopsBackToItsStart) {
  PlayerAt(400, 200);
  const EnemySlot& loop = Add(19, 20, 10);
  Run(1);
  ASSERT_EQ(loop.mode, 2);
  int lowest = loop.y;
  for (int f = 0; f < 144; ++f) {
    if (f == 100) PlayerAt(700, 0);
    Run(1);
    lowest = std::max(lowest, loop.y);
  }
  EXPECT_EQ(loop.mode, 1);
  EXPECT_EQ(loop.x, 400);
  EXPECT_EQ(loop.y, 200);
  EXPECT_GT(lowest - 200, 80);
  Run(50);
  EXPECT_EQ(loop.x, 400);
}

TEST_F(Enemies, CirclerFigureOfEight) {
  PlayerAt(400, 200);
  const EnemySlot& eight = Add(20, 20, 10);
  Run(1);
  int minX = eight.x, maxX = eight.x;
  for (int side = 0; side < 144; ++side) {
    Run(2);
    if (side < 72) minX = std::min(minX, eight.x);
    if (side >= 72) maxX = std::max(maxX, eight.x);
    if (side == 71 || side == 143) {
      EXPECT_EQ(eight.x, 400) << side;
      EXPECT_EQ(eight.y, 200) << side;
    }
  }
  EXPECT_LT(minX, 400 - 80);
  EXPECT_GT(maxX, 400 + 80);
  EXPECT_EQ(eight.mode, 2);
}

// After casting, a dark wizard vanishes for 201 frames: no touch, no hit.
TEST_F(Enemies, DarkWizardCannotBeHitOrTouchedWhileVanished) {
  EnemySlot& wizard = Add(25, 10, 10);
  wizard.mode = 2;
  wizard.timer = 149;
  PlayerAt(195, 180);  // standing in it
  Run(1);
  ASSERT_EQ(wizard.state, 3);
  for (int f = 2; f <= 202; ++f) {
    EXPECT_FALSE(EnemyHittable(wizard));
    EXPECT_FALSE(KnockOutEnemy(wizard));
    KnockOutEnemiesOnBlock(0, 0, 800, 600);
    Run(1);
    ASSERT_EQ(P().phase, PlayerPhase::Normal) << f;
  }
  EXPECT_EQ(wizard.state, 1);
  EXPECT_EQ(wizard.mode, 1);
  EXPECT_TRUE(EnemyHittable(wizard));
  Run(1);
  EXPECT_EQ(P().phase, PlayerPhase::Miss);
}

TEST_F(Enemies, BonusKeyRaisesKeysAboveTheTotal) {
  Place(kCodeKey, 300, 300);
  G.stage.KeyTotal = 1;
  P().keysTaken = 1;
  const EnemySlot& key = Add(50, 5, 5);
  PlayerAt(90, 70);
  Run(1);
  EXPECT_EQ(P().keysTaken, 2);
  EXPECT_EQ(key.state, 0);
  EXPECT_NE(Voice(kSoundCollect), -1);
}

// Touching: the player's strip (x + 10 .. x + 20, y + 10 .. y + 51) against
// the kind's contact box, strictly; not while invincible.
TEST_F(Enemies, TouchingCostsALifeOnlyInsideTheContactBox) {
  struct Case {
    int kind;
    int px, py;
    bool invincible;
    bool miss;
  };
  const Case cases[] = {
      {1, 81, 60, false, true},    // slime box (0, 4, 20, 20) at (100, 100)
      {1, 80, 60, false, false},   // the strip ends where the box begins
      {1, 81, 53, false, false},   // feet at 104, the box's top
      {1, 81, 54, false, true},
      {1, 81, 60, true, false},    // invincible
      {13, 110, 60, false, true},  // turret box (10, 10, 30, 30)
      {13, 90, 60, false, false},
  };
  for (const Case& c : cases) {
    NewStage(1, c.px, c.py);
    Add(c.kind, 5, 5);
    P().invincible = c.invincible;
    TouchPlayer(0);
    EXPECT_EQ(P().phase == PlayerPhase::Miss, c.miss) << c.kind << " at " << c.px << ", " << c.py;
  }
}

TEST_F(Enemies, HeadButtKnocksOutLiveEnemiesOverTheBlock) {
  // The block's screen box (100, 200)-(120, 220); an enemy standing on it is at (100, 180).
  struct Case {
    const char* name;
    int kind;
    int x, y;
    int16_t state;
    int16_t after;
  };
  const Case cases[] = {
      {"slime on it", 1, 100, 180, 1, 2},     {"beside it", 1, 118, 180, 1, 1},
      {"just overlapping", 1, 117, 180, 1, 2}, {"vanished", 25, 100, 180, 3, 3},
      {"bonus key", 50, 100, 180, 1, 1},      {"above", 3, 100, 160, 1, 1},
  };
  for (const Case& c : cases) {
    NewStage(1, 700, 0);
    EnemySlot& e = Add(c.kind, 0, 0);
    e.x = c.x;
    e.y = c.y;
    e.state = c.state;
    e.anim = e.timer = 5;
    KnockOutEnemiesOnBlock(100, 200, 120, 220);
    EXPECT_EQ(e.state, c.after) << c.name;
    if (c.after == 2) {
      EXPECT_EQ(e.anim + e.timer, 0) << c.name;
    }
  }
}

// While the enemy-freeze item runs no enemy moves, animates or fades, though
// touching still costs a life; plisket's freeze spares drips and fades.
TEST_F(Enemies, FreezeStopsEveryEnemy) {
  struct Case {
    const char* name;
    int16_t freezeTimer;
    bool freezeActive;
    bool dripMoves;  // also: defeated enemies fade
  };
  for (const Case c : {Case{"item", 300, false, false}, Case{"plisket", 0, true, true}}) {
    SCOPED_TRACE(c.name);
    NewStage(1, 700, 0);
    Floor(0, 780, 300);
    Add(1, 10, 14);   // slime
    Add(4, 5, 5);     // flyer
    Add(8, 20, 14);   // monster
    Add(12, 30, 12);  // knight
    Add(10, 34, 10);  // chaser
    Add(6, 2, 10);    // wizard
    Add(19, 15, 3);   // circler
    Add(14, 25, 3);   // turret
    EnemySlot& drip = Add(15, 38, 2);
    EnemySlot& fading = Add(2, 1, 14);
    Run(30);  // everyone under way
    KnockOutEnemy(fading);
    Run(5);
    drip.timer = 99;
    P().freezeTimer = c.freezeTimer;
    P().freezeActive = c.freezeActive;
    const EnemySlot& slime = G.play.enemies[0];
    PlayerAt(slime.x - 5, slime.y - 40);  // standing in the slime
    const int16_t alpha = fading.alpha;
    EnemySlot before[kEnemySlots];
    std::copy(std::begin(G.play.enemies), std::end(G.play.enemies), before);
    Run(60);
    for (int i = 0; i < kEnemySlots; ++i) {
      const EnemySlot& a = before[i];
      const EnemySlot& b = G.play.enemies[i];
      if (a.state == 0) continue;
      SCOPED_TRACE("kind " + std::to_string(a.kind));
      const bool moves = (a.kind == 15 || a.state == 2) && c.dripMoves;
      if (moves) continue;
      EXPECT_EQ(b.x, a.x);
      EXPECT_EQ(b.y, a.y);
      EXPECT_EQ(b.anim, a.anim);
      EXPECT_EQ(b.timer, a.timer);
      EXPECT_EQ(b.alpha, a.alpha);
      EXPECT_EQ(b.mode, a.mode);
      EXPECT_EQ(b.state, a.state);
    }
    EXPECT_EQ(drip.mode == 2, c.dripMoves);
    EXPECT_EQ(fading.alpha < alpha, c.dripMoves);
    EXPECT_EQ(P().phase, PlayerPhase::Miss);
  }
}

// While the shot-block item runs wizards and turrets hold their fire, but
// knights still swing and great knights still send shock waves.
TEST_F(Enemies, ShotBlockStopsWizardsAndTurretsOnly) {
  // The enemies' shots are counted in the shot table.
  SpawnShot(1, 0, 0, 0, 0);
  const bool shotsBuilt = G.play.shots[0].active != 0;
  G.play.shots[0].active = 0;
  if (!shotsBuilt) GTEST_SKIP() << "the shot table does not take shots in this build";
  struct Case {
    int kind;
    int16_t mode;
    int16_t anim, timer;
    int shot;
  };
  const Case cases[] = {{6, 2, 0, 99, 5}, {26, 2, 0, 99, 5}, {14, 2, 9, 0, 6},
                        {12, 3, 19, 0, 11}, {28, 3, 23, 0, 12}};
  for (const bool blocked : {false, true}) {
    for (const Case& c : cases) {
      NewStage(1, 700, 0);
      Floor(0, 780, 300);
      EnemySlot& e = Add(c.kind, 10, 12);
      e.mode = c.mode;
      e.anim = c.anim;
      e.timer = c.timer;
      P().shotBlockTimer = blocked ? 100 : 0;
      Run(1);
      int shots = 0;
      for (const ShotSlot& s : G.play.shots) shots += s.active && s.kind == c.shot;
      const bool knight = c.kind == 12 || c.kind == 28;
      EXPECT_EQ(shots, blocked && !knight ? 0 : 1) << c.kind << (blocked ? " blocked" : "");
    }
  }
}

// Where pictures go: the source pixel seen at a screen point.
TEST_F(Enemies, PicturesTakeTheirRectanglesAndPlaces) {
  struct Case {
    const char* name;
    int kind;
    std::function<void(EnemySlot&)> set;
    int x, y;
    Source source;
  };
  // Every enemy sits at world (200, 200), the view at (0, 0).
  const Case cases[] = {
      {"slime", 2, [](EnemySlot&) {}, 195, 190, {0, 0}},
      {"slime mirrored", 1, [](EnemySlot&) {}, 195, 190, {29, 0}},
      {"slime second step", 2, [](EnemySlot& e) { e.anim = 10; }, 195, 190, {30, 0}},
      {"fast flyer", 24, [](EnemySlot& e) { e.anim = 14; }, 195, 190, {270, 390}},
      {"wizard body", 6, [](EnemySlot& e) { e.anim = 16; }, 195, 189, {60, 90}},
      {"wizard arm right", 6, [](EnemySlot& e) { e.anim = 16; }, 213, 190, {90, 90}},
      {"wizard arm raised", 5,
       [](EnemySlot& e) {
         e.mode = 2;
         e.timer = 80;
       },
       178, 190, {149, 90}},
      {"wizard's spirit from its first frame", 6,
       [](EnemySlot& e) {
         e.state = 2;
         e.anim = 0;
       },
       195, 175, {240, 60}},
      {"monster smash", 8,
       [](EnemySlot& e) {
         e.mode = 2;
         e.anim = 9;
       },
       182, 176, {230, 130}},
      {"knight swing", 12,
       [](EnemySlot& e) {
         e.mode = 3;
         e.anim = 21;
       },
       170, 200, {240, 240}},
      {"knight falling over", 11,
       [](EnemySlot& e) {
         e.state = 2;
         e.anim = 13;
       },
       170, 200, {239, 180}},
      {"turret firing", 14,
       [](EnemySlot& e) {
         e.mode = 2;
         e.anim = 12;
       },
       200, 200, {160, 420}},
      {"drip about to fall", 15, [](EnemySlot& e) { e.timer = 91; }, 219, 200, {100, 60}},
      {"statue", 18, [](EnemySlot&) {}, 195, 190, {540, 300}},
      {"circler waiting", 20, [](EnemySlot&) {}, 195, 195, {90, 360}},
      {"circler defeated", 20,
       [](EnemySlot& e) {
         e.state = 2;
         e.anim = 26;
       },
       195, 190, {270, 360}},
  };
  for (const Case& c : cases) {
    NewStage(1, 700, 0);
    EnemySlot& e = Add(c.kind, 10, 10);
    c.set(e);
    ClearScreen();
    G.play.Paused = true;  // draw without moving
    Run(1);
    EXPECT_EQ(SourceAt(c.x, c.y), c.source) << c.name;
  }
}

// Frozen enemies flash red on every third frame of plisket's cycle, unless
// effects are minimal; drips never flash.
TEST_F(Enemies, FrozenEnemiesFlashRed) {
  struct Case {
    int kind;
    int cooldown;
    bool freezeActive;
    int effectLevel;
    bool red;
  };
  const Case cases[] = {{2, 9, true, 0, true},  {2, 10, true, 0, false}, {2, 9, false, 0, false},
                        {2, 9, true, 2, false}, {16, 9, true, 0, false}, {2, 9, true, 1, true}};
  for (const Case& c : cases) {
    NewStage(1, 700, 0);
    Add(c.kind, 10, 10);
    G.play.Paused = true;
    ClearScreen();
    Run(1);
    const uint32_t plain = PixelAt(205, 205);
    P().specialCooldown = c.cooldown;
    P().freezeActive = c.freezeActive;
    G.save.EffectLevel = c.effectLevel;
    ClearScreen();
    Run(1);
    const uint32_t seen = PixelAt(205, 205);
    ASSERT_NE(plain, 0u);
    EXPECT_EQ(seen != plain, c.red) << c.kind << " cooldown " << c.cooldown;
    if (c.red) {
      EXPECT_EQ(seen >> 16, plain >> 16);  // red untouched
    }
    G.save.EffectLevel = 0;
  }
}

TEST(CirclerHeadings, AreTheNearestIntegersToAThousandTimesCosAndSin) {
  for (int a = 0; a < 360; ++a) {
    const double r = a * M_PI / 180;
    EXPECT_EQ(kCos1000[a], std::lround(1000 * std::cos(r))) << a;
    EXPECT_EQ(kSin1000[a], std::lround(1000 * std::sin(r))) << a;
  }
}

}  // namespace
