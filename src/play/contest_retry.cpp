#include "play/contest_retry.h"

#include "play/stage_setup.h"

// Contest stages read into the edit buffer are built again from it. (Stages
// that the contest list loads straight from an archive file are loaded again
// from the file name it remembers, once the list remembers one.)
void ReloadContestStage() {
  ResetStage();
  LoadMainStage();
}
