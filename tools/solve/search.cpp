#include "search.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <queue>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "app/app_state.h"
#include "app/game_state.h"
#include "app/main_loop.h"
#include "platform/headless/headless.h"
#include "guide.h"
#include "reach_map.h"
#include "stage/stage_format.h"

namespace {

// ---- Macros: a few frames of held keys ------------------------------------

struct Macro {
  const char* name;
  uint32_t hold;      // held every frame
  uint32_t first;     // held in addition in the first `firstFrames` frames
  int firstFrames;
  int frames;
  int attackAt = -1;  // the frame in which the attack key is tapped, if any
};

constexpr uint32_t L = kHeadlessLeft, R = kHeadlessRight, U = kHeadlessUp, D = kHeadlessDown;
constexpr uint32_t J = kHeadlessX, A = kHeadlessZ, S = kHeadlessC;

constexpr int kStep = 6;       // a walk: 18 px
constexpr int kTimeBucket = 120;  // frames: states apart by more are told apart where time matters
constexpr int kJumpSpan = 12;  // a jump macro; the jump key is let go before it ends

std::vector<Macro> MacrosFor(int character, bool ladders, bool heroineAttack, bool targetsToHit) {
  std::vector<Macro> m = {
      {"left", L, 0, 0, kStep},
      {"right", R, 0, 0, kStep},
      {"wait", 0, 0, 0, kStep},
  };
  const struct {
    const char* name;
    uint32_t dir;
  } dirs[] = {{"left", L}, {"up", 0}, {"right", R}};
  static const char* const kJumpNames[3][3] = {{"jump1 left", "jump5 left", "jump11 left"},
                                               {"jump1", "jump5", "jump11"},
                                               {"jump1 right", "jump5 right", "jump11 right"}};
  const int holds[3] = {1, 5, 11};
  for (int d = 0; d < 3; ++d)
    for (int h = 0; h < 3; ++h) m.push_back({kJumpNames[d][h], dirs[d].dir, J, holds[h], kJumpSpan});
  if (ladders) {
    m.push_back({"climb up", U, 0, 0, kStep});
    m.push_back({"climb down", D, 0, 0, kStep});
  }
  if (targetsToHit && (character != kHeroine || heroineAttack)) {
    m.push_back({"attack left", L, A, 1, kStep});
    m.push_back({"attack", 0, A, 1, kStep});
    m.push_back({"attack right", R, A, 1, kStep});
    // Attacks in the air, at heights a standing attack cannot reach.
    m.push_back({"hop, attack early", 0, J, 1, kJumpSpan, 3});
    m.push_back({"hop, attack late", 0, J, 1, kJumpSpan, 7});
    m.push_back({"jump, attack early", 0, J, 5, kJumpSpan, 3});
    m.push_back({"jump, attack late", 0, J, 5, kJumpSpan, 7});
  }
  if (character == kDunva) {
    m.push_back({"glide left", L | S, 0, 0, kStep});
    m.push_back({"glide right", R | S, 0, 0, kStep});
  }
  if (targetsToHit && (character == kHostri || character == kPlisket)) m.push_back({"special", 0, S, 1, kStep});
  return m;
}

uint32_t MacroKeys(const Macro& m, int frame) {
  return m.hold | (frame < m.firstFrames ? m.first : 0) | (frame == m.attackAt ? A : 0);
}

// ---- Compact states: the words that differ from the start state ------------

constexpr size_t kStateWords = (sizeof(GameState) + 7) / 8;

class StateStore {
 public:
  explicit StateStore(const GameState& root) : root_(new uint64_t[kStateWords]()) {
    std::memcpy(root_.get(), &root, sizeof(GameState));
  }
  // Runs of changed words: a header (start << 32 | length), then the words.
  std::vector<uint64_t> Encode(const GameState& s) const {
    uint64_t word[1];
    const auto* bytes = reinterpret_cast<const unsigned char*>(&s);
    std::vector<uint64_t> out;
    size_t runStart = 0, runLength = 0;
    for (size_t i = 0; i < kStateWords; ++i) {
      const size_t n = std::min<size_t>(8, sizeof(GameState) - i * 8);
      word[0] = 0;
      std::memcpy(word, bytes + i * 8, n);
      if (word[0] != root_[i]) {
        if (runLength == 0) {
          runStart = out.size();
          out.push_back(uint64_t(i) << 32);
        }
        out.push_back(word[0]);
        ++runLength;
      } else if (runLength) {
        out[runStart] |= runLength;
        runLength = 0;
      }
    }
    if (runLength) out[runStart] |= runLength;
    return out;
  }
  void Decode(const std::vector<uint64_t>& delta, GameState& s) const {
    std::memcpy(&s, root_.get(), sizeof(GameState));
    auto* bytes = reinterpret_cast<unsigned char*>(&s);
    for (size_t k = 0; k < delta.size();) {
      const size_t start = delta[k] >> 32, length = delta[k] & 0xffffffffu;
      ++k;
      const size_t end = std::min(sizeof(GameState), (start + length) * 8);
      std::memcpy(bytes + start * 8, &delta[k], end - start * 8);
      k += length;
    }
  }

