#include "reach_map.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

#include "app/game_state.h"
#include "stage/stage_format.h"

namespace {

// Rough frames to cross one cell: walking 3 px a frame; jumps rise faster
// than walking; falls are fastest; ladders are climbed at 2 px a frame.
constexpr int kCostSideways = 7;
constexpr int kCostUp = 5;
constexpr int kCostDown = 3;
constexpr int kCostLadder = 10;

// Cells a body can rise from its support: an own jump rises 135 px, the
// trampolines 210, 325 and 465 px (a cell more each, to be hopeful).
constexpr int kJumpRise = 7;
constexpr int kTrampolineRise[3] = {11, 17, 24};

constexpr int kStride = ReachMap::kMaxRise + 1;

// Solid objects that can open up during play.
bool MayOpen(const StageObject& o) {
  return o.breakKind != 0 || o.code == kCodeMonsterBlock || kBlinkingBlock.Has(o.code) ||
         kMovingPlatform.Has(o.code) || kCrumbling.Has(o.code);
}

// Moving platforms travel a leg of 40, 120 or 240 px; counted both ways.
int PlatformReach(int code) {
  constexpr int kLegs[3] = {40, 120, 240};
  if (kVerticalPlatform.Has(code)) return kLegs[kVerticalPlatform.Index(code)];
  if (kHorizontalPlatform.Has(code)) return kLegs[kHorizontalPlatform.Index(code)];
  return 0;
}

}  // namespace

bool ReachMap::Blocked(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return true;
  return blocked_[row * kColumns + column] != 0;
}

bool ReachMap::Open(int column, int row) const { return !Blocked(column, row); }

void ReachMap::Build() {
  const int type = G.stage.StageType;
  columns_ = type == kStageHorizontal || type == kStageBothWays ? 80 : 40;
  rows_ = type == kStageVertical || type == kStageBothWays ? 60 : 30;
  blocked_.assign(kCells, 0);
  support_.assign(kCells, 0);
  ladder_.assign(kCells, 0);
  targets_.clear();
  const StageState& s = G.stage;
  bool shotBlocks = false;
  for (int i = 0; i < s.StageObjectCount; ++i) shotBlocks |= s.StageObjects[i].active && s.StageObjects[i].breakKind == 2;
  auto mark = [](std::vector<uint8_t>& cells, int x0px, int y0px, int x1px, int y1px, uint8_t value) {
    const int x0 = std::max(0, x0px / kCellSize), y0 = std::max(0, y0px / kCellSize);
    const int x1 = std::min(kColumns - 1, (x1px - 1) / kCellSize), y1 = std::min(kRows - 1, (y1px - 1) / kCellSize);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) cells[y * kColumns + x] = std::max(cells[y * kColumns + x], value);
  };
  for (int i = 0; i < s.StageObjectCount; ++i) {
    const StageObject& o = s.StageObjects[i];
    if (!o.active) continue;
    const int column = o.x / kCellSize, row = o.y / kCellSize;
    if (o.code == kCodeKey) targets_.push_back({TargetKind::Key, i, column, row});
    if (o.code == kCodeCoin) targets_.push_back({TargetKind::Coin, i, column, row});
    if (o.code == kCodeGoal) targets_.push_back({TargetKind::Door, i, column, row});
    if (shotBlocks && (o.code == kCodeMagic || o.code == kCodeBroom))
      targets_.push_back({TargetKind::Tool, i, column, row});
    if (o.code == kCodeLadder) {
      mark(ladder_, o.x, o.y, o.x + kCellSize, o.y + kCellSize, 1);
      mark(support_, o.x, o.y, o.x + kCellSize, o.y + kCellSize, kJumpRise);
    }
    if (!o.solid) continue;
    const int left = o.x + o.hitLeft, top = o.y + o.hitTop, right = o.x + o.hitRight, bottom = o.y + o.hitBottom;
    if (right <= left || bottom <= top) continue;
    const int rise = kTrampoline.Has(o.code) ? kTrampolineRise[kTrampoline.Index(o.code)]
                     : o.code == kCodeSpikesTop ? 0 : kJumpRise;
    const int reach = PlatformReach(o.code);
    mark(support_, left - reach, top - reach, right + reach, bottom + reach, static_cast<uint8_t>(rise));
    if (!MayOpen(o)) mark(blocked_, left, top, right, bottom, 1);
  }

  // The open distances: every open cell, gravity aside.
  distance_.assign(targets_.size(), std::vector<int>(kCells, kUnreachable));
  using Entry = std::pair<int, int>;  // distance, cell
  for (size_t t = 0; t < targets_.size(); ++t) {
    std::vector<int>& d = distance_[t];
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    int column = targets_[t].column, row = targets_[t].row;
    // The door is 40 x 60: its middle.
    if (targets_[t].kind == TargetKind::Door) column += 1, row += 1;
    const int start = row * kColumns + column;
    if (column < 0 || row < 0 || column >= kColumns || row >= kRows) continue;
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

  BuildClimbGraph();
  climb_.assign(targets_.size(), {});
  for (size_t t = 0; t < targets_.size(); ++t) ClimbDistances(targets_[t], climb_[t]);
}

