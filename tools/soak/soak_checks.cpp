#include "soak_checks.h"

#include <cstring>
#include <string>

#include "app/main_loop.h"
#include "play/play_state.h"
#include "stage/stage_state.h"

namespace {

std::string Broken(const char* what, long value) { return std::string(what) + " = " + std::to_string(value); }

bool In(long v, long lo, long hi) { return v >= lo && v <= hi; }

// Far outside any stage's 1600 x 1200 world: a coordinate out there has run away.
constexpr long kFar = 20000;
// The largest step the view takes in a frame: a fall at full speed.
constexpr long kViewStep = 40;

std::string CheckPlayer(const PlayState& play, const StageState& stage) {
  const PlayerRecord& p = play.PlayerState;
  const int phase = p.phase;
  if (!(phase == PlayerPhase::Normal || phase == PlayerPhase::Attacking || phase == PlayerPhase::Miss ||
        phase == PlayerPhase::GoalReached || phase == PlayerPhase::Cleared))
    return Broken("player phase", phase);
  if (!In(p.x, -kFar, kFar)) return Broken("player x", p.x);
  if (!In(p.y, -kFar, kFar)) return Broken("player y", p.y);
  if (p.standingOn != kNoSupport && !In(p.standingOn, 0, stage.StageObjectCount - 1))
    return Broken("player standingOn", p.standingOn);
  if (p.onLadder && !In(p.ladderIndex, 0, stage.StageObjectCount - 1))
    return Broken("player ladderIndex", p.ladderIndex);
  if (!In(p.iceSpeed, -3, 3)) return Broken("player iceSpeed", p.iceSpeed);
  if (!In(p.keysTaken, 0, stage.KeyTotal)) return Broken("player keysTaken", p.keysTaken);
  if (!In(p.coinsTaken, 0, stage.CoinTotal)) return Broken("player coinsTaken", p.coinsTaken);
  if (p.invincibleTimer < 0 || p.freezeTimer < 0 || p.shotBlockTimer < 0)
    return Broken("player item timer", p.invincibleTimer < 0 ? p.invincibleTimer : p.freezeTimer);
  if (!In(p.attackMode, 0, 2)) return Broken("player attackMode", p.attackMode);
  if (!In(p.facingLeft, 0, 1)) return Broken("player facingLeft", p.facingLeft);
  return {};
}

std::string CheckObjects(const StageState& stage) {
  if (!In(stage.StageObjectCount, 0, kStageObjectCapacity)) return Broken("StageObjectCount", stage.StageObjectCount);
  for (int i = 0; i < stage.StageObjectCount; ++i) {
    const StageObject& o = stage.StageObjects[i];
    if (!In(o.active, 0, 1)) return Broken("object active", o.active);
    if (!o.active) continue;
    if (!In(o.code, kObjectCodes.first, kObjectCodes.last)) return Broken("object code", o.code);
    if (!In(o.x, -kFar, kFar) || !In(o.y, -kFar, kFar)) return Broken("object position of entry", i);
  }
  for (int i = stage.StageObjectCount; i < kStageObjectCapacity; ++i)
    if (stage.StageObjects[i].active) return Broken("active entry past the count", i);
  return {};
}

std::string CheckPlay(const PlayState& play) {
  // The view moves in steps (3 px a walk step, up to 3 on ice, a fall's
  // step vertically) while it is not yet at its edge, so it may end up to
  // one step past 0..800 and -600..0; more than that has run away.
  if (!In(play.CameraX, -kViewStep, 800 + kViewStep)) return Broken("CameraX", play.CameraX);
  if (!In(play.CameraY, -600 - kViewStep, kViewStep)) return Broken("CameraY", play.CameraY);
  if (!In(play.sceneTimer, 0, 999)) return Broken("sceneTimer", play.sceneTimer);
  if (!In(play.SecondFrames, 0, 59)) return Broken("SecondFrames", play.SecondFrames);
  if (!In(play.CurrentCharacter, kHeroine, kPlisket)) return Broken("CurrentCharacter", play.CurrentCharacter);
  for (const PetalSlot& petal : play.petals) {
    if (!petal.active) continue;
    if (!In(petal.kind, 0, 2)) return Broken("petal kind", petal.kind);
    if (!In(petal.x, -kFar, kFar) || !In(petal.y, -kFar, kFar)) return Broken("petal position", petal.x);
  }
  return {};
}

}  // namespace

std::string CheckInvariants() {
  if (!In(G.app.Scene, 0, Scene::kCount - 1)) return Broken("Scene", G.app.Scene);
  if (std::string s = CheckObjects(G.stage); !s.empty()) return s;
  if (!In(G.stage.StageType, kStageSingleScreen, kStageBothWays)) return Broken("StageType", G.stage.StageType);
  // The player and the view hold play coordinates once play has set up.
  if (G.app.Scene == Scene::SinglePlay && G.app.SceneReady == 1) {
    if (std::string s = CheckPlayer(G.play, G.stage); !s.empty()) return s;
    if (std::string s = CheckPlay(G.play); !s.empty()) return s;
  }
  return {};
}

bool ReplaysTheSame(const GameState& before) {
  static GameState after;
  after = G;
  G = before;
  GameFrame();
  // The frame's start time is the one value that comes from the clock.
  G.app.FrameStart = after.app.FrameStart;
  const bool same = std::memcmp(&G, &after, sizeof G) == 0;
  G = after;
  return same;
}
