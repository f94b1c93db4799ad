// The contest stages: the menu of the four groups (scene 50) and the list of
// a group's stages (scene 51), from which each stage is played in scene 16.
#pragma once

void ExtraMenuScene(int padBits);
void ContestSelectScene(int padBits);

// Starts single play of stage k of kContestStages as the list does when it is
// chosen: loaded its own way, its world's pictures, its result recorded at
// the clear.
void PlayContestStage(int k);
