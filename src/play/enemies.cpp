#include "play/enemies.h"

#include "app/game_state.h"

const EnemyBox kEnemyContactBoxes[kEnemyBoxKinds] = {
    {0, 0, 0, 0},                                  // 0
    {0, 4, 20, 20},   {0, 4, 20, 20},              // 1, 2 slime
    {2, 2, 18, 18},   {2, 2, 18, 18},              // 3, 4 flyer
    {0, 0, 20, 40},   {0, 0, 20, 40},              // 5, 6 wizard
    {0, 2, 20, 20},   {0, 2, 20, 20},              // 7, 8 monster
    {2, 2, 18, 20},   {2, 2, 18, 20},              // 9, 10 chaser
    {0, 0, 20, 60},   {0, 0, 20, 60},              // 11, 12 knight
    {10, 10, 30, 30}, {10, 10, 30, 30},            // 13, 14 turret
    {0, 0, 20, 20},   {0, 0, 20, 20},              // 15, 16 drip
    {0, 0, 0, 0},     {0, 0, 0, 0},                // 17, 18 statue
    {0, 0, 20, 20},   {0, 0, 20, 20},              // 19, 20 circler
    {0, 0, 20, 20},   {0, 0, 20, 20},              // 21, 22
    {2, 2, 18, 18},   {2, 2, 18, 18},              // 23, 24 fast flyer
    {0, 0, 20, 40},   {0, 0, 20, 40},              // 25, 26 dark wizard
    {0, 0, 20, 60},   {0, 0, 20, 60},              // 27, 28 great knight
};

EnemyBox EnemyContactBox(int kind) {
  if (kind < 0 || kind >= kEnemyBoxKinds) return {0, 0, 0, 0};
  return kEnemyContactBoxes[kind];
}

bool KnockOutEnemy(EnemySlot& enemy) {
  if (enemy.state != 1) return false;
  enemy.state = 2;
  enemy.anim = 0;
  enemy.timer = 0;
  return true;
}

// Enemies do not act yet: none is created and the pass has nothing to run.
void UpdateEnemies() {}
void TouchPlayer(int) {}
void CreateEnemy(int, int, int) {}
void KnockOutEnemiesOnBlock(int, int, int, int) {}
