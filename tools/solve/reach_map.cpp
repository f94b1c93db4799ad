#include "reach_map.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

#include "app/game_state.h"
#include "stage/stage_format.h"

namespace {

// Rough frames to cross one cell: walking 3 px a frame; jumps rise faster
// than walking; falls are fastest.
constexpr int kCostSideways = 7;
constexpr int kCostUp = 5;
constexpr int kCostDown = 3;

// Solid objects that can open up during play.
bool MayOpen(const StageObject& o) {
  return o.breakKind != 0 || o.code == kCodeMonsterBlock || kBlinkingBlock.Has(o.code) ||
         kMovingPlatform.Has(o.code) || kCrumbling.Has(o.code);
}

}  // namespace

bool ReachMap::Blocked(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return true;
  return blocked_[row * kColumns + column] != 0;
}

void ReachMap::Build() {
  const int type = G.stage.StageType;
  columns_ = type == kStageHorizontal || type == kStageBothWays ? 80 : 40;
  rows_ = type == kStageVertical || type == kStageBothWays ? 60 : 30;
  blocked_.assign(kColumns * kRows, 0);
  targets_.clear();
  const StageState& s = G.stage;
  for (int i = 0; i < s.StageObjectCount; ++i) {
    const StageObject& o = s.StageObjects[i];
    if (!o.active) continue;
    const int column = o.x / kCellSize, row = o.y / kCellSize;
    if (o.code == kCodeKey) targets_.push_back({TargetKind::Key, i, column, row});
    if (o.code == kCodeCoin) targets_.push_back({TargetKind::Coin, i, column, row});
    // The door is 40 x 60: its middle.
    if (o.code == kCodeGoal) targets_.push_back({TargetKind::Door, i, column + 1, row + 1});
    if (!o.solid || MayOpen(o)) continue;
    const int x0 = std::max(0, (o.x + o.hitLeft) / kCellSize);
    const int y0 = std::max(0, (o.y + o.hitTop) / kCellSize);
    const int x1 = std::min(kColumns - 1, (o.x + o.hitRight - 1) / kCellSize);
    const int y1 = std::min(kRows - 1, (o.y + o.hitBottom - 1) / kCellSize);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) blocked_[y * kColumns + x] = 1;
  }
  distance_.assign(targets_.size(), std::vector<int>(kColumns * kRows, kUnreachable));
  using Entry = std::pair<int, int>;  // distance, cell
  for (size_t t = 0; t < targets_.size(); ++t) {
    std::vector<int>& d = distance_[t];
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const int start = targets_[t].row * kColumns + targets_[t].column;
    if (start < 0 || start >= kColumns * kRows) continue;
    d[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
      const auto [dist, cell] = open.top();
      open.pop();
      if (dist > d[cell]) continue;
      const int x = cell % kColumns, y = cell / kColumns;
      // Distances run from the target back to the player: a step from (x, y)
      // to a cell below is the player going up, and so on.
      const struct {
        int dx, dy, cost;
      } steps[] = {{-1, 0, kCostSideways}, {1, 0, kCostSideways}, {0, 1, kCostUp}, {0, -1, kCostDown}};
      for (const auto& st : steps) {
        const int nx = x + st.dx, ny = y + st.dy;
        if (Blocked(nx, ny)) continue;
        const int next = ny * kColumns + nx;
        if (dist + st.cost < d[next]) {
          d[next] = dist + st.cost;
          open.push({d[next], next});
        }
      }
    }
  }
}

int ReachMap::Distance(int t, int column, int row) const {
  if (column < 0 || row < 0 || column >= kColumns || row >= kRows) return kUnreachable;
  return distance_[t][row * kColumns + column];
}

void ReachMap::PlayerCell(int& column, int& row) {
  const PlayerRecord& p = G.play.PlayerState;
  column = (p.x + 15 + G.play.CameraX) / kCellSize;
  row = (p.y + 25 - G.play.CameraY) / kCellSize;
}
