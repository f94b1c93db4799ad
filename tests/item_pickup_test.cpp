// Taking items: every code's effect and sound, the captions, coins and lives.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "play/player_attack.h"
#include "play_fixture.h"
#include "shot_helpers.h"

namespace {

PlayerRecord& P() { return G.play.PlayerState; }

class Items : public PlayTest {
 public:
  // A stage seen through a scrolled view, with the player standing where it
  // touches the item at world (300, 400).
  void SetUpStage(int character) {
    // The player starts at (0, 0) and is moved below. Its position is in view coordinates, world
    // minus camera.
    NewStage(4, 0, 0);
    G.play.CameraX = 100;
    G.play.CameraY = -50;
    G.play.CurrentCharacter = character;
    G.play.Lives = 3;
    // Taking the camera off world (300, 400) gives view position (195, 330) for the player's
    // top-left.
    P().x = 300 - 100 - 5;
    P().y = 400 - 50 - 20;
  }
  // Places an item and takes it; the object's index. (The heroine's items
  // are placed absent for the others; `present` puts them there anyway.)
  int Take(int code, bool present = false) {
    // This search finds the index that Place will use. Taken items leave their entries inactive,
    // so each repeated Take reuses one.
    int index = 0;  // creation takes the first free entry, as taken items leave theirs
    while (G.stage.StageObjects[index].active) ++index;
    Place(code, 300, 400);
    if (present) G.stage.StageObjects[index].active = 1;
    PickUpItem(code, index);
    return index;
  }
};

// Each case checks its effect with a function pointer run after the pickup. A null sound means
// nothing is expected to play, checked against the collect sound.
TEST_F(Items, EveryItemsEffectAndSound) {
  const struct {
    int code;
    int character;
    const SoundRef* sound;  // nullptr: silent
    bool (*took)();
  } cases[] = {
      {kCodeExtraLife, kHeroine, &kSoundExtraLife, [] { return G.play.Lives == 4; }},
      {kCodeHourglass, kFerlin, &kSoundHourglass, [] { return G.play.sceneTimer == 150; }},
      {kCodeInvincibility, kHeroine, &kSoundInvincibility, [] { return P().invincibleTimer == 500; }},
      {kCodeEnemyFreeze, kHostri, &kSoundEnemyFreeze, [] { return P().freezeTimer == 500; }},
      {kCodeEnemyShotBlock, kDunva, &kSoundEnemyShotBlock, [] { return P().shotBlockTimer == 500; }},
      {kCodeMagic, kHeroine, &kSoundMagic, [] { return P().attackMode == 2; }},
      {kCodeMagic, kFerlin, &kSoundMagic, [] { return P().attackMode == 1; }},  // only the heroine's
      {kCodeCoin, kHeroine, &kSoundCollect, [] { return P().coinsTaken == 1 && P().coinLifeCounter == 0; }},
      {kCodeCoin, kPlisket, &kSoundCollect, [] { return P().coinsTaken == 1 && P().coinLifeCounter == 1; }},
      {kCodeBroom, kHeroine, &kSoundBroom, [] { return P().attackMode == 1; }},
      {kCodeBroom, kDunva, &kSoundBroom, [] { return P().attackMode == 0; }},
      {kCodeKey, kHeroine, &kSoundCollect, [] { return P().keysTaken == 1; }},
      {kSpareItem.first + 2, kHeroine, nullptr, [] { return G.play.Lives == 3 && P().keysTaken == 0; }},
  };
  for (const auto& c : cases) {
    SetUpStage(c.character);
    // The hourglass case expects the scene timer to go from 7 back to the stage's time limit of
    // 150.
    G.stage.TimeLimit = 150;
    G.play.sceneTimer = 7;
    // Ferlin is given attack mode 1 and the others 0, so the magic and broom cases show whether
    // the mode changed or stayed.
    P().attackMode = c.character == kFerlin ? 1 : 0;
    // Voice counts are taken before the pickup, so only the plays it causes are counted.
    const int before[2] = {Voice(kSoundCollect), c.sound ? Voice(*c.sound) : 0};
    const int index = Take(c.code, true);
    EXPECT_EQ(G.stage.StageObjects[index].active, 0) << c.code;
    EXPECT_TRUE(c.took()) << c.code << " for character " << c.character;
    if (c.sound) {
      EXPECT_EQ(Plays(*c.sound, before[1]), 1) << c.code;
    } else {
      EXPECT_EQ(Voice(kSoundCollect), before[0]) << c.code;
    }
  }
}

// From these cases, the item is taken when the player is within -12 to 12 horizontally and -28 to
// 27 vertically of the standing spot, inclusive.
TEST_F(Items, TheItemIsTakenOnlyByTheStripTouchingItsCentre) {
  const struct {
    int dx, dy;
    bool taken;
  } cases[] = {{0, 0, true},  {-12, 0, true},  {-13, 0, false}, {12, 0, true}, {13, 0, false},
               {0, -28, true}, {0, -29, false}, {0, 27, true},   {0, 28, false}};
  for (const auto& c : cases) {
    SetUpStage(kHeroine);
    P().x += c.dx;
    P().y += c.dy;
    const int index = Take(kCodeInvincibility);
    EXPECT_EQ(G.stage.StageObjects[index].active, c.taken ? 0 : 1) << c.dx << "," << c.dy;
  }
}

TEST_F(Items, TheKeyThatCompletesTheTotalShowsItsCaptionAndEveryKeyBeyondAgain) {
  SetUpStage(kHeroine);
  G.stage.KeyTotal = 2;
  Take(kCodeKey);
  // The first of two keys shows no caption (shot 14).
  EXPECT_EQ(CountShots(14), 0);
  Take(kCodeKey);
  const ShotSlot* caption = FirstShot(14);
  ASSERT_NE(caption, nullptr);
  // The caption is placed in world coordinates: the player's view x plus CameraX 100, less 35, and
  // the view y plus 50 (CameraY is -50), less 10.
  EXPECT_EQ(caption->x, P().x + 100 - 35);  // world
  EXPECT_EQ(caption->y, P().y + 50 - 10);
  EXPECT_EQ(caption->param, 15);
  Take(kCodeKey);
  // A third key, beyond the total, adds a second caption.
  EXPECT_EQ(CountShots(14), 2);
}

TEST_F(Items, TheCoinThatMakesTheStagesTotalShowsItsCaption) {
  SetUpStage(kHeroine);
  // Placing each coin raises the stage's coin total, so two placements give a total of 2.
  Place(kCodeCoin, 300, 400);
  Place(kCodeCoin, 300, 400);
  EXPECT_EQ(G.stage.CoinTotal, 2);
  PickUpItem(86, 0);
  EXPECT_EQ(CountShots(15), 0);
  // The second pickup reaches the total, so only it shows the caption (shot 15).
  PickUpItem(86, 1);
  const ShotSlot* caption = FirstShot(15);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->x, P().x + 100 - 35);
  EXPECT_EQ(caption->y, P().y + 50 - 10);
}

