#include "play/shots.h"

#include "app/game_state.h"
#include "play/shot_kinds.h"

namespace {

using ShotUpdate = void (*)(ShotSlot&);

// The update of each kind. Kinds 3, 7..10 and 18 are never spawned and do nothing.
constexpr int kShotKinds = 25;
constexpr ShotUpdate kShotUpdates[kShotKinds] = {
    nullptr,           // 0
    UpdateMagicShot,   // 1 the heroine's magic shot, screen
    UpdateStrikeZone,  // 2 the heroine's close strike, follows the player
    nullptr,           // 3
    UpdateKnife,       // 4 ferlin's knife, screen
    UpdateFireball,    // 5 wizards' fireball, world
    UpdateHomingFire,  // 6 turret's homing fire, world
    nullptr,           // 7
    nullptr,           // 8
    nullptr,           // 9
    nullptr,           // 10
    UpdateSwingZone,   // 11 knight's sword, world
    UpdateShockWave,   // 12 great knight's shock wave, world
    UpdateFlame,       // 13 flame on the player, world
    UpdateCaption,     // 14 last-key caption, world
    UpdateCaption,     // 15 last-coin caption, world
    UpdateExplosion,   // 16 the magic shot's explosion, world
    UpdateBurstFlash,  // 17 flash at the hand, world
    nullptr,           // 18
    UpdateAmulet,      // 19 hostri's amulet, screen
    UpdateSpark,       // 20 impact spark, world
    UpdateSealBlast,   // 21 seal blast, world
    UpdateSeal,        // 22 hostri's seal, world
    UpdateFanStrike,   // 23 dunva's fan, follows the player
    UpdateBullet,      // 24 plisket's bullet, screen
};

}  // namespace

bool ShotsRun() { return !G.play.Paused; }
bool EnemyShotsRun() { return !G.play.Paused && G.play.PlayerState.freezeTimer == 0; }

void MoveTrail(ShotSlot& s) {
  for (int i = 2; i > 0; --i) {
    s.trailX[i] = s.trailX[i - 1];
    s.trailY[i] = s.trailY[i - 1];
  }
  s.trailX[0] = s.x;
  s.trailY[0] = s.y;
}

void SpawnShot(int kind, int dir, int x, int y, int param) {
  for (ShotSlot& s : G.play.shots) {
    if (s.active != 0) continue;
    s = ShotSlot{};
    s.kind = kind;
    s.dir = dir;
    s.x = x;
    s.y = y;
    s.param = param;
    s.active = 1;
    s.frame = 1;
    s.level = 1;
    for (int i = 0; i < 3; ++i) {
      s.trailX[i] = x;
      s.trailY[i] = y;
    }
    for (int& level : s.fanLevel) level = 255;
    return;
  }
}

void UpdateShots() {
  for (ShotSlot& s : G.play.shots) {
    if (s.active == 0 || s.kind < 0 || s.kind >= kShotKinds) continue;
    if (const ShotUpdate update = kShotUpdates[s.kind]) update(s);
  }
}
