// Hostri's seals (shot kind 22): they fall, land on anything solid, ride
// platforms and conveyors, and stay until hostri detonates them or the stage
// ends. World coordinates.
#include "app/game_state.h"
#include "assets/player_sheet.h"
#include "assets/sheet_draw.h"
#include "platform/platform.h"
#include "stage/stage_format.h"
#include "play/shot_hits.h"
#include "play/shot_kinds.h"

namespace {

constexpr int kMaxSealFall = 15;
// A seal that fell past every stage keeps its place there, so that its fall
// never runs the coordinate out of range.
constexpr int kLowestSeal = 2400;

// Platform legs 0 and 2 go one way, the others the other way.
bool FirstWay(const StageObject& o) { return o.state == 0 || o.state == 2; }

ScreenBox SealBox(const ShotSlot& s, int left, int right, int top, int bottom) {
  const int sx = s.x - ViewX(), sy = s.y + ViewY();
  return {sx + left, sx + right, sy + top, sy + bottom};
}

template <typename Visit>
void ForEachSolid(Visit visit) {
  StageState& stage = G.stage;
  for (int i = 0; i < stage.StageObjectCount && i < kStageObjectCapacity; ++i) {
    const StageObject& o = stage.StageObjects[i];
    if (o.active == 1 && o.solid) visit(o);
  }
}

// A sideways step; taken back when it runs the seal's middle into something solid.
void StepSideways(ShotSlot& s, int dx) {
  s.x += dx;
  bool blocked = false;
  ForEachSolid([&](const StageObject& o) {
    if (BoxesMeet(ScreenBoxOf(o), SealBox(s, 1, 19, 8, 12))) blocked = true;
  });
  if (blocked) s.x -= dx;
}

}  // namespace

void UpdateSeal(ShotSlot& s) {
  DrawSheetRect(s.x - ViewX(), s.y + ViewY(), player_sheet::hostri::kSeal, G.assets.PlayerSheet);
  if (!ShotsRun()) return;
  if (s.y < kLowestSeal) s.y += s.fallSpeed;
  if (s.fallSpeed < kMaxSealFall) s.fallSpeed += 1;

  // A horizontal platform pushes the seal from the side.
  ForEachSolid([&](const StageObject& o) {
    if (!kHorizontalPlatform.Has(o.code)) return;
    const ScreenBox box = ScreenBoxOf(o);
    if (BoxesMeet(box, SealBox(s, 10, 19, 8, 12))) {
      if (FirstWay(o)) s.x -= 1;
    }
    if (BoxesMeet(box, SealBox(s, 1, 10, 8, 12))) {
      if (!FirstWay(o)) s.x += 1;
    }
  });

  // Landing, and riding what it landed on.
  bool carriedRight = false, carriedLeft = false;  // each conveyor way once a frame
  ForEachSolid([&](const StageObject& o) {
    if (!BoxesMeet(ScreenBoxOf(o), SealBox(s, 5, 15, 5, 20))) return;
    s.y = o.y - 19;
    s.fallSpeed = 0;
    if (kVerticalPlatform.Has(o.code)) {
      s.y += FirstWay(o) ? -1 : 1;
    } else if (kHorizontalPlatform.Has(o.code)) {
      StepSideways(s, FirstWay(o) ? -1 : 1);
    } else if (kConveyorRight.Has(o.code) && !carriedRight) {
      carriedRight = true;
      StepSideways(s, 2);
    } else if (kConveyorLeft.Has(o.code) && !carriedLeft) {
      carriedLeft = true;
      StepSideways(s, -2);
    }
  });
}
