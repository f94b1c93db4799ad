/*
 * Starts music through the platform layer and applies the stored music and sound volumes from
 * G.assets to it; a stage's music path is looked up in a table indexed by the stage's world.
 */
#include "assets/music.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "platform/platform.h"

bool PlayMusicFile(const char* path, int mode) {
  // A PlayMusic result of -1 counts as failure; any other value counts as played.
  const bool played = PlayMusic(path, mode) != -1;
  if (!played) SetMusicVolume(G.assets.MusicVolume);
  SetMusicVolume(G.assets.MusicVolume);
  return played;
}

const char* StageMusicPath(int stageNumber) {
  // Each world has its own theme.
  static constexpr const char* kWorldMusic[7] = {
      nullptr,          "bgm/stage1.wav", "bgm/stage2.wav",  "bgm/stage3.wav",
      "bgm/stage4.wav", "bgm/stage5.wav", "bgm/stage_ki.wav",
  };
  // A world number of 0 selects the nullptr entry.
  return kWorldMusic[WorldOfStage(stageNumber)];
}

void ApplySoundVolume() {
  // Every handle in SoundSlots gets the same SoundVolume.
  for (int handle : G.assets.SoundSlots) SetSoundVolume(G.assets.SoundVolume, handle);
}
