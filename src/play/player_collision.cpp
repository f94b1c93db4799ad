// The player against the stage object table: landing, head bumps and walls.
#include "app/game_state.h"
#include "assets/assets.h"
#include "play/effects.h"
#include "play/enemies.h"
#include "play/player_physics.h"
#include "stage/stage_format.h"

// Moves an object's hit box to screen space: camera x is subtracted and camera y added, so x 300,
// hitLeft 4 and CameraX 100 give a left edge of 204.
ScreenBox ScreenBoxOf(const StageObject& o) {
  return {o.x + o.hitLeft - G.play.CameraX, o.x + o.hitRight - G.play.CameraX,
          o.y + o.hitTop + G.play.CameraY, o.y + o.hitBottom + G.play.CameraY};
}

namespace {

// Only an active value of exactly 1 counts, so a broken block set to 0 drops out of every scan.
bool Present(const StageObject& o) { return o.active == 1; }

// The strip x + 10 .. x + 20 against a box, vertically y + top .. y + bottom.
bool StripOverlaps(const ScreenBox& b, int top, int bottom) {
  const PlayerRecord& p = G.play.PlayerState;
  return b.left < p.x + 20 && p.x + 10 < b.right && b.top < p.y + bottom && p.y + top < b.bottom;
}

void LandOn(int index) {
  PlayerRecord& p = G.play.PlayerState;
  StageObject& o = G.stage.StageObjects[index];
  // The player's top goes 50 pixels above the object's screen y; hitTop is not used here.
  p.y = o.y + G.play.CameraY - 50;
  p.rising = false;
  if (p.y < 150 && G.play.CameraY < 0) {
    // The view follows a landing high on the screen.
    G.play.CameraY += 150 - p.y;
    p.y = 150;
    // Scrolling past 0 hands the excess back to the player: y 120 with CameraY -20 ends at y 140
    // with CameraY 0.
    if (G.play.CameraY > 0) {
      p.y -= G.play.CameraY;
      G.play.CameraY = 0;
    }
  }
  p.rise = 0;
  p.fallFrames = 0;
  p.jumpForce = 0;
  p.jumping = false;
  p.bouncing = false;
  p.airborne = false;
  p.headBump = false;
  p.climbing = false;
  if (!p.landSoundLatch) {
    p.landSoundLatch = true;
    if (G.play.CurrentCharacter != kDunva) PlaySe(kSoundLand);
  }
  p.onIce = kIce.Has(o.code);
  // A trampoline under a living player launches a bounce of 20, 25 or 30, chosen by the code's
  // place in kTrampoline, and reopens the landing-sound latch.
  if (kTrampoline.Has(o.code) && p.phase != PlayerPhase::Miss) {
    constexpr int kTrampolineForce[3] = {20, 25, 30};
    o.state = 25;
    o.anim = 0;
    o.frame = 0;
    p.bouncing = true;
    p.landSoundLatch = false;
    p.jumpForce = kTrampolineForce[kTrampoline.Index(o.code)];
    PlaySe(kSoundTrampoline);
  }
  p.standingOn = index;
}

}  // namespace

// Returns the first present solid object, in table order, that meets the strip y + top .. y +
// bottom, or -1 if none does.
int FindSolidOverlap(int top, int bottom) {
  const StageState& s = G.stage;
  for (int i = 0; i < s.StageObjectCount && i < kStageObjectCapacity; ++i) {
    const StageObject& o = s.StageObjects[i];
    if (o.solid && Present(o) && StripOverlaps(ScreenBoxOf(o), top, bottom)) return i;
  }
  return -1;
}

void LandingScan() {
  PlayerRecord& p = G.play.PlayerState;
  const bool miss = p.phase == PlayerPhase::Miss;
  // The feet window is y + 25 .. y + 51, or y + 45 .. y + 51 for a missed player.
  const int head = miss ? 45 : 25;
  const StageState& s = G.stage;
  for (int i = 0; i < s.StageObjectCount && i < kStageObjectCapacity; ++i) {
    const StageObject& o = s.StageObjects[i];
    // A ladder's top can be stood on by a player who is not on the ladder.
    const bool ladderTop = o.code == kCodeLadder && !o.solid && !p.climbing && !p.onLadder && !p.rising &&
                           !miss;
    const bool candidate = Present(o) && (o.solid || ladderTop);
    if (candidate && StripOverlaps(ScreenBoxOf(o), head, 51)) {
      // A dead body and a player let through fall through the moving platforms.
      if (kMovingPlatform.Has(o.code) && (miss || p.passThroughPlatforms)) continue;
      LandOn(i);
      return;
    }
    // Set for each object passed before a hit and undone by LandOn, so they hold only when nothing
    // is landed on; an empty table leaves both as they were.
    if (!p.jumping && !p.bouncing && !p.climbing) p.airborne = true;
    p.standingOn = kNoSupport;
  }
}

void HeadScan() {
  PlayerRecord& p = G.play.PlayerState;
  StageState& s = G.stage;
  for (int i = 0; i < s.StageObjectCount && i < kStageObjectCapacity; ++i) {
    StageObject& o = s.StageObjects[i];
    if (!o.solid || !Present(o)) continue;
    const ScreenBox box = ScreenBoxOf(o);
    // Every overlapping solid is handled, and each one pushes the player to 2 pixels below its
    // bottom.
    if (!StripOverlaps(box, 0, 20)) continue;
    p.headBump = true;
    p.y = box.bottom + 2;
    p.fallFrames = 0;
    if (o.breakKind == 1) {
      o.active = 0;
      SpawnEffect(0, o.x, o.y, 0, o.code);
      PlaySe(kSoundBlockBreak);
      KnockOutEnemiesOnBlock(box.left, box.top, box.right, box.bottom);
    }
  }
  // Only LandOn clears headBump here, so after a bump the rise stays 0 until the player lands.
  if (p.headBump) {
    p.rise = 0;
    p.jumpForce = 0;
  } else {
    p.rise = -p.jumpForce;
  }
  // The player counts as rising while the force is at least the frames fallen, for example force
  // 12 after 5 frames.
  p.rising = p.jumpForce - p.fallFrames >= 0;
}

void PushOutOfWalls(bool checkLeft, bool checkRight) {
  PlayerRecord& p = G.play.PlayerState;
  if (checkLeft) {
    const int hit = FindSolidOverlap(0, 50);
    if (hit >= 0) {
      p.x = ScreenBoxOf(G.stage.StageObjects[hit]).right - 10;
      p.iceSpeed = 0;
      p.onIce = false;
    }
  }
  if (checkRight) {
    const int hit = FindSolidOverlap(0, 50);
    if (hit >= 0) {
      // Puts the strip's right edge, x + 20, on the object's screen x rather than on its hit box.
      p.x = G.stage.StageObjects[hit].x - G.play.CameraX - 20;
      p.iceSpeed = 0;
      p.onIce = false;
    }
  }
}
