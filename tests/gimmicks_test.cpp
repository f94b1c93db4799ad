// The placed objects' behaviours during play: spikes, blinking blocks, moving
// platforms, crumbling blocks, item pulses and the goal door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/player_control.h"
#include "play_fixture.h"
#include "play/gimmicks.h"
#include "play/stage_object_draw.h"

namespace {

PlayerRecord& P() { return G.play.PlayerState; }
StageObject& Obj(int i) { return G.stage.StageObjects[i]; }

class Gimmicks : public PlayTest {
 public:
  void AddPictures(HeadlessGame& game) override { game.AddSound("bgm/clear.wav", 120); }
  // The object pass of one play frame (drawing and behaviours).
  static void ObjectPass() { DrawStageObjects(); }
  // A whole frame as far as the stage and the player go: objects, then control.
  void Frame(int pad = 0) {
    ObjectPass();
    for (int a = 0; a < 8; ++a) G.input.ActionFlags[a] = 0;
    ControlPlayer(pad);
  }
};

// ---- Spikes -----------------------------------------------------------------------

// Where the player's top-left may stand, relative to the spike block's top-left,
// for the spikes to hit (inclusive ranges).
struct Zone {
  int code;
  int dxFirst, dxLast, dyFirst, dyLast;
};
constexpr Zone kZones[] = {
    {kCodeSpikesLeft, -29, -11, -47, -19},
    {kCodeSpikesRight, 1, 19, -47, -19},     // on the right
    {kCodeSpikesTop, -19, 9, -55, -36},    // on top: standing on the block (dy -50) hurts
    {kCodeSpikesBelow, -19, 9, -30, 24},     // below
};

TEST_F(Gimmicks, SpikesHitOnlyFromTheirDangerZone) {
  constexpr int kX = 400, kY = 300;
  for (const Zone& z : kZones) {
    const int midX = (z.dxFirst + z.dxLast) / 2, midY = (z.dyFirst + z.dyLast) / 2;
    struct Case {
      int dx, dy;
      bool hit;
    };
    const Case cases[] = {
        {z.dxFirst, z.dyFirst, true},  {z.dxLast, z.dyLast, true},
        {z.dxFirst - 1, midY, false},  {z.dxLast + 1, midY, false},
        {midX, z.dyFirst - 1, false},  {midX, z.dyLast + 1, false},
        {-5, -34, false},  // the legs inside the block's own cell
    };
    for (const Case& c : cases) {
      SCOPED_TRACE("code " + std::to_string(z.code) + " at " + std::to_string(c.dx) + ", " +
                   std::to_string(c.dy));
      NewStage(1, kX + c.dx, kY + c.dy);
      Place(z.code, kX, kY);
      const int before = Voice(kSoundSpikes);
      ObjectPass();
      EXPECT_EQ(P().phase, c.hit ? PlayerPhase::Miss : PlayerPhase::Normal);
      EXPECT_EQ(Voice(kSoundSpikes) != before, c.hit);
    }
  }
}

TEST_F(Gimmicks, SpikesSpareAnInvinciblePlayerAndOneAlreadyMissing) {
  for (int variant = 0; variant < 2; ++variant) {
    NewStage(1, 400, 250);
    Place(kCodeSpikesTop, 400, 300);  // standing on top spikes
    P().invincible = variant == 0;
    if (variant == 1) P().phase = PlayerPhase::Miss;
    P().sequenceCounter = 7;
    const int before = Voice(kSoundSpikes);
    ObjectPass();
    EXPECT_EQ(Voice(kSoundSpikes), before);
    EXPECT_EQ(P().sequenceCounter, 7);
  }
}

// ---- Blinking blocks -------------------------------------------------------------

TEST_F(Gimmicks, BlinkingBlocksArePresentForTheFirstHalfOfTheirPeriod) {
  const int periods[][2] = {{kBlinkingBlock.first, 150}, {kBlinkingBlock.first + 1, 250}, {kBlinkingBlock.last, 350}};
  for (const auto& c : periods) {
    NewStage(1, 0, 0);
    Place(c[0], 100, 100);
    for (int f = 0; f < 2 * c[1] + 10; ++f) {
      ASSERT_EQ(Obj(0).solid != 0, f % c[1] < c[1] / 2) << "code " << c[0] << " frame " << f;
      ObjectPass();
    }
  }
}

TEST_F(Gimmicks, BlinkingStandsStillWhilePaused) {
  NewStage(1, 0, 0);
  Place(kBlinkingBlock.first, 100, 100);
  for (int f = 0; f < 70; ++f) ObjectPass();
  G.play.Paused = true;
  for (int f = 0; f < 100; ++f) ObjectPass();
  EXPECT_EQ(Obj(0).solid, 1);
  G.play.Paused = false;
  for (int f = 0; f < 5; ++f) ObjectPass();
  EXPECT_EQ(Obj(0).solid, 0);
}

// ---- Moving platforms ------------------------------------------------------------

// Positions after each of `frames` object passes of a lone platform.
std::vector<int> PlatformTrack(Gimmicks& t, int code, int frames, bool vertical) {
  t.NewStage(1, 0, 0);
  t.Place(code, 400, 300);
  std::vector<int> track;
  for (int f = 0; f < frames; ++f) {
    Gimmicks::ObjectPass();
    track.push_back(vertical ? Obj(0).y : Obj(0).x);
  }
  return track;
}

// The expected track: half a leg one way, then whole legs back and forth.
std::vector<int> SwingTrack(int start, int half, int frames, int firstDir) {
  std::vector<int> track;
  int pos = start, dir = firstDir, left = half, leg = 2 * half;
  for (int f = 0; f < frames; ++f) {
    pos += dir;
    track.push_back(pos);
    if (--left == 0) {
      dir = -dir;
      left = leg;
    }
  }
  return track;
}

TEST_F(Gimmicks, PlatformsTravelHalfALegThenSwingAWholeLeg) {
  // Vertical 54 rises 20 then swings 40; 56 rises 120 then swings 240.
  EXPECT_EQ(PlatformTrack(*this, 54, 200, true), SwingTrack(300, 20, 200, -1));
  EXPECT_EQ(PlatformTrack(*this, 56, 800, true), SwingTrack(300, 120, 800, -1));
  // Horizontal ones go left first.
  EXPECT_EQ(PlatformTrack(*this, 58, 300, false), SwingTrack(400, 60, 300, -1));
  // Standing still while paused.
  G.play.Paused = true;
  const int x = Obj(0).x;
  ObjectPass();
  EXPECT_EQ(Obj(0).x, x);
}

TEST_F(Gimmicks, ARiderIsCarriedUpAndTheViewScrollsNearTheTop) {
  NewStage(3, 195, 150);
  G.play.CameraY = -600;
  Place(kVerticalPlatform.last, 200, 800);  // screen y 200: the rider's feet
  Frame();
  ASSERT_EQ(P().standingOn, 0);
  for (int f = 1; f < 120; ++f) Frame();
  // The whole rise went into the view; the rider stayed at screen y 150.
  EXPECT_EQ(G.play.CameraY, -480);
  EXPECT_EQ(P().y, 150);
  EXPECT_EQ(P().standingOn, 0);
  for (int f = 0; f < 120; ++f) Frame();
  // Going down the rider moves on screen (the view follows only below 450).
  EXPECT_EQ(G.play.CameraY, -480);
  EXPECT_EQ(P().y, 270);
  EXPECT_EQ(P().standingOn, 0);
}

TEST_F(Gimmicks, ARiderIsCarriedSidewaysAndTheViewScrollsPastTheMiddle) {
  NewStage(2, 405, 250);
  Place(kHorizontalPlatform.last, 400, 300);
  P().standingOn = 0;  // standing on it from the start
  for (int f = 0; f < 120; ++f) Frame();  // the first half leg, left
  EXPECT_EQ(P().x, 285);
  EXPECT_EQ(G.play.CameraX, 0);
  for (int f = 0; f < 240; ++f) Frame();  // a whole leg right
  // On screen up to x 390, then the view moves instead.
  EXPECT_EQ(P().x, 390);
  EXPECT_EQ(G.play.CameraX, 135);
  EXPECT_EQ(P().standingOn, 0);
  EXPECT_EQ(Obj(0).x - G.play.CameraX, 385);
}

TEST_F(Gimmicks, ARiderGoesOnScreenOnceTheViewIsAtItsEnd) {
  NewStage(2, 775, 250);
  G.play.CameraX = 800;
  Place(kHorizontalPlatform.last, 1570, 300);
  Obj(0).state = 1;  // moving right
  P().standingOn = 0;
  for (int f = 0; f < 10; ++f) Frame();
  EXPECT_EQ(G.play.CameraX, 800);
  EXPECT_EQ(P().x, 780);  // stays at the screen's edge while the platform slides on
}

TEST_F(Gimmicks, AHorizontalPlatformPushesThePlayerInItsWay) {
  NewStage(1, 270, 450);
  Place(kWideStrip.first, 0, 500);    // the floor
  Place(kHorizontalPlatform.first, 300, 470); // at the height of the player's legs, moving left
  for (int f = 0; f < 20; ++f) ObjectPass();
  // First touched at the 11th frame, then kept at the platform's leading side.
  EXPECT_EQ(Obj(1).x, 280);
  EXPECT_EQ(P().x, 260);
  EXPECT_EQ(P().y, 450);
}

TEST_F(Gimmicks, RidingIntoACeilingLetsThePlayerDropThroughPlatforms) {
  NewStage(1, 195, 250);
  Place(kVerticalPlatform.first, 200, 300);
  Place(kBlock20x20.first, 200, 225);  // a block just over the head after a few pixels of rise
  Frame();
  ASSERT_EQ(P().standingOn, 0);
  bool passed = false;
  for (int f = 0; f < 10 && !passed; ++f) {
    Frame();
    passed = P().passThroughPlatforms;
  }
  EXPECT_TRUE(passed);
}

// ---- Crumbling blocks ------------------------------------------------------------

TEST_F(Gimmicks, ACrumblingBlockFallsAfter51FramesOfStanding) {
  for (int code : {kCrumblingSmall.first, kCrumblingWide.first}) {
    NewStage(1, 190, 250);
    Place(code, 200, 300);
    P().standingOn = 0;
    int frames = 0;
    while (Obj(0).active == 1 && frames < 100) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, 51) << code;
  }
}

