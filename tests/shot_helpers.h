// Looking into the shot, effect and enemy tables from tests.
#pragma once

#include "app/game_state.h"
#include "play_fixture.h"

inline int CountShots(int kind) {
  int n = 0;
  for (const ShotSlot& s : G.play.shots) n += s.active != 0 && s.kind == kind;
  return n;
}

inline const ShotSlot* FirstShot(int kind) {
  for (const ShotSlot& s : G.play.shots) {
    if (s.active != 0 && s.kind == kind) return &s;
  }
  return nullptr;
}

inline int CountEffects(int kind) {
  int n = 0;
  for (const EffectSlot& e : G.play.effects) n += e.active != 0 && e.kind == kind;
  return n;
}

// A live enemy of `kind` at world (x, y) in the first free entry; its index.
inline int PutEnemy(int kind, int x, int y) {
  for (int i = 0; i < kEnemySlots; ++i) {
    EnemySlot& e = G.play.enemies[i];
    if (e.state != 0) continue;
    e = EnemySlot{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.state = 1;
    e.mode = 1;
    e.alpha = 255;
    return i;
  }
  return -1;
}

// How often a sound started since its voice was `before` (0..2: each sound
// of play takes its three voices in turn).
inline int Plays(SoundRef sound, int before) { return (PlayTest::Voice(sound) - before + 3) % 3; }
