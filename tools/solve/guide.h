// A way through a stage found before (a replay, or an input script written
// by hand), made into something the search can follow: the keys held from
// the first frame of play, and where the player was in each of those frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GuidePoint {
  int x, y;   // the player's place in the stage world
  int taken;  // keys and coins taken so far
};

struct Guide {
  std::vector<uint32_t> playKeys;  // from the first frame of play up to the goal
  std::vector<GuidePoint> points;  // one for each frame of playKeys
  bool reachedGoal = false;
};

struct GameState;

// The coins of the stage in play still to be taken.
int CoinsLeft();
// Puts the game back to `saved`, keeping the pictures and sounds as they are
// now (they are loaded once, not part of play).
void RestoreKeepingAssets(const GameState& saved);

// The player's place in the world and what it has taken, in the state now.
GuidePoint GuidePointNow();

// Follows `script` (tovanic-sim frames, counted from before the first frame)
// in a game whose stage has just been begun as tovanic-sim begins it, and
// records the way from the first frame of play to the goal (or the end of the
// script).
void RecordGuide(const std::vector<uint32_t>& scriptKeys, Guide& out);

// Plays the guide's keys from the first frame of play: the frames to the
// goal, or -1 when it is not reached (or reached with coins left where
// allCoins). `agreed` receives the frames from the start in which the player
// kept to the guide's way (within a few pixels, as much taken).
int FollowToGoal(const Guide& guide, bool allCoins, int& agreed);
