/*
 * Renders chip-style tones one sample at a time and adds them into a shared float buffer, so
 * overlapping tones mix by summing. For each sample RenderTone builds the frequency from the
 * sweep, the semitone steps and the vibrato. It then forms the waveform at the running phase, with
 * PolyBlep smoothing the hard edges, and scales it by volume and by EnvelopeLevel. ToneLength
 * fixes how many samples a tone covers, and NormalizePeak scales a finished buffer towards a
 * target peak.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace tovanic::audio {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Softens the jump of a hard-edged wave at phase 0 (polynomial band-limited
// step), which keeps high notes from sounding harsh at 22 kHz.
double PolyBlep(double t, double dt) {
  // t is the wave phase (0..1) and dt is the phase advance per sample. In the sample just after
  // the edge, x = t/dt runs 0..1 and 2x − x² − 1 goes from −1 to 0. In the sample just before the
  // edge, x = (t−1)/dt runs −1..0 and (x+1)² goes from 0 to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Linear ADSR: the level ramps 0→1 over attack, then 1→sustain over decay, then holds. From the
// gate it falls linearly from releaseFrom to 0 over release. The minimums on attack and release
// keep the divisions finite. Example with the defaults (attack 0.005, decay 0.1, sustain 0.7) at t
// = 0.055: d = 0.05 and the level is 1 − 0.3·0.5 = 0.85.
double EnvelopeLevel(const Envelope& env, double t, double gate, double releaseFrom) {
  if (t >= gate) {
    const double r = std::max(env.release, 0.001f);
    const double k = 1.0 - (t - gate) / r;
    return k > 0.0 ? releaseFrom * k : 0.0;
  }
  const double a = std::max(env.attack, 0.0005f);
  if (t < a) return t / a;
  const double d = t - a;
  // A decay of zero or less jumps straight to the sustain level rather than dividing by it.
  if (env.decay <= 0.0f || d >= env.decay) return env.sustain;
  return 1.0 + (env.sustain - 1.0) * (d / env.decay);
}

}  // namespace

// Equal temperament around note 69: note 81 gives 440·2^1 = 880 Hz, and note 57 gives 220 Hz.
float NoteFrequency(int midiNote) {
  return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f);
}

// Rounded up, so the release tail is never cut short. Example: gate 0.1 and release 0.05 give
// 0.15·22050 = 3307.5, which becomes 3308 samples.
size_t ToneLength(const Tone& tone) {
  const double secs = tone.gate + std::max(tone.env.release, 0.001f);
  return static_cast<size_t>(std::ceil(secs * kSampleRate));
}

void RenderTone(const Tone& tone, std::vector<float>& out, size_t start) {
  const size_t length = ToneLength(tone);
  // The buffer only ever grows, with zeros, so earlier tones stay in place and this one is added
  // on top.
  if (out.size() < start + length) out.resize(start + length, 0.0f);
  const double gate = tone.gate;
  // The envelope is sampled just before the gate, so the release starts from whatever level attack
  // and decay had reached. With a gate of 0 the time is 0, which is already past the gate, so the
  // level and the whole tone are 0.
  const double releaseFrom = EnvelopeLevel(tone.env, std::max(gate - 1e-9, 0.0), gate, 0.0);
  const double ratio = tone.freqEnd / tone.freqStart;
  double phase = 0.0;
  // A zero seed would leave the shift register at zero forever, since 0 XOR 0 feeds back 0, so 1
  // is used instead.
  uint16_t lfsr = tone.noiseSeed ? tone.noiseSeed : 1;
  double noiseValue = 1.0;
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double freq = tone.freqStart;
    if (tone.sweepTime > 0.0f) {
      // Exponential glide that holds at freqEnd once t passes sweepTime. Example: 440→880 over 0.1
      // s gives 440·2^0.5 ≈ 622 Hz at t = 0.05.
      freq *= std::pow(ratio, std::min(t / tone.sweepTime, 1.0));
    }
    if (tone.stepCount > 0) {
      // stepTime must be positive, and stepCount at most the 8 entries of steps. Example: stepTime
      // 0.05, stepCount 3, t = 0.17 gives step 3, which becomes 0 when cycling and 2 with
      // stepsOnce.
      int step = static_cast<int>(t / tone.stepTime);
      step = tone.stepsOnce ? std::min(step, tone.stepCount - 1) : step % tone.stepCount;
      freq *= std::pow(2.0, tone.steps[step] / 12.0);
    }
    if (tone.vibratoDepth > 0.0f && t > tone.vibratoDelay) {
      // Depth reaches full strength 0.15 s after vibratoDelay, and the sine starts at zero at the
      // delay, so the pitch does not jump.
      const double fadeIn = std::min((t - tone.vibratoDelay) / 0.15, 1.0);
      const double semis =
          tone.vibratoDepth * fadeIn * std::sin(kTwoPi * tone.vibratoRate * (t - tone.vibratoDelay));
      freq *= std::pow(2.0, semis / 12.0);
    }
    // Capped at half a period, so PolyBlep's two windows (t < dt and t > 1 − dt) can never
    // overlap.
    const double dt = std::min(freq / kSampleRate, 0.5);
    double s = 0.0;
    switch (tone.wave) {
      case Wave::Square: {
        s = phase < tone.duty ? 1.0 : -1.0;
        s += PolyBlep(phase, dt);
        // Shifting the phase by 1 − duty moves the falling edge at phase == duty onto 0, where
        // PolyBlep expects an edge. The correction is subtracted because this edge steps down.
        s -= PolyBlep(std::fmod(phase + 1.0 - tone.duty, 1.0), dt);
        // Keep narrow pulses centred so they do not push the mix off zero.
        s -= 2.0 * tone.duty - 1.0;
        break;
      }
      case Wave::Saw:
        s = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
      case Wave::Triangle:
        // The triangle has no jumps, so it needs no PolyBlep.
        s = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        break;
      case Wave::Sine:
        s = std::sin(kTwoPi * phase);
        break;
      case Wave::Noise:
        // Noise holds its value between register clocks, which happen only when the phase wraps
        // below.
        s = noiseValue;
        break;
    }
    // Added rather than assigned, so tones rendered earlier into the same range are kept.
    out[start + i] += static_cast<float>(s * tone.volume * EnvelopeLevel(tone.env, t, gate, releaseFrom));
    phase += freq / kSampleRate;
    // The noise generator is a 15-bit feedback shift register clocked at the
    // tone's frequency, like the noise channel of the old sound chips.
    while (phase >= 1.0) {
      phase -= 1.0;
      // Each wrap clocks the register once, so a frequency above the sample rate clocks it several
      // times within one sample.
      if (tone.wave == Wave::Noise) {
        const uint16_t bit = static_cast<uint16_t>((lfsr ^ (lfsr >> 1)) & 1u);
        // The feedback bit, bit 0 XOR bit 1, enters at bit 14 while the register shifts right,
        // keeping it to 15 bits. Bit 0 chooses +1 or −1.
        lfsr = static_cast<uint16_t>((lfsr >> 1) | (bit << 14));
        noiseValue = (lfsr & 1u) ? 1.0 : -1.0;
      }
    }
  }
}

// An empty or all-silent buffer is left as it is and gives 1. The gain can also raise the level,
// up to maxGain: peak 0.25 with target 0.9 and maxGain 2 gives min(3.6, 2) = 2.
float NormalizePeak(std::vector<float>& buffer, float peak, float maxGain) {
  float top = 0.0f;
  for (float s : buffer) top = std::max(top, std::fabs(s));
  if (top <= 0.0f) return 1.0f;
  const float gain = std::min(peak / top, maxGain);
  for (float& s : buffer) s *= gain;
  return gain;
}

}  // namespace tovanic::audio