// At 99 coins the next coin resets the count to 0 and adds a life, capped at 98, and the collect
// sound does not play.
TEST_F(Items, TheHundredthCoinGivesALifeUpTo98WithoutTheCoinSound) {
  const struct {
    int lives, livesAfter;
  } cases[] = {{3, 4}, {97, 98}, {98, 98}};
  for (const auto& c : cases) {
    SetUpStage(kHeroine);
    G.play.Lives = c.lives;
    P().coinsTaken = 99;
    const int before = Voice(kSoundCollect);
    Take(kCodeCoin);
    EXPECT_EQ(P().coinsTaken, 0);
    EXPECT_EQ(G.play.Lives, c.livesAfter);
    EXPECT_EQ(Voice(kSoundCollect), before);
  }
}

// Besides the heroine, characters carry a separate counter over the stages. At 99 the next coin
// resets it, plays the extra-life sound and adds a life up to 9. Hostri, already at 10, keeps 10
// but still hears the sound. The heroine's counter stays at 99.
TEST_F(Items, EveryHundredCoinsOverTheStagesGiveTheOtherCharactersALifeUpTo9) {
  const struct {
    int character, lives, livesAfter, counterAfter;
    bool sounds;
  } cases[] = {{kHeroine, 3, 3, 99, false},
               {kFerlin, 3, 4, 0, true},
               {kPlisket, 9, 9, 0, true},
               {kHostri, 10, 10, 0, true}};
  for (const auto& c : cases) {
    SetUpStage(c.character);
    G.play.Lives = c.lives;
    P().coinLifeCounter = 99;
    const int before = Voice(kSoundExtraLife);
    Take(kCodeCoin);
    EXPECT_EQ(G.play.Lives, c.livesAfter) << c.character;
    EXPECT_EQ(P().coinLifeCounter, c.counterAfter) << c.character;
    EXPECT_EQ(Plays(kSoundExtraLife, before), c.sounds ? 1 : 0) << c.character;
  }
}

// At nine lives the extra-life item adds none, but its sound still plays.
TEST_F(Items, AnExtraLifeAtNineLivesOnlySounds) {
  SetUpStage(kHeroine);
  G.play.Lives = 9;
  const int before = Voice(kSoundExtraLife);
  Take(kCodeExtraLife);
  EXPECT_EQ(G.play.Lives, 9);
  EXPECT_EQ(Plays(kSoundExtraLife, before), 1);
}

}  // namespace
