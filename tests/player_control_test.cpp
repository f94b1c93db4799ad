#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/app_state.h"
#include "app/game_state.h"
#include "platform/platform.h"
#include "play_fixture.h"

namespace {

using PlayerControl = PlayTest;

PlayerRecord& P() { return G.play.PlayerState; }

// A floor of 800 x 20 with its top at world y 500; the player stands on it at y 450.
void StandOnFloor(PlayTest& t, int x = 100) {
  t.NewStage(1, x, 450);
  t.Place(kWideStrip.first, 0, 500);
}

// Runs `frames` frames with jump held for the first `held` of them and
// returns the player's y after each.
std::vector<int> JumpTrace(PlayTest& t, int held, int frames, int pressAgainAt = -1,
                           int pressAgainFor = 0) {
  std::vector<int> ys;
  for (int f = 0; f < frames; ++f) {
    bool jump = f < held || (f >= pressAgainAt && f < pressAgainAt + pressAgainFor);
    t.Step(0, jump ? kJump : 0);
    ys.push_back(P().y);
  }
  return ys;
}

TEST_F(PlayerControl, StandingOnAFloorIsStableAndSilent) {
  StandOnFloor(*this);
  const int silent = Voice(kSoundLand);
  Step();  // the first landing sounds once
  const int landed = Voice(kSoundLand);
  EXPECT_NE(landed, silent);
  for (int f = 0; f < 120; ++f) {
    Step();
    ASSERT_EQ(P().y, 450);
    ASSERT_EQ(P().standingOn, 0);
    ASSERT_FALSE(P().airborne);
  }
  EXPECT_EQ(Voice(kSoundLand), landed);
  EXPECT_EQ(P().x, 100);
}

TEST_F(PlayerControl, WalkingOffALedgeFallsOneMorePixelEachFrameUpTo15) {
  NewStage(1, 381, 50);
  Place(kHalfStrip.first, 0, 100);  // 400 wide
  Step();
  std::vector<int> steps;
  int y = P().y;
  for (int f = 0; f < 40 && steps.size() < 20; ++f) {
    Step(kPadRight);
    if (P().y != y || !steps.empty()) steps.push_back(P().y - y);
    y = P().y;
  }
  const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                     15, 15, 15, 15, 15};
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(P().airborne);
}

TEST_F(PlayerControl, JumpHeightGrowsNinePixelsPerHeldFrameUpTo135) {
  const int cases[][3] = {{1, 45, 10}, {2, 54, 11}, {5, 81, 14}, {11, 135, 20}, {15, 135, 20}};
  for (const auto& c : cases) {
    const int held = c[0];
    StandOnFloor(*this);
    Step();
    const int before = Voice(kSoundJump);
    std::vector<int> ys = JumpTrace(*this, held, 60);
    const int apex = *std::min_element(ys.begin(), ys.end());
    EXPECT_EQ(450 - apex, c[1]) << "held " << held;
    // The apex frame is the one whose step is 0 (the press is frame 0); from
    // 11 held frames on the force no longer grows, so neither does the apex frame.
    const int apexFrame = c[2];
    EXPECT_EQ(ys[apexFrame - 2], apex + 1) << "held " << held;
    EXPECT_EQ(ys[apexFrame - 1], apex) << "held " << held;
    EXPECT_EQ(ys[apexFrame], apex) << "held " << held;
    EXPECT_EQ(ys[apexFrame + 1], apex + 1) << "held " << held;
    EXPECT_EQ(ys.back(), 450) << "held " << held;  // landed again
    EXPECT_NE(Voice(kSoundJump), before);
  }
}

TEST_F(PlayerControl, PressingAgainDuringAJumpAddsForceUpTo19) {
  StandOnFloor(*this);
  Step();
  // One frame, released for two, pressed again for three: force 9, then 10, 11, 12.
  JumpTrace(*this, 1, 6, 3, 3);
  EXPECT_EQ(P().jumpForce, 12);
  StandOnFloor(*this);
  Step();
  JumpTrace(*this, 1, 30, 3, 27);
  EXPECT_EQ(P().jumpForce, 19);
  // After landing the held button does nothing until it is let go.
  StandOnFloor(*this);
  Step();
  std::vector<int> ys = JumpTrace(*this, 60, 60);
  EXPECT_EQ(ys.back(), 450);
  EXPECT_EQ(P().jumpForce, 0);
  EXPECT_FALSE(P().jumping);
}

