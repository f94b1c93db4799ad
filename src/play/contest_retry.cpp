#include "play/contest_retry.h"

#include "app/game_state.h"
#include "play/stage_setup.h"
#include "stage/contest_stages.h"

// The stage is loaded the way the contest list loaded it: stages read into the
// EditBuffer are built again from it, stages read from their archive file are
// read again from the remembered path with their forced character.
void ReloadContestStage() {
  const ContestStage* stage = ContestStageOfIndex(G.save.ContestProgressIndex);
  if (stage != nullptr && stage->load == ContestLoad::File) {
    LoadContestFile(G.stage.ContestFileName, stage->forcedStart);
    return;
  }
  ResetStage();
  LoadMainStage();
}
