// Shots: the attacks of the characters, the enemies' shots and timed pictures.
#pragma once

// Shot kinds (3, 7..10 and 18 do not exist).
enum ShotKind : int {
  kShotMagic = 1,         // the heroine's magic shot, screen
  kShotStrikeZone = 2,    // the heroine's close strike, follows the player
  kShotKnife = 4,         // ferlin, screen
  kShotFireball = 5,      // wizards, world
  kShotHomingFire = 6,    // turrets, world
  kShotSwingZone = 11,    // knights, world
  kShotShockWave = 12,    // great knights, world
  kShotFlame = 13,        // on a burnt player, world
  kShotKeyCaption = 14,   // the last key, world
  kShotCoinCaption = 15,  // the last coin, world
  kShotExplosion = 16,    // the magic shot's impact, world
  kShotBurstFlash = 17,   // at the attacking hand, world
  kShotAmulet = 19,       // hostri, screen
  kShotSpark = 20,        // amulet and bullet impacts, world
  kShotSealBlast = 21,    // hostri's detonation, world
  kShotSeal = 22,         // hostri's seal, world
  kShotFanStrike = 23,    // dunva, follows the player
  kShotBullet = 24,       // plisket, screen
};

// Takes the first free slot of the 60 (nothing when all are in use).
void SpawnShot(int kind, int dir, int x, int y, int param);
// Draws every active shot and, while play runs, moves it and tests its hits.
void UpdateShots();
