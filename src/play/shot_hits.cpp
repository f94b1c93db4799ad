/*
 * Screen-space hit tests and their results for the shot kinds. FindObjectHit and FindEnemyHit scan
 * the stage and enemy tables in order and return the first match, enemies placed on screen through
 * ViewX and ViewY; BreakBlock, KnockOut and HitPlayer then act on a block, an enemy or the player.
 */
#include "play/shot_hits.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "play/effects.h"
#include "play/enemies.h"
#include "play/shots.h"

int ViewX() { return G.play.CameraX; }
int ViewY() { return G.play.CameraY; }

int FindObjectHit(const ScreenBox& box, ObjectFilter filter) {
  const StageState& s = G.stage;
  for (int i = 0; i < s.StageObjectCount && i < kStageObjectCapacity; ++i) {
    const StageObject& o = s.StageObjects[i];
    if (o.active != 1) continue;
    const bool wanted = filter == ObjectFilter::Solid ? o.solid != 0 : o.breakKind == 2;
    if (wanted && BoxesMeet(ScreenBoxOf(o), box)) return i;
  }
  return -1;
}

void BreakBlock(int index, Debris debris) {
  StageObject& o = G.stage.StageObjects[index];
  o.active = 0;
  if (debris == Debris::Yes) SpawnEffect(0, o.x, o.y, 0, o.code);
}

bool EnemyScreenBox(const EnemySlot& enemy, ScreenBox& out) {
  const EnemyBox b = EnemyContactBox(enemy.kind);
  // A zero-width or zero-height contact box returns false, so FindEnemyHit skips that kind.
  if (b.left == b.right || b.top == b.bottom) return false;
  out = {enemy.x + b.left - ViewX(), enemy.x + b.right - ViewX(), enemy.y + b.top + ViewY(),
         enemy.y + b.bottom + ViewY()};
  return true;
}

int FindEnemyHit(const ScreenBox& box) {
  for (int i = 0; i < kEnemySlots; ++i) {
    const EnemySlot& e = G.play.enemies[i];
    ScreenBox eb;
    if (e.state == 1 && EnemyScreenBox(e, eb) && BoxesMeet(eb, box)) return i;
  }
  return -1;
}

void KnockOut(int index) {
  if (KnockOutEnemy(G.play.enemies[index])) PlaySe(kSoundKnockOut);
}

void HitPlayer(const ScreenBox& box, SoundRef sound, Burn burn) {
  PlayerRecord& p = G.play.PlayerState;
  if (p.phase == PlayerPhase::Miss || p.invincible) return;
  // The hurt box is 20 by 41: a player at (100, 200) is hit by boxes meeting x 105..125, y
  // 210..251.
  const ScreenBox hurt{p.x + 5, p.x + 25, p.y + 10, p.y + 51};
  if (!BoxesMeet(box, hurt)) return;
  p.phase = PlayerPhase::Miss;
  p.sequenceCounter = 0;
  PlaySe(sound);
  if (burn == Burn::No) return;
  p.shotDeath = true;
  // Two flames rise from the body, the second starting later.
  const int wx = p.x + ViewX();
  const int wy = p.y - ViewY() - 15;
  // Back to world coordinates; UpdateFlame draws a flame only once its vx counter passes param, so
  // the second flares up 35 frames after the first.
  SpawnShot(kShotFlame, 1, wx + 10, wy, 15);
  SpawnShot(kShotFlame, 1, wx - 5, wy, 50);
}
