// Handles of every loaded picture and sound, and the world whose pictures are in.
#pragma once

#include <cstdint>

#include "assets/catalogue.h"

struct AssetState {
  int images[kImageCount];   // start-up pictures; the two reloaded ones below mirror their slots
  int PlayerSheet;
  int TileSheets[kTileSheetCount];
  int BackdropA;
  int BackdropB;
  int BackdropMoon;
  int EndingPicture;
  int SoundSlots[kSoundCount];
  int16_t WorldNumber;
  int MusicVolume;  // 0..100
  int SoundVolume;  // 0..100
};
