// Sound effects and music through SDL_mixer. Each sound handle owns one
// mixer channel per voice and starts them in turn; music is streamed from
// its asset bytes on the mixer's music channel. Without an audio device
// everything keeps working silently: sounds and music are then timed on the
// frame clock, so the game still waits for music to end as it would.
#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "platform/asset_files.h"
#include "platform/sdl/mixer_volume.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound_table.h"

namespace {

constexpr int kMaxSoundHandles = 256;
static_assert(kMixerFullVolume == MIX_MAX_VOLUME);

struct Audio {
  bool open = false;
  Mix_Chunk* chunks[kMaxSoundHandles] = {};
  int firstChannel[kMaxSoundHandles] = {};
  int channelsInUse = 0;
  Mix_Music* music = nullptr;
  std::vector<uint8_t> musicBytes;  // the stream reads from these while it plays
  int musicVolume = kMixerFullVolume;
};

Audio& A() {
  static Audio* a = new Audio();
  return *a;
}

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

void FreeSounds() {
  Audio& a = A();
  for (int h = 0; h < kMaxSoundHandles; ++h) {
    if (a.chunks[h]) Mix_FreeChunk(a.chunks[h]);
    a.chunks[h] = nullptr;
    SoundTableFree(h);
  }
  a.channelsInUse = 0;
}

}  // namespace

void SdlAudioStart() {
  Audio& a = A();
  if (a.open) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(0);
  Mix_VolumeMusic(a.musicVolume);
  a.open = true;
}

void SdlAudioStop() {
  StopMusic();
  FreeSounds();
  Audio& a = A();
  if (!a.open) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a.open = false;
}

int LoadSound(const char* path, int voices) {
  std::vector<uint8_t> bytes;
  WavInfo info;
  if (path == nullptr || !ReadAssetBytes(path, bytes) || !ParseWav(bytes.data(), bytes.size(), info))
    return -1;
  Audio& a = A();
  Mix_Chunk* chunk = nullptr;
  if (a.open) {
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk == nullptr) return -1;
  }
  int handle = SoundTableCreate(voices, WavLengthFrames(info));
  if (handle < 0 || handle >= kMaxSoundHandles) {
    if (chunk) Mix_FreeChunk(chunk);
    SoundTableFree(handle);
    return -1;
  }
  if (chunk) {
    a.chunks[handle] = chunk;
    a.firstChannel[handle] = a.channelsInUse;
    a.channelsInUse += SoundTableGet(handle)->voices;
    Mix_AllocateChannels(a.channelsInUse);
  }
  return handle;
}

void PlaySound(int handle, bool, bool) {
  int voice = SoundTableStartVoice(handle);
  if (voice < 0) return;
  Audio& a = A();
  if (a.open && a.chunks[handle]) Mix_PlayChannel(a.firstChannel[handle] + voice, a.chunks[handle], 0);
}

void SetSoundVolume(int volume, int handle) {
  SoundSlotInfo* s = SoundTableGet(handle);
  if (s == nullptr) return;
  s->volume = Clamp255(volume);
  if (Mix_Chunk* chunk = A().chunks[handle]) Mix_VolumeChunk(chunk, MixerVolumeOf(s->volume));
}

int IsSoundPlaying(int handle) {
  SoundSlotInfo* s = SoundTableGet(handle);
  if (s == nullptr) return 0;
  Audio& a = A();
  if (!a.open || a.chunks[handle] == nullptr) return SoundTableSounding(handle) ? 1 : 0;
  for (int v = 0; v < s->voices; ++v)
    if (Mix_Playing(a.firstChannel[handle] + v)) return 1;
  return 0;
}

int PlayMusic(const char* path, int mode) {
  StopMusic();
  Audio& a = A();
  std::vector<uint8_t> bytes;
  if (path == nullptr || !ReadAssetBytes(path, bytes)) return -1;
  bool loop = mode == kMusicLoop;
  if (!a.open) {
    WavInfo info;
    if (!ParseWav(bytes.data(), bytes.size(), info)) return -1;
    MusicClockStart(path, WavLengthFrames(info), loop);
    return 0;
  }
  a.musicBytes.swap(bytes);
  a.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(a.musicBytes.data(), static_cast<int>(a.musicBytes.size())), 1);
  if (a.music == nullptr || Mix_PlayMusic(a.music, loop ? -1 : 0) != 0) {
    StopMusic();
    return -1;
  }
  return 0;
}

void StopMusic() {
  MusicClockStop();
  Audio& a = A();
  if (a.music) {
    Mix_HaltMusic();
    Mix_FreeMusic(a.music);
    a.music = nullptr;
  }
  a.musicBytes.clear();
  a.musicBytes.shrink_to_fit();
}

int IsMusicPlaying() {
  Audio& a = A();
  if (!a.open) return MusicClockPlaying() ? 1 : 0;
  return a.music && Mix_PlayingMusic() ? 1 : 0;
}

void SetMusicVolume(int volume) {
  Audio& a = A();
  a.musicVolume = MixerVolumeOf(Clamp255(volume));
  if (a.open) Mix_VolumeMusic(a.musicVolume);
}
