// Taking the item objects: lives, time, invincibility, the enemy freeze and
// shot block, the heroine's two attacks, coins and keys.
#include "app/game_state.h"
#include "assets/assets.h"
#include "play/player_attack.h"
#include "play/shots.h"

namespace {

constexpr int kItemTimer = 500;   // frames of invincibility, freeze and shot block
constexpr int kMaxLivesFromItems = 9;
constexpr int kMaxLivesFromCoins = 98;
constexpr int kCoinsPerLife = 100;

enum class Effect { Life, Hourglass, Invincible, Freeze, ShotBlock, Magic, Coin, Strike, Key };

constexpr SoundRef kLifeSound = "se/28.wav";
constexpr SoundRef kHourglassSound = "se/10.wav";
constexpr SoundRef kInvincibleSound = "se/11.wav";
constexpr SoundRef kFreezeSound = "se/18.wav";
constexpr SoundRef kShotBlockSound = "se/19.wav";
constexpr SoundRef kMagicSound = "se/27.wav";
constexpr SoundRef kStrikeSound = "se/26.wav";
constexpr SoundRef kKeySound = "se/05.wav";

// Codes 88..97 have no rule: they are only removed.
struct ItemRule {
  int code;
  Effect effect;
  const SoundRef* sound;  // nullptr: the coin chooses its sounds itself
};
constexpr ItemRule kItems[] = {
    {80, Effect::Life, &kLifeSound},
    {81, Effect::Hourglass, &kHourglassSound},
    {82, Effect::Invincible, &kInvincibleSound},
    {83, Effect::Freeze, &kFreezeSound},
    {84, Effect::ShotBlock, &kShotBlockSound},
    {85, Effect::Magic, &kMagicSound},
    {86, Effect::Coin, nullptr},
    {87, Effect::Strike, &kStrikeSound},
    {98, Effect::Key, &kKeySound},
};
constexpr int kFirstItemCode = 80;
constexpr int kLastItemCode = 98;

void SpawnCaption(int kind) {
  const PlayerRecord& p = G.play.PlayerState;
  SpawnShot(kind, 1, p.x + G.play.CameraX - 35, p.y - G.play.CameraY - 10, 15);
}

void TakeCoin() {
  PlayerRecord& p = G.play.PlayerState;
  int& lives = G.play.Lives;
  p.coinsTaken += 1;
  if (p.coinsTaken >= kCoinsPerLife) {
    p.coinsTaken = 0;
    if (lives < kMaxLivesFromCoins) lives += 1;
  } else {
    PlaySe("se/05.wav");
  }
  if (p.coinsTaken == G.stage.CoinTotal) SpawnCaption(15);
  if (G.play.CurrentCharacter == 0) return;
  // The other characters earn a life for every hundred coins over the stages.
  p.coinLifeCounter += 1;
  if (p.coinLifeCounter >= kCoinsPerLife) {
    p.coinLifeCounter = 0;
    if (lives < kMaxLivesFromItems) lives += 1;
    PlaySe("se/28.wav");
  }
}

void Apply(Effect effect) {
  PlayerRecord& p = G.play.PlayerState;
  const bool heroine = G.play.CurrentCharacter == 0;
  switch (effect) {
    case Effect::Life:
      if (G.play.Lives < kMaxLivesFromItems) G.play.Lives += 1;
      break;
    case Effect::Hourglass:
      G.play.sceneTimer = G.stage.TimeLimit;
      break;
    case Effect::Invincible:
      p.invincibleTimer = kItemTimer;
      break;
    case Effect::Freeze:
      p.freezeTimer = kItemTimer;
      break;
    case Effect::ShotBlock:
      p.shotBlockTimer = kItemTimer;
      break;
    case Effect::Magic:
      if (heroine) p.attackMode = 2;
      break;
    case Effect::Strike:
      if (heroine) p.attackMode = 1;
      break;
    case Effect::Coin:
      TakeCoin();
      break;
    case Effect::Key:
      p.keysTaken += 1;
      if (p.keysTaken >= G.stage.KeyTotal) SpawnCaption(14);
      break;
  }
}

}  // namespace

void PickUpItem(int code, int index) {
  if (index < 0 || index >= kStageObjectCapacity) return;
  if (code < kFirstItemCode || code > kLastItemCode) return;
  StageObject& o = G.stage.StageObjects[index];
  if (o.active != 1) return;
  const PlayerRecord& p = G.play.PlayerState;
  // The item's fixed 16 x 16 centre against the player's strip.
  const int ox = o.x - G.play.CameraX, oy = o.y + G.play.CameraY;
  if (!(ox + 2 < p.x + 20 && p.x + 10 < ox + 18 && oy + 2 < p.y + 51 && p.y + 10 < oy + 18)) return;
  for (const ItemRule& item : kItems) {
    if (item.code != code) continue;
    Apply(item.effect);
    if (item.sound != nullptr) PlaySe(*item.sound);
  }
  o.active = 0;
}
