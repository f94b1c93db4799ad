// The shot table: each kind's flight and hits.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_state.h"
#include "play/effects.h"
#include "play/shots.h"
#include "play_fixture.h"
#include "shot_helpers.h"

namespace {

class Shots : public PlayTest {
 public:
  void SetUp() override {
    PlayTest::SetUp();
    NewStage(1, 400, 300);
  }
};

PlayerRecord& P() { return G.play.PlayerState; }

TEST_F(Shots, SpawnTakesTheFirstFreeSlotAndAFullTableDropsTheShot) {
  for (int i = 0; i < kShotSlots; ++i) SpawnShot(16, 0, i, 0, 0);
  G.play.shots[7].active = 0;
  SpawnShot(17, 1, 5, 6, 2);
  const ShotSlot& s = G.play.shots[7];
  EXPECT_EQ(s.kind, 17);
  EXPECT_EQ(s.frame, 1);
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.trailX[2], 5);
  EXPECT_EQ(s.trailY[2], 6);
  EXPECT_EQ(s.fanLevel[8], 255);
  SpawnShot(4, 0, 0, 0, 0);  // no free slot: dropped
  EXPECT_EQ(CountShots(4), 0);
}

TEST_F(Shots, KnifeIntoAWallBreaksInTwoFallingPieces) {
  Place(kBlock20x20.first, 500, 300);  // a plain block, screen = world here
  SpawnShot(4, 0, 450, 305, 0);
  const int before = Voice(kSoundKnifeBreak);
  std::vector<int> xs;
  while (G.play.shots[0].active) {
    xs.push_back(G.play.shots[0].x);
    UpdateShots();
  }
  EXPECT_EQ(xs, (std::vector<int>{450, 460, 470, 480, 490}));  // freed at x 500, touching
  EXPECT_EQ(G.stage.StageObjects[0].active, 1);
  EXPECT_EQ(Plays(kSoundKnifeBreak, before), 1);
  ASSERT_EQ(CountEffects(7), 1);
  const EffectSlot& e = G.play.effects[0];
  EXPECT_EQ(e.px[0], 500);
  EXPECT_EQ(e.lift[0], 0);
  // Both halves drop, faster each second frame, and are gone after 51 frames.
  int frames = 0;
  int lastY = e.py[0];
  while (e.active && frames < 100) {
    UpdateEffects();
    ++frames;
    EXPECT_GE(e.py[0], lastY);
    EXPECT_GE(e.py[1], lastY);
    lastY = e.py[0];
  }
  EXPECT_EQ(frames, 51);
  EXPECT_GT(lastY, 305 + 100);
}

TEST_F(Shots, TwoBlocksBrokenInOneFrameSoundOnce) {
  // Knives sound the break once a frame; amulets sound every break but spread
  // the debris once a frame.
  const struct {
    int kind;
    int plays;
    int debris;
  } cases[] = {{4, 1, 2}, {19, 2, 1}};
  for (const auto& c : cases) {
    NewStage(1, 400, 300);
    Place(kCodeShotBlock, 500, 100);
    Place(kCodeShotBlock, 500, 200);
    SpawnShot(c.kind, 0, 485, 105, 0);
    SpawnShot(c.kind, 0, 485, 205, 0);
    G.play.BreakSoundPlayed = false;
    const int before = Voice(kSoundBlockBreak);
    UpdateShots();
    EXPECT_EQ(G.stage.StageObjects[0].active, 0) << c.kind;
    EXPECT_EQ(G.stage.StageObjects[1].active, 0) << c.kind;
    EXPECT_EQ(CountShots(c.kind), 0) << c.kind;
    EXPECT_EQ(Plays(kSoundBlockBreak, before), c.plays) << c.kind;
    EXPECT_EQ(CountEffects(0), c.debris) << c.kind;
    EXPECT_EQ(G.stage.StageObjects[0].breakKind, 2);
  }
}

