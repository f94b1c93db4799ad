/*
 * Turns an input script into a guide and plays a guide back, driving the global game through
 * GameFrame with keys set by HeadlessSetKeys. RecordGuide plays the script's lead-in without
 * recording it, then stores each play frame's keys, the player's world position and the pickups
 * taken so far. FollowToGoal replays those keys from the current state and measures how long the
 * player stays on the recorded path. Both release the keys when they finish, and
 * RestoreKeepingAssets resets G between attempts while keeping the loaded assets.
 */
#include "guide.h"

#include <cstdlib>

#include "app/app_state.h"
#include "app/game_state.h"
#include "app/main_loop.h"
#include "platform/headless/headless.h"
#include "stage/stage_format.h"

namespace {

bool InPlay() {
  const int scene = G.app.Scene;
  return (scene == Scene::Play || scene == Scene::SinglePlay) && G.app.SceneReady == 1;
}

bool AtGoal() {
  const int phase = G.play.PlayerState.phase;
  return phase == PlayerPhase::GoalReached || phase == PlayerPhase::Cleared;
}

}  // namespace

int CoinsLeft() {
  int n = 0;
  const StageState& s = G.stage;
  // Each active coin adds 1, because the bool test counts as 0 or 1.
  for (int i = 0; i < s.StageObjectCount; ++i) n += s.StageObjects[i].active && s.StageObjects[i].code == kCodeCoin;
  return n;
}

void RestoreKeepingAssets(const GameState& saved) {
  // Copied before the assignment below overwrites G.assets.
  const AssetState live = G.assets;
  G = saved;
  G.assets = live;
}

GuidePoint GuidePointNow() {
  const PlayerRecord& p = G.play.PlayerState;
  // Screen position plus camera gives the world position; for example, x 100 with CameraX 400
  // gives 500, and y 300 with CameraY -200 gives 500.
  return {p.x + G.play.CameraX, p.y - G.play.CameraY, p.keysTaken + p.coinsTaken};
}

void RecordGuide(const std::vector<uint32_t>& scriptKeys, Guide& out) {
  out = {};
  size_t frame = 0;
  // The lead-in (card, adviser) as the script plays it.
  for (; frame < scriptKeys.size() && !InPlay(); ++frame) {
    HeadlessSetKeys(scriptKeys[frame]);
    GameFrame();
  }
  for (; frame < scriptKeys.size() && InPlay(); ++frame) {
    HeadlessSetKeys(scriptKeys[frame]);
    GameFrame();
    out.playKeys.push_back(scriptKeys[frame]);
    out.points.push_back(GuidePointNow());
    // A miss ends recording with reachedGoal still false.
    if (G.play.PlayerState.phase == PlayerPhase::Miss) break;
    if (AtGoal()) {
      out.reachedGoal = true;
      break;
    }
  }
  HeadlessSetKeys(0);
}

int FollowToGoal(const Guide& guide, bool allCoins, int& agreed) {
  constexpr int kSlack = 4;  // pixels
  int result = -1;
  agreed = 0;
  bool together = true;
  for (size_t frame = 0; frame < guide.playKeys.size(); ++frame) {
    HeadlessSetKeys(guide.playKeys[frame]);
    GameFrame();
    if (!InPlay() || G.play.PlayerState.phase == PlayerPhase::Miss) break;
    const GuidePoint now = GuidePointNow(),& g = guide.points[frame];
    // Once false, together stays false, so agreed counts only the leading run of frames. If frames
    // 1 to 3 match and frame 4 is 5 px off, agreed stays 3 even if the player rejoins the path.
    together = together && std::abs(now.x - g.x) <= kSlack && std::abs(now.y - g.y) <= kSlack && now.taken >= g.taken;
    if (together) agreed = static_cast<int>(frame) + 1;
    if (AtGoal()) {
      if (!allCoins || CoinsLeft() == 0) result = static_cast<int>(frame) + 1;
      break;
    }
  }
  HeadlessSetKeys(0);
  return result;
}
