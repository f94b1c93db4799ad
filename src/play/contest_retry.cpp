#include "play/contest_retry.h"

#include "stage/stage_load.h"

// The contest list reads its stages into the edit buffer for now, so the same
// buffer builds the stage again.
void ReloadContestStage() {
  ResetStage();
  LoadMainStage();
}