TEST_F(Shots, MagicShotKeepsItsScreenPlaceWhileTheViewScrolls) {
  NewStage(4, 400, 300);
  G.play.CameraX = 300;
  G.play.CameraY = -300;
  SpawnShot(1, 0, 100, 200, 0);  // screen
  SpawnShot(5, 0, 600, 500, 5);  // an enemy fireball, world
  for (int f = 1; f <= 10; ++f) {
    G.play.CameraX += 3;
    G.play.CameraY += 2;
    UpdateShots();
    EXPECT_EQ(G.play.shots[0].x, 100 + 10 * f);
    EXPECT_EQ(G.play.shots[0].y, 200);
    EXPECT_EQ(G.play.shots[1].x, 600 + 5 * f);
    EXPECT_EQ(G.play.shots[1].y, 500);
  }
}

TEST_F(Shots, MagicShotPassesWhatIsNotSolidAndExplodesOnWhatIs) {
  const struct {
    int code;
    bool solid;
    bool explodes;
    bool broken;
  } cases[] = {
      {kCodeLadder, false, false, false},
      {kCodeCoin, false, false, false},
      {kBlinkingBlock.first, false, false, false},  // blinking block while away
      {kBlinkingBlock.first, true, true, false},    // and while there
      {kBlock20x20.first, true, true, false},
      {kCodeShotBlock, true, true, true},
  };
  for (const auto& c : cases) {
    NewStage(1, 100, 300);
    Place(c.code, 300, 300);
    G.stage.StageObjects[0].solid = c.solid;
    SpawnShot(1, 0, 200, 305, 0);
    for (int f = 0; f < 20; ++f) UpdateShots();
    EXPECT_EQ(CountShots(16), c.explodes ? 1 : 0) << c.code;
    EXPECT_EQ(CountShots(1), c.explodes ? 0 : 1) << c.code;
    EXPECT_EQ(G.stage.StageObjects[0].active, c.broken ? 0 : 1) << c.code;
  }
}

TEST_F(Shots, MagicShotKnocksOutTheFirstLiveEnemyInItsWayAndExplodes) {
  G.play.CameraX = 200;
  PutEnemy(1, 600, 300);  // screen x 400
  G.play.enemies[0].state = 2;  // already defeated: passed through
  PutEnemy(1, 650, 300);
  SpawnShot(1, 1, 700, 300, 0);  // flying left, screen
  const int before = Voice(kSoundKnockOut);
  for (int f = 0; f < 60 && CountShots(1) > 0; ++f) UpdateShots();
  EXPECT_EQ(G.play.enemies[1].state, 2);
  EXPECT_EQ(G.play.enemies[1].anim, 0);
  EXPECT_EQ(Plays(kSoundKnockOut, before), 1);
  const ShotSlot* boom = FirstShot(16);
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->x, 460 + 200 - 80);  // the shot stopped at screen x 460, world + view
}

TEST_F(Shots, EmptyContactBoxesCannotBeHit) {
  PutEnemy(17, 300, 300);  // statue
  PutEnemy(50, 300, 300);  // bonus key
  SpawnShot(4, 0, 280, 305, 0);
  for (int f = 0; f < 10; ++f) UpdateShots();
  EXPECT_EQ(G.play.enemies[0].state, 1);
  EXPECT_EQ(G.play.enemies[1].state, 1);
}

TEST_F(Shots, HomingFireAimsOnceAtTheFirstUpdateAndKeepsItsCourse) {
  P().x = 100;
  P().y = 300;
  SpawnShot(6, 1, 500, 200, 0);
  UpdateShots();
  const ShotSlot& s = G.play.shots[0];
  // dx -400, dy 100: d = 412, s = 103; vx = -385 / 103, vy = 120 / 103.
  EXPECT_EQ(s.vx, -3);
  EXPECT_EQ(s.vy, 1);
  EXPECT_EQ(s.x, 500);
  P().y = 0;  // the player moves away: the course stays
  for (int f = 1; f <= 20; ++f) {
    UpdateShots();
    EXPECT_EQ(s.x, 500 - 3 * f);
    EXPECT_EQ(s.y, 200 + f);
  }
}