TEST_F(PlayerControl, HeadBumpStopsTheRiseAndHoldingDoesNothingMore) {
  StandOnFloor(*this);
  Place(kHalfStrip.first, 0, 380);  // ceiling, bottom at 400
  Step();
  std::vector<int> ys = JumpTrace(*this, 30, 30);
  auto bump = std::find(ys.begin(), ys.end(), 402);
  ASSERT_NE(bump, ys.end());
  EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 402);
  EXPECT_TRUE(std::is_sorted(bump, ys.end()));  // only down from there
  EXPECT_EQ(ys.back(), 450);
  EXPECT_EQ(G.stage.StageObjects[1].active, 1);  // a plain block stays
}

TEST_F(PlayerControl, HeadButtBreaksOnlyBlocksOfBreakKindOne) {
  const struct {
    int code;
    int active;
  } cases[] = {{kCodeHeadButtBlock, 0}, {kHeadButtBreak.first + 1, 0}, {kHeadButtBreak.last, 0},
               {kCodeShotBlock, 1},     {kShotBreak.last, 1},            {kBlock20x20.first, 1}};
  for (const auto& c : cases) {
    StandOnFloor(*this, 100);
    Place(c.code, 100, 380);  // 20 x 20 block over the player's strip
    Step();
    const int before = Voice(kSoundBlockBreak);
    JumpTrace(*this, 11, 40);
    EXPECT_EQ(G.stage.StageObjects[1].active, c.active) << "code " << c.code;
    EXPECT_EQ(Voice(kSoundBlockBreak) != before, c.active == 0) << "code " << c.code;
  }
}

TEST_F(PlayerControl, TrampolinesLaunchAFixedHeight) {
  const int cases[][2] = {{kTrampoline.first, 210}, {kTrampoline.first + 1, 325}, {kTrampoline.last, 465}};
  for (const auto& c : cases) {
    for (int actions : {0, kJump}) {
      NewStage(1, 0, 530);
      Place(c[0], 0, 580);
      const int quiet = Voice(kSoundTrampoline);
      std::vector<int> ys;
      for (int f = 0; f < 80; ++f) {
        Step(0, actions);
        ys.push_back(P().y);
      }
      EXPECT_EQ(530 - *std::min_element(ys.begin(), ys.end()), c[1])
          << "code " << c[0] << " actions " << actions;
      EXPECT_NE(Voice(kSoundTrampoline), quiet);
    }
  }
}

// Ordinary floor on the left half, ice (40 x 20 pieces) on the right.
void IceStage(PlayTest& t, int x) {
  t.NewStage(1, x, 450);
  t.Place(kHalfStrip.first, 0, 500);
  for (int ix = 400; ix < 800; ix += 40) t.Place(kIceWide.first, ix, 500);
}

TEST_F(PlayerControl, WalkingOntoIceSlidesThreePixelsAFrame) {
  IceStage(*this, 360);
  Step();
  while (!P().onIce) Step(kPadRight);
  // Once on the ice the walk has stopped and the slide goes on without input.
  for (int f = 0; f < 5; ++f) {
    const int x = P().x;
    Step();
    EXPECT_EQ(P().x - x, 3);
  }
  EXPECT_EQ(P().iceSpeed, 3);
}

TEST_F(PlayerControl, StandingOntoIceGivesNoSlide) {
  NewStage(1, 500, 420);  // dropped onto the ice from above
  for (int ix = 400; ix < 800; ix += 40) Place(kIceWide.first, ix, 500);
  for (int f = 0; f < 30; ++f) Step();
  EXPECT_TRUE(P().onIce);
  EXPECT_EQ(P().y, 450);
  EXPECT_EQ(P().x, 500);
  EXPECT_EQ(P().iceSpeed, 0);
}