 private:
  std::unique_ptr<uint64_t[]> root_;
};

// ---- Keys of states ---------------------------------------------------------

inline uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdull;
}

uint64_t HashBytes(const void* data, size_t size, uint64_t h) {
  const auto* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return h;
}

// Everything of play that can change while playing.
uint64_t FullHash() {
  const PlayState& play = G.play;
  const StageState& s = G.stage;
  uint64_t h = HashBytes(&play.PlayerState, sizeof play.PlayerState, 1);
  h = HashBytes(&play.CameraX, sizeof play.CameraX, h);
  h = HashBytes(&play.CameraY, sizeof play.CameraY, h);
  h = HashBytes(&play.sceneTimer, sizeof play.sceneTimer, h);
  h = HashBytes(&play.SecondFrames, sizeof play.SecondFrames, h);
  h = HashBytes(play.shots, sizeof play.shots, h);
  h = HashBytes(play.enemies, sizeof play.enemies, h);
  h = HashBytes(play.moving, sizeof play.moving, h);
  h = HashBytes(s.StageObjects, sizeof(StageObject) * static_cast<size_t>(s.StageObjectCount), h);
  h = HashBytes(&G.rng, sizeof G.rng, h);
  return h;
}

// Where the player is and how it moves, what it has taken and broken, and
// when (coarsely): states alike in all of these count as one.
uint64_t CoarseKey(int timeBucket) {
  const PlayerRecord& p = G.play.PlayerState;
  const int wx = p.x + G.play.CameraX, wy = p.y - G.play.CameraY;
  uint64_t h = Mix(0, uint64_t(wx / 6) | uint64_t(wy / 6) << 16);
  h = Mix(h, uint64_t(p.phase) | uint64_t(p.jumping) << 4 | uint64_t(p.bouncing) << 5 |
                 uint64_t(p.climbing) << 6 | uint64_t(p.airborne) << 7 | uint64_t(p.onIce) << 8 |
                 uint64_t(std::min(p.fallFrames, 15) / 3) << 9 | uint64_t(p.jumpForce / 4) << 13 |
                 uint64_t(p.iceSpeed + 3) << 18 | uint64_t(p.attackMode) << 22 |
                 uint64_t(p.invincibleTimer > 0) << 25 | uint64_t(p.freezeTimer > 0) << 26 |
                 uint64_t(p.jumpLatch) << 27 | uint64_t(p.sealCount) << 28 | uint64_t(p.freezeActive) << 33);
  h = Mix(h, uint64_t(p.keysTaken) | uint64_t(p.coinsTaken) << 16 | uint64_t(timeBucket) << 32);
  const StageState& s = G.stage;
  for (int i = 0; i < s.StageObjectCount; ++i) {
    const StageObject& o = s.StageObjects[i];
    h = Mix(h, uint64_t(o.active) | (kCrumbling.Has(o.code) ? uint64_t(o.timer) << 8 : 0));
  }
  for (const EnemySlot& e : G.play.enemies) h = Mix(h, uint64_t(e.state));
  return h;
}

// ---- The search --------------------------------------------------------------

struct Node {
  int parent;
  int16_t macro;
  int16_t framesUsed;  // of the macro (the goal can come part way through)
  int frames;          // frames of play since the start
  int estimate;
  int progress = 0;    // the furthest point of the guide reached on the way here
  int anchor = 0;      // the guide's point nearest to this state, around that
};

struct OpenEntry {
  double f;
  int estimate;
  int node;
  // Smallest f first; among equals the one closer to the goal.
  bool operator<(const OpenEntry& o) const { return f != o.f ? f > o.f : estimate > o.estimate; }
};