TEST_F(Shots, HomingFireWithinFourPixelsHasNoCourseAndStays) {
  P().x = 100;
  P().y = 300;
  SpawnShot(6, 1, 102, 301, 0);
  P().invincibleTimer = 500;
  P().invincible = true;
  for (int f = 0; f < 30; ++f) UpdateShots();
  EXPECT_EQ(G.play.shots[0].x, 102);
  EXPECT_EQ(G.play.shots[0].y, 301);
}

TEST_F(Shots, BurningHitLeavesTwoFlamesTheSecondLater) {
  G.play.CameraX = 100;
  G.play.CameraY = -50;
  SpawnShot(6, 1, 100 + 400 + 10, 300 + 50 + 10, 0);  // on the player's body, world
  const int before = Voice(kSoundBurn);
  UpdateShots();
  EXPECT_EQ(P().phase, PlayerPhase::Miss);
  EXPECT_EQ(P().sequenceCounter, 0);
  EXPECT_TRUE(P().shotDeath);
  EXPECT_EQ(Plays(kSoundBurn, before), 1);
  const ShotSlot& first = G.play.shots[1];
  const ShotSlot& second = G.play.shots[2];
  ASSERT_EQ(first.kind, 13);
  ASSERT_EQ(second.kind, 13);
  EXPECT_EQ(first.x, 400 + 100 + 10);
  EXPECT_EQ(second.x, 400 + 100 - 5);
  EXPECT_EQ(first.y, 300 + 50 - 15);
  // Each flame waits (15 and 50 frames), then rises one pixel every second frame.
  int firstRose = -1, secondRose = -1;
  for (int f = 1; f <= 80; ++f) {
    UpdateShots();
    if (firstRose < 0 && first.y < 335) firstRose = f;
    if (secondRose < 0 && second.y < 335) secondRose = f;
  }
  // (The flames took slots after the fire's, so they waited once in the hit's own pass.)
  EXPECT_EQ(firstRose, 15);
  EXPECT_EQ(secondRose, 50);
  // A missed player is not hit again.
  SpawnShot(5, 0, 500, 360, 0);
  const int again = Voice(kSoundShotHit);
  UpdateShots();
  EXPECT_EQ(Voice(kSoundShotHit), again);
}

TEST_F(Shots, EnemyShotsHangHarmlessWhileEnemiesAreFrozenButThePlayersFly) {
  P().freezeTimer = 100;
  SpawnShot(5, 0, 400, 320, 10);  // a fireball on the player
  SpawnShot(6, 0, 400, 300, 0);   // homing fire on the player
  SpawnShot(4, 0, 100, 100, 0);   // a knife
  for (int f = 0; f < 10; ++f) UpdateShots();
  EXPECT_EQ(G.play.shots[0].x, 400);
  EXPECT_EQ(G.play.shots[1].x, 400);
  EXPECT_EQ(G.play.shots[2].x, 200);
  EXPECT_EQ(P().phase, PlayerPhase::Normal);
  P().freezeTimer = 0;
  UpdateShots();
  EXPECT_EQ(P().phase, PlayerPhase::Miss);
  EXPECT_FALSE(P().shotDeath);  // the fireball came first: not a burning hit
}

TEST_F(Shots, InvinciblePlayerIsNotHit) {
  P().invincible = true;
  SpawnShot(11, 0, 400, 300, 0);
  for (int f = 0; f < 50; ++f) UpdateShots();
  EXPECT_EQ(P().phase, PlayerPhase::Normal);
  EXPECT_EQ(CountShots(11), 0);  // the swing zone lasts 39 frames
}

TEST_F(Shots, CloseStrikesBreakAndKnockOutOnTheSideThePlayerFaces) {
  const struct {
    int kind;
    int facingLeft;
    int blockX;  // world = screen here; player at 400
    bool hits;
  } cases[] = {
      {2, 0, 425, true},  {2, 0, 460, false}, {2, 1, 390, true},  {2, 1, 425, false},
      {23, 0, 480, true}, {23, 0, 505, false}, {23, 1, 340, true}, {23, 1, 315, false},
  };
  for (const auto& c : cases) {
    NewStage(1, 400, 300);
    P().facingLeft = c.facingLeft;
    Place(kCodeShotBlock, c.blockX, 310);
    PutEnemy(1, c.blockX, 320);
    SpawnShot(c.kind, c.facingLeft, 400, 300, 0);
    UpdateShots();
    EXPECT_EQ(G.stage.StageObjects[0].active, c.hits ? 0 : 1) << c.kind << " " << c.blockX;
    EXPECT_EQ(G.play.enemies[0].state, c.hits ? 2 : 1) << c.kind << " " << c.blockX;
  }
}

