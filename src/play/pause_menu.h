// The pause menu of play: resume, retry or restart, and leaving the stage.
#pragma once

// Scene 16 started from the editor (neither a user slot nor the contest list):
// the menu offers restart, back to the editor, resume.
bool PausedFromEditor();
// One paused frame of the menu, with this frame's pad.
void RunPauseMenu(int pad);
