// Helpers the enemy kinds share: pictures, visibility, fades, falling.
#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "play/enemy_kinds.h"
#include "stage/stage_format.h"

namespace {

// Far below every world (1200 px high): an enemy that falls forever stops
// counting here instead of running its position out of range.
constexpr int kFarBelow = 1 << 24;

}  // namespace

int WorldRightEdge() {
  const int type = G.stage.StageType;
  return type == kStageHorizontal || type == kStageBothWays ? 1600 : 800;
}

void DrawEnemyPicture(const EnemySlot& e, int srcX, int srcY, int w, int h, int x, int y) {
  DrawImageRect(x, y, srcX, srcY, w, h, Pic("gsx/en.png"), true, e.facing == 1);
}

void DrawEnemyPictureUnmirrored(int srcX, int srcY, int w, int h, int x, int y) {
  DrawImageRect(x, y, srcX, srcY, w, h, Pic("gsx/en.png"), true, false);
}

bool UsualVisible(const EnemyView& v) {
  const int x = v.sx - 5, y = v.sy - 10;
  return -30 < x && x < 830 && -30 < y && y < 630;
}

void DrawAtUsualPlace(const EnemyView& v, int srcX, int srcY, int w, int h) {
  if (UsualVisible(v)) DrawEnemyPicture(v.e, srcX, srcY, w, h, v.sx - 5, v.sy - 10);
}

void FadeBy(EnemyView& v, int n) {
  if (!v.running) return;
  EnemySlot& e = v.e;
  e.alpha = static_cast<int16_t>(e.alpha - n);
  if (e.alpha < n) e.state = EnemyState::Free;
}

void FallBy(EnemySlot& e, int speed) {
  e.y = e.y > kFarBelow - speed ? kFarBelow : e.y + speed;
}

void LandWalker(EnemySlot& e) {
  ProbeEach(e, 5, 15, 25, 35, [&e](int i) {
    e.mode = 1;
    e.fallSpeed = 0;
    e.step = 0;
    e.y = G.stage.StageObjects[i].y - 20;
  });
}
