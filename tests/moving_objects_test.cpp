// Lamps and clouds (moving objects) and the background decorations.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/game_state.h"
#include "play/decor.h"
#include "play/moving_objects.h"
#include "play_fixture.h"

namespace {

using MovingObjects = PlayTest;
using Decorations = PlayTest;

// Returns the slot by reference, so a check made after more draws sees the object's current state.
const MovingObject& Moving(int i) { return G.play.moving[i]; }

TEST_F(MovingObjects, ACloudDriftsThroughItsUnbalancedCycle) {
  NewStage(1, 0, 0);
  CreateMovingObject(211, 400, 100);  // the drift's first leg is 20 steps of ten frames
  ASSERT_EQ(Moving(0).period, 20);
  ASSERT_LE(Moving(0).step, 20);
  // Creation puts the cloud at a random step of its cycle, so it is rewound to step 0 for the
  // checkpoints below to hold.
  G.play.moving[0].step = 0;
  // (frames drawn, x): 19 steps right, a pause to step 24, 40 left, a pause,
  // 11 right, and the cycle of 80 steps begins again 10 pixels to the left.
  const int checkpoints[][2] = {{9, 400},   {10, 401},  {190, 419}, {240, 419}, {250, 418},
                                {640, 379}, {690, 379}, {700, 380}, {800, 390}, {1600, 380}};
  // The frame count carries over from one checkpoint to the next, so each checkpoint draws only
  // the difference: from 10 to 190 is 180 frames, or 18 steps of ten, taking x from 401 to 419.
  int drawn = 0;
  for (const auto& c : checkpoints) {
    while (drawn < c[0]) {
      DrawMovingObjects();
      ++drawn;
    }
    EXPECT_EQ(Moving(0).x, c[1]) << "after " << c[0] << " frames";
  }
  // 1600 frames are 160 steps, exactly two 80-step cycles, so the step is back at 0 and x ends at
  // 400 - 2 × 10 = 380.
  EXPECT_EQ(Moving(0).step, 0);
  EXPECT_EQ(Moving(0).y, 100);
}

TEST_F(MovingObjects, CloudsStartAtARandomPointOfTheirCycle) {
  NewStage(1, 0, 0);
  // Each row is a kind, then the lowest and highest period it may get; only kind 210 has a range.
  const int periods[][3] = {{210, 7, 12}, {211, 20, 20}, {212, 2, 2}, {213, 12, 12}};
  for (int round = 0; round < 10; ++round) {
    for (const auto& p : periods) {
      CreateMovingObject(p[0], 0, 0);
      const MovingObject& m = Moving(G.play.MovingObjectCount - 1);
      EXPECT_GE(m.period, p[1]);
      EXPECT_LE(m.period, p[2]);
      EXPECT_GE(m.step, 0);
      EXPECT_LE(m.step, m.period);
    }
  }
}

TEST_F(MovingObjects, LampsFlickerEveryEighthFrameEvenWhilePaused) {
  NewStage(1, 0, 0);
  CreateMovingObject(205, 100, 100);
  CreateMovingObject(203, 100, 100);  // no behaviour: created, never changed
  G.play.Paused = true;
  for (int f = 0; f < 8 * 3 + 5; ++f) DrawMovingObjects();
  EXPECT_EQ(Moving(0).flicker, 5);
  EXPECT_EQ(Moving(1).flicker, 0);
  EXPECT_EQ(Moving(1).active, 1);
}

TEST_F(MovingObjects, AFullTableIgnoresFurtherObjects) {
  NewStage(1, 0, 0);
  for (int i = 0; i < kMovingObjectSlots + 5; ++i) CreateMovingObject(204, i, 0);
  EXPECT_EQ(G.play.MovingObjectCount, kMovingObjectSlots);
  EXPECT_EQ(Moving(kMovingObjectSlots - 1).x, kMovingObjectSlots - 1);
}

int ActiveDecor() {
  int n = 0;
  // Counts filled slots of any kind, so a stage's set and later additions add up together.
  for (const BackgroundDecor& d : G.play.decor) n += d.active != 0;
  return n;
}

TEST_F(Decorations, EachStageGetsItsOwnSetAndWorldOneItsBackdropPlace) {
  struct Case {
    int stage;
    int decorations;
    int backdropX, backdropY;  // 7, 7 where the stage leaves them alone
    int firstKind, firstX, firstY;
  };
  const Case cases[] = {
      {1, 3, 0, -400, 1, 50, 0},       {5, 2, -200, 0, 1, 120, 410},
      {8, 0, -100, -400, 0, 0, 0},     {12, 7, 7, 7, 0, 150, 100},
      {25, 0, 7, 7, 0, 0, 0},          {49, 15, 7, 7, 4, 20, 0},
      {50, 11, 7, 7, 2, 100, 0},       {51, 0, 7, 7, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    NewStage(1, 0, 0);
    G.stage.StageNumber = c.stage;
    // 7 is a value no stage writes here, so a stage that leaves the backdrop alone can be told
    // apart from one that sets it to 0.
    G.play.BackdropX = G.play.BackdropY = 7;
    SetUpStageDecor();
    EXPECT_EQ(ActiveDecor(), c.decorations);
    EXPECT_EQ(G.play.BackdropX, c.backdropX);
    EXPECT_EQ(G.play.BackdropY, c.backdropY);
    if (c.decorations == 0) continue;
    const BackgroundDecor& d = G.play.decor[0];
    EXPECT_EQ(d.kind, c.firstKind);
    EXPECT_EQ(d.x, c.firstX);
    EXPECT_EQ(d.y, c.firstY);
    EXPECT_EQ(d.angle, 1);
  }
}

TEST_F(Decorations, AFullTableIgnoresFurtherDecorations) {
  NewStage(1, 0, 0);
  G.stage.StageNumber = 49;  // the largest set: 15
  SetUpStageDecor();
  // The 15 from stage 49 plus these additions with x 0 to 9; a last slot holding x 4 means only
  // the first five found room.
  for (int i = 0; i < 10; ++i) AddBackgroundDecor(2, i, 0, 0);
  EXPECT_EQ(ActiveDecor(), kDecorSlots);
  EXPECT_EQ(G.play.decor[kDecorSlots - 1].x, 4);
}

TEST_F(Decorations, WheelsTurnWhileTheGameRunsAndTheEnemiesMove) {
  NewStage(1, 0, 0);
  AddBackgroundDecor(0, 100, 100, 1);   // every other frame, upward
  AddBackgroundDecor(13, 100, 100, 0);  // every frame, downward
  AddBackgroundDecor(1, 100, 100, 1);   // a strip never turns
  for (int f = 0; f < 10; ++f) DrawBackgroundDecor();
  // Both wheels start at angle 1: the first makes 5 turns in 10 frames and ends at 6; the second
  // makes 10 turns down, wrapping through 0.
  EXPECT_EQ(G.play.decor[0].angle, 6);
  EXPECT_EQ(G.play.decor[1].angle, 351);  // 1 down through 0 to 359 and on
  EXPECT_EQ(G.play.decor[2].angle, 1);
  // One paused frame and one frozen frame follow; neither turns the downward wheel.
  G.play.Paused = true;
  DrawBackgroundDecor();
  G.play.Paused = false;
  G.play.PlayerState.freezeTimer = 30;
  DrawBackgroundDecor();
  EXPECT_EQ(G.play.decor[1].angle, 351);
  G.play.PlayerState.freezeTimer = 0;
  // Two frames give one upward turn, which wraps 359 to 0.
  G.play.decor[0].angle = 359;
  for (int f = 0; f < 2; ++f) DrawBackgroundDecor();
  EXPECT_EQ(G.play.decor[0].angle, 0);
}

}  // namespace