bool InPlay() {
  const int scene = G.app.Scene;
  return scene == Scene::Play || scene == Scene::SinglePlay;
}

class Search {
 public:
  explicit Search(const SearchOptions& o) : options_(o), store_(G) {
    map_.Build();
    bool ladders = false, attackItem = false;
    const StageState& s = G.stage;
    for (int i = 0; i < s.StageObjectCount; ++i) {
      const int code = s.StageObjects[i].code;
      if (!s.StageObjects[i].active) continue;
      ladders |= code == kCodeLadder;
      attackItem |= code == kCodeMagic || code == kCodeBroom;
    }
    // Attacks and specials only where there is something to hit.
    bool targetsToHit = false;
    for (int i = 0; i < s.StageObjectCount; ++i) targetsToHit |= s.StageObjects[i].active && s.StageObjects[i].breakKind == 2;
    for (const EnemySlot& e : G.play.enemies) targetsToHit |= e.state != 0;
    macros_ = MacrosFor(G.play.CurrentCharacter, ladders, attackItem, targetsToHit);
    for (int i = 0; i < s.StageObjectCount; ++i) {
      const StageObject& o = s.StageObjects[i];
      if (o.active && (o.breakKind != 0 || o.code == kCodeMonsterBlock)) breakables_.push_back(i);
    }
    // Where nothing moves by itself, when a place is reached does not matter.
    for (int i = 0; i < s.StageObjectCount; ++i) {
      const int code = s.StageObjects[i].code;
      timeMatters_ |= kMovingPlatform.Has(code) || kBlinkingBlock.Has(code);
    }
    for (const EnemySlot& e : G.play.enemies) timeMatters_ |= e.state != 0;
    coinTotal_ = CoinsLeft();
  }

  SearchResult Run() {
    const auto started = std::chrono::steady_clock::now();
    const std::clock_t cpuStarted = std::clock();
    SearchResult result;
    auto scratch = std::make_unique<GameState>();
    // The guide's point the start state stands at (-1: before its first).
    nodes_.push_back({-1, -1, 0, 0, 0, options_.guideStart - 1, options_.guideStart - 1});
    nodes_[0].estimate = options_.guide != nullptr ? GuideEstimate(nodes_[0].progress) : Estimate();
    deltas_.emplace_back();
    open_.push({0, 0, 0});
    best_ = 0;
    int goal = -1;
    long iterations = 0;
    while (!open_.empty() && goal < 0) {
      if ((++iterations & 63) == 0) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (elapsed > options_.maxSeconds) break;
        if (options_.verbose && (iterations & 4095) == 0)
          std::fprintf(stderr, "  %ld states, %zu open, %.0f MB, %.1f s\n", result.explored, open_.size(),
                       storedBytes_ / 1e6, elapsed);
      }
      const int n = open_.top().node;
      open_.pop();
      if (deltas_[n].empty() && n != 0) continue;  // dropped
      store_.Decode(deltas_[n], *scratch);
      storedBytes_ -= deltas_[n].capacity() * 8;
      std::vector<uint64_t>().swap(deltas_[n]);
      ++result.explored;
      const size_t moves = macros_.size() + (options_.guide != nullptr ? 1 : 0);
      for (size_t m = 0; m < moves && goal < 0; ++m) {
        const int from = nodes_[n].anchor;
        if (m < macros_.size() && (macros_[m].first == A || macros_[m].attackAt >= 0) &&
            scratch->play.PlayerState.attackMode == 0)
          continue;
        const int length = MoveFrames(m, from);
        if (length <= 0) continue;
        G = *scratch;
        int used = 0;
        bool dead = false, cleared = false;
        for (; used < length; ++used) {
          HeadlessSetKeys(MoveKeys(m, from, used));
          GameFrame();
          ++result.framesSimulated;
          const int phase = G.play.PlayerState.phase;
          if (phase == PlayerPhase::Miss || !InPlay()) {
            dead = true;
            break;
          }
          if (phase == PlayerPhase::GoalReached || phase == PlayerPhase::Cleared) {
            ++used;
            if (options_.allCoins && CoinsLeft() > 0) dead = true;
            else cleared = true;
            break;
          }
        }
        if (dead) continue;
        const int frames = nodes_[n].frames + used;
        const int parentProgress = nodes_[n].progress;
        ++result.generated;
        const int child = static_cast<int>(nodes_.size());
        nodes_.push_back({n, static_cast<int16_t>(m), static_cast<int16_t>(used), frames, 0});
        deltas_.emplace_back();
        if (cleared) {
          goal = child;
          break;
        }
        const uint64_t full = FullHash();
        if (!seenFull_.insert(full).second) {
          nodes_.pop_back();
          deltas_.pop_back();
          continue;
        }
        uint8_t& count = seenCoarse_[CoarseKey(timeMatters_ ? frames / kTimeBucket : 0)];
        if (count >= 2) {
          nodes_.pop_back();
          deltas_.pop_back();
          continue;
        }
        ++count;
        int estimate = Estimate();
        if (estimate >= ReachMap::kUnreachable) {
          nodes_.pop_back();
          deltas_.pop_back();
          continue;
        }
        if (options_.guide != nullptr) {
          nodes_[child].progress = GuideProgress(parentProgress);
          nodes_[child].anchor = GuideAnchor(nodes_[child].progress);
          estimate = GuideEstimate(nodes_[child].progress);
        }
        nodes_[child].estimate = estimate;
        if (estimate < nodes_[best_].estimate ||
            (estimate == nodes_[best_].estimate && frames < nodes_[best_].frames))
          best_ = child;
        deltas_[child] = store_.Encode(G);
        storedBytes_ += deltas_[child].capacity() * 8;
        open_.push({frames + options_.weight * estimate, estimate, child});
      }
      if (storedBytes_ > options_.memoryBudget) DropWorst();
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.cpuSeconds = static_cast<double>(std::clock() - cpuStarted) / CLOCKS_PER_SEC;
    HeadlessSetKeys(0);
    if (goal >= 0) {
      result.cleared = true;
      result.clearFrames = nodes_[goal].frames;
      result.keys = KeysTo(goal);
    } else {
      result.whyNot = Explain(open_.empty());
      result.closestKeys = KeysTo(best_);
    }
    return result;
  }

