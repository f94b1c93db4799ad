// Scene 9: the list of the 50 user stage slots with each stage's name, and the
// slot menu that plays a stage, makes a new one in its place, edits it, or
// goes back.
#pragma once

void UserStageListScene(int padBits);