// Nodes are the body's middle cell with the rise it has left. The body
// fills the cell above and below its middle; it stands when the cell two
// below the middle supports it, and then may rise as far as that support
// lets it. In the air it rises (straight or to a side) while rise is left,
// else only falls (straight or to a side); on a ladder it climbs.
void ReachMap::BuildClimbGraph() {
  auto fits = [&](int c, int r) { return Open(c, r - 1) && Open(c, r) && Open(c, r + 1); };
  auto standRise = [&](int c, int r) -> int {
    if (c < 0 || c >= kColumns || r + 2 < 0 || r + 2 >= kRows) return 0;
    return support_[(r + 2) * kColumns + c];
  };
  auto onLadder = [&](int c, int r) {
    auto at = [&](int cc, int rr) { return cc >= 0 && rr >= 0 && cc < kColumns && rr < kRows && ladder_[rr * kColumns + cc]; };
    return at(c, r - 1) || at(c, r) || at(c, r + 1);
  };
  // The rise a body arriving at (c, r) with `rise` left has there.
  auto arrive = [&](int c, int r, int rise) {
    if (const int stand = standRise(c, r)) return stand;
    if (onLadder(c, r)) return kJumpRise;
    return std::max(rise, 0);
  };
  struct Edge {
    int from, to;
    uint8_t cost;
  };
  std::vector<Edge> edges;
  edges.reserve(kCells * 4);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      if (!fits(c, r)) continue;
      const bool standing = standRise(c, r) > 0;
      const bool ladder = onLadder(c, r);
      for (int b = 0; b <= kMaxRise; ++b) {
        const int from = (r * kColumns + c) * kStride + b;
        auto add = [&](int nc, int nr, int nb, int cost) {
          if (!fits(nc, nr)) return;
          edges.push_back({from, (nr * kColumns + nc) * kStride + std::min(arrive(nc, nr, nb), kMaxRise),
                           static_cast<uint8_t>(cost)});
        };
        for (int dx : {-1, 1}) {
          if (standing || ladder) add(c + dx, r, b, kCostSideways);
          else if (b > 0) add(c + dx, r, b - 1, kCostSideways - 1);
          if (b > 0) add(c + dx, r - 1, b - 1, kCostUp + 1);
          add(c + dx, r + 1, 0, kCostDown + 1);
        }
        if (ladder) add(c, r - 1, kJumpRise, kCostLadder);
        else if (b > 0) add(c, r - 1, b - 1, kCostUp);
        add(c, r + 1, ladder ? kJumpRise : 0, ladder ? kCostLadder : kCostDown);
      }
    }
  }
  // Reverse the edges, grouped by their end.
  const int nodes = kCells * kStride;
  inStart_.assign(nodes + 1, 0);
  for (const Edge& e : edges) ++inStart_[e.to + 1];
  for (int i = 0; i < nodes; ++i) inStart_[i + 1] += inStart_[i];
  inFrom_.assign(edges.size(), 0);
  inCost_.assign(edges.size(), 0);
  std::vector<int> fill(inStart_.begin(), inStart_.end() - 1);
  for (const Edge& e : edges) {
    inFrom_[fill[e.to]] = e.from;
    inCost_[fill[e.to]++] = e.cost;
  }
}

