// Small chip-style synthesiser: one tone at a time is rendered into a float
// buffer (-1..1 range per voice, mixed by adding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovanic::audio {

inline constexpr int kSampleRate = 22050;

enum class Wave : uint8_t { Square, Saw, Triangle, Noise, Sine };

// Attack, decay and release in seconds; sustain is a level 0..1.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.05f;
};

// One sounding note. The pitch starts at freqStart and glides exponentially to
// freqEnd over sweepTime seconds; when stepCount is non-zero the pitch also
// steps through the semitone offsets in steps[] every stepTime seconds
// (cycling), which gives arpeggios and jingles from a single tone.
struct Tone {
  Wave wave = Wave::Square;
  float duty = 0.5f;
  float freqStart = 440.0f;
  float freqEnd = 440.0f;
  float sweepTime = 0.0f;
  float vibratoRate = 0.0f;
  float vibratoDepth = 0.0f;  // semitones
  float vibratoDelay = 0.0f;  // seconds before the vibrato fades in
  Envelope env;
  float volume = 0.5f;
  float gate = 0.1f;  // seconds held before the release starts
  int8_t steps[8] = {};
  int stepCount = 0;
  float stepTime = 0.05f;
  bool stepsOnce = false;  // hold the last step instead of cycling
  uint16_t noiseSeed = 1;
};

// Number of samples the tone lasts: gate plus release.
size_t ToneLength(const Tone& tone);

// Adds the tone to out from index start, growing out when needed.
void RenderTone(const Tone& tone, std::vector<float>& out, size_t start);

// Frequency of a MIDI note number (69 = A 440 Hz).
float NoteFrequency(int midiNote);

// Scales the buffer so that its peak is at most `peak` (never amplifies
// above `maxGain`); returns the gain applied.
float NormalizePeak(std::vector<float>& buffer, float peak, float maxGain);

}  // namespace tovanic::audio
