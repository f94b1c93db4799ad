// The enemies that stand and shoot: the wizard (one fireball), the dark
// wizard (three, then it vanishes for a while) and the turret (a homing fire).
#include "app/game_state.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/enemies.h"
#include "play/enemy_kinds.h"
#include "play/shots.h"

namespace {

// Shot kind numbers passed to SpawnShot.
constexpr int kShotFireball = 5;
constexpr int kShotHomingFire = 6;

// ---- Wizard and DarkWizard ----------------------------------------------------

namespace es = enemy_sheet;

// The watch pose by anim: body picture and its y offset, the arm's y offset.
struct WatchPose {
  // A pose holds while anim <= lastAnim; entries ascend and the first match wins, so anim 10 picks
  // the second pose.
  int lastAnim;
  int body;  // picture of es::kWizardBody
  int bodyDy;
  int armDy;
};
constexpr WatchPose kWatchPoses[] = {
    {7, 0, -9, -10}, {15, 1, -10, -11}, {23, 2, -11, -10}, {0x7fff, 1, -10, -9}};

// The final return is reached only for anim above 0x7fff.
const WatchPose& WatchPoseOf(int anim) {
  for (const WatchPose& p : kWatchPoses)
    if (anim <= p.lastAnim) return p;
  return kWatchPoses[3];
}

bool IsDark(const EnemySlot& e) {
  return e.kind == EnemyKind::DarkWizardLeft || e.kind == EnemyKind::DarkWizardRight;
}

// Tests the body's drawing place (sx - 5, sy - 10); the dark wizard gets a 70 px horizontal margin
// instead of 30.
bool WizardVisible(const EnemyView& v) {
  const int x = v.sx - 5, y = v.sy - 10;
  const int reach = IsDark(v.e) ? 70 : 30;
  return -reach < x && x < 800 + reach && -70 < y && y < 670;
}

// The dark wizard's body is tinted: reddish, yellowish while casting.
class BodyTint : public TintScope {
 public:
  // The tint is on only for dark kinds; casting raises its green from 128 to 255, which turns red
  // into yellow.
  BodyTint(const EnemySlot& e, bool casting) : TintScope(IsDark(e), 255, casting ? 255 : 128, 128) {}
};

// The arm goes left of the body when facing left (1), right of it otherwise.
int ArmX(const EnemyView& v) { return v.e.facing == 1 ? v.sx - 22 : v.sx + 13; }

void DrawWatching(const EnemyView& v) {
  const EnemySlot& e = v.e;
  const WatchPose& pose = WatchPoseOf(e.anim);
  {
    // The inner block ends the tint before the arm is drawn, so the arm is never tinted.
    const BodyTint tint(e, false);
    DrawEnemyPicture(e, es::kWizardBody.At(pose.body), v.sx - 5, v.sy + pose.bodyDy);
  }
  DrawEnemyPicture(e, es::kWizardArm, ArmX(v), v.sy + pose.armDy);
}

void DrawCasting(const EnemyView& v) {
  const EnemySlot& e = v.e;
  {
    const BodyTint tint(e, true);
    DrawEnemyPicture(e, es::kWizardBody.At(0), v.sx - 5, v.sy - 10);
    // On every third cast frame the body is drawn again with additive blending at half strength.
    if (e.timer % 3 == 0) {
      BlendScope flash(kBlendAdd, 128);  // the flash of the spell
      DrawEnemyPicture(e, es::kWizardBody.At(0), v.sx - 5, v.sy - 10);
    }
  }
  // The arm rises from timer 76, ahead of the first fireball at 100.
  DrawEnemyPicture(e, e.timer < 76 ? es::kWizardArm : es::kWizardArmRaised, ArmX(v), v.sy - 10);
}

void WizardWatch(EnemyView& v) {
  EnemySlot& e = v.e;
  if (WizardVisible(v)) DrawWatching(v);
  if (v.awake) {
    if (++e.anim > 32) e.anim = 0;
    // Every 150 awake frames the player's range is checked; the timer is reset to 0 first, so a
    // cast begins counting from 0. TouchPlayer below runs even when the wizard is not awake.
    if (++e.timer > 149) {
      e.timer = 0;
      // Only the horizontal distance counts.
      if (PlayerWithin(v, -385, 415)) e.mode = 2;
    }
    e.facing = FacingToward(v);
  }
  TouchPlayer(v.index);
}

void CastFireball(const EnemySlot& e, int speed) {
  // A running shot-block timer suppresses the fireball only; the cast animation goes on.
  if (G.play.PlayerState.shotBlockTimer != 0) return;
  SpawnShot(kShotFireball, ShotDir(e), e.facing == 1 ? e.x - 10 : e.x + 10, e.y + 10, speed);
}

void WizardCast(EnemyView& v) {
  EnemySlot& e = v.e;
  if (WizardVisible(v)) DrawCasting(v);
  if (v.awake) {
    ++e.timer;
    // The wizard fires once at frame 100 and returns to watching at 130 with a random timer. The
    // dark wizard fires at 100, 110 and 120 at speed 15, then vanishes at 150, and the return
    // skips its touch test on that frame.
    if (!IsDark(e)) {
      if (e.timer == 100) CastFireball(e, 10);
      if (e.timer > 129) {
        e.timer = static_cast<int16_t>(RandInt(20));
        e.mode = 1;
      }
    } else {
      if (e.timer == 100 || e.timer == 110 || e.timer == 120) CastFireball(e, 15);
      if (e.timer > 149) {
        e.state = EnemyState::Vanished;
        e.timer = 0;
        e.anim = 0;
        return;
      }
    }
  }
  TouchPlayer(v.index);
}

// Vanished: it flickers out and back in, cannot be touched or hit.
void DarkWizardVanished(EnemyView& v) {
  EnemySlot& e = v.e;
  // Drawn only on every third frame during the first 15 and after 185 frames, so it flickers out
  // and back in. With no TouchPlayer call and a state other than Alive, it neither harms the
  // player nor can be hit.
  if (e.anim % 3 == 0 && (e.anim < 15 || e.anim > 185) && WizardVisible(v)) DrawWatching(v);
  if (v.awake) {
    ++e.timer;
    ++e.anim;
    // After 201 awake frames it is Alive and watching again.
    if (e.timer > 200) {
      e.state = EnemyState::Alive;
      e.anim = 0;
      e.timer = static_cast<int16_t>(RandInt(20));
      e.mode = 1;
    }
  }
}

// Defeated: the body sinks and fades while the spirit (at step, aux) rises
// out of it and fades after it.
void WizardDefeated(EnemyView& v) {
  EnemySlot& e = v.e;
  // The spirit starts over the body; set before the first picture so that it
  // is never drawn from where it has not been.
  if (e.alpha == 255) {
    // alpha is 255 only until the first running frame, since it drops by 3 on each.
    e.step = e.x;
    e.aux = e.y - 15;
  }
  // The dark wizard's defeat is drawn without a visibility test.
  if (IsDark(e) || WizardVisible(v)) {
    if (e.alpha > 3) {
      BlendScope fade(kBlendAlpha, e.alpha);
      const BodyTint tint(e, false);
      DrawEnemyPicture(e, es::kWizardFallen, v.sx - 5, v.sy - 10);
    }
    // The spirit's world position is converted to the screen like sx and sy.
    const int gx = e.step - G.play.CameraX, gy = e.aux + G.play.CameraY;
    BlendScope spirit(kBlendAlpha, e.probe);
    DrawEnemyPicture(e, es::kSpirit.At(e.anim < 20 ? 0 : e.anim < 25 ? 1 : 2), gx - 5, gy - 10);
    if (e.anim < 20)
      DrawEnemyPictureUnmirrored(es::kSpiritFlash, gx + (e.facing == 1 ? 7 : 10), gy - 18);
  }
  // Checks running, not awake, so plisket's freeze does not stop the defeat.
  if (!v.running) return;
  ++e.anim;
  // After anim 25 the spirit rises 2 px in every 3 frames, while the body sinks 1 px in every 3.
  if ((e.timer == 0 || e.timer == 2) && e.anim > 25) --e.aux;
  if (++e.timer == 3) {
    ++e.y;
    e.timer = 0;
  }
  // The alpha check comes before the decrement, so the spirit starts fading on about frame 53
  // (alpha 99). Falling 4 per frame from 255, it drops below 4 after 63 more steps, freeing the
  // slot around frame 115. The body's alpha stops at 3.
  if (e.alpha < 100) e.probe = static_cast<int16_t>(e.probe - 4);
  if (e.alpha > 3) e.alpha = static_cast<int16_t>(e.alpha - 3);
  if (e.probe < 4) e.state = EnemyState::Free;
}

// ---- Turret -------------------------------------------------------------------

bool TurretVisible(const EnemyView& v) {
  // The turret is drawn at (sx, sy) with an 80 px margin.
  return -80 < v.sx - 5 && v.sx - 5 < 880 && -80 < v.sy && v.sy < 680;
}

void TurretWatch(EnemyView& v) {
  EnemySlot& e = v.e;
  // Frames 0, 1, 2, 1 over the 33-value anim cycle.
  const int frame = e.anim < 8 ? 0 : e.anim < 16 ? 1 : e.anim < 24 ? 2 : 1;
  if (TurretVisible(v)) DrawEnemyPicture(e, es::kTurretWatch.At(frame), v.sx, v.sy);
  if (v.awake) {
    if (++e.anim > 32) e.anim = 0;
    if (++e.timer > 149) {
      e.timer = 0;
      const int pyMid = v.py + 15;
      // Unlike the wizard, the turret also needs the player's middle height (py + 15) within its
      // vertical range.
      if (PlayerWithin(v, -285, 315) && v.sy - 285 < pyMid && pyMid < v.sy + 315) {
        e.mode = 2;
        e.anim = 0;
      }
    }
    e.facing = FacingToward(v);
  }
  TouchPlayer(v.index);
}

void TurretFire(EnemyView& v) {
  EnemySlot& e = v.e;
  // Drawn with no visibility test.
  DrawEnemyPicture(e, es::kTurretFire.At(e.anim < 10 ? 0 : 1), v.sx, v.sy);
  if (v.awake) {
    if (++e.anim > 30) {
      e.anim = 0;
      e.mode = 1;
    }
    // Fires once per cycle at anim 10 with speed 0, unless a shot-block timer is running.
    if (e.anim == 10 && G.play.PlayerState.shotBlockTimer == 0)
      SpawnShot(kShotHomingFire, ShotDir(e), e.facing == 1 ? e.x - 5 : e.x + 25, e.y + 5, 0);
  }
  TouchPlayer(v.index);
}

void TurretDefeated(EnemyView& v) {
  EnemySlot& e = v.e;
  // Frame anim / 7 for the first 28 counts, then 4; the slot is freed after 56 running frames.
  const int frame = e.anim < 28 ? e.anim / 7 : 4;
  DrawEnemyPicture(e, es::kTurretDefeated.At(frame), v.sx, v.sy);
  if (v.running && ++e.anim > 55) e.state = EnemyState::Free;
}

}  // namespace

// State is checked before mode, so Defeated and Vanished override the current mode; a mode other
// than 1 or 2 does nothing.
void RunWizard(EnemyView& v) {
  EnemySlot& e = v.e;
  if (e.state == EnemyState::Defeated) {
    WizardDefeated(v);
  } else if (e.state == EnemyState::Vanished) {
    DarkWizardVanished(v);
  } else if (e.mode == 1) {
    WizardWatch(v);
  } else if (e.mode == 2) {
    WizardCast(v);
  }
}

void RunTurret(EnemyView& v) {
  EnemySlot& e = v.e;
  if (e.state == EnemyState::Defeated)
    TurretDefeated(v);
  else if (e.mode == 1)
    TurretWatch(v);
  else if (e.mode == 2)
    TurretFire(v);
}
