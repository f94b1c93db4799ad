/*
 * Checks what the player's draw routine puts on screen and how it moves the animation counters
 * kept in the player record. The fixture gives every character sheet and the effects sheet the
 * same 800 x 620 coded picture, so SourceAt can turn a screen pixel back into the sheet coordinate
 * it came from. Each test first calls Ready, which gives a fresh record; it then sets fields and
 * calls DrawPlayer. DrawPlayer is not a pure draw: it advances, wraps and resets counters, and it
 * can move the goal phase on to Cleared, so several tests read the record back after a draw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/catalogue.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "play/player_draw.h"
#include "play_fixture.h"

namespace {

class PlayerDraw : public PlayTest {
 public:
  void AddPictures(HeadlessGame& game) override {
    // The sheet is built once and shared between all test instances.
    static const std::vector<uint8_t> sheet = CodedPictureBytes(800, 620);
    for (const char* path : kCharacterSheets) game.assets.Write(path, sheet);
    game.assets.Write("gsx/ef.png", sheet);
    // The clear music is registered so the goal test can play it and then end it.
    game.AddSound("bgm/clear.wav", 600);
  }
  // The player standing at (300, 300), facing right, after the first input.
  void Ready(int character) {
    NewStage(1, 300, 300);
    G.play.CurrentCharacter = character;
    LoadPlayerSheet(character);
    // The default record drops anything NewStage or the previous case left behind. x and y are
    // then set again.
    P() = PlayerRecord{};
    P().x = 300;
    P().y = 300;
  }
  static PlayerRecord& P() { return G.play.PlayerState; }
};

struct PoseCase {
  const char* name;
  int character;
  // This changes the fresh record before the draw.
  std::function<void(PlayerRecord&)> set;
  int x, y;        // where the picture's top-left lands
  // For heroine standing the pixel is (180, 0). Facing left it is (209, 0), which is 180 + 30 - 1,
  // so that picture is 30 px wide.
  Source topLeft;  // the source pixel seen there (mirrored: the source's top-right)
};

TEST_F(PlayerDraw, EachPoseTakesItsPictureAndPlace) {
  const PoseCase cases[] = {
      {"heroine standing", 0, [](PlayerRecord&) {}, 300, 300, {180, 0}},
      {"heroine standing left", 0, [](PlayerRecord& p) { p.facingLeft = 1; }, 300, 300,
       {209, 0}},
      {"heroine walking", 0, [](PlayerRecord& p) { p.walkFrame = 9; }, 300, 304, {60, 50}},
      {"heroine before input", 0,
       [](PlayerRecord& p) {
         p.idle = true;
         p.idleFrame = 15;
         p.facingLeft = 1;
       },
       300, 300, {30, 0}},
      {"heroine climbing", 0,
       [](PlayerRecord& p) {
         p.climbing = true;
         p.climbFrame = 40;
       },
       300, 300, {390, 50}},
      {"heroine rising", 0,
       [](PlayerRecord& p) {
         p.jumping = true;
         p.rising = true;
       },
       300, 300, {330, 0}},
      {"heroine falling", 0,
       [](PlayerRecord& p) {
         p.airborne = true;
         p.airFrame = 7;
       },
       300, 300, {390, 0}},
      {"heroine miss facing right", 0,
       [](PlayerRecord& p) {
         p.phase = PlayerPhase::Miss;
         p.sequenceCounter = 10;
       },
       255, 285, {80, 260}},
      {"heroine miss facing left", 0,
       [](PlayerRecord& p) {
         p.phase = PlayerPhase::Miss;
         p.sequenceCounter = 20;
         p.facingLeft = 1;
       },
       300, 285, {239, 260}},
      {"heroine shot down", 0,
       [](PlayerRecord& p) {
         p.phase = PlayerPhase::Miss;
         p.shotDeath = true;
       },
       300, 300, {420, 50}},
      {"heroine goal", 0,
       [](PlayerRecord& p) {
         p.phase = PlayerPhase::Cleared;
         p.poseTimer = 25;
         p.facingLeft = 1;
       },
       300, 300, {60, 0}},
      {"heroine magic shot", 0,
       [](PlayerRecord& p) {
         p.attackMode = 2;
         p.attackFrame = 12;
       },
       300, 300, {150, 0}},
      {"hostri placing a seal", 2,
       [](PlayerRecord& p) {
         p.attackMode = 1;
         p.attackFrame = 5;
         p.specialActive = true;
       },
       300, 300, {740, 0}},
      {"hostri detonating", 2,
       [](PlayerRecord& p) {
         p.attackMode = 1;
         p.attackFrame = 3;
         p.detonating = true;
       },
       300, 300, {710, 0}},
      {"ferlin throwing", 1,
       [](PlayerRecord& p) {
         p.attackMode = 1;
         p.attackFrame = 4;
       },
       280, 285, {80, 100}},
      {"dunva standing, second loop", 3, [](PlayerRecord& p) { p.poseTimer = 115; }, 275, 281,
       {320, 80}},
      {"dunva walking", 3, [](PlayerRecord& p) { p.walkFrame = 10; }, 275, 280, {480, 0}},
      {"dunva gliding", 3,
       [](PlayerRecord& p) {
         p.airborne = true;
         p.gliding = true;
         p.airFrame = 8;
       },
       275, 280, {160, 160}},
      {"dunva falling", 3,
       [](PlayerRecord& p) {
         p.airborne = true;
         p.airFrame = 8;
       },
       275, 280, {80, 160}},
      {"dunva attacking", 3,
       [](PlayerRecord& p) {
         p.attackMode = 1;
         p.attackFrame = 7;
       },
       280, 285, {160, 400}},
      {"dunva goal", 3,
       [](PlayerRecord& p) {
         p.phase = PlayerPhase::Cleared;
         p.poseTimer = 25;
       },
       275, 280, {160, 0}},
      {"dunva miss", 3,
       [](PlayerRecord& p) {
         p.phase = PlayerPhase::Miss;
         p.sequenceCounter = 3;
       },
       275, 285, {0, 240}},
      {"plisket standing, second loop", 4, [](PlayerRecord& p) { p.poseTimer = 125; }, 275, 284,
       {560, 0}},
      {"plisket walking", 4, [](PlayerRecord& p) { p.walkFrame = 10; }, 275, 288, {160, 80}},
      {"plisket miss facing left", 4,
       [](PlayerRecord& p) {
         p.phase = PlayerPhase::Miss;
         p.sequenceCounter = 9;
         p.facingLeft = 1;
       },
       295, 284, {159, 240}},
      {"plisket climbing", 4,
       [](PlayerRecord& p) {
         p.climbing = true;
         p.climbFrame = 3;
       },
       275, 280, {0, 320}},
      {"plisket freeze charge", 4,
       [](PlayerRecord& p) {
         p.specialActive = true;
         p.facingLeft = 1;
       },
       275, 285, {320, 240}},
  };
  for (const PoseCase& c : cases) {
    Ready(c.character);
    c.set(P());
    ClearScreen();
    DrawPlayer();
    // The checks on the pixels to the left and above must be empty (0), which pins the picture's
    // exact top-left corner.
    EXPECT_EQ(SourceAt(c.x, c.y), c.topLeft) << c.name;
    EXPECT_EQ(PixelAt(c.x - 1, c.y), 0u) << c.name;
    EXPECT_EQ(PixelAt(c.x, c.y - 1), 0u) << c.name;
  }
}

TEST_F(PlayerDraw, PlisketsRapidFireAndMuzzleStandStillWhilePaused) {
  Ready(4);
  P().attackMode = 1;
  P().attackFrame = 3;
  G.play.Paused = true;
  // The copy lets the test prove that a paused draw leaves the animation counters untouched.
  const PlayerRecord before = P();
  ClearScreen();
  DrawPlayer();
  EXPECT_EQ(SourceAt(275, 285), (Source{0, 400}));
  // The muzzle flash is drawn unmirrored, away from the body picture.
  EXPECT_EQ(SourceAt(312, 299), (Source{297, 402}));  // the muzzle flash, unmirrored
  EXPECT_EQ(P().idleFrame, before.idleFrame);
  EXPECT_EQ(P().poseTimer, before.poseTimer);
  EXPECT_EQ(P().airFrame, before.airFrame);
}

TEST_F(PlayerDraw, StandingPosePlaysFirstLoopFiveTimesThenTheSecondOnce) {
  Ready(0);
  std::vector<int> pictures;  // source x whenever it changes
  for (int f = 0; f < 2 * 240; ++f) {
    ClearScreen();
    DrawPlayer();
    const int sx = SourceAt(300, 300).sx;
    // Only changes of picture are recorded, so the test checks the order of pictures, not how long
    // each lasts.
    if (pictures.empty() || pictures.back() != sx) pictures.push_back(sx);
  }
  std::vector<int> loop;
  for (int i = 0; i < 5; ++i) loop.insert(loop.end(), {180, 210, 240, 210});
  loop.insert(loop.end(), {180, 270, 300, 270});
  std::vector<int> expected = loop;
  // 480 frames hold two complete cycles of five first loops and one second loop.
  expected.insert(expected.end(), loop.begin(), loop.end());
  EXPECT_EQ(pictures, expected);
}

TEST_F(PlayerDraw, AirAnimationWrapsPerCharacterAndGlidingRunsFaster) {
  const int cases[][3] = {{0, 0, 15}, {2, 0, 15}, {3, 0, 40}, {4, 0, 40}, {3, 1, 28}};
  for (const auto& c : cases) {
    Ready(c[0]);
    P().airborne = true;
    // Each counter starts one below its wrap point: 15 for heroine and hostri, 40 for dunva and
    // plisket, and 28 for dunva gliding. One draw should then bring it to 0.
    P().airFrame = static_cast<int16_t>(c[2] - 1);
    P().gliding = c[1] != 0;
    DrawPlayer();
    EXPECT_EQ(P().airFrame, 0) << c[0] << " gliding " << c[1];
    // The draw clears the gliding flag whatever it was.
    EXPECT_FALSE(P().gliding);
  }
}

TEST_F(PlayerDraw, InvincibilityDrawsTwiceWithABarrierAndDoublesTheAnimation) {
  Ready(0);
  P().idle = true;
  P().invincibleTimer = 10;
  DrawPlayer();
  // While invincible, one draw moves the idle counter from 0 to 2. Without invincibility, the next
  // draw adds only 1.
  EXPECT_EQ(P().idleFrame, 2);
  EXPECT_EQ(P().poseTimer, 2);
  P().invincibleTimer = 0;
  DrawPlayer();
  EXPECT_EQ(P().idleFrame, 3);
  // The barrier reaches outside the body cell.
  Ready(0);
  P().invincibleTimer = 9;
  ClearScreen();
  DrawPlayer();
  // The point (281, 295) lies 19 px left of the body's top-left, which is outside the body cell.
  EXPECT_NE(PixelAt(300 - 19, 300 - 5), 0u);
}

TEST_F(PlayerDraw, ClimbCounterWrapsBothWays) {
  Ready(0);
  P().climbFrame = 42;
  DrawPlayer();
  // A draw turns 42 into 0 and -1 into 42.
  EXPECT_EQ(P().climbFrame, 0);
  P().climbFrame = -1;
  DrawPlayer();
  EXPECT_EQ(P().climbFrame, 42);
}

TEST_F(PlayerDraw, GoalTurnsIntoClearOnceTheClearMusicHasEnded) {
  Ready(0);
  P().phase = PlayerPhase::GoalReached;
  P().sequenceCounter = 7;
  PlayMusic("bgm/clear.wav", kMusicOnce);
  DrawPlayer();
  // While the clear music is still playing, the phase stays GoalReached.
  EXPECT_EQ(P().phase, PlayerPhase::GoalReached);
  StopMusic();
  DrawPlayer();
  EXPECT_EQ(P().phase, PlayerPhase::Cleared);
  EXPECT_EQ(P().sequenceCounter, 0);
  // In the goal poses the timer loops 0..40.
  P().poseTimer = 40;
  DrawPlayer();
  // In the goal poses, 40 wraps back to 0.
  EXPECT_EQ(P().poseTimer, 0);
}

TEST_F(PlayerDraw, WalkingAndClimbingDrawTheBodyOnEveryFrame) {
  Ready(0);
  Place(kWideStrip.first, 0, 360);
  // The floor strips lie 20 px apart along y 360, with a ladder of 20 px pieces at x 500 above it.
  for (int x = 20; x < 800; x += 20) Place(kWideStrip.first, x, 360);
  for (int ly = 160; ly < 360; ly += 20) Place(kCodeLadder, 500, ly);
  // The lambda records one draw and reports whether the heroine's sheet was among the recorded
  // draw calls.
  const auto drawn = [] {
    SetDrawRecording(true);
    DrawPlayer();
    bool body = false;
    for (const DrawRecord& d : RecordedDraws()) body |= d.path == kCharacterSheets[0];
    SetDrawRecording(false);
    return body;
  };
  for (int f = 0; f < 80; ++f) {
    Step(kPadRight);
    ASSERT_TRUE(drawn()) << "walking, frame " << f << ", walk counter " << P().walkFrame;
  }
  // This puts the player beside the ladder, so the up press grabs it.
  P().x = 495;
  P().y = 200;
  Step(kPadUp);
  for (int f = 0; f < 60; ++f) {
    Step(f < 30 ? kPadUp : kPadDown);
    // Only frames spent on the ladder are checked.
    if (!P().climbing) continue;
    ASSERT_TRUE(drawn()) << "climbing, frame " << f << ", climb counter " << P().climbFrame;
  }
}

}  // namespace
