// The attacks of the five characters, hostri's seals and their detonation,
// plisket's rapid fire and freeze charge, and the attack latch.
#include "play/player_attack.h"

#include <cstddef>

#include "app/game_state.h"
#include "app/input.h"
#include "assets/assets.h"
#include "play/shots.h"
#include "stage/stage_format.h"

namespace {

constexpr int kMaxSeals = 10;

PlayerRecord& Player() { return G.play.PlayerState; }

// Where an attack's event puts its shot.
enum class Place {
  Body,         // the player's screen position, direction facingLeft
  Front,        // screen (x - 5 facing left, x + 20 facing right), the facing direction
  HandFlash,    // world, the burst at the raised hand: left (x - 49, y - 24), right (x - 10, y - 25)
  FanFlash,     // world, dunva's burst: left (x - 49, y - 22), right (x - 5, y - 22)
  SealDrop,     // world (x + 5, y), direction 1
  Detonation,   // every seal becomes a blast
};

// One event of an attack: at counter value `at` a shot of `kind` (with the
// vertical offset `dy` and `param`), then the sound if any.
struct AttackEvent {
  int at;
  int kind;
  Place place;
  int dy;
  int param;
  const SoundRef* sound;
  bool unlessSpecialHeld;  // hostri's hand flash waits while a seal is being placed
};


constexpr AttackEvent kHeroineStrike[] = {{10, kShotStrikeZone, Place::Body, 0, 0, &kSoundStrike, false}};
constexpr AttackEvent kFerlinThrow[] = {
    {6, kShotKnife, Place::Front, 20, 0, nullptr, false},
    {7, kShotKnife, Place::Front, 3, 0, &kSoundThrow, false},
    {7, kShotKnife, Place::Front, 37, 0, nullptr, false},
};
constexpr AttackEvent kHostriThrow[] = {
    {2, kShotBurstFlash, Place::HandFlash, 0, 2, nullptr, true},
    {6, kShotAmulet, Place::Front, 20, 0, nullptr, false},
    {7, kShotAmulet, Place::Front, 3, 0, &kSoundThrow, false},
    {7, kShotAmulet, Place::Front, 37, 0, nullptr, false},
};
constexpr AttackEvent kHostriSeal[] = {{5, kShotSeal, Place::SealDrop, 0, 2, nullptr, false}};
constexpr AttackEvent kHostriDetonation[] = {
    {2, kShotSealBlast, Place::Detonation, 0, 2, &kSoundDetonate, false}};
constexpr AttackEvent kDunvaFan[] = {
    {2, kShotBurstFlash, Place::FanFlash, 0, 2, nullptr, false},
    {5, kShotFanStrike, Place::Body, 0, 0, &kSoundStrike, false},
};

struct AttackPlan {
  const AttackEvent* events;
  std::size_t count;
  int lastFrame;  // the attack ends when its counter exceeds this
};
template <std::size_t N>
constexpr AttackPlan Plan(const AttackEvent (&events)[N], int lastFrame) {
  return {events, N, lastFrame};
}
constexpr AttackPlan kHeroinePlan = Plan(kHeroineStrike, 40);
constexpr AttackPlan kFerlinPlan = Plan(kFerlinThrow, 20);
constexpr AttackPlan kHostriThrowPlan = Plan(kHostriThrow, 20);
constexpr AttackPlan kHostriSealPlan = Plan(kHostriSeal, 12);
constexpr AttackPlan kHostriDetonationPlan = Plan(kHostriDetonation, 12);
constexpr AttackPlan kDunvaPlan = Plan(kDunvaFan, 20);

// Hostri's seals all turn into blasts where they are.
void DetonateSeals(int param) {
  for (ShotSlot& s : G.play.shots) {
    if (s.active == 0 || s.kind != kShotSeal) continue;
    const int x = s.x, y = s.y;
    s.active = 0;
    SpawnShot(kShotSealBlast, 1, x - 41, y - 22, param);
  }
  Player().detonating = true;
}

void RunEvent(const AttackEvent& e) {
  PlayerRecord& p = Player();
  const int cx = G.play.CameraX, cy = G.play.CameraY;
  const bool left = p.facingLeft != 0;
  const int d = left ? 1 : 0;
  switch (e.place) {
    case Place::Body:
      SpawnShot(e.kind, p.facingLeft, p.x, p.y + e.dy, e.param);
      break;
    case Place::Front:
      SpawnShot(e.kind, d, left ? p.x - 5 : p.x + 20, p.y + e.dy, e.param);
      break;
    case Place::HandFlash:
      SpawnShot(e.kind, d, p.x + cx + (left ? -49 : -10), p.y - cy + (left ? -24 : -25), e.param);
      break;
    case Place::FanFlash:
      SpawnShot(e.kind, d, p.x + cx + (left ? -49 : -5), p.y - cy - 22, e.param);
      break;
    case Place::SealDrop:
      SpawnShot(e.kind, 1, p.x + cx + 5, p.y - cy, e.param);
      break;
    case Place::Detonation:
      DetonateSeals(e.param);
      break;
  }
  if (e.sound != nullptr) PlaySe(*e.sound);
}

// The running attack of every character but plisket; `plan` is chosen afresh
// each frame.
const AttackPlan& PlanOf(int character) {
  const PlayerRecord& p = Player();
  switch (character) {
    case kFerlin:
      return kFerlinPlan;
    case kHostri:
      if (p.specialActive) return kHostriSealPlan;
      if (p.sealCount > 0 && !ActionHeld(kActionSpecial)) return kHostriDetonationPlan;
      return kHostriThrowPlan;
    case kDunva:
      return kDunvaPlan;
    default:
      return kHeroinePlan;
  }
}

void EndAttack() {
  PlayerRecord& p = Player();
  p.attackFrame = 0;
  p.phase = PlayerPhase::Normal;
}

void AdvanceAttack(int character) {
  PlayerRecord& p = Player();
  if (p.attackFrame == 0) return;
  p.attackFrame += 1;
  const AttackPlan& plan = PlanOf(character);
  for (std::size_t i = 0; i < plan.count; ++i) {
    const AttackEvent& e = plan.events[i];
    if (e.at == p.attackFrame && !(e.unlessSpecialHeld && ActionHeld(kActionSpecial))) RunEvent(e);
  }
  if (p.attackFrame <= plan.lastFrame) return;
  EndAttack();
  if (&plan == &kHostriSealPlan) p.specialActive = false;
  if (&plan == &kHostriDetonationPlan) {
    p.sealCount = 0;
    p.detonating = false;
  }
}

// Plisket fires while the attack button stays held: a bullet every 6 frames
// at heights that go in a wave.
void RapidFire() {
  PlayerRecord& p = Player();
  if (!p.actionLatch) {
    p.attackFrame = 0;
    if (p.phase == PlayerPhase::Attacking) p.phase = PlayerPhase::Normal;
    p.shotPattern = 0;
    return;
  }
  p.phase = PlayerPhase::Attacking;
  if (p.attackFrame < 1) p.attackFrame = 1;
  p.attackFrame += 1;
  if (p.attackFrame == 2) {
    constexpr int kHeights[4] = {0, 20, 40, 20};
    const bool left = p.facingLeft != 0;
    SpawnShot(kShotBullet, p.facingLeft, left ? p.x - 15 : p.x + 35, p.y + kHeights[p.shotPattern & 3], 0);
    PlaySe(kSoundRapidFire);
  }
  if (p.attackFrame == 7) {
    p.attackFrame = 1;
    p.shotPattern = (p.shotPattern + 1) % 4;
  }
}

// Attack mode 1: every character's own attack (the heroine's close strike).
void OwnAttack(int character, bool ready) {
  PlayerRecord& p = Player();
  const bool start = character == kHostri
                         ? ActionHeld(kActionAttack) || (ActionHeld(kActionSpecial) && p.sealCount < kMaxSeals)
                         : ActionHeld(kActionAttack);
  if (start && ready) {
    p.phase = PlayerPhase::Attacking;
    p.attackFrame = 1;
  }
  if (character == kPlisket) {
    if (!p.specialActive) RapidFire();
    return;
  }
  AdvanceAttack(character);
}

// Attack mode 2: the heroine's magic shot.
void MagicShot() {
  PlayerRecord& p = Player();
  if (!p.actionLatch && ActionHeld(kActionAttack) && p.phase == PlayerPhase::Normal &&
      G.input.AttackLatch == 0) {
    PlaySe(kSoundMagicShot);
    p.phase = PlayerPhase::Attacking;
    p.attackFrame = 1;
    RunEvent({0, kShotBurstFlash, Place::HandFlash, 0, 0, nullptr, false});
    const bool left = p.facingLeft != 0;
    SpawnShot(kShotMagic, left ? 1 : 0, left ? p.x - 10 : p.x + 30, p.y + 15, 0);
  }
  if (p.attackFrame == 0) return;
  p.attackFrame += 1;
  if (p.attackFrame > 15) EndAttack();
}

// The attack and special buttons: the latch that makes a held button act once,
// hostri's seal placement and plisket's freeze charge.
void Specials(int character) {
  PlayerRecord& p = Player();
  const bool beforeGoal = p.phase < PlayerPhase::GoalReached;
  if (ActionHeld(kActionAttack) && G.input.AttackLatch == 0) {
    p.idle = false;
    if (character != kPlisket || beforeGoal) p.actionLatch = true;
  } else if (ActionHeld(kActionSpecial) && character == kHostri) {
    if (p.sealCount >= kMaxSeals) {
      p.actionLatch = false;
    } else {
      p.idle = false;
      if (!p.actionLatch) {
        p.sealCount += 1;
        p.actionLatch = true;
        p.specialActive = true;
      }
    }
  } else if (ActionHeld(kActionSpecial) && character == kPlisket) {
    if (p.specialCooldown != 0) {
      p.actionLatch = false;
    } else if (beforeGoal) {
      p.idle = false;
      if (!p.specialActive) {
        p.specialActive = true;
        p.phase = PlayerPhase::Attacking;
        p.specialFrame = 1;
        PlaySe(kSoundFreezeCharge);
      }
    }
  } else {
    p.actionLatch = false;
  }

  // The freeze charge runs only on the ground.
  const bool grounded = !p.climbing && !p.airborne && !p.jumping;
  if (character == kPlisket && p.specialActive && grounded &&
      p.phase != PlayerPhase::Miss) {
    if (p.specialFrame > 60) {
      p.specialFrame = 0;
      p.phase = PlayerPhase::Normal;
      p.specialActive = false;
      p.specialCooldown = 1;
      p.freezeActive = true;
    }
    p.specialFrame += 1;
  }
}

}  // namespace

void PlayerAttack() {
  PlayerRecord& p = Player();
  const int character = G.play.CurrentCharacter;
  const bool ready =
      p.phase == PlayerPhase::Normal && G.input.AttackLatch == 0 && !p.actionLatch;
  if (p.attackMode == 1) OwnAttack(character, ready);
  if (p.attackMode == 2) MagicShot();
  Specials(character);
}
