// What the shots do to the stage, the enemies and the player, shared by the
// shot kinds. Boxes are on screen and every overlap test is strict.
#pragma once

#include "assets/catalogue.h"
#include "play/play_state.h"
#include "play/player_physics.h"

inline bool BoxesMeet(const ScreenBox& a, const ScreenBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Which objects a shot looks for.
enum class ObjectFilter {
  Solid,          // every present, solid object
  ShotBreakable,  // present objects of break kind 2, solid or not
};

// The first present object of the table (in entry order) that passes the
// filter and meets `box`, or -1.
int FindObjectHit(const ScreenBox& box, ObjectFilter filter);
// A block goes: it leaves the table and, unless told otherwise, its pieces fly.
enum class Debris { Yes, No };
void BreakBlock(int index, Debris debris = Debris::Yes);

// A live enemy's contact box on screen; false for a kind without one (an
// empty box cannot be hit).
bool EnemyScreenBox(const EnemySlot& enemy, ScreenBox& out);
// The first live enemy (in table order) whose contact box meets `box`, or -1.
int FindEnemyHit(const ScreenBox& box);
// A shot's knock-out: the enemy is defeated with "se/06.wav".
void KnockOut(int index);

// An enemy shot or a blast reaches the player: a miss with the kind's sound,
// unless the player has already missed or is invincible. A burning hit also
// leaves two flames rising from the player.
enum class Burn { No, Yes };
void HitPlayer(const ScreenBox& box, SoundRef sound, Burn burn);

// The view's offsets: screen x = world x - ViewX(), screen y = world y + ViewY().
int ViewX();
int ViewY();
