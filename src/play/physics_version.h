// The version of the rules of play. Recorded runs (the replays of
// content/stages/replays) name the version they were made under: raise it
// whenever a change makes the same inputs play out differently (movement,
// collision, enemies, shots, items, timing), so that stale replays are told
// apart from broken stages and made again.
#pragma once

constexpr int kPhysicsVersion = 1;
