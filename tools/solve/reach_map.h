// Maps of the stage at the level of cells, for the solver's estimate of how
// far the player still has to go to each key, coin and door. Blocks that can
// go away during play (breakable, crumbling, blinking, moving) count as open.
//
// Two measures, both in rough frames:
// - the open distance ignores gravity: no open way at all means the target
//   can never be reached from there (the solver drops such states);
// - the climbing distance follows the player's moves: walking on support,
//   rising at most a jump's height (a trampoline's from one), falling, and
//   climbing ladders. It guides the search; where it finds no way the open
//   distance, with a penalty, stands in.
#pragma once

#include <cstdint>
#include <vector>

// Tool: the heroine's attack item (magic or broom) on a stage with blocks only
// shots break, wanted first while she has no attack.
enum class TargetKind { Key, Coin, Door, Tool };

struct ReachTarget {
  TargetKind kind;
  int object;  // StageObject index
  int column, row;
};

class ReachMap {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 60;
  static constexpr int kCells = kColumns * kRows;
  static constexpr int kUnreachable = 1 << 29;
  static constexpr int kMaxRise = 24;  // cells a trampoline can lift the body, and then some

  // From the stage in play (its objects at their start).
  void Build();

  const std::vector<ReachTarget>& targets() const { return targets_; }
  // Open distance from cell (column, row) to target t; kUnreachable when no open path.
  int Distance(int t, int column, int row) const;
  // Climbing distance from the body's middle at (column, row) with `rise`
  // cells of upward move left to target t; kUnreachable when none was found.
  int ClimbDistance(int t, int column, int row, int rise) const;
  bool Blocked(int column, int row) const;
  // The cell of the middle of the player's body in the current state, and
  // the cells it can still rise (a jump under way, a ladder, standing).
  static void PlayerCell(int& column, int& row);
  static int PlayerRise();

 private:
  bool Open(int column, int row) const;  // inside the playfield and not blocked
  void BuildClimbGraph();
  void ClimbDistances(const ReachTarget& target, std::vector<uint16_t>& out) const;

  int columns_ = kColumns, rows_ = kRows;
  std::vector<uint8_t> blocked_;
  std::vector<uint8_t> support_;  // 0 none; else the rise a body standing on it gets
  std::vector<uint8_t> ladder_;
  std::vector<ReachTarget> targets_;
  std::vector<std::vector<int>> distance_;  // per target, per cell
  // The climbing graph, reversed (edges into each node), nodes cell * (kMaxRise + 1) + rise.
  std::vector<int> inStart_;
  std::vector<int> inFrom_;
  std::vector<uint8_t> inCost_;
  std::vector<std::vector<uint16_t>> climb_;  // per target, per node; 0xffff none
};
