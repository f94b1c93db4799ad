// Turning a stage record into the tables of play.
#pragma once

// Puts play into its start state: the player record, the camera, and every
// table of play emptied. Called before every loader.
void ResetStage();
// In Scene::SinglePlay builds the stage held in the EditBuffer; in any other
// scene reads main stage StageNumber ("bin/bin01".."bin/bin50") and builds it.
void LoadMainStage();
// Reads an archive stage file, resets the stage and builds it. forcedStart is
// 0 (the file's start cell chooses the character) or a start code 170..173
// that replaces every start cell.
void LoadContestFile(const char* path, int forcedStart);
// Creates one object for a cell code 1..100 at world position (x, y); a full
// table ignores the call.
void CreateStageObject(int code, int x, int y);
