// A map of the stage at the level of cells, for the solver's estimate of how
// far the player still has to go: which cells the player's body can pass,
// and from every cell the distance (in frames, roughly) to each key, coin and
// the door. Blocks that can go away during play (breakable, crumbling,
// blinking, moving) count as open, so the estimate is hopeful.
#pragma once

#include <cstdint>
#include <vector>

enum class TargetKind { Key, Coin, Door };

struct ReachTarget {
  TargetKind kind;
  int object;  // StageObject index
  int column, row;
};

class ReachMap {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 60;
  static constexpr int kUnreachable = 1 << 29;

  // From the stage in play (its objects at their start).
  void Build();

  const std::vector<ReachTarget>& targets() const { return targets_; }
  // Frames from cell (column, row) to target t; kUnreachable when no open path.
  int Distance(int t, int column, int row) const;
  bool Blocked(int column, int row) const;
  // The cell of the middle of the player's body in the current state.
  static void PlayerCell(int& column, int& row);

 private:
  int columns_ = kColumns, rows_ = kRows;
  std::vector<uint8_t> blocked_;
  std::vector<ReachTarget> targets_;
  std::vector<std::vector<int>> distance_;  // per target, per cell
};
