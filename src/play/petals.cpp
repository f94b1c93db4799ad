#include "play/petals.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/platform.h"

namespace {

// Single-screen and horizontal stages are one screen tall and use half the table.
bool OneScreenTall() { return G.stage.StageType == 1 || G.stage.StageType == 2; }

constexpr int kPetalSourceY[3] = {21, 46, 72};

}  // namespace

void SpawnPetal(int mode) {
  const int usable = OneScreenTall() ? kPetalSlots / 2 : kPetalSlots;
  PetalSlot* slot = nullptr;
  for (int i = 0; i < usable; ++i) {
    if (!G.play.petals[i].active) {
      slot = &G.play.petals[i];
      break;
    }
  }
  if (slot == nullptr) return;
  const int r = RandInt(100);
  slot->kind = r < 20 ? 0 : (r < 50 ? 1 : 2);
  slot->active = true;
  if (mode == 0) {
    slot->x = RandInt(1600);
    slot->y = OneScreenTall() ? RandInt(550) : RandInt(1180);
  } else {
    slot->x = RandInt(1600);
    slot->y = -50;
  }
  slot->speed = RandInt(2);
  slot->frame = 0;
}

void UpdatePetals() {
  const int bottom = OneScreenTall() ? 650 : 1250;
  for (PetalSlot& petal : G.play.petals) {
    if (!petal.active) continue;
    DrawImageRect(petal.x - G.play.CameraX, petal.y + G.play.CameraY, 131,
                  kPetalSourceY[petal.kind], 28, 26, Pic("gsx/ef.png"), true, false);
    if (G.play.Paused) continue;
    petal.frame += 1;
    if (petal.speed == 0) {
      if (petal.frame % 2 == 0) petal.y += 1;
    } else if (petal.speed == 1) {
      petal.y += 1;
    } else {
      petal.y += 2;
    }
    if (petal.y > bottom) petal.active = false;
  }
}