 private:
  // The moves from a state: the macros, and with a guide one more that plays
  // the guide's own keys onwards from the furthest point reached (the fine
  // timing of a way found before, which the macros cannot express).
  static constexpr int kGuideMoveFrames = 30;
  int MoveFrames(size_t m, int progress) const {
    if (m < macros_.size()) return macros_[m].frames;
    const int left = static_cast<int>(options_.guide->playKeys.size()) - (progress + 1);
    return std::min(kGuideMoveFrames, left);
  }
  uint32_t MoveKeys(size_t m, int progress, int frame) const {
    if (m < macros_.size()) return MacroKeys(macros_[m], frame);
    return options_.guide->playKeys[static_cast<size_t>(progress + 1 + frame)];
  }

  // The guide's points a state counts as having reached: near the player's
  // place, a little ahead of where the way here had got, and with no more
  // taken by then than the player has taken.
  int GuideProgress(int from) const {
    constexpr int kLookAhead = 240;  // frames of the guide: a shortcut may skip them
    constexpr int kNear = 24;        // pixels
    const std::vector<GuidePoint>& points = options_.guide->points;
    const GuidePoint now = GuidePointNow();
    const int last = std::min<int>(from + kLookAhead, static_cast<int>(points.size()) - 1);
    int reached = from;
    for (int j = from + 1; j <= last; ++j) {
      const GuidePoint& g = points[j];
      if (g.taken <= now.taken && std::abs(g.x - now.x) <= kNear && std::abs(g.y - now.y) <= kNear) reached = j;
    }
    return reached;
  }

  // The guide's point closest to the player's place near the furthest one
  // reached: where the guide's own keys would carry on from.
  int GuideAnchor(int progress) const {
    constexpr int kAround = 30;
    const std::vector<GuidePoint>& points = options_.guide->points;
    const GuidePoint now = GuidePointNow();
    int best = progress, bestDistance = 1 << 30;
    const int last = std::min<int>(progress + kAround, static_cast<int>(points.size()) - 1);
    for (int j = std::max(0, progress - kAround); j <= last; ++j) {
      const GuidePoint& g = points[j];
      const int d = std::abs(g.x - now.x) + std::abs(g.y - now.y);
      if (g.taken <= now.taken && d < bestDistance) {
        best = j;
        bestDistance = d;
      }
    }
    return best;
  }

