// Drawing shared by the story scenes.
#pragma once

// A full-screen box over everything at alpha `level` (black, or white).
void FadeBox(int level, bool white = false);
// The black bars above y 80 and below y 520.
void Letterbox();
// A whole picture at alpha `level`, then blending off.
void DrawFaded(int x, int y, int handle, int level);
