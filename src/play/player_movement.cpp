// Horizontal movement of the player and of the view: conveyors, ice, walking
// and scrolling; and climbing ladders.
#include "app/game_state.h"
#include "platform/platform.h"
#include "play/camera.h"
#include "play/player_physics.h"
#include "stage/stage_format.h"

namespace {

constexpr int kScrollLeftEdge = 390;  // the view scrolls while the player is past it
// The test comes before the step, so walking from x 779 leaves x at 782.
constexpr int kRightmost = 780;

// One frame of steering on ice: every 11 frames the slide speed steps toward `dir`.
void SteerOnIce(int dir) {
  PlayerRecord& p = G.play.PlayerState;
  p.iceTimer += 1;
  if (p.iceTimer > 10) {
    p.iceTimer = 0;
    p.iceSpeed += dir;
    if (p.iceSpeed > 3) p.iceSpeed = 3;
    // Speed stays within -3..3; from rest, full speed takes three steps, 33 frames.
    if (p.iceSpeed < -3) p.iceSpeed = -3;
  }
}

// Holds the ladder, snapping onto it when first taking hold.
void HoldLadder() {
  PlayerRecord& p = G.play.PlayerState;
  if (!p.climbing) {
    const StageObject& ladder = G.stage.StageObjects[p.ladderIndex];
    // World x minus CameraX is screen x; the player goes 4 left of the ladder, e.g. ladder 500,
    // CameraX 120, p.x 376.
    p.x = ladder.x - G.play.CameraX - 4;
  }
  p.climbing = true;
}

// On a ladder no jump, bounce or slide goes on.
void StopJumpsAndSlides() {
  PlayerRecord& p = G.play.PlayerState;
  p.airborne = false;
  p.jumping = false;
  p.rising = false;
  p.bouncing = false;
  p.onIce = false;
  p.iceSpeed = 0;
  p.iceTimer = 0;
}

void WalkLeft(bool& checkLeft, bool& checkRight, int k) {
  PlayerRecord& p = G.play.PlayerState;
  // The left wall is tested unless a rightward push already chose the right; on a right conveyor
  // the left replaces it.
  if (!checkRight) checkLeft = true;
  if (kConveyorRight.Has(k)) {
    checkLeft = true;
    checkRight = false;
  }
  // Near the left edge the view moves instead of the player while it can still scroll; on ice only
  // the slide speed changes here, and MoveHorizontally applies the slide.
  if (G.play.CameraX > 0 && p.x < kScrollLeftEdge) {
    if (p.onIce) {
      SteerOnIce(-1);
    } else {
      G.play.CameraX -= 3;
    }
  } else if (p.x > 0) {
    if (p.onIce) {
      SteerOnIce(-1);
    } else {
      p.x -= 3;
    }
  }
  p.walkFrame += 1;
  p.facingLeft = 1;
}

void WalkRight(bool& checkLeft, bool& checkRight, int k) {
  PlayerRecord& p = G.play.PlayerState;
  if (!checkLeft) checkRight = true;
  if (kConveyorLeft.Has(k)) {
    checkRight = true;
    checkLeft = false;
  }
  if (p.x < kRightmost) {
    if (p.onIce) {
      SteerOnIce(1);
    } else if (ScrollsHorizontally() && p.x >= kScrollLeftEdge && G.play.CameraX < kCameraXMax) {
      G.play.CameraX += 3;
    } else {
      p.x += 3;
    }
  }
  p.walkFrame += 1;
  p.facingLeft = 0;
}

void ClimbDown() {
  PlayerRecord& p = G.play.PlayerState;
  p.climbFrame -= 1;
  HoldLadder();
  p.y += 2;
  // Below y 400 the step is undone and the view moves instead, until CameraY reaches kCameraYMin.
  if (ScrollsVertically() && p.y > 400 && G.play.CameraY > kCameraYMin) {
    p.y -= 2;
    G.play.CameraY -= 2;
  }
  StopJumpsAndSlides();
  // ClimbUp needs onLadder, which this file sets only here.
  p.onLadder = true;
}

void ClimbUp() {
  PlayerRecord& p = G.play.PlayerState;
  p.climbFrame += 1;
  p.idle = false;
  p.rise = 0;
  HoldLadder();
  // Something solid between y-2 and y+20 stops the rise, but the ladder is still held.
  if (FindSolidOverlap(-2, 20) < 0) {
    p.y -= 2;
    if (ScrollsVertically() && p.y < 200 && G.play.CameraY < 0) {
      p.y += 2;
      G.play.CameraY += 2;
    }
  }
  StopJumpsAndSlides();
}

}  // namespace

void MoveHorizontally(int pad, bool& checkLeft, bool& checkRight) {
  PlayerRecord& p = G.play.PlayerState;
  int& cameraX = G.play.CameraX;
  const StageState& s = G.stage;
  // The code of the object stood on, or 0 when standingOn is out of range.
  const int k = p.standingOn >= 0 && p.standingOn < s.StageObjectCount &&
                        p.standingOn < kStageObjectCapacity
                    ? s.StageObjects[p.standingOn].code
                    : 0;
  // Conveyors.
  if (kConveyorLeft.Has(k)) {
    // Conveyors add 2 a frame to any walking: walking right on a right conveyor, away from the
    // scroll edge, moves 5.
    checkLeft = true;
    if (p.x > 0) {
      if (cameraX > 0 && p.x < kScrollLeftEdge) {
        cameraX -= 2;
      } else {
        p.x -= 2;
      }
    }
  }
  if (kConveyorRight.Has(k)) {
    checkRight = true;
    if (p.x < kRightmost) {
      if (p.x >= kScrollLeftEdge && ScrollsHorizontally() && cameraX < kCameraXMax) {
        cameraX += 2;
      } else {
        p.x += 2;
      }
    }
  }
  // The slide on ice.
  if (p.onIce) {
    const int speed = p.iceSpeed;
    if (speed > 0) {
      checkRight = true;
      if (p.x >= kScrollLeftEdge && ScrollsHorizontally() && cameraX < kCameraXMax) {
        cameraX += speed;
      } else if (p.x < kRightmost) {
        p.x += speed;
      }
    } else if (speed < 0) {
      checkLeft = true;
      if (cameraX > 0 && p.x < kScrollLeftEdge) {
        cameraX += speed;
      } else if (p.x > 0) {
        p.x += speed;
      }
    }
  }

  // The heroine cannot move while attacking; the others can in the air and
  // only turn on the ground.
  const bool attacking = p.phase == PlayerPhase::Attacking;
  const bool canWalk = !p.climbing && (G.play.CurrentCharacter != kHeroine || !attacking);
  // Another character attacking on the ground only turns: facing and walkFrame change, x stays.
  const bool onlyTurn = G.play.CurrentCharacter != kHeroine && attacking && !p.jumping;
  if ((pad & kPadLeft) && canWalk) {
    p.idle = false;
    if (onlyTurn) {
      p.walkFrame += 1;
      p.facingLeft = 1;
    } else {
      WalkLeft(checkLeft, checkRight, k);
    }
  } else if ((pad & kPadRight) && canWalk) {
    p.idle = false;
    if (onlyTurn) {
      p.walkFrame += 1;
      p.facingLeft = 0;
    } else {
      WalkRight(checkLeft, checkRight, k);
    }
  } else if ((pad & kPadDown) && !attacking) {
    p.idle = false;
    if (p.ladderReach) ClimbDown();
  } else if ((pad & kPadUp) && !attacking && p.ladderReach && p.onLadder) {
    ClimbUp();
  } else {
    // With no input the walk cycle restarts.
    p.walkFrame = 0;
  }
}