TEST_F(Shots, BulletsAreFreedByWallsWithASparkAndBreakBlocksOfBothKinds) {
  const struct {
    int code;
    bool broken;
  } cases[] = {{kBlock20x20.first, false}, {kCodeHeadButtBlock, true}, {kCodeShotBlock, true}};
  for (const auto& c : cases) {
    NewStage(1, 400, 300);
    G.play.CameraX = 100;
    Place(c.code, 300 + 100, 300);  // screen x 300
    SpawnShot(24, 0, 250, 305, 0);
    for (int f = 0; f < 10; ++f) UpdateShots();
    EXPECT_EQ(CountShots(24), 0) << c.code;
    EXPECT_EQ(G.stage.StageObjects[0].active, c.broken ? 0 : 1) << c.code;
    const ShotSlot* spark = FirstShot(20);
    ASSERT_NE(spark, nullptr) << c.code;
    EXPECT_EQ(spark->x, 295 + 100 - 45) << c.code;  // the bullet stopped at screen x 295
  }
}

TEST_F(Shots, SealBlastBreaksKnocksOutAndBurnsDuringItsFirst26Frames) {
  // Blast at world (300, 300): its box is x 315..390, y 300..370.
  Place(kCodeHeadButtBlock, 320, 310);
  Place(kCodeShotBlock, 360, 340);
  Place(kBlock20x20.first, 340, 310);
  PutEnemy(1, 330, 330);
  PutEnemy(3, 370, 320);
  SpawnShot(21, 1, 300, 300, 2);
  UpdateShots();
  EXPECT_EQ(G.stage.StageObjects[0].active, 0);
  EXPECT_EQ(G.stage.StageObjects[1].active, 0);
  EXPECT_EQ(G.stage.StageObjects[2].active, 1);
  EXPECT_EQ(G.play.enemies[0].state, 2);
  EXPECT_EQ(G.play.enemies[1].state, 2);
  EXPECT_EQ(P().phase, PlayerPhase::Normal);  // the player stands at 400, 300: outside
  // A player stepping in later burns until the blast has faded to 185.
  int lastHarmful = 0;
  for (int f = 2; f <= 40; ++f) {
    P().phase = PlayerPhase::Normal;
    P().x = 330;
    P().y = 300;
    UpdateShots();
    if (P().phase == PlayerPhase::Miss) lastHarmful = f;
  }
  EXPECT_EQ(lastHarmful, 25);
}

TEST_F(Shots, SealsFallLandAndRideConveyorsUntilAWallStopsThem) {
  Place(kBlock20x20.first, 300, 400);  // a block to land on
  Place(kConveyorRight.first, 320, 400);  // a conveyor carrying right
  Place(kBlock20x20.first, 370, 380);  // a wall on the conveyor
  SpawnShot(22, 1, 305, 300, 2);
  std::vector<int> ys;
  for (int f = 0; f < 12; ++f) {
    UpdateShots();
    ys.push_back(G.play.shots[0].y);
  }
  EXPECT_EQ(ys, (std::vector<int>{300, 301, 303, 306, 310, 315, 321, 328, 336, 345, 355, 366}));
  for (int f = 0; f < 10; ++f) UpdateShots();
  EXPECT_EQ(G.play.shots[0].y, 381);  // resting on the blocks' top 400
  EXPECT_EQ(G.play.shots[0].x, 305);  // the plain block does not carry it
  G.play.shots[0].x = 312;            // onto the conveyor's edge
  std::vector<int> xs;
  for (int f = 0; f < 40; ++f) {
    UpdateShots();
    xs.push_back(G.play.shots[0].x);
  }
  EXPECT_EQ(xs[0], 314);
  EXPECT_EQ(xs.back(), 350);  // the wall at 370 stops it: 350 + 19 < 370 + 1
  EXPECT_EQ(G.play.shots[0].y, 381);
}

