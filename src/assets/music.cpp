#include "assets/music.h"

#include "app/game_state.h"
#include "platform/platform.h"

void PlayMusicFile(const char* path, int mode) {
  if (PlayMusic(path, mode) == -1) {
    SetMusicVolume(G.assets.MusicVolume);
    if (G.app.Scene == Scene::TitleMusic) G.app.FileErrorPending = true;
  }
  SetMusicVolume(G.assets.MusicVolume);
}

const char* StageMusicPath(int stageNumber) {
  struct Band {
    int upTo;
    const char* path;
  };
  static constexpr Band kBands[] = {
      {10, "bgm/stage1.wav"}, {20, "bgm/stage2.wav"}, {30, "bgm/stage3.wav"},
      {40, "bgm/stage4.wav"}, {50, "bgm/stage5.wav"},
  };
  for (const Band& b : kBands)
    if (stageNumber <= b.upTo) return b.path;
  return "bgm/stage_ki.wav";
}

void ApplySoundVolume() {
  for (int handle : G.assets.SoundSlots) SetSoundVolume(G.assets.SoundVolume, handle);
}
