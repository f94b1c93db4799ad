// Scene 19: the save screen. The player types the stage's name on an on-screen
// keyboard and the stage is written to its slot's file; both ways out return
// to the editor as it was left.
#pragma once

void EditorSaveScene(int padBits);
