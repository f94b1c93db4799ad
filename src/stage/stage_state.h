// Stage record, loading buffers and the tables of a loaded stage.
#pragma once

struct StageState {
  int StageNumber;  // 1..50 in the main game; the first stage of the world in single play
};