  // Frames of the guide still to go after a point a little ahead, and the
  // way to that point at a walk.
  int GuideEstimate(int progress) const {
    constexpr int kAim = 30;       // frames of the guide ahead of the furthest point reached
    constexpr int kPixelsPerFrame = 3;
    const std::vector<GuidePoint>& points = options_.guide->points;
    if (points.empty()) return 0;
    const int last = static_cast<int>(points.size()) - 1;
    const int aim = std::min(progress + kAim, last);
    const GuidePoint now = GuidePointNow();
    return (last - aim) + (std::abs(points[aim].x - now.x) + std::abs(points[aim].y - now.y)) / kPixelsPerFrame;
  }

  // Frames still to go, roughly: the way to the nearest thing still to take
  // (the door once nothing is left) and a share for each further one.
  // kUnreachable when something still needed has no open way from here: the
  // map counts every block that can go away as open, so such a state can
  // never clear.
  int Estimate() const {
    // Large enough that taking a thing always brings the estimate down.
    constexpr int kPerTarget = 1000;
    int column, row;
    ReachMap::PlayerCell(column, row);
    row = std::clamp(row, 0, ReachMap::kRows - 1);
    const int rise = ReachMap::PlayerRise();
    const PlayerRecord& p = G.play.PlayerState;
    const bool keysLeft = p.keysTaken < G.stage.KeyTotal;
    int left = 0, nearest = ReachMap::kUnreachable, door = ReachMap::kUnreachable;
    int tool = ReachMap::kUnreachable;
    int nearestTarget = -1;
    constexpr int kPerBlock = 15;
    const auto& targets = map_.targets();
    for (size_t t = 0; t < targets.size(); ++t) {
      const ReachTarget& target = targets[t];
      const bool isDoor = target.kind == TargetKind::Door;
      if (!isDoor) {
        if (target.kind == TargetKind::Coin && !options_.allCoins) continue;
        if (!G.stage.StageObjects[target.object].active) continue;
        if (target.kind == TargetKind::Key && !keysLeft) continue;
      }
      const int d = WayTo(static_cast<int>(t), column, row, rise);
      if (target.kind == TargetKind::Tool) {
        // Without an attack the blocks only shots break stay shut: the
        // nearest attack item comes before everything else.
        if (p.attackMode == 0) tool = std::min(tool, d);
        continue;
      }
      if (isDoor) {
        door = std::min(door, d);
        continue;
      }
      if (d >= ReachMap::kUnreachable) return ReachMap::kUnreachable;
      ++left;
      if (d < nearest) {
        nearest = d;
        nearestTarget = static_cast<int>(t);
      }
    }
    // Blocks still standing around the nearest target (the map counts them
    // open): breaking them is progress.
    if (nearestTarget >= 0) nearest += kPerBlock * BlocksAround(targets[nearestTarget]);
    if (door >= ReachMap::kUnreachable) return ReachMap::kUnreachable;
    if (tool < ReachMap::kUnreachable) return tool + (left + 1) * kPerTarget;
    if (left == 0) return door;
    return nearest + left * kPerTarget;
  }

  // Blocks that break (from below, by shots, by monsters) within three cells
  // of a target.
  int BlocksAround(const ReachTarget& target) const {
    constexpr int kRadius = 3 * kCellSize;
    int n = 0;
    for (int i : breakables_) {
      const StageObject& o = G.stage.StageObjects[i];
      n += o.active && std::abs(o.x - target.column * kCellSize) <= kRadius &&
           std::abs(o.y - target.row * kCellSize) <= kRadius;
    }
    return n;
  }

  // The climbing distance; where it sees no way (it is cruder than the
  // game), the open distance with a penalty; kUnreachable only when there is
  // no open way at all.
  int WayTo(int t, int column, int row, int rise) const {
    constexpr int kNoClimbPenalty = 400;
    const int open = DistanceFrom(t, column, row);
    if (open >= ReachMap::kUnreachable) return open;
    const int climb = map_.ClimbDistance(t, column, row, rise);
    return climb < ReachMap::kUnreachable ? std::max(climb, open) : open + kNoClimbPenalty;
  }