TEST_F(Shots, ASealFallingForeverStaysInRange) {
  SpawnShot(22, 1, 300, 0, 2);
  for (int f = 0; f < 100000; ++f) UpdateShots();
  const ShotSlot& s = G.play.shots[0];
  EXPECT_EQ(s.active, 1);  // it waits for the detonation
  EXPECT_GT(s.y, 1200 + 600);
  EXPECT_LT(s.y, 1 << 20);
}

TEST_F(Shots, EachTimedKindLastsItsFade) {
  const struct {
    int kind;
    int updates;  // the update that frees it
  } cases[] = {{2, 14}, {11, 39}, {13, 51}, {14, 54}, {15, 54}, {16, 61},
               {17, 27}, {20, 61}, {21, 61}, {23, 24}};
  for (const auto& c : cases) {
    NewStage(1, 400, 300);
    P().invincible = true;  // the swing and the blast would end the run
    SpawnShot(c.kind, 0, 100, 100, 0);
    int updates = 0;
    while (G.play.shots[0].active && updates < 500) {
      UpdateShots();
      ++updates;
    }
    EXPECT_EQ(updates, c.updates) << c.kind;
  }
}

TEST_F(Shots, EnemyShotsHitThePlayerWithTheirBoxesAndSounds) {
  // The player's hurt box is (405 .. 425, 310 .. 351); shots spawned at world
  // = screen (x, y) moving right, each row's neighbour one pixel short.
  const struct {
    int kind;
    int x, y;
    bool hits;
    SoundRef sound;
    bool burning;
  } cases[] = {
      {5, 376, 330, true, kSoundShotHit, false},   // fireball (x + 10 .. x + 30 after its step)
      {5, 375, 330, false, kSoundShotHit, false},
      {6, 386, 300, true, kSoundBurn, true},    // homing fire (x .. x + 20), aiming first
      {6, 385, 300, false, kSoundBurn, true},
      {11, 366, 300, true, kSoundShotHit, false},  // swing zone (x .. x + 40)
      {11, 365, 300, false, kSoundShotHit, false},
      {12, 358, 270, true, kSoundShotHit, false},  // shock wave (x + 32 .. x + 48 after its step)
      {12, 357, 270, false, kSoundShotHit, false},
  };
  for (const auto& c : cases) {
    NewStage(1, 400, 300);
    SpawnShot(c.kind, 0, c.x, c.y, 10);
    const int before = Voice(c.sound);
    UpdateShots();
    EXPECT_EQ(P().phase, c.hits ? PlayerPhase::Miss : PlayerPhase::Normal) << c.kind << " " << c.x;
    EXPECT_EQ(P().shotDeath, c.hits && c.burning) << c.kind << " " << c.x;
    EXPECT_EQ(Plays(c.sound, before), c.hits ? 1 : 0) << c.kind << " " << c.x;
  }
}

TEST_F(Shots, SwingAndShockWaveSoundTheSwingOnceWhenTheyStart) {
  for (const int kind : {11, 12}) {
    NewStage(1, 400, 300);
    SpawnShot(kind, 0, 100, 100, 0);
    const int before = Voice(kSoundSwing);
    for (int f = 0; f < 30; ++f) UpdateShots();
    EXPECT_EQ(Plays(kSoundSwing, before), 1) << kind;
  }
  EXPECT_EQ(G.play.shots[0].x, 100 + 4 * 30);  // the wave runs 4 pixels a frame
}

TEST_F(Shots, NothingMovesWhilePausedButEverythingIsDrawn) {
  SpawnShot(1, 0, 100, 100, 0);
  SpawnShot(22, 1, 300, 0, 2);
  SpawnShot(16, 0, 300, 0, 2);
  G.play.Paused = true;
  for (int f = 0; f < 10; ++f) UpdateShots();
  EXPECT_EQ(G.play.shots[0].x, 100);
  EXPECT_EQ(G.play.shots[1].y, 0);
  EXPECT_EQ(G.play.shots[2].frame, 1);
  EXPECT_EQ(G.play.shots[2].level, 255);
}

}  // namespace
