// The shot kinds' updates, one function per kind, called by UpdateShots in
// slot order. Each draws its shot and, while play runs, moves it and tests
// its hits.
#pragma once

#include "play/play_state.h"

// One shot's turn. A freed slot can be taken at once by a shot spawned in
// the same turn (a spark, an explosion), so once Free() has run the turn no
// longer touches the slot.
struct ShotTurn {
  ShotSlot& slot;
  bool freed = false;
  void Free() {
    if (freed) return;
    slot.active = 0;
    freed = true;
  }
};

// Play runs (not paused).
bool ShotsRun();
// Play runs and the enemy-freeze item is not in force: enemy shots move.
bool EnemyShotsRun();
// A horizontally flying shot leaves the view at these screen x.
inline bool OutOfViewX(int sx) { return sx >= 860 || sx < -60; }
// The oldest trail position drops and the current one becomes the newest.
void MoveTrail(ShotSlot& s);

// The player's attacks.
void UpdateMagicShot(ShotSlot& s);   // 1
void UpdateStrikeZone(ShotSlot& s);  // 2
void UpdateKnife(ShotSlot& s);       // 4
void UpdateAmulet(ShotSlot& s);      // 19
void UpdateFanStrike(ShotSlot& s);   // 23
void UpdateBullet(ShotSlot& s);      // 24
// The enemies' shots.
void UpdateFireball(ShotSlot& s);    // 5
void UpdateHomingFire(ShotSlot& s);  // 6
void UpdateSwingZone(ShotSlot& s);   // 11
void UpdateShockWave(ShotSlot& s);   // 12
// Timed pictures.
void UpdateFlame(ShotSlot& s);       // 13
void UpdateCaption(ShotSlot& s);     // 14, 15
void UpdateExplosion(ShotSlot& s);   // 16
void UpdateBurstFlash(ShotSlot& s);  // 17
void UpdateSpark(ShotSlot& s);       // 20
void UpdateSealBlast(ShotSlot& s);   // 21
// Hostri's seal.
void UpdateSeal(ShotSlot& s);        // 22
