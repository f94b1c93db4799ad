// The way into the game: the maker logo (scene 0), the title music (scene 1)
// and the title menu (scene 3) with its six entries and the start-stage choice.
#pragma once

// The sheet the maker logo is cut from: the first picture the game draws.
constexpr const char* kMakerLogoSheet = "gsx/ef.png";

// Frames of an unskipped maker logo, the set-up frame included.
constexpr int kMakerLogoFrames = 426;

// Has the title's pictures decoded ahead (platform.h PrefetchImage) while
// the logo shows, so that the title's first frame does not wait for them.
void PrefetchTitlePictures();

void MakerLogoScene(int padBits);
void TitleMusicScene(int padBits);
void TitleScene(int padBits);

// Starts a run of the main game at `stage` with `character` and `lives`, as the
// title's entries do: the character's sheet and the world's pictures are
// loaded and the music stopped. The caller chooses the next scene.
void BeginMainRun(int stage, int character, int lives);
