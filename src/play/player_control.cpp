#include "play/player_control.h"

#include "app/game_state.h"
#include "app/input.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "play/camera.h"
#include "play/pause_menu.h"
#include "play/player_attack.h"
#include "play/player_physics.h"
#include "stage/stage_format.h"

namespace {

constexpr int kMaxFallStep = 15;
constexpr int kMaxGlideStep = 4;
constexpr int kJumpStartForce = 8;
constexpr int kMaxJumpForce = 19;

bool InPlay(const PlayerRecord& p) {
  return p.phase == PlayerPhase::Normal || p.phase == PlayerPhase::Attacking;
}

void Fall() {
  PlayerRecord& p = G.play.PlayerState;
  int step = p.rise + p.fallFrames;
  if (step > kMaxFallStep) step = kMaxFallStep;
  if (ActionHeld(kActionSpecial) && G.play.CurrentCharacter == kDunva && p.phase == PlayerPhase::Normal) {
    p.gliding = true;  // dunva spreads its wings
    if (step > kMaxGlideStep) step = kMaxGlideStep;
  }
  p.y += step;
  if (ScrollsVertically()) {
    // Near the top or bottom of the screen the view takes the step instead.
    if (p.y < 150 && G.play.CameraY < 0) {
      p.y -= step;
      G.play.CameraY -= step;
    }
    if (p.y > 450 && G.play.CameraY > kCameraYMin && (!p.rising || p.airborne)) {
      p.y -= step;
      G.play.CameraY -= step;
    }
  }
  p.rise = 0;
  if (p.climbing) {
    p.fallFrames = 0;
  } else {
    p.fallFrames += 1;
  }
}

void Jump() {
  PlayerRecord& p = G.play.PlayerState;
  if (!ActionHeld(kActionJump) || p.airborne || p.bouncing || p.phase != PlayerPhase::Normal || p.climbing) {
    p.jumpLatch = false;
    return;
  }
  p.idle = false;
  // After landing or a head bump the button must be let go first.
  if (p.jumpLatch && p.jumpForce == 0) return;
  p.jumpLatch = true;
  if (!p.jumping) {
    PlaySe(kSoundJump);
    p.landSoundLatch = false;
    p.jumping = true;
    p.jumpForce = kJumpStartForce;
  }
  if (p.jumpForce < kMaxJumpForce) p.jumpForce += 1;
}

// Opening the pause menu; true when the game is now paused.
bool CheckPauseKey() {
  PlayerRecord& p = G.play.PlayerState;
  if (ActionHeld(kActionPause) && InPlay(p)) {
    if (!G.input.KeyLatch) {
      G.play.Paused = true;
      G.app.MenuCursor = 0;
    }
    G.input.KeyLatch = 1;
  } else {
    G.input.KeyLatch = 0;
  }
  return G.play.Paused;
}

void ActiveFrame(int pad) {
  PlayerRecord& p = G.play.PlayerState;
  // The miss sequence runs while the body rests or once it has left the screen.
  if (p.phase == PlayerPhase::Miss && p.fallFrames == 0) p.sequenceCounter += 1;
  if (p.invincibleTimer > 0) {
    p.invincibleTimer -= 1;
    p.invincible = true;
  } else {
    p.invincible = false;
  }
  if (p.freezeTimer > 0) p.freezeTimer -= 1;
  if (p.shotBlockTimer > 0) p.shotBlockTimer -= 1;
  if (p.walkFrame >= 33) p.walkFrame = 1;

  if (p.y > kScreenHeight) {  // fell out of the stage
    if (p.phase != PlayerPhase::Miss) {
      p.phase = PlayerPhase::Miss;
      p.sequenceCounter = 0;
    }
    p.fallFrames = 0;
    return;
  }

  Fall();
  LandingScan();
  if (!p.onIce) {
    // The walking direction carries onto ice at full slide speed.
    p.iceSpeed = (pad & kPadLeft) ? -3 : ((pad & kPadRight) ? 3 : 0);
    p.iceTimer = 0;
  }
  if (p.airborne) p.landSoundLatch = false;

  if (!CheckPauseKey()) {
    if (p.phase != PlayerPhase::Miss && !p.climbing) {
      PlayerAttack();
      Jump();
    }
    if (ActionHeld(kActionJump) && p.climbing) p.climbing = false;  // letting go of a ladder
    if (p.jumping || p.bouncing) HeadScan();
    if (InPlay(p)) {
      bool checkLeft = false;
      bool checkRight = false;
      MoveHorizontally(pad, checkLeft, checkRight);
      PushOutOfWalls(checkLeft, checkRight);
    }
  }
  if (!p.onLadder) p.climbing = false;
  p.onLadder = false;
  p.ladderReach = false;
}

}  // namespace

void ControlPlayer(int pad) {
  if (G.play.Paused) {
    RunPauseMenu(pad);
    return;
  }
  ActiveFrame(pad);
}

void ResetPlayerForStage() {
  PlayerRecord& p = G.play.PlayerState;
  const int16_t coinLife = p.coinLifeCounter;
  const int rise = p.rise;
  const int jumpForce = p.jumpForce;
  const bool airborne = p.airborne;
  const bool landSoundLatch = p.landSoundLatch;
  const int walkFrame = p.walkFrame;
  const bool invincible = p.invincible;
  const bool actionLatch = p.actionLatch;
  const bool gliding = p.gliding;
  const int16_t ladderIndex = p.ladderIndex;
  const int x = p.x;
  const int y = p.y;
  p = PlayerRecord{};
  // Values the stage start leaves as they were.
  p.coinLifeCounter = coinLife;
  p.rise = rise;
  p.jumpForce = jumpForce;
  p.airborne = airborne;
  p.landSoundLatch = landSoundLatch;
  p.walkFrame = walkFrame;
  p.invincible = invincible;
  p.actionLatch = actionLatch;
  p.gliding = gliding;
  p.ladderIndex = ladderIndex;
  p.x = x;
  p.y = y;
  p.phase = PlayerPhase::Normal;
  p.standingOn = kNoSupport;
  p.idle = true;
}
