#include "play/platforms.h"

#include "app/game_state.h"
#include "play/gimmicks.h"
#include "play/player_physics.h"

namespace {

bool SolidLive(const StageObject& o) { return o.solid && o.active == 1; }

// Calls f(entry, its screen box) for every solid live object in table order.
template <typename F>
void ForEachSolid(F f) {
  StageState& s = G.stage;
  for (int i = 0; i < s.StageObjectCount && i < kStageObjectCapacity; ++i) {
    StageObject& o = s.StageObjects[i];
    if (SolidLive(o)) f(o, ScreenBoxOf(o));
  }
}

bool ScrollsVertically() { return G.stage.StageType == 3 || G.stage.StageType == 4; }
bool ScrollsHorizontally() { return G.stage.StageType == 2 || G.stage.StageType == 4; }

// At the end of a leg the platform turns: after the first half leg (state 0)
// it goes down or right (state 1), then it swings between states 1 and 2.
void ChangeLeg(int16_t& state, int32_t& travel, int leg) {
  if (state == 0) {
    if (travel >= leg / 2) {
      travel = 0;
      state = 1;
    }
  } else if (travel >= leg) {
    travel = 0;
    state = state == 1 ? 2 : 1;
  }
}

}  // namespace

void MoveVerticalPlatform(int index) {
  StageObject& o = G.stage.StageObjects[index];
  PlayerRecord& p = G.play.PlayerState;
  PlayState& play = G.play;
  const bool rider = p.standingOn == index;
  if (o.state == 1) {
    ++o.y;
    ++o.travelY;
    p.passThroughPlatforms = false;
    if (rider) {
      ++p.y;
      // Low on a scrolling screen the view goes down instead of the rider.
      if (ScrollsVertically() && p.y > 450 && play.CameraY > -600) {
        --p.y;
        --play.CameraY;
      }
    }
    // Whoever the platform comes down on (or meets while riding it) is set on
    // top of each solid object the lower body overlaps, in table order.
    if (p.phase != PlayerPhase::Miss) {
      ForEachSolid([&](const StageObject& s, const ScreenBox& b) {
        if (Overlaps(p.x + 10, p.x + 20, b.left, b.right) && Overlaps(p.y + 25, p.y + 51, b.top, b.bottom))
          p.y = s.y + play.CameraY - 50;
      });
    }
  } else {
    --o.y;
    ++o.travelY;
    if (rider) {
      --p.y;
      // High on a scrolling screen the view goes up instead of the rider.
      if (ScrollsVertically() && p.y < 150 && play.CameraY < 0) {
        ++p.y;
        ++play.CameraY;
      }
      // A rider whose head meets something drops through the platforms.
      p.passThroughPlatforms = false;
      if (p.phase != PlayerPhase::Miss) {
        ForEachSolid([&](const StageObject&, const ScreenBox& b) {
          if (Overlaps(p.x + 10, p.x + 20, b.left, b.right) && Overlaps(p.y, p.y + 20, b.top, b.bottom))
            p.passThroughPlatforms = true;
        });
      }
    }
  }
  ChangeLeg(o.state, o.travelY, VerticalPlatformLeg(o.code));
}

void MoveHorizontalPlatform(int index) {
  StageObject& o = G.stage.StageObjects[index];
  PlayerRecord& p = G.play.PlayerState;
  PlayState& play = G.play;
  const bool right = o.state == 1;
  o.x += right ? 1 : -1;
  ++o.travelX;

  // Push: the player in the platform's way goes to its leading side, and is
  // lifted onto the platform where that side is inside another object.
  if (p.phase != PlayerPhase::Miss && SolidLive(o)) {
    const ScreenBox own = ScreenBoxOf(o);
    if (Overlaps(p.x + 10, p.x + 20, own.left, own.right) && Overlaps(p.y, p.y + 50, own.top, own.bottom)) {
      p.x = right ? own.right - 10 : own.left - 20;
      ForEachSolid([&](const StageObject& s, const ScreenBox& b) {
        if (kHorizontalPlatform.Has(s.code)) return;
        if (Overlaps(p.x + 7, p.x + 23, b.left, b.right) && Overlaps(p.y, p.y + 50, b.top, b.bottom))
          p.y = o.y + play.CameraY - 50;
      });
    }
  }

  // Carry: the rider moves with the platform (or the view does, in the middle
  // of a scrolling screen) until the first object in the way stops it.
  if (p.standingOn == index) {
    if (right) {
      if (p.x < 390 || !ScrollsHorizontally()) {
        ++p.x;
      } else if (play.CameraX < 800) {
        ++play.CameraX;
      } else if (p.x < 780) {
        ++p.x;
      }
      const int wall = FindSolidOverlap(0, 50);
      if (wall >= 0) p.x = ScreenBoxOf(G.stage.StageObjects[wall]).left - 20;
    } else {
      if (play.CameraX > 0 && p.x < 390) {
        --play.CameraX;
      } else if (p.x > 0) {
        --p.x;
      }
      const int wall = FindSolidOverlap(0, 50);
      if (wall >= 0) p.x = ScreenBoxOf(G.stage.StageObjects[wall]).right - 10;
    }
  }
  ChangeLeg(o.state, o.travelX, HorizontalPlatformLeg(o.code));
}
