#include "play/petals.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/platform.h"

namespace {

// Single-screen and horizontal stages are one screen tall and use half the table.
bool OneScreenTall() { return G.stage.StageType == 1 || G.stage.StageType == 2; }

void DrawPetals() {
  for (const PetalSlot& petal : G.play.petals) {
    if (!petal.active) continue;
    DrawSheetRect(petal.x - G.play.CameraX, petal.y + G.play.CameraY, ef::kPetals[petal.kind],
                  Pic("gsx/ef.png"));
  }
}

// Each petal falls at its speed (half, one or two pixels a frame) and is
// gone below the world.
void StepPetals() {
  const int bottom = OneScreenTall() ? 650 : 1250;
  for (PetalSlot& petal : G.play.petals) {
    if (!petal.active) continue;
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
  const int r = DecorRandInt(100);
  slot->kind = r < 20 ? 0 : (r < 50 ? 1 : 2);
  slot->active = true;
  if (mode == 0) {
    slot->x = DecorRandInt(1600);
    slot->y = OneScreenTall() ? DecorRandInt(550) : DecorRandInt(1180);
  } else {
    slot->x = DecorRandInt(1600);
    slot->y = -50;
  }
  slot->speed = DecorRandInt(2);
  slot->frame = 0;
}

void UpdatePetals() {
  DrawPetals();
  if (!G.play.Paused) StepPetals();
}
