// Loading the picture and sound slots, and switching the per-world and
// per-character pictures.
#pragma once

#include "assets/catalogue.h"

void LoadAllImages();
void LoadAllSounds();
void LoadTileSet(int world);
// mode 1: world from StageNumber, always reload; mode 2: reload only when
// StageNumber is the first stage of a world (11, 21, 31, 41, 51).
void LoadWorldAssets(int mode);
int WorldOfStage(int stageNumber);
// Releases PlayerSheet and loads the sheet of `character` (0..4) into it.
void LoadPlayerSheet(int character);

int Pic(ImageRef ref);   // handle of a start-up picture
int Tile(TileRef ref);   // handle of a tile sheet of the current world
int SoundHandle(SoundRef ref);
void PlaySe(SoundRef ref);  // starts a sound effect from its slot, in the background
