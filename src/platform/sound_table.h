// Platform-internal bookkeeping of sounds and music shared by both backends:
// WAV parsing, the voices of each sound handle with their rotation, and the
// timing of music on a machine that outputs no sound.
#pragma once

#include <cstddef>
#include <cstdint>

struct WavInfo {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  size_t dataOffset = 0;
  size_t dataSize = 0;
};

bool ParseWav(const uint8_t* data, size_t size, WavInfo& out);
// Length in game frames (60 a second), rounded up.
int WavLengthFrames(const WavInfo& info);

constexpr int kMaxVoices = 8;

struct SoundSlotInfo {
  bool used;
  int voices;
  int nextVoice;
  int volume;
  int lengthFrames;
  uint64_t voiceEnd[kMaxVoices];  // presented-frame count at which the voice falls silent
};

int SoundTableCreate(int voices, int lengthFrames);  // handle >= 1, or -1 when full
SoundSlotInfo* SoundTableGet(int handle);
void SoundTableFree(int handle);
// Takes the handle's next voice in turn (a start beyond the voice count
// restarts the oldest) and marks it sounding; returns the voice index.
int SoundTableStartVoice(int handle);
bool SoundTableSounding(int handle);

// Music of a silent device: plays for its length in frames, or forever when looped.
void MusicClockStart(const char* path, int lengthFrames, bool loop);
void MusicClockStop();
bool MusicClockPlaying();
const char* MusicClockPath();  // the path playing, or nullptr
