// Taking the item objects: lives, time, invincibility, the enemy freeze and
// shot block, the heroine's two attacks, coins and keys.
#include "app/game_state.h"
#include "stage/stage_format.h"
#include "assets/assets.h"
#include "play/player_attack.h"
#include "play/shots.h"

namespace {

constexpr int kItemTimer = 500;   // frames of invincibility, freeze and shot block
constexpr int kMaxLivesFromItems = 9;
constexpr int kMaxLivesFromCoins = 98;
constexpr int kCoinsPerLife = 100;

enum class Effect { Life, Hourglass, Invincible, Freeze, ShotBlock, Magic, Coin, Strike, Key };

// Codes 88..97 have no rule: they are only removed.
struct ItemRule {
  int code;
  Effect effect;
  const SoundRef* sound;  // nullptr: the coin chooses its sounds itself
};
constexpr ItemRule kItems[] = {
    {kCodeExtraLife, Effect::Life, &kSoundExtraLife},
    {kCodeHourglass, Effect::Hourglass, &kSoundHourglass},
    {kCodeInvincibility, Effect::Invincible, &kSoundInvincibility},
    {kCodeEnemyFreeze, Effect::Freeze, &kSoundEnemyFreeze},
    {kCodeEnemyShotBlock, Effect::ShotBlock, &kSoundEnemyShotBlock},
    {kCodeMagic, Effect::Magic, &kSoundMagic},
    {kCodeCoin, Effect::Coin, nullptr},
    {kCodeBroom, Effect::Strike, &kSoundBroom},
    {kCodeKey, Effect::Key, &kSoundCollect},
};
constexpr CodeRange kItemCodes{kCodeExtraLife, kCodeKey};

// Turns the player's screen position back into world coordinates (x plus CameraX, y minus CameraY)
// and places the caption shot 35 px left of and 10 px above it.
void SpawnCaption(int kind) {
  const PlayerRecord& p = G.play.PlayerState;
  SpawnShot(kind, 1, p.x + G.play.CameraX - 35, p.y - G.play.CameraY - 10, 15);
}

void TakeCoin() {
  PlayerRecord& p = G.play.PlayerState;
  int& lives = G.play.Lives;
  p.coinsTaken += 1;
  // Every hundredth coin sets the stage count back to 0 and gives a life up to 98. That coin plays
  // no collect sound.
  if (p.coinsTaken >= kCoinsPerLife) {
    p.coinsTaken = 0;
    if (lives < kMaxLivesFromCoins) lives += 1;
  } else {
    PlaySe(kSoundCollect);
  }
  if (p.coinsTaken == G.stage.CoinTotal) SpawnCaption(kShotCoinCaption);
  if (G.play.CurrentCharacter == kHeroine) return;
  // The other characters earn a life for every hundred coins over the stages.
  p.coinLifeCounter += 1;
  // This counter is never reset by this code within a stage. Its life is capped at 9, not 98, and
  // it always plays the extra-life sound.
  if (p.coinLifeCounter >= kCoinsPerLife) {
    p.coinLifeCounter = 0;
    if (lives < kMaxLivesFromItems) lives += 1;
    PlaySe(kSoundExtraLife);
  }
}

void Apply(Effect effect) {
  PlayerRecord& p = G.play.PlayerState;
  const bool heroine = G.play.CurrentCharacter == kHeroine;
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
      // Other characters only hear the item's sound; their attack does not change.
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
      // The caption comes on every key taken at or past the stage's total.
      if (p.keysTaken >= G.stage.KeyTotal) SpawnCaption(kShotKeyCaption);
      break;
  }
}

}  // namespace

void PickUpItem(int code, int index) {
  if (index < 0 || index >= kStageObjectCapacity) return;
  if (!kItemCodes.Has(code)) return;
  StageObject& o = G.stage.StageObjects[index];
  // Objects already taken (active not 1) are skipped, so one item never pays twice.
  if (o.active != 1) return;
  const PlayerRecord& p = G.play.PlayerState;
  // The item's fixed 16 x 16 centre against the player's strip.
  const int ox = o.x - G.play.CameraX, oy = o.y + G.play.CameraY;
  // Strict overlap of the item's square, 2..18 px in from its corner, with the player's strip x +
  // 10..20 and y + 10..51. For example, with ox = 100, p.x = 83 overlaps (102 < 103), but p.x = 80
  // does not (102 < 100 fails).
  if (!(ox + 2 < p.x + 20 && p.x + 10 < ox + 18 && oy + 2 < p.y + 51 && p.y + 10 < oy + 18)) return;
  // The loop does not stop at the first match, so every rule with this code is applied along with
  // its sound.
  for (const ItemRule& item : kItems) {
    if (item.code != code) continue;
    Apply(item.effect);
    if (item.sound != nullptr) PlaySe(*item.sound);
  }
  // Any code in the item range is removed once touched, even one without a rule.
  o.active = 0;
}
