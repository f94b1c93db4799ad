// Each character's attack, hostri's seals, plisket's rapid fire and freeze charge.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/game_state.h"
#include "play/freeze_charge_display.h"
#include "play/shots.h"
#include "play_fixture.h"
#include "shot_helpers.h"

namespace {

// Tests read and write the player record in the global game state directly through this.
PlayerRecord& P() { return G.play.PlayerState; }

// Stand rebuilds the stage for each case, and NewShots reports shots by comparing slot activity
// with the state seen on its previous call.
class Attacks : public PlayTest {
 public:
  // The character standing on a floor (top at world y 500) at x 100.
  void Stand(int character, int attackMode) {
    // The player starts at (100, 450), and the floor placed at 500 carries a player at that y.
    NewStage(1, 100, 450);
    Place(kWideStrip.first, 0, 500);
    G.play.CurrentCharacter = character;
    P().attackMode = static_cast<int16_t>(attackMode);
    // One empty frame applies the character and attack mode before any press.
    Step();
  }
  // The kinds of the shots spawned since the last call, in slot order.
  std::vector<int> NewShots() {
    std::vector<int> kinds;
    for (int i = 0; i < kShotSlots; ++i) {
      const ShotSlot& s = G.play.shots[i];
      if (s.active && !seen_[i]) kinds.push_back(s.kind);
      // Inactive slots are cleared here too, so a slot that empties and is later reused is
      // reported again.
      seen_[i] = s.active != 0;
    }
    return kinds;
  }

