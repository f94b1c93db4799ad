/*
 * Builds the crowded stage record and keeps its play crowded while the worst frame is measured.
 * Crowd::Start has to run once after the stage's set-up, because each Fill call restores any
 * emptied enemy slot from the copy Start took. The walk helpers work out the keys from the frame
 * number alone, so a run is repeatable.
 */
#include "busiest_stage.h"

#include <iterator>

#include "app/game_state.h"
#include "play/shots.h"
#include "stage/stage_format.h"

std::vector<uint8_t> BusiestStage() {
  std::vector<uint8_t> s(kStageFileSize, 0);
  int placed = 0;
  for (int i = 0; i < kGridCells && placed < kStageObjectCapacity; ++i) {
    // The codes cycle through 1..100: i = 0 gives 1, i = 1 gives 38 and i = 3 gives 12. A skipped
    // start code leaves its cell at 0 and does not count toward placed, so the start appears only
    // at the cell set after the loop.
    const int code = 1 + (i * 37) % 100;
    if (code == kCodeStart) continue;
    s[i] = static_cast<uint8_t>(code);
    ++placed;
  }
  s[30 * kGridColumns + 20] = kCodeStart;
  // Every enemy slot taken, by every kind that acts in turn, spread over the
  // lower half around the start.
  constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28};
  for (int k = 0; k < kBusiestEnemies; ++k) {
    // This puts enemies in rows 32 to 57 and columns 2 to 77; for k = 1 that is row 37, column 9.
    const int cell = (32 + (k * 5) % 26) * kGridColumns + 2 + (k * 7) % 76;
    s[cell] = static_cast<uint8_t>(EnemyCode(kKinds[k % std::size(kKinds)]));
  }
  s[kOffsetStageType] = 4;
  s[kOffsetTimeHundreds] = 9;
  s[kOffsetDarkness] = 2;
  s[kOffsetWorldSet] = 5;
  return s;
}

void Crowd::Start() { std::copy(std::begin(G.play.enemies), std::end(G.play.enemies), startEnemies_.begin()); }

void Crowd::Fill(int64_t frame) {
  constexpr int kFlying[] = {kShotMagic, kShotKnife, kShotFireball, kShotHomingFire, kShotAmulet, kShotBullet};
  constexpr bool kWorld[] = {false, false, true, true, false, false};
  for (int i = 0; i < kShotSlots; ++i) {
    if (G.play.shots[i].active) continue;
    const int k = static_cast<int>((frame + i) % std::size(kFlying));
    const int sx = 40 + (i * 97) % 720, sy = 40 + (i * 61) % 520;
    // The kinds marked in kWorld are shifted by the camera, with x plus CameraX and y minus
    // CameraY. The others keep their view coordinates.
    const int x = kWorld[k] ? sx + G.play.CameraX : sx, y = kWorld[k] ? sy - G.play.CameraY : sy;
    SpawnShot(kFlying[k], i % 2, x, y, 0);
  }
  for (int i = 0; i < kEnemySlots; ++i)
    if (G.play.enemies[i].state == 0) G.play.enemies[i] = startEnemies_[i];
}

// The jump key is held for the first 12 frames of every 45.
bool WalkJumps(int64_t frame) { return frame % 45 < 12; }
WalkKey WalkDirection(int64_t frame) { return (frame / 240) % 2 ? WalkKey::Left : WalkKey::Right; }
