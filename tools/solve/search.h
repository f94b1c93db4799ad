// The solver's search: best-first over short runs of held keys (macros),
// playing the real game logic from copies of the game state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Guide;

struct SearchOptions {
  bool allCoins = false;
  double maxSeconds = 120;
  double weight = 2.0;              // f = frames so far + weight * estimate
  size_t memoryBudget = 1u << 30;  // bytes of stored states before the worst are dropped
  bool verbose = false;
  // A way found before (by another character, or by hand): followed instead
  // of heading for the nearest thing still to take.
  const Guide* guide = nullptr;
  int guideStart = 0;  // the guide's frame the search starts from
};

struct SearchResult {
  bool cleared = false;
  std::vector<uint32_t> keys;  // keys held in each frame of play, up to the goal
  long explored = 0;           // states expanded
  long generated = 0;          // states made
  long framesSimulated = 0;
  double seconds = 0;
  double cpuSeconds = 0;       // processor time: the machine may be shared
  int clearFrames = 0;         // frames of play until the goal was reached
  std::string whyNot;
  std::vector<uint32_t> closestKeys;  // when not cleared: the input that led to the closest state
};

// Searches from the current game state, which must be the first frame of
// play of a stage (StartToolStage).
SearchResult SolveFromHere(const SearchOptions& options);
