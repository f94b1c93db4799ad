/*
 * Keeps the pool of enemy slots and hands each occupied slot to its kind's behaviour once per
 * frame. CreateEnemy fills the first free slot of G.play.enemies. UpdateEnemies walks every slot,
 * builds an EnemyView with camera-relative coordinates and the two freeze flags, and calls the
 * behaviour looked up in a table filled at compile time. Behaviours call TouchPlayer to test
 * contact with the player, and block breaking calls KnockOutEnemiesOnBlock, which moves Alive
 * enemies to Defeated through KnockOutEnemy. Screen x is world x minus CameraX while screen y is
 * world y plus CameraY, and every test here uses that same conversion.
 */
#include "play/enemies.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/enemy_kinds.h"

// Indexed by kind; the left and right variants of one enemy share a box, and EnemyHittable rejects
// the statue's empty box.
const EnemyBox kEnemyContactBoxes[kEnemyBoxKinds] = {
    {0, 0, 0, 0},                                  // 0
    {0, 4, 20, 20},   {0, 4, 20, 20},              // 1, 2 slime
    {2, 2, 18, 18},   {2, 2, 18, 18},              // 3, 4 flyer
    {0, 0, 20, 40},   {0, 0, 20, 40},              // 5, 6 wizard
    {0, 2, 20, 20},   {0, 2, 20, 20},              // 7, 8 monster
    {2, 2, 18, 20},   {2, 2, 18, 20},              // 9, 10 chaser
    {0, 0, 20, 60},   {0, 0, 20, 60},              // 11, 12 knight
    {10, 10, 30, 30}, {10, 10, 30, 30},            // 13, 14 turret
    {0, 0, 20, 20},   {0, 0, 20, 20},              // 15, 16 drip
    {0, 0, 0, 0},     {0, 0, 0, 0},                // 17, 18 statue
    {0, 0, 20, 20},   {0, 0, 20, 20},              // 19, 20 circler
    {0, 0, 20, 20},   {0, 0, 20, 20},              // 21, 22
    {2, 2, 18, 18},   {2, 2, 18, 18},              // 23, 24 fast flyer
    {0, 0, 20, 40},   {0, 0, 20, 40},              // 25, 26 dark wizard
    {0, 0, 20, 60},   {0, 0, 20, 60},              // 27, 28 great knight
};

EnemyBox EnemyContactBox(int kind) {
  // Any kind outside the table, the bonus key (50) among them, gets an empty box.
  if (kind < 0 || kind >= kEnemyBoxKinds) return {0, 0, 0, 0};
  return kEnemyContactBoxes[kind];
}

namespace {

using Behaviour = void (*)(EnemyView&);

// The behaviour of each kind 0..50; kinds without one (0, 21, 22, 29..49 and
// above 50) are neither drawn nor tested.
constexpr int kBehaviourKinds = EnemyKind::BonusKey + 1;
// An immediately invoked constexpr lambda fills the table at compile time; the wrapper struct is
// needed because a lambda cannot return a raw array, and kinds not named in pairs stay nullptr.
constexpr auto kBehaviours = [] {
  struct Table {
    Behaviour of[kBehaviourKinds] = {};
  } t;
  const struct {
    int first, last;
    Behaviour run;
  } pairs[] = {
      {1, 2, RunSlime},     {3, 4, RunFlyer},     {5, 6, RunWizard},       {7, 8, RunMonster},
      {9, 10, RunChaser},   {11, 12, RunKnight},  {13, 14, RunTurret},     {15, 16, RunDrip},
      {17, 18, RunStatue},  {19, 20, RunCircler}, {23, 24, RunFlyer},      {25, 26, RunWizard},
      {27, 28, RunKnight},  {50, 50, RunBonusKey},
  };
  // Each pair is an inclusive range, so {23, 24, RunFlyer} sets both 23 and 24 and one behaviour
  // can serve several ranges.
  for (const auto& p : pairs)
    for (int k = p.first; k <= p.last; ++k) t.of[k] = p.run;
  return t;
}();

Behaviour BehaviourOf(int kind) {
  // nullptr means no behaviour: UpdateEnemies skips such a slot and EnemyHittable rejects it.
  return kind >= 0 && kind < kBehaviourKinds ? kBehaviours.of[kind] : nullptr;
}

// Kinds 5, 6, 25 and 26 start their watch at a random point and their
// defeated spirit at full strength.
bool IsWizardKind(int kind) {
  return kind == EnemyKind::WizardLeft || kind == EnemyKind::WizardRight ||
         kind == EnemyKind::DarkWizardLeft || kind == EnemyKind::DarkWizardRight;
}

bool IsDrip(int kind) { return kind == EnemyKind::DripLeft || kind == EnemyKind::DripRight; }

}  // namespace