// An ice stage with the player 1 px above it: walking right in the air, then
// landing without input starts a slide of +3.
void LandSlidingRight(PlayTest& t) {
  t.NewStage(1, 420, 449);
  for (int ix = 0; ix < 800; ix += 40) t.Place(kIceWide.first, ix, 500);
  t.Step(kPadRight);
  t.Step();
  ASSERT_TRUE(P().onIce);
  ASSERT_EQ(P().iceSpeed, 3);
}

TEST_F(PlayerControl, SteeringOnIceChangesTheSpeedOnceEvery11Frames) {
  LandSlidingRight(*this);
  std::vector<int> speeds;
  for (int f = 0; f < 66; ++f) {
    Step(kPadLeft);
    if (f % 11 == 10) speeds.push_back(P().iceSpeed);
  }
  EXPECT_EQ(speeds, (std::vector<int>{2, 1, 0, -1, -2, -3}));
}

TEST_F(PlayerControl, AWallStopsTheSlide) {
  LandSlidingRight(*this);
  Place(kBlock20x60.first, 600, 440);  // 20 x 60 block standing on the ice
  for (int f = 0; f < 100; ++f) Step();
  EXPECT_EQ(P().x, 600 - 20);
  EXPECT_EQ(P().iceSpeed, 0);
}

TEST_F(PlayerControl, HorizontalStageScrollsBetween390And780) {
  NewStage(2, 0, 450);
  Place(kWideStrip.first, 0, 500);
  Place(kWideStrip.first, 800, 500);
  int maxXBeforeScroll = 0;
  for (int f = 0; f < 600; ++f) {
    Step(kPadRight);
    if (G.play.CameraX == 0) maxXBeforeScroll = std::max(maxXBeforeScroll, P().x);
    if (G.play.CameraX > 0 && G.play.CameraX < 800) {
      ASSERT_EQ(P().x, 390);
    }
  }
  EXPECT_EQ(maxXBeforeScroll, 390);
  // The view moves in 3 px steps while below 800, so it ends one step past it.
  EXPECT_EQ(G.play.CameraX, 801);
  EXPECT_EQ(P().x, 780);
  // Back to the left: the player walks to 390 first, then the view moves.
  Step(kPadLeft);
  EXPECT_EQ(P().x, 777);
  EXPECT_EQ(P().facingLeft, 1);
}

TEST_F(PlayerControl, ConveyorsCarryThePlayer) {
  NewStage(1, 100, 450);
  Place(kConveyorRight.first, 100, 500);  // carries right
  Place(kConveyorLeft.first, 300, 500);  // carries left
  Step();
  const int x = P().x;
  Step();
  EXPECT_EQ(P().x, x + 2);
  NewStage(1, 290, 450);
  Place(kConveyorLeft.first, 300, 500);
  Step();
  Step();
  EXPECT_EQ(P().x, 286);
}

TEST_F(PlayerControl, LaddersAreClimbedUpAndDown) {
  NewStage(1, 195, 450);
  Place(kWideStrip.first, 0, 500);
  for (int ly = 300; ly < 500; ly += 20) Place(kCodeLadder, 200, ly);
  Step();
  Step(kPadUp);
  EXPECT_TRUE(P().climbing);
  EXPECT_EQ(P().x, 196);  // snapped onto the ladder
  EXPECT_EQ(P().y, 448);
  for (int f = 0; f < 200; ++f) Step(kPadUp);
  // Past the top the player stands on the ladder's top.
  EXPECT_FALSE(P().climbing);
  EXPECT_EQ(P().y, 250);
  for (int f = 0; f < 10; ++f) Step();
  EXPECT_EQ(P().y, 250);
  const int16_t climb = P().climbFrame;
  Step(kPadDown);
  EXPECT_TRUE(P().climbing);
  EXPECT_EQ(P().climbFrame, climb - 1);
  for (int f = 0; f < 200; ++f) Step(kPadDown);
  Step();
  EXPECT_FALSE(P().climbing);
  EXPECT_EQ(P().y, 450);
  // The jump button lets go of a ladder.
  Step(kPadUp);
  Step(kPadUp);
  ASSERT_TRUE(P().climbing);
  Step(0, kJump);
  EXPECT_FALSE(P().climbing);
}