 private:
  // Stand does not reset this, so callers call NewShots once after Stand to take a baseline.
  bool seen_[kShotSlots] = {};
};

using Event = std::pair<int, std::vector<int>>;  // frame, kinds of the shots spawned in it

// Each case presses attack once and records, per frame, the kinds of the shots that appeared. In
// the ferlin case, one knife appears on frame 5 and two more on frame 6, making 3 in all.
TEST_F(Attacks, EachCharactersAttackTiming) {
  const struct {
    const char* who;
    int character;
    int attackMode;
    std::vector<Event> events;
    // A value of 0 means the phase never became Attacking.
    int lastAttacking;  // the last frame (the press is frame 1) in phase Attacking
  } cases[] = {
      {"heroine without items", 0, 0, {}, 0},
      {"heroine, close strike", 0, 1, {{9, {2}}}, 39},
      {"heroine, magic shot", 0, 2, {{1, {17, 1}}}, 14},
      {"ferlin", 1, 1, {{5, {4}}, {6, {4, 4}}}, 19},
      {"hostri", 2, 1, {{1, {17}}, {5, {19}}, {6, {19, 19}}}, 19},
      {"dunva", 3, 1, {{1, {17}}, {4, {23}}}, 19},
      // Plisket fires through the latch, the frame after the press set it.
      {"plisket", 4, 1, {{2, {24}}}, 2},
  };
  for (const auto& c : cases) {
    Stand(c.character, c.attackMode);
    // This discards slot state left over from the previous case, so only this case's shots count.
    NewShots();
    std::vector<Event> events;
    int lastAttacking = 0;
    for (int f = 1; f <= 60; ++f) {
      // Attack is pressed on frame 1 only, so everything after it runs from that single press.
      Step(0, f == 1 ? kAttack : 0);
      std::vector<int> kinds = NewShots();
      if (!kinds.empty()) events.emplace_back(f, kinds);
      if (P().phase == PlayerPhase::Attacking) lastAttacking = f;
      // The attack counter must be back at 0 on every frame spent in Normal, not only at the end.
      if (P().phase == PlayerPhase::Normal) {
        EXPECT_EQ(P().attackFrame, 0) << c.who;
      }
    }
    EXPECT_EQ(events, c.events) << c.who;
    EXPECT_EQ(lastAttacking, c.lastAttacking) << c.who;
  }
}

// Ferlin's knife faces left, and its x ignores CameraX. The shot checked for dunva is compared in
// world terms.
TEST_F(Attacks, AttackShotsStartInFrontOfThePlayerOnTheSideItFaces) {
  Stand(1, 1);
  G.play.CameraX = 200;
  P().facingLeft = 1;
  // Frame 0 is the press, and the knife pair appears on the fifth and sixth frames of the timing
  // table, so 7 steps reach it.
  for (int f = 0; f < 7; ++f) Step(0, f == 0 ? kAttack : 0);
  const ShotSlot& knife = G.play.shots[0];
  EXPECT_EQ(knife.x, 100 - 5);
  EXPECT_EQ(knife.y, 450 + 20);
  EXPECT_EQ(knife.dir, 1);
  Stand(3, 1);
  G.play.CameraX = 200;
  // Two frames reach only the kind-17 shot from the press frame, which sits in slot 0.
  for (int f = 0; f < 2; ++f) Step(0, f == 0 ? kAttack : 0);
  const ShotSlot& flash = G.play.shots[0];
  EXPECT_EQ(flash.x, 100 + 200 - 5);  // world
  EXPECT_EQ(flash.y, 450 - 22);
  EXPECT_EQ(flash.param, 2);
}

TEST_F(Attacks, AHeldButtonAttacksOnceAndAMenuPressDoesNotAttack) {
  Stand(1, 1);
  // Holding the button for 100 frames gives the 3 knives of a single attack.
  for (int f = 0; f < 100; ++f) Step(0, kAttack);
  EXPECT_EQ(CountShots(4), 3);
  Stand(1, 1);
  // With the latch already set, the held button never counts as a fresh press.
  G.input.AttackLatch = 1;  // the press that closed the pause menu
  for (int f = 0; f < 30; ++f) Step(0, kAttack);
  EXPECT_EQ(CountShots(4), 0);
}

TEST_F(Attacks, HostriPlacesAtMostTenSealsAndOneAttackDetonatesThemAll) {
  Stand(2, 1);
  // There are 12 special presses, but only 10 seals are kept. The 14 empty frames after each press
  // separate one placement from the next.
  for (int press = 0; press < 12; ++press) {
    Step(0, kSpecial);
    for (int f = 0; f < 14; ++f) Step();
  }
  EXPECT_EQ(P().sealCount, 10);
  EXPECT_EQ(CountShots(22), 10);
  const ShotSlot* seal = FirstShot(22);
  // The seal lies 5 px in front of the player, at x 105.
  EXPECT_EQ(seal->x, 100 + 5);
  EXPECT_EQ(seal->y, 450);
  const int before = Voice(kSoundDetonate);
  Step(0, kAttack);
  EXPECT_EQ(CountShots(22), 0);
  EXPECT_EQ(CountShots(21), 10);
  EXPECT_EQ(CountShots(19), 0);  // detonation instead of the amulets
  EXPECT_EQ(Plays(kSoundDetonate, before), 1);
  EXPECT_TRUE(P().detonating);
  const ShotSlot* blast = FirstShot(21);
  // Each blast is drawn 41 px left of and 22 px above its seal.
  EXPECT_EQ(blast->x, 105 - 41);
  EXPECT_EQ(blast->y, 450 - 22);
  // After 12 frames the detonation has ended and the seal count is cleared.
  for (int f = 0; f < 12; ++f) Step();
  EXPECT_EQ(P().sealCount, 0);
  EXPECT_FALSE(P().detonating);
  EXPECT_EQ(P().phase, PlayerPhase::Normal);
}

TEST_F(Attacks, HostrisOwnBlastCostsHerALife) {
  Stand(2, 1);
  Step(0, kSpecial);
  for (int f = 0; f < 14; ++f) Step();
  Step(0, kAttack);
  // One shot update lets the blast from the seal at her feet reach her.
  UpdateShots();
  EXPECT_EQ(P().phase, PlayerPhase::Miss);
  EXPECT_TRUE(P().shotDeath);
  EXPECT_EQ(CountShots(13), 2);
}

TEST_F(Attacks, PlisketFiresEverySixFramesInAWaveOfHeightsWhileTheButtonIsHeld) {
  Stand(4, 1);
  std::vector<std::pair<int, int>> shots;  // frame, height above the player's y
  int released = 0;
  for (int f = 1; f <= 32; ++f) {
    Step(0, f <= 30 ? kAttack : 0);
    for (int i = 0; i < kShotSlots; ++i) {
      ShotSlot& s = G.play.shots[i];
      if (s.active && s.kind == 24) {
        shots.emplace_back(f, s.y - 450);
        EXPECT_EQ(s.x, 100 + 35);
        // Freeing each found shot leaves later scans seeing only new ones.
        s.active = 0;
      }
    }
    if (f > 30 && released == 0 && P().phase == PlayerPhase::Normal) released = f;
  }
  // Shots come on frames 2, 8, 14, 20 and 26. Their heights follow 0, 20, 40, 20, 0.
  EXPECT_EQ(shots, (std::vector<std::pair<int, int>>{{2, 0}, {8, 20}, {14, 40}, {20, 20}, {26, 0}}));
  // The button is released after frame 30, and Normal is first seen on frame 32.
  EXPECT_EQ(released, 32);
  EXPECT_EQ(P().shotPattern, 0);
}

TEST_F(Attacks, PlisketsChargePausesInTheAirAndItsFreezeCycleIs400And1200) {
  NewStage(1, 100, 450);
  Place(kHalfStrip.first, 0, 500);  // a floor to start on
  Place(kWideStrip.first, 0, 560);  // and one below it
  // The special here is pressed while standing on the upper floor.
  G.play.CurrentCharacter = kPlisket;
  P().attackMode = 1;
  Step();
  const int before = Voice(kSoundFreezeCharge);
  Step(0, kSpecial);
  EXPECT_EQ(Plays(kSoundFreezeCharge, before), 1);
  EXPECT_TRUE(P().specialActive);
  EXPECT_EQ(P().phase, PlayerPhase::Attacking);
  int groundFrames = 1;
  for (int f = 0; f < 29; ++f, ++groundFrames) Step();
  const int charged = P().specialFrame;
  // 30 frames on the ground so far bring the counter to 31.
  EXPECT_EQ(charged, 31);
  // Object 0 is the upper floor, placed first.
  G.stage.StageObjects[0].active = 0;  // the floor goes: she falls to the lower one
  int airFrames = 0;
  while (true) {
    Step();
    if (!P().airborne) break;
    ++airFrames;
    // The charge counter must not move for as long as she is airborne.
    ASSERT_EQ(P().specialFrame, charged);
  }
  EXPECT_GT(airFrames, 5);
  // This counts the landing frame that ended the loop.
  ++groundFrames;
  while (P().specialActive && groundFrames < 200) {
    Step();
    ++groundFrames;
  }
  // The 30 frames before the fall plus the ground frames after it add up to 61.
  EXPECT_EQ(groundFrames, 61);
  EXPECT_TRUE(P().freezeActive);
  EXPECT_EQ(P().specialCooldown, 1);
  EXPECT_EQ(P().phase, PlayerPhase::Normal);
  // The play frame runs the cycle: enemies stand still until 400; a new
  // charge is possible from 1200.
  for (int f = 2; f < 400; ++f) DrawSpecialGauge();
  // Each gauge draw advances the cooldown by one. The 398 calls take it from 1 to 399.
  EXPECT_EQ(P().specialCooldown, 399);
  EXPECT_TRUE(P().freezeActive);
  // Call 400 ends the freeze.
  DrawSpecialGauge();
  EXPECT_FALSE(P().freezeActive);
  Step(0, kSpecial);
  EXPECT_FALSE(P().specialActive);
  // 800 more calls take the cycle to 1200, where the cooldown returns to 0.
  for (int f = 400; f < 1200; ++f) DrawSpecialGauge();
  EXPECT_EQ(P().specialCooldown, 0);
  // This empty frame separates the two special presses.
  Step();
  Step(0, kSpecial);
  EXPECT_TRUE(P().specialActive);
}

}  // namespace