// Takes the first Free slot; when every slot is in use the request is dropped silently. Cells are
// 20 px, so cell (3, 2) gives world (60, 40), which is also kept as home, where a shattered drip
// forms again.
void CreateEnemy(int kind, int cellX, int cellY) {
  for (EnemySlot& e : G.play.enemies) {
    if (e.state != EnemyState::Free) continue;
    // Resetting the whole slot clears whatever the previous occupant left in trail, step or
    // fallSpeed.
    e = EnemySlot{};
    e.kind = kind;
    e.x = e.homeX = cellX * 20;
    e.y = e.homeY = cellY * 20;
    e.state = EnemyState::Alive;
    // Odd kinds are the Left variants and start facing 1, which mirrors their pictures.
    e.facing = kind % 2 != 0 ? 1 : 0;
    e.alpha = 255;
    e.mode = 1;
    if (IsWizardKind(kind)) {
      // The random start means wizards created together reach the 150-frame range check on
      // different frames; probe 255 is the spirit's starting alpha in the defeat animation.
      e.timer = static_cast<int16_t>(RandInt(30));
      e.probe = 255;
    }
    return;
  }
}

void UpdateEnemies() {
  PlayState& play = G.play;
  const PlayerRecord& p = play.PlayerState;
  // The tint needs a running special cooldown and an effect level below 2, and it is applied only
  // on every third cooldown value.
  const bool flashing = p.specialCooldown != 0 && G.save.EffectLevel < 2;
  // running stops every enemy while paused or while the freeze timer counts; awake also stops them
  // while freezeActive, so code that checks only running (drips, defeat fades) keeps going.
  const bool running = !play.Paused && p.freezeTimer == 0;
  for (int i = 0; i < kEnemySlots; ++i) {
    EnemySlot& e = play.enemies[i];
    if (e.state == EnemyState::Free) continue;
    // Frozen enemies flash red; drips are not frozen by plisket and never flash.
    const TintScope flash(flashing && p.freezeActive && !IsDrip(e.kind) && p.specialCooldown % 3 == 0, 255,
                          96, 96);
    // The TintScope lives across the run call, so every picture the behaviour draws is tinted, and
    // it ends with each loop pass.
    if (const Behaviour run = BehaviourOf(e.kind)) {
      const int sx = e.x - play.CameraX, sy = e.y + play.CameraY;
      EnemyView v{i,          e,       sx, sy, p.x, p.y, p.x + 15, sx, sy - p.y,
                  running, running && !p.freezeActive};
      run(v);
    }
  }
}

// The player's body is x + 10..x + 20 and y + 10..y + 51, tested with strict overlaps. For a slime
// box {0, 4, 20, 20} at sx = 100, a touch needs 80 < p.x < 110.
void TouchPlayer(int index) {
  if (index < 0 || index >= kEnemySlots) return;
  PlayState& play = G.play;
  PlayerRecord& p = play.PlayerState;
  // An ongoing miss blocks the test, so touching again does not restart the miss sequence every
  // frame.
  if (p.invincible || p.phase == PlayerPhase::Miss) return;
  const EnemySlot& e = play.enemies[index];
  const EnemyBox box = EnemyContactBox(e.kind);
  const int sx = e.x - play.CameraX, sy = e.y + play.CameraY;
  if (p.x + 10 < sx + box.right && sx + box.left < p.x + 20 && p.y + 10 < sy + box.bottom &&
      sy + box.top < p.y + 51) {
    p.phase = PlayerPhase::Miss;
    PlaySe(kSoundMiss);
    p.sequenceCounter = 0;
  }
}

// Requires Alive, a behaviour and a non-empty box, so Defeated or Vanished enemies, statues and
// kinds 21 and 22 cannot be hit.
bool EnemyHittable(const EnemySlot& enemy) {
  if (enemy.state != EnemyState::Alive || BehaviourOf(enemy.kind) == nullptr) return false;
  const EnemyBox box = EnemyContactBox(enemy.kind);
  return box.left < box.right && box.top < box.bottom;
}

// anim and timer restart because every defeat animation counts from 0.
bool KnockOutEnemy(EnemySlot& enemy) {
  if (enemy.state != EnemyState::Alive) return false;
  enemy.state = EnemyState::Defeated;
  enemy.anim = 0;
  enemy.timer = 0;
  return true;
}

void KnockOutEnemiesOnBlock(int left, int top, int right, int bottom) {
  const PlayState& play = G.play;
  for (EnemySlot& e : G.play.enemies) {
    // Kinds from 50 up, the bonus key among them, are never knocked out by a block.
    if (e.state != EnemyState::Alive || e.kind >= EnemyKind::BonusKey) continue;
    const int ex = e.x - play.CameraX, ey = e.y + play.CameraY;
    // Uses a fixed body instead of the contact box: a block spanning x 100..120 hits an enemy at
    // ex = 90, since 100 < 108 and 92 < 120.
    if (left < ex + 18 && ex + 2 < right && top < ey + 38 && ey + 22 < bottom) KnockOutEnemy(e);
  }
}
