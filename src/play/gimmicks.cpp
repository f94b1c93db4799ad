#include "play/gimmicks.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "platform/platform.h"
#include "play/effects.h"
#include "play/platforms.h"
#include "play/player_attack.h"
#include "stage/stage_format.h"

namespace {

PlayerRecord& Player() { return G.play.PlayerState; }

// ---- Hazards ------------------------------------------------------------------

// The place beside a spike block where its spikes hurt, relative to the
// block's screen position; the block's own cell is harmless.
struct DangerZone {
  int code;
  int16_t left, right, top, bottom;
};
constexpr DangerZone kDangerZones[] = {
    {kCodeSpikesLeft, -10, 0, 3, 17},
    {kCodeSpikesRight, 20, 30, 3, 17},
    {kCodeSpikesTop, 0, 20, -5, 0},
    {kCodeSpikesBelow, 0, 20, 20, 60},
};

void Hazard(int index, int sx, int sy) {
  PlayerRecord& p = Player();
  if (p.invincible || p.phase == PlayerPhase::Miss) return;
  const int code = G.stage.StageObjects[index].code;
  for (const DangerZone& z : kDangerZones) {
    if (z.code != code) continue;
    // The body strip against the zone's width, the legs against its height.
    if (Overlaps(p.x + 10, p.x + 20, sx + z.left, sx + z.right) &&
        Overlaps(p.y + 35, p.y + 51, sy + z.top, sy + z.bottom)) {
      p.phase = PlayerPhase::Miss;
      p.sequenceCounter = 0;
      PlaySe(kSoundSpikes);
    }
    return;
  }
}

// ---- Blinking blocks ----------------------------------------------------------

void Blink(int index, int, int) {
  StageObject& o = G.stage.StageObjects[index];
  const int period = BlinkPeriod(o.code);
  ++o.anim;
  if (o.anim >= period) {
    o.solid = 1;
    o.anim = 0;
  } else if (o.anim >= period / 2) {
    o.solid = 0;
  }
}

// ---- Crumbling blocks ---------------------------------------------------------

// The timer runs down only while the player stands on the block; below 0 the
// block falls to pieces (a wide block as two).
void Crumble(int index, int, int) {
  StageObject& o = G.stage.StageObjects[index];
  if (Player().standingOn != index) return;
  --o.timer;
  if (o.timer >= 0) return;
  o.active = 0;
  SpawnEffect(1, o.x, o.y, 0, o.code);
  if (kCrumblingWide.Has(o.code)) SpawnEffect(1, o.x + 20, o.y, 0, o.code);
}

// ---- Ladders --------------------------------------------------------------------

// Ladders are not solid: they tell the player's control that the upper body
// touches one (it may climb up) or that the body's centre line is on one (it
// may climb down or snap to it).
void Ladder(int index, int sx, int sy) {
  PlayerRecord& p = Player();
  if (p.phase == PlayerPhase::Miss) return;
  if (Overlaps(p.x + 10, p.x + 20, sx, sx + 20) && Overlaps(p.y + 10, p.y + 31, sy, sy + 20)) {
    p.onLadder = true;
    p.ladderIndex = static_cast<int16_t>(index);
  }
  if (Overlaps(p.x + 7, p.x + 23, sx + 8, sx + 12) && Overlaps(p.y + 10, p.y + 55, sy, sy + 20)) {
    p.ladderReach = true;
    p.ladderIndex = static_cast<int16_t>(index);
  }
}

// ---- Items ------------------------------------------------------------------------

// The star and the coin swell and fade: every sixth frame the glow grows by
// one layer up to six, then shrinks back to none (72 frames a pulse).
void Pulse(StageObject& o) {
  if (o.state == 0) {
    if (o.frame == 0) ++o.anim;
    if (o.anim > 5) o.state = 1;
  } else {
    if (o.frame == 0) --o.anim;
    if (o.anim <= 0) o.state = 0;
  }
  o.frame = static_cast<int16_t>(o.frame < 5 ? o.frame + 1 : 0);
}

void Item(int index, int, int) {
  StageObject& o = G.stage.StageObjects[index];
  if (o.code == kCodeInvincibility || o.code == kCodeCoin) Pulse(o);
  // The halo of the heroine's magic and broom: five frames a cycle.
  if (o.code == kCodeMagic || o.code == kCodeBroom) o.anim = static_cast<int16_t>(o.anim < 4 ? o.anim + 1 : 0);
  PickUpItem(o.code, index);
}

// ---- The table --------------------------------------------------------------------

// Behaviours run during play; most only while the game is not paused.
struct Behaviour {
  CodeRange codes;
  bool evenWhenPaused;
  void (*run)(int index, int sx, int sy);
};
constexpr Behaviour kBehaviours[] = {
    {{kCodeSpikesLeft, kCodeSpikesRight}, true, Hazard},
    {kBlinkingBlock, false, Blink},
    {{kCodeSpikesTop, kCodeSpikesBelow}, true, Hazard},
    {kVerticalPlatform, false, [](int index, int, int) { MoveVerticalPlatform(index); }},
    {kHorizontalPlatform, false, [](int index, int, int) { MoveHorizontalPlatform(index); }},
    {kCrumbling, false, Crumble},
    {Only(kCodeLadder), true, Ladder},
    {{kCodeExtraLife, kCodeBroom}, false, Item},
    {Only(kCodeKey), false, Item},
};

}  // namespace

void RunStageObjectBehaviour(int index, int sx, int sy) {
  if (index < 0 || index >= kStageObjectCapacity) return;
  const int code = G.stage.StageObjects[index].code;
  for (const Behaviour& b : kBehaviours) {
    if (!b.codes.Has(code)) continue;
    if (b.evenWhenPaused || !G.play.Paused) b.run(index, sx, sy);
    return;
  }
}

// The goal door opens to a player standing in front of it with every key; in
// phase Normal that ends the stage. Runs before the door is drawn; true when
// the open door is to be shown.
bool TestGoalDoor(int, int sx, int sy) {
  PlayerRecord& p = Player();
  if (p.airborne || p.jumping || p.bouncing) return false;
  if (!Overlaps(p.x + 5, p.x + 25, sx + 8, sx + 32) || !Overlaps(p.y + 35, p.y + 51, sy + 13, sy + 60))
    return false;
  const bool allKeys = p.keysTaken >= G.stage.KeyTotal;
  if (allKeys && p.phase == PlayerPhase::Normal) {
    p.phase = PlayerPhase::GoalReached;
    p.sequenceCounter = 0;
    p.poseTimer = 0;
    PlayMusicFile("bgm/clear.wav", kMusicOnce);
  }
  return allKeys;
}
