// The busiest play the game can meet, for measuring its worst frame: a stage
// with every object entry taken, every enemy slot filled, both scroll
// directions and darkness 2, kept crowded while it plays.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "play/play_state.h"

constexpr int kBusiestEnemies = 40;

// The stage record: every object entry taken by a mix of every object code,
// every enemy slot by the acting kinds in turn, spread around the start.
std::vector<uint8_t> BusiestStage();

// Keeps a stage in play crowded: before each frame the free shot slots are
// filled again (the characters' and the enemies' flying kinds in turn, all
// over the view) and an enemy knocked out and gone is brought back as the
// stage made it.
class Crowd {
 public:
  // Remembers the enemies as the stage's set-up made them.
  void Start();
  void Fill(int64_t frame);

 private:
  std::array<EnemySlot, kEnemySlots> startEnemies_{};
};

// The keys of frame `frame` of a walk that keeps the view scrolling: right
// and left by turns of four seconds, jumping now and then.
enum class WalkKey { Right, Left };
bool WalkJumps(int64_t frame);
WalkKey WalkDirection(int64_t frame);
