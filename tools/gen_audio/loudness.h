// Loudness of our sounds, measured the way ears weigh them (K-weighted,
// gated mean square over 400 ms blocks, in dB of full scale), and a gain
// stage that brings a sound to a target loudness, raising or lowering it,
// with a peak limiter so that raising never clips.
#pragma once

#include <vector>

namespace tovanic::audio {

// Loudness in dB (LUFS-like); sounds shorter than a block are measured whole.
// Returns -100 for silence.
double MeasureLoudness(const std::vector<float>& samples, int sampleRate);

float PeakOf(const std::vector<float>& samples);

// Scales `samples` to `targetDb` and limits its peaks to `ceiling`. The
// limiter only touches the loudest moments; its release is smooth, so it
// adds no clicks. A `loop` is limited as if played round and round, so its
// end still joins its start. Returns the loudness reached.
double LevelLoudness(std::vector<float>& samples, int sampleRate, double targetDb, float ceiling,
                     bool loop = false);

// The targets: every effect, and every piece of music.
inline constexpr double kEffectLoudnessDb = -15.0;
inline constexpr double kMusicLoudnessDb = -16.0;
inline constexpr float kLimiterCeiling = 0.89f;  // -1 dB of full scale

}  // namespace tovanic::audio
