// Sound effects and music through SDL_mixer. Each sound handle owns one
// mixer channel per voice and starts them in turn; music is streamed from
// its asset bytes on the mixer's music channel. Without an audio device
// everything keeps working silently: sounds and music are then timed on the
// frame clock, so the game still waits for music to end as it would.
//
// The device is opened on a thread of its own while the window is made:
// finding and opening a sound device (or learning there is none) takes
// several milliseconds the first frame need not wait for. Every sound
// operation first waits for that opening to end.
#include <SDL.h>
#include <SDL_mixer.h>

#include <thread>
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
  std::thread opening;
};

Audio& A() {
  static Audio* a = new Audio();
  return *a;
}

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Waits for the device opening started by SdlAudioStart, if it still runs.
Audio& Ready() {
  Audio& a = A();
  if (a.opening.joinable()) a.opening.join();
  return a;
}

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

// All our sounds and music are 22050 Hz mono, so the mixer runs at that
// rate too: sounds are held at their own size instead of converted to four
// times as many bytes of 44.1 kHz stereo.
constexpr int kMixerRate = 22050;
constexpr int kMixerChannels = 1;
constexpr int kMixerBufferFrames = 512;

void SdlAudioStart() {
  Audio& a = Ready();
  if (a.open) return;
  a.opening = std::thread([&a] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // A failed open leaves the audio subsystem up until PlatformEnd: shutting
    // it down now would hold up the start for nothing.
    if (Mix_OpenAudio(kMixerRate, MIX_DEFAULT_FORMAT, kMixerChannels, kMixerBufferFrames) != 0) return;
    Mix_AllocateChannels(0);
    Mix_VolumeMusic(a.musicVolume);
    a.open = true;
  });
}

void SdlAudioStop() {
  Audio& a = Ready();
  StopMusic();
  FreeSounds();
  if (a.open) Mix_CloseAudio();
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a.open = false;
}

int LoadSound(const char* path, int voices) {
  Ready();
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
  Ready();
  int voice = SoundTableStartVoice(handle);
  if (voice < 0) return;
  Audio& a = A();
  if (a.open && a.chunks[handle]) Mix_PlayChannel(a.firstChannel[handle] + voice, a.chunks[handle], 0);
}

void SetSoundVolume(int volume, int handle) {
  Ready();
  SoundSlotInfo* s = SoundTableGet(handle);
  if (s == nullptr) return;
  s->volume = Clamp255(volume);
  if (Mix_Chunk* chunk = A().chunks[handle]) Mix_VolumeChunk(chunk, MixerVolumeOf(s->volume));
}

int IsSoundPlaying(int handle) {
  Ready();
  SoundSlotInfo* s = SoundTableGet(handle);
  if (s == nullptr) return 0;
  Audio& a = A();
  if (!a.open || a.chunks[handle] == nullptr) return SoundTableSounding(handle) ? 1 : 0;
  for (int v = 0; v < s->voices; ++v)
    if (Mix_Playing(a.firstChannel[handle] + v)) return 1;
  return 0;
}

int PlayMusic(const char* path, int mode) {
  Ready();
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
  Ready();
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
  Audio& a = Ready();
  if (!a.open) return MusicClockPlaying() ? 1 : 0;
  return a.music && Mix_PlayingMusic() ? 1 : 0;
}

void SetMusicVolume(int volume) {
  Audio& a = Ready();
  a.musicVolume = MixerVolumeOf(Clamp255(volume));
  if (a.open) Mix_VolumeMusic(a.musicVolume);
}