// Distances to the target from every node, by buckets of distance (the
// costs are small whole numbers).
void ReachMap::ClimbDistances(const ReachTarget& target, std::vector<uint16_t>& out) const {
  constexpr uint16_t kNone = 0xffff;
  out.assign(static_cast<size_t>(kCells) * kStride, kNone);
  std::vector<std::vector<int>> buckets(1);
  // Where the body touches the target: its middle in the target's column
  // (either column of the 40 px door), up to a row either way of it.
  const bool door = target.kind == TargetKind::Door;
  for (int c = target.column; c <= target.column + (door ? 1 : 0); ++c) {
    for (int r = target.row - 1; r <= target.row + (door ? 3 : 1); ++r) {
      if (c < 0 || r < 0 || c >= kColumns || r >= kRows) continue;
      for (int b = 0; b <= kMaxRise; ++b) {
        const int node = (r * kColumns + c) * kStride + b;
        out[node] = 0;
        buckets[0].push_back(node);
      }
    }
  }
  for (size_t d = 0; d < buckets.size(); ++d) {
    for (size_t k = 0; k < buckets[d].size(); ++k) {
      const int node = buckets[d][k];
      if (out[node] != d) continue;
      for (int e = inStart_[node]; e < inStart_[node + 1]; ++e) {
        const size_t nd = d + inCost_[e];
        if (nd >= kNone || nd >= out[inFrom_[e]]) continue;
        out[inFrom_[e]] = static_cast<uint16_t>(nd);
        if (buckets.size() <= nd) buckets.resize(nd + 1);
        buckets[nd].push_back(inFrom_[e]);
      }
    }
  }
}

int ReachMap::Distance(int t, int column, int row) const {
  if (column < 0 || row < 0 || column >= kColumns || row >= kRows) return kUnreachable;
  return distance_[t][row * kColumns + column];
}

int ReachMap::ClimbDistance(int t, int column, int row, int rise) const {
  if (column < 0 || row < 0 || column >= kColumns || row >= kRows) return kUnreachable;
  if (rise < 0) {
    // Standing: the support below decides.
    rise = row + 2 < kRows ? support_[(row + 2) * kColumns + column] : 0;
  }
  const uint16_t d = climb_[t][(row * kColumns + column) * kStride + std::clamp(rise, 0, kMaxRise)];
  return d == 0xffff ? kUnreachable : d;
}

void ReachMap::PlayerCell(int& column, int& row) {
  const PlayerRecord& p = G.play.PlayerState;
  column = (p.x + 15 + G.play.CameraX) / kCellSize;
  row = (p.y + 25 - G.play.CameraY) / kCellSize;
}

int ReachMap::PlayerRise() {
  const PlayerRecord& p = G.play.PlayerState;
  if (p.climbing) return kJumpRise;
  if (!p.jumping && !p.bouncing) return p.standingOn != kNoSupport && !p.airborne ? -1 : 0;
  // Under way: the rest of the rise, as if the jump key were held on.
  int speed = (p.jumping && p.jumpForce > 0 ? 19 : p.jumpForce) - p.fallFrames;
  if (speed <= 0) return 0;
  return std::min(kMaxRise, speed * (speed + 1) / 2 / kCellSize + 1);
}
