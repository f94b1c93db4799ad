#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "loudness.h"
#include "synth.h"

namespace tovanic::audio {
namespace {

struct Layer {
  Wave wave = Wave::Square;
  float duty = 0.5f;
  float f0 = 440.0f;     // start pitch, Hz
  float f1 = 0.0f;       // end pitch of the glide (0: no glide)
  float sweep = 0.0f;    // glide time, seconds
  float a = 0.002f;      // envelope
  float d = 0.1f;
  float s = 0.0f;
  float r = 0.03f;
  float gate = 0.1f;     // held time
  float vol = 0.3f;
  float delay = 0.0f;    // start after this many seconds
  float vibRate = 0.0f;
  float vibDepth = 0.0f; // semitones
  float stepTime = 0.05f;
  int8_t steps[8] = {};  // semitone offsets stepped through every stepTime
  int stepCount = 0;
  bool once = true;      // hold the last step (false: cycle)
};

struct Effect {
  int number;
  Layer layers[3];
  int layerCount;
};

using W = Wave;

// What each effect accompanies is noted beside it.
constexpr Effect kEffects[] = {
    // 01 jump: quick rising pulse.
    {1, {{.duty = 0.25f, .f0 = 280, .f1 = 760, .sweep = 0.11f, .d = 0.12f, .s = 0.2f, .gate = 0.1f, .vol = 0.28f}}, 1},
    // 02 landing: soft thump.
    {2,
     {{.wave = W::Sine, .f0 = 140, .f1 = 55, .sweep = 0.05f, .d = 0.06f, .gate = 0.06f, .vol = 0.45f},
      {.wave = W::Noise, .f0 = 3000, .d = 0.03f, .gate = 0.03f, .vol = 0.12f}},
     2},
    // 03 block breaks: crunchy falling noise.
    {3,
     {{.wave = W::Noise, .f0 = 7000, .f1 = 1200, .sweep = 0.25f, .d = 0.28f, .gate = 0.28f, .vol = 0.4f},
      {.duty = 0.5f, .f0 = 220, .f1 = 70, .sweep = 0.08f, .d = 0.08f, .gate = 0.08f, .vol = 0.25f}},
     2},
    // 04 close strike: a swish.
    {4,
     {{.wave = W::Noise, .f0 = 3000, .f1 = 14000, .sweep = 0.12f, .a = 0.02f, .d = 0.14f, .gate = 0.14f, .vol = 0.3f},
      {.wave = W::Saw, .f0 = 900, .f1 = 300, .sweep = 0.1f, .a = 0.01f, .d = 0.1f, .gate = 0.1f, .vol = 0.12f}},
     2},
    // 05 coin, key: bright two-note ping.
    {5,
     {{.duty = 0.5f, .f0 = 988, .d = 0.3f, .s = 0.0f, .gate = 0.3f, .vol = 0.32f, .stepTime = 0.06f,
       .steps = {0, 5}, .stepCount = 2}},
     1},
    // 06 enemy knocked out: springy pop.
    {6,
     {{.duty = 0.25f, .f0 = 700, .f1 = 140, .sweep = 0.13f, .d = 0.15f, .gate = 0.15f, .vol = 0.3f},
      {.wave = W::Noise, .f0 = 9000, .d = 0.04f, .gate = 0.04f, .vol = 0.18f}},
     2},
    // 07 caught by a trap: harsh falling buzz.
    {7,
     {{.wave = W::Saw, .f0 = 900, .f1 = 90, .sweep = 0.45f, .d = 0.5f, .s = 0.3f, .gate = 0.45f, .vol = 0.3f,
       .vibRate = 14, .vibDepth = 0.7f},
      {.wave = W::Noise, .f0 = 6000, .f1 = 1500, .sweep = 0.2f, .d = 0.2f, .gate = 0.2f, .vol = 0.25f}},
     2},
    // 08 trampoline: a boing.
    {8,
     {{.wave = W::Triangle, .f0 = 180, .f1 = 720, .sweep = 0.22f, .d = 0.3f, .s = 0.3f, .gate = 0.28f, .vol = 0.5f,
       .vibRate = 16, .vibDepth = 1.2f},
      {.duty = 0.5f, .f0 = 180, .f1 = 720, .sweep = 0.22f, .d = 0.25f, .gate = 0.25f, .vol = 0.1f}},
     2},
    // 09 miss (enemy contact, time up): wobbling fall.
    {9,
     {{.duty = 0.5f, .f0 = 880, .f1 = 110, .sweep = 0.6f, .d = 0.2f, .s = 0.7f, .r = 0.1f, .gate = 0.6f, .vol = 0.28f,
       .vibRate = 11, .vibDepth = 0.9f},
      {.wave = W::Noise, .f0 = 4000, .d = 0.08f, .gate = 0.08f, .vol = 0.2f}},
     2},
    // 10 hourglass: ticking chime upward.
    {10,
     {{.wave = W::Triangle, .f0 = 1047, .d = 0.5f, .s = 0.2f, .r = 0.2f, .gate = 0.45f, .vol = 0.45f,
       .stepTime = 0.07f, .steps = {0, 4, 7, 12, 16}, .stepCount = 5},
      {.duty = 0.125f, .f0 = 2093, .d = 0.4f, .gate = 0.4f, .vol = 0.08f, .delay = 0.035f, .stepTime = 0.07f,
       .steps = {0, 4, 7, 12, 16}, .stepCount = 5}},
     2},
    // 11 invincibility: fast glittering arpeggio.
    {11,
     {{.duty = 0.125f, .f0 = 784, .d = 0.2f, .s = 0.6f, .r = 0.15f, .gate = 0.5f, .vol = 0.22f, .stepTime = 0.035f,
       .steps = {0, 4, 7, 12, 16, 19, 24, 28}, .stepCount = 8, .once = false},
      {.wave = W::Triangle, .f0 = 392, .f1 = 784, .sweep = 0.5f, .d = 0.5f, .s = 0.5f, .r = 0.15f, .gate = 0.5f,
       .vol = 0.3f}},
     2},
    // 12 enemy swing or shock wave: a heavy whoosh.
    {12,
     {{.wave = W::Noise, .f0 = 1500, .f1 = 6000, .sweep = 0.2f, .a = 0.04f, .d = 0.25f, .gate = 0.25f, .vol = 0.35f},
      {.wave = W::Saw, .f0 = 300, .f1 = 120, .sweep = 0.25f, .a = 0.02f, .d = 0.25f, .gate = 0.25f, .vol = 0.15f}},
     2},
    // 13 struck by a shot: sharp zap.
    {13,
     {{.duty = 0.25f, .f0 = 1400, .f1 = 160, .sweep = 0.3f, .d = 0.35f, .s = 0.2f, .gate = 0.3f, .vol = 0.3f},
      {.wave = W::Noise, .f0 = 12000, .f1 = 3000, .sweep = 0.15f, .d = 0.15f, .gate = 0.15f, .vol = 0.22f}},
     2},
    // 14 burnt: crackling roar.
    {14,
     {{.wave = W::Noise, .f0 = 9000, .f1 = 1500, .sweep = 0.5f, .a = 0.005f, .d = 0.55f, .s = 0.1f, .gate = 0.55f,
       .vol = 0.4f},
      {.wave = W::Saw, .f0 = 260, .f1 = 70, .sweep = 0.5f, .d = 0.5f, .gate = 0.5f, .vol = 0.18f}},
     2},
    // 16 knife or amulet thrown: thin shing.
    {16,
     {{.duty = 0.125f, .f0 = 1800, .f1 = 3200, .sweep = 0.06f, .d = 0.12f, .gate = 0.1f, .vol = 0.18f},
      {.wave = W::Noise, .f0 = 18000, .f1 = 8000, .sweep = 0.1f, .a = 0.01f, .d = 0.1f, .gate = 0.1f, .vol = 0.2f}},
     2},
    // 17 knife hits a wall: metallic clink.
    {17,
     {{.wave = W::Triangle, .f0 = 2490, .d = 0.18f, .gate = 0.15f, .vol = 0.4f},
      {.wave = W::Triangle, .f0 = 3320, .d = 0.12f, .gate = 0.1f, .vol = 0.3f},
      {.wave = W::Noise, .f0 = 20000, .d = 0.015f, .gate = 0.015f, .vol = 0.2f}},
     3},
    // 18 enemy freeze: icy falling sparkle.
    {18,
     {{.duty = 0.125f, .f0 = 1568, .d = 0.5f, .s = 0.3f, .r = 0.2f, .gate = 0.5f, .vol = 0.2f, .stepTime = 0.05f,
       .steps = {12, 7, 3, 0, -5, -9, -12, -17}, .stepCount = 8},
      {.wave = W::Triangle, .f0 = 3136, .d = 0.6f, .gate = 0.6f, .vol = 0.2f, .vibRate = 20, .vibDepth = 0.4f}},
     2},
    // 19 enemy shots blocked: a shield humming up.
    {19,
     {{.wave = W::Saw, .f0 = 220, .f1 = 440, .sweep = 0.35f, .a = 0.02f, .d = 0.4f, .s = 0.3f, .r = 0.15f,
       .gate = 0.4f, .vol = 0.18f, .vibRate = 9, .vibDepth = 0.5f},
      {.duty = 0.5f, .f0 = 440, .d = 0.4f, .s = 0.3f, .gate = 0.4f, .vol = 0.14f, .stepTime = 0.05f,
       .steps = {0, 7, 12, 7}, .stepCount = 4, .once = false}},
     2},
    // 20 keyboard cursor, saving: a tick.
    {20, {{.wave = W::Triangle, .f0 = 1320, .d = 0.035f, .gate = 0.03f, .vol = 0.4f}}, 1},
    // 21 glyph typed, button assigned: a two-step blip.
    {21,
     {{.duty = 0.25f, .f0 = 880, .d = 0.09f, .s = 0.3f, .gate = 0.08f, .vol = 0.2f, .stepTime = 0.03f,
       .steps = {0, 12}, .stepCount = 2}},
     1},
    // 22 cancel or refused: falling two notes.
    {22,
     {{.duty = 0.5f, .f0 = 659, .d = 0.15f, .s = 0.3f, .gate = 0.14f, .vol = 0.3f, .stepTime = 0.06f,
       .steps = {0, -5}, .stepCount = 2}},
     1},
    // 23 cursor move: short blip.
    {23, {{.duty = 0.25f, .f0 = 1047, .d = 0.04f, .s = 0.2f, .gate = 0.035f, .vol = 0.3f}}, 1},
    // 24 decide: bright rising notes.
    {24,
     {{.duty = 0.25f, .f0 = 784, .d = 0.18f, .s = 0.3f, .r = 0.06f, .gate = 0.16f, .vol = 0.22f, .stepTime = 0.04f,
       .steps = {0, 7, 12}, .stepCount = 3},
      {.wave = W::Triangle, .f0 = 392, .d = 0.15f, .gate = 0.15f, .vol = 0.25f}},
     2},
    // 25 value or page changed: softer blip.
    {25,
     {{.duty = 0.5f, .f0 = 698, .d = 0.05f, .s = 0.2f, .gate = 0.045f, .vol = 0.24f},
      {.wave = W::Triangle, .f0 = 1397, .d = 0.04f, .gate = 0.04f, .vol = 0.2f}},
     2},
    // 26 close strike gained: power-up arpeggio.
    {26,
     {{.duty = 0.5f, .f0 = 523, .d = 0.4f, .s = 0.4f, .r = 0.1f, .gate = 0.4f, .vol = 0.2f, .stepTime = 0.05f,
       .steps = {0, 4, 7, 12, 16, 19, 24}, .stepCount = 7},
      {.wave = W::Triangle, .f0 = 131, .f1 = 262, .sweep = 0.35f, .d = 0.4f, .s = 0.5f, .gate = 0.4f, .vol = 0.35f}},
     2},
    // 27 magic shot gained: shimmering glissando.
    {27,
     {{.wave = W::Triangle, .f0 = 400, .f1 = 1600, .sweep = 0.35f, .d = 0.5f, .s = 0.4f, .r = 0.15f, .gate = 0.45f,
       .vol = 0.35f, .vibRate = 12, .vibDepth = 0.6f},
      {.duty = 0.125f, .f0 = 1047, .d = 0.45f, .s = 0.4f, .r = 0.15f, .gate = 0.45f, .vol = 0.14f, .delay = 0.05f,
       .stepTime = 0.03f, .steps = {0, 7, 12, 16, 12, 7}, .stepCount = 6, .once = false}},
     2},
    // 28 extra life: a cheerful fanfare.
    {28,
     {{.duty = 0.25f, .f0 = 784, .d = 0.2f, .s = 0.6f, .r = 0.12f, .gate = 0.6f, .vol = 0.22f, .vibRate = 6,
       .vibDepth = 0.15f, .stepTime = 0.08f, .steps = {0, 4, 7, 12, 9, 14, 19}, .stepCount = 7},
      {.wave = W::Triangle, .f0 = 392, .d = 0.2f, .s = 0.6f, .r = 0.12f, .gate = 0.6f, .vol = 0.3f,
       .stepTime = 0.16f, .steps = {0, 7, 5, 12}, .stepCount = 4}},
     2},
    // 29 magic shot cast: rising whoosh with sparkle.
    {29,
     {{.wave = W::Saw, .f0 = 220, .f1 = 1200, .sweep = 0.15f, .a = 0.005f, .d = 0.25f, .gate = 0.22f, .vol = 0.2f,
       .vibRate = 25, .vibDepth = 0.5f},
      {.wave = W::Noise, .f0 = 4000, .f1 = 16000, .sweep = 0.15f, .a = 0.01f, .d = 0.2f, .gate = 0.2f, .vol = 0.2f}},
     2},
    // 30 the heroine stops at the window in her ending: a soft chime.
    {30,
     {{.wave = W::Triangle, .f0 = 1047, .d = 1.2f, .s = 0.0f, .r = 0.3f, .gate = 1.2f, .vol = 0.4f, .stepTime = 0.12f,
       .steps = {0, 7, 12, 16}, .stepCount = 4},
      {.wave = W::Triangle, .f0 = 523, .d = 1.2f, .s = 0.0f, .r = 0.3f, .gate = 1.2f, .vol = 0.25f}},
     2},
    // 31 seals detonated: a big explosion.
    {31,
     {{.wave = W::Noise, .f0 = 4000, .f1 = 300, .sweep = 0.7f, .d = 0.8f, .s = 0.0f, .r = 0.1f, .gate = 0.8f,
       .vol = 0.5f},
      {.wave = W::Sine, .f0 = 110, .f1 = 30, .sweep = 0.4f, .d = 0.45f, .gate = 0.45f, .vol = 0.5f}},
     2},
    // 32 rapid-fire shot: dry crack.
    {32,
     {{.wave = W::Noise, .f0 = 10000, .f1 = 2500, .sweep = 0.06f, .d = 0.09f, .gate = 0.09f, .vol = 0.32f},
      {.duty = 0.5f, .f0 = 420, .f1 = 100, .sweep = 0.06f, .d = 0.06f, .gate = 0.06f, .vol = 0.18f}},
     2},
    // 33..35 bullet strikes a wall: three ricochets.
    {33,
     {{.wave = W::Triangle, .f0 = 1800, .f1 = 2700, .sweep = 0.12f, .d = 0.15f, .gate = 0.14f, .vol = 0.3f},
      {.wave = W::Noise, .f0 = 16000, .d = 0.02f, .gate = 0.02f, .vol = 0.2f}},
     2},
    {34,
     {{.wave = W::Triangle, .f0 = 2400, .f1 = 1500, .sweep = 0.14f, .d = 0.16f, .gate = 0.15f, .vol = 0.3f},
      {.wave = W::Noise, .f0 = 16000, .d = 0.02f, .gate = 0.02f, .vol = 0.2f}},
     2},
    {35,
     {{.duty = 0.125f, .f0 = 1500, .f1 = 3000, .sweep = 0.1f, .d = 0.13f, .gate = 0.12f, .vol = 0.15f},
      {.wave = W::Noise, .f0 = 20000, .d = 0.025f, .gate = 0.025f, .vol = 0.2f}},
     2},
    // 36 freeze charge begins: rising charge-up.
    {36,
     {{.duty = 0.125f, .f0 = 300, .f1 = 1400, .sweep = 0.8f, .a = 0.02f, .d = 0.9f, .s = 0.3f, .r = 0.1f,
       .gate = 0.85f, .vol = 0.18f, .vibRate = 18, .vibDepth = 0.4f},
      {.wave = W::Triangle, .f0 = 150, .f1 = 700, .sweep = 0.8f, .a = 0.05f, .d = 0.9f, .s = 0.3f, .r = 0.1f,
       .gate = 0.85f, .vol = 0.3f}},
     2},
    // 37 special-attack flash: a blast of light.
    {37,
     {{.wave = W::Noise, .f0 = 16000, .f1 = 2000, .sweep = 0.5f, .d = 0.55f, .gate = 0.55f, .vol = 0.35f},
      {.wave = W::Saw, .f0 = 1600, .f1 = 200, .sweep = 0.4f, .d = 0.45f, .gate = 0.45f, .vol = 0.15f},
      {.duty = 0.25f, .f0 = 1047, .d = 0.3f, .gate = 0.3f, .vol = 0.12f, .stepTime = 0.03f,
       .steps = {0, 12, 7, 19}, .stepCount = 4, .once = false}},
     3},
};

const Effect* FindEffect(int number) {
  for (const Effect& e : kEffects) {
    if (e.number == number) return &e;
  }
  return nullptr;
}

}  // namespace

const std::vector<int>& SoundEffectNumbers() {
  static const std::vector<int> numbers = [] {
    std::vector<int> n;
    for (const Effect& e : kEffects) n.push_back(e.number);
    return n;
  }();
  return numbers;
}

std::vector<float> RenderSoundEffect(int number) {
  const Effect* effect = FindEffect(number);
  if (!effect) return {};
  std::vector<float> out;
  for (int i = 0; i < effect->layerCount; ++i) {
    const Layer& l = effect->layers[i];
    Tone t;
    t.wave = l.wave;
    t.duty = l.duty;
    t.freqStart = l.f0;
    t.freqEnd = l.f1 > 0.0f ? l.f1 : l.f0;
    t.sweepTime = l.f1 > 0.0f ? l.sweep : 0.0f;
    t.env = {l.a, l.d, l.s, l.r};
    t.gate = l.gate;
    t.volume = l.vol;
    t.vibratoRate = l.vibRate;
    t.vibratoDepth = l.vibDepth;
    t.stepTime = l.stepTime;
    t.stepCount = l.stepCount;
    t.stepsOnce = l.once;
    std::copy(std::begin(l.steps), std::end(l.steps), t.steps);
    t.noiseSeed = static_cast<uint16_t>(number * 131 + i);
    RenderTone(t, out, static_cast<size_t>(std::lround(l.delay * kSampleRate)));
  }
  // Every effect at one measured loudness, raised or lowered, its peaks
  // limited below full scale.
  LevelLoudness(out, kSampleRate, kEffectLoudnessDb, kLimiterCeiling);
  return out;
}

}  // namespace tovanic::audio