TEST_F(PlayerControl, VerticalStageScrollsTheViewWhileFalling) {
  NewStage(3, 100, 300);
  Place(kWideStrip.first, 0, 1100);  // the view at the top: the floor is far below
  int lowest = 0;
  for (int f = 0; f < 200; ++f) {
    Step();
    lowest = std::max(lowest, P().y);
  }
  EXPECT_EQ(P().y - G.play.CameraY, 1100 - 50);  // standing on the floor, in world terms
  // The view took the fall below 450; it may end up to one step past the world's bottom.
  EXPECT_LE(lowest, 450 + 15);
  EXPECT_LE(G.play.CameraY, -600);
  EXPECT_GT(G.play.CameraY, -600 - 15);
}

TEST_F(PlayerControl, FallingOutOfTheScreenIsAMiss) {
  NewStage(1, 100, 590);
  for (int f = 0; f < 7; ++f) Step();  // 590 + 0 + 1 + ... + 5 = 605
  EXPECT_EQ(P().phase, PlayerPhase::Miss);
  const int16_t counter = P().sequenceCounter;
  Step();
  EXPECT_EQ(P().sequenceCounter, counter + 1);
}

TEST_F(PlayerControl, DunvaGlidesAtFourPixelsAndLandsSilently) {
  NewStage(1, 100, 0);
  G.play.CurrentCharacter = kDunva;
  Place(kWideStrip.first, 0, 500);
  const int quiet = Voice(kSoundLand);
  int y = P().y;
  for (int f = 0; f < 200; ++f) {
    Step(0, kSpecial);
    ASSERT_LE(P().y - y, 4);
    y = P().y;
  }
  EXPECT_EQ(P().y, 450);
  EXPECT_EQ(Voice(kSoundLand), quiet);
}

TEST_F(PlayerControl, HeroineCannotWalkWhileAttackingOthersOnlyTurnOnTheGround) {
  const struct {
    int character;
    int dx;
    int facing;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {4, 0, 1}};
  for (const auto& c : cases) {
    StandOnFloor(*this);
    G.play.CurrentCharacter = c.character;
    Step();
    P().phase = PlayerPhase::Attacking;
    Step(kPadLeft);
    EXPECT_EQ(P().x - 100, c.dx) << c.character;
    EXPECT_EQ(P().facingLeft, c.facing) << c.character;
  }
}

TEST_F(PlayerControl, DeadBodyFallsThroughMovingPlatforms) {
  NewStage(1, 100, 400);
  Place(kHorizontalPlatform.first, 100, 460);  // horizontal platform
  Place(kWideStrip.first, 0, 560);
  P().phase = PlayerPhase::Miss;
  for (int f = 0; f < 60; ++f) Step();
  EXPECT_EQ(P().y, 560 - 50);
}

}  // namespace

namespace {

TEST_F(PlayerControl, AStageStartKeepsLivesAndTheCoinLifeCounterOnly) {
  StandOnFloor(*this);
  G.play.Lives = 3;
  P().coinLifeCounter = 40;
  P().keysTaken = 5;
  P().invincibleTimer = 100;
  P().phase = PlayerPhase::Miss;
  P().poseTimer = 7;
  P().facingLeft = 1;
  P().idle = false;
  NewStage(1, 100, 450);
  EXPECT_EQ(G.play.Lives, 3);
  EXPECT_EQ(P().coinLifeCounter, 40);
  EXPECT_EQ(P().keysTaken, 0);
  EXPECT_EQ(P().invincibleTimer, 0);
  EXPECT_EQ(P().phase, PlayerPhase::Normal);
  EXPECT_EQ(P().poseTimer, 0);
  EXPECT_EQ(P().facingLeft, 0);
  EXPECT_TRUE(P().idle);
  EXPECT_EQ(P().standingOn, kNoSupport);
}

TEST_F(PlayerControl, OtherCharactersMoveWhileAttackingInTheAir) {
  NewStage(1, 100, 450);
  G.play.CurrentCharacter = kHostri;
  Place(kWideStrip.first, 0, 500);
  Step();
  Step(0, kJump);
  P().phase = PlayerPhase::Attacking;
  ASSERT_TRUE(P().jumping);
  Step(kPadRight);
  EXPECT_EQ(P().x, 103);
  EXPECT_EQ(P().facingLeft, 0);
}

}  // namespace
