// Loading the contest stage being played once more, the way the contest list loaded it.
#pragma once

void ReloadContestStage();