  // The body's middle can sit in a cell that a block's box reaches into:
  // then the best of the cells around it.
  int DistanceFrom(int t, int column, int row) const {
    if (!map_.Blocked(column, row)) return map_.Distance(t, column, row);
    int best = ReachMap::kUnreachable;
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
      best = std::min(best, map_.Distance(t, column + dx, row + dy));
    return best >= ReachMap::kUnreachable ? best : best + 7;
  }

  // Keeps the better half of the open states when memory runs short.
  void DropWorst() {
    std::vector<OpenEntry> entries;
    entries.reserve(open_.size());
    while (!open_.empty()) {
      entries.push_back(open_.top());
      open_.pop();
    }
    const size_t keep = entries.size() / 2;
    for (size_t i = keep; i < entries.size(); ++i) {
      const int n = entries[i].node;
      storedBytes_ -= deltas_[n].capacity() * 8;
      std::vector<uint64_t>().swap(deltas_[n]);
    }
    entries.resize(keep);
    for (const OpenEntry& e : entries) open_.push(e);
    ++drops_;
  }

  std::vector<uint32_t> KeysTo(int node) const {
    std::vector<int> path;
    for (int n = node; n > 0; n = nodes_[n].parent) path.push_back(n);
    std::reverse(path.begin(), path.end());
    std::vector<uint32_t> keys;
    for (int n : path) {
      const int from = nodes_[nodes_[n].parent].anchor;
      for (int f = 0; f < nodes_[n].framesUsed; ++f) keys.push_back(MoveKeys(nodes_[n].macro, from, f));
    }
    return keys;
  }

  std::string Explain(bool exhausted) {
    std::ostringstream out;
    out << (exhausted ? "every way the search could find was tried" : "out of time") << "; " << nodes_.size()
        << " states kept";
    if (drops_) out << ", the worse half of the open states dropped " << drops_ << " times for memory";
    out << ".\n";
    // Replay the best state to describe it.
    auto root = std::make_unique<GameState>();
    store_.Decode({}, *root);
    G = *root;
    const std::vector<uint32_t> keys = KeysTo(best_);
    for (uint32_t k : keys) {
      HeadlessSetKeys(k);
      GameFrame();
    }
    HeadlessSetKeys(0);
    int column, row;
    ReachMap::PlayerCell(column, row);
    const PlayerRecord& p = G.play.PlayerState;
    out << "  closest state: after " << nodes_[best_].frames << " frames (" << nodes_[best_].frames / 60
        << " s) at cell column " << column << ", row " << row << " (world x " << p.x + G.play.CameraX
        << ", y " << p.y - G.play.CameraY << (p.airborne || p.jumping ? ", in the air" : "") << "); keys " << p.keysTaken << "/"
        << int(G.stage.KeyTotal) << ", coins " << coinTotal_ - CoinsLeft() << "/" << coinTotal_ << "\n";
    const auto& targets = map_.targets();
    for (size_t t = 0; t < targets.size(); ++t) {
      const ReachTarget& target = targets[t];
      if (target.kind == TargetKind::Coin && !options_.allCoins) continue;
      if (target.kind == TargetKind::Tool) continue;
      const bool open = target.kind == TargetKind::Door || G.stage.StageObjects[target.object].active;
      if (!open) continue;
      const char* kind = target.kind == TargetKind::Key ? "key" : target.kind == TargetKind::Coin ? "coin" : "door";
      out << "  not reached: " << kind << " at column " << target.column << ", row " << target.row;
      if (DistanceFrom(static_cast<int>(t), column, std::clamp(row, 0, ReachMap::kRows - 1)) >= ReachMap::kUnreachable)
        out << " (walled off from there)";
      out << "\n";
    }
    return out.str();
  }

  SearchOptions options_;
  StateStore store_;
  ReachMap map_;
  std::vector<Macro> macros_;
  int coinTotal_ = 0;
  bool timeMatters_ = false;
  std::vector<int> breakables_;  // StageObject entries of blocks that break
  std::vector<Node> nodes_;
  std::vector<std::vector<uint64_t>> deltas_;
  std::priority_queue<OpenEntry> open_;
  std::unordered_set<uint64_t> seenFull_;
  std::unordered_map<uint64_t, uint8_t> seenCoarse_;
  size_t storedBytes_ = 0;
  int best_ = 0;
  int drops_ = 0;
};

}  // namespace

SearchResult SolveFromHere(const SearchOptions& options) {
  auto search = std::make_unique<Search>(options);
  return search->Run();
}
