// The effect table: debris, stars, puffs and sparkles.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "play/effects.h"
#include "play_fixture.h"
#include "shot_helpers.h"

namespace {

// Every test starts from a fresh stage made by NewStage(1, 400, 300); the per-kind test calls it
// again for each kind so that each new effect lands in slot 0.
class Effects : public PlayTest {
 public:
  void SetUp() override {
    PlayTest::SetUp();
    NewStage(1, 400, 300);
  }
};

TEST_F(Effects, BlockDebrisIsThrownUpAndSidewaysThenFallsAndFades) {
  SpawnEffect(0, 200, 300, 0, kCodeShotBlock);
  const EffectSlot& e = G.play.effects[0];
  ASSERT_EQ(e.active, 1);
  EXPECT_EQ(e.code, kCodeShotBlock);
  for (int i = 0; i < 4; ++i) {
    EXPECT_GE(e.lift[i], 5);
    EXPECT_LE(e.lift[i], 8);
    EXPECT_GE(e.vx[i], -3);
    EXPECT_LE(e.vx[i], 3);
    EXPECT_EQ(e.level[i], 255);
  }
  const int lift = e.lift[0], vx = e.vx[0];
  int lowest = 300, frames = 0;
  while (e.active && frames < 100) {
    UpdateEffects();
    ++frames;
    if (e.py[0] < lowest) lowest = e.py[0];
  }
  // Debris moves on every second frame, so 51 frames give 26 moves.
  EXPECT_EQ(frames, 51);
  // It moves on every second frame: 26 moves.
  EXPECT_EQ(e.px[0], 200 + 26 * vx);
  // One pixel of fall is added per move, so the total fall is 1 + 2 + … + 26 = 351; with a lift of
  // 5 the piece ends at 300 + 351 − 130 = 521.
  EXPECT_EQ(e.py[0], 300 + 26 * 27 / 2 - 26 * lift);
  EXPECT_LT(lowest, 300);
}

TEST_F(Effects, PauseStopsThePiecesButNotTheStars) {
  SpawnEffect(1, 200, 300, 0, 60);
  SpawnEffect(2, 200, 300, 0, 0);
  // While paused, the debris pieces keep their place and their level, but the star still moves 2
  // px a frame and fades 3 a frame, as the next checks show.
  G.play.Paused = true;
  for (int f = 0; f < 10; ++f) UpdateEffects();
  EXPECT_EQ(G.play.effects[0].py[0], 300);
  EXPECT_EQ(G.play.effects[0].level[0], 255);
  EXPECT_EQ(G.play.effects[1].px[0], 220);
  EXPECT_EQ(G.play.effects[1].level[0], 255 - 30);
}

TEST_F(Effects, EachKindEndsAfterItsFade) {
  const struct {
    int kind;
    int frames;
  } cases[] = {{0, 51}, {1, 51}, {2, 85}, {3, 85}, {4, 85}, {5, 83}, {6, 25}, {7, 51}};
  for (const auto& c : cases) {
    NewStage(1, 400, 300);
    SpawnEffect(c.kind, 400, 300, 1, 20);
    int frames = 0;
    while (G.play.effects[0].active && frames < 500) {
      UpdateEffects();
      ++frames;
    }
    // Each kind lasts its own number of frames from spawn until its slot is freed.
    EXPECT_EQ(frames, c.frames) << c.kind;
  }
}

TEST_F(Effects, TheSparkleDriftsAgainstTheShotAndOneWayUpOrDown) {
  SpawnEffect(6, 400, 300, 1, 0);
  const EffectSlot& e = G.play.effects[0];
  UpdateEffects();
  const int dy = e.py[0] - 300;
  // The vertical drift is 1 px a frame, up or down, and is kept unchanged through the next checks.
  EXPECT_TRUE(dy == 1 || dy == -1);
  for (int f = 2; f <= 10; ++f) UpdateEffects();
  EXPECT_EQ(e.px[0], 410);
  EXPECT_EQ(e.py[0], 300 + 10 * dy);
}

TEST_F(Effects, AFullTableDropsNewEffects) {
  for (int i = 0; i < kEffectSlots; ++i) SpawnEffect(5, i, 0, 0, 0);
  // With every slot taken, a new effect is dropped and the existing ones are kept.
  SpawnEffect(7, 0, 0, 0, 0);
  EXPECT_EQ(CountEffects(5), kEffectSlots);
  EXPECT_EQ(CountEffects(7), 0);
}

}  // namespace