TEST_F(Gimmicks, ACrumblingBlockStopsRunningDownWhenThePlayerStepsOff) {
  NewStage(1, 190, 250);
  Place(kBlock20x20.first, 220, 300);  // a firm block beside it, found first when both are under the feet
  Place(kCrumblingSmall.first, 200, 300);
  P().standingOn = 1;
  for (int f = 0; f < 30; ++f) Frame();
  EXPECT_EQ(Obj(1).timer, 20);
  P().x = 210;  // onto the firm block
  P().standingOn = 0;
  for (int f = 0; f < 200; ++f) Frame();
  EXPECT_EQ(P().standingOn, 0);
  EXPECT_EQ(Obj(1).timer, 20);
  EXPECT_EQ(Obj(1).active, 1);
  P().x = 190;  // back on it: the rest of the count
  P().standingOn = 1;
  int frames = 0;
  while (Obj(1).active == 1 && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 21);
}

// ---- Items -------------------------------------------------------------------------

TEST_F(Gimmicks, StarsAndCoinsPulseEvery72Frames) {
  NewStage(1, 0, 0);
  Place(kCodeCoin, 100, 100);
  std::vector<int> glow;
  for (int f = 0; f < 144; ++f) {
    glow.push_back(Obj(0).anim);
    ObjectPass();
  }
  // One more layer every sixth frame up to 6, then one less down to none.
  for (int f = 0; f < 144; ++f) {
    const int t = f % 72;
    const int expected = t <= 36 ? (t + 5) / 6 : 6 - (t - 31) / 6;
    ASSERT_EQ(glow[f], expected) << "frame " << f;
  }
}

