// Helpers the enemy kinds share: pictures, visibility, fades, falling.
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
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

void DrawEnemyPicture(const EnemySlot& e, const SheetRect& r, int x, int y) {
  DrawSheetRect(x, y, r, Pic("gsx/en.png"), e.facing == 1);
}

void DrawEnemyPictureUnmirrored(const SheetRect& r, int x, int y) { DrawSheetRect(x, y, r, Pic("gsx/en.png")); }

bool UsualVisible(const EnemyView& v) {
  const int x = v.sx - 5, y = v.sy - 10;
  return -30 < x && x < 830 && -30 < y && y < 630;
}

void DrawAtUsualPlace(const EnemyView& v, const SheetRect& r) {
  if (UsualVisible(v)) DrawEnemyPicture(v.e, r, v.sx - 5, v.sy - 10);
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