// ---- The goal door -------------------------------------------------------------------

TEST_F(Gimmicks, TheDoorOpensOnlyWithEveryKeyToAStandingPlayerInPhaseNormal) {
  struct Case {
    const char* what;
    int keys;
    int dx;  // player x relative to the door
    bool airborne, jumping, bouncing;
    int phase;
    bool goal, open;
  };
  const Case cases[] = {
      {"every key", 2, 0, false, false, false, PlayerPhase::Normal, true, true},
      {"one key short", 1, 0, false, false, false, PlayerPhase::Normal, false, false},
      {"airborne", 2, 0, true, false, false, PlayerPhase::Normal, false, false},
      {"jumping", 2, 0, false, true, false, PlayerPhase::Normal, false, false},
      {"bouncing", 2, 0, false, false, true, PlayerPhase::Normal, false, false},
      {"attacking", 2, 0, false, false, false, PlayerPhase::Attacking, false, true},
      {"missing", 2, 0, false, false, false, PlayerPhase::Miss, false, true},
      {"at the left edge", 2, -16, false, false, false, PlayerPhase::Normal, true, true},
      {"just beside", 2, 27, false, false, false, PlayerPhase::Normal, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewStage(1, 400 + c.dx, 260);
    Place(kCodeGoal, 400, 250);
    G.stage.KeyTotal = 2;
    P().keysTaken = static_cast<int16_t>(c.keys);
    P().airborne = c.airborne;
    P().jumping = c.jumping;
    P().bouncing = c.bouncing;
    P().phase = c.phase;
    P().sequenceCounter = 9;
    P().poseTimer = 9;
    StopMusic();
    EXPECT_EQ(TestGoalDoor(0, 400, 250), c.open);
    EXPECT_EQ(P().phase == PlayerPhase::GoalReached, c.goal);
    const char* music = HeadlessMusicPath();
    EXPECT_EQ(music != nullptr && std::string(music) == "bgm/clear.wav", c.goal);
    if (c.goal) {
      EXPECT_EQ(P().sequenceCounter, 0);
      EXPECT_EQ(P().poseTimer, 0);
      // Once reached, the door no longer starts the music again.
      StopMusic();
      EXPECT_TRUE(TestGoalDoor(0, 400, 250));
      EXPECT_EQ(HeadlessMusicPath(), nullptr);
    }
  }
}

}  // namespace
