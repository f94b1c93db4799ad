// The build-time audio generator: WAV output, note text, seamless loops,
// track lengths and the sound effect set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "loudness.h"
#include "music_tracks.h"
#include "song.h"
#include "sound_effects.h"
#include "synth.h"
#include "wav_writer.h"

namespace audio = tovanic::audio;

namespace {

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

std::string ReadMusic(const char* name) {
  std::ifstream in(std::string(TOVANIC_SOURCE_DIR) + "/content/music/" + name + ".txt");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

float Peak(const std::vector<float>& v, size_t from, size_t to) {
  float p = 0.0f;
  for (size_t i = from; i < to && i < v.size(); ++i) p = std::max(p, std::fabs(v[i]));
  return p;
}

// Upward zero crossings per second over [from, to) samples.
double CrossingRate(const std::vector<float>& v, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += (v[i - 1] < 0.0f && v[i] >= 0.0f) ? 1 : 0;
  return n * double(audio::kSampleRate) / double(to - from);
}

}  // namespace

TEST(AudioSynth, WavesSoundAtTheirPitchAndFollowTheEnvelope) {
  for (audio::Wave wave : {audio::Wave::Square, audio::Wave::Saw, audio::Wave::Triangle, audio::Wave::Sine}) {
    audio::Tone tone;
    tone.wave = wave;
    tone.freqStart = tone.freqEnd = 440.0f;
    tone.env = {0.01f, 0.1f, 0.5f, 0.1f};
    tone.gate = 1.0f;
    tone.volume = 0.5f;
    std::vector<float> out;
    audio::RenderTone(tone, out, 100);
    ASSERT_EQ(out.size(), 100u + audio::ToneLength(tone));
    EXPECT_EQ(out[50], 0.0f);  // nothing before the start
    EXPECT_NEAR(CrossingRate(out, 100, 100 + audio::kSampleRate), 440.0, 3.0);
    // Attack peaks at full volume, the sustain holds half of it, the release ends in silence.
    EXPECT_GT(Peak(out, 100, 100 + 2205), 0.45f);
    EXPECT_NEAR(Peak(out, 100 + 11025, 100 + 13230), 0.25f, 0.03f);
    EXPECT_LT(Peak(out, out.size() - 20, out.size()), 0.01f);
  }
  // A glide from 220 Hz to 880 Hz ends an octave and a half above where it starts.
  audio::Tone glide;
  glide.wave = audio::Wave::Sine;
  glide.freqStart = 220.0f;
  glide.freqEnd = 880.0f;
  glide.sweepTime = 0.5f;
  glide.env = {0.001f, 0.0f, 1.0f, 0.01f};
  glide.gate = 1.0f;
  std::vector<float> out;
  audio::RenderTone(glide, out, 0);
  EXPECT_NEAR(CrossingRate(out, 0, 2205), 240.0, 25.0);
  EXPECT_NEAR(CrossingRate(out, 11025, 22050), 880.0, 4.0);
}

TEST(AudioWav, HeaderAndSamplesArePlainPcm) {
  const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768};
  const std::vector<uint8_t> wav = audio::EncodeWav(samples, 22050);
  ASSERT_EQ(wav.size(), 44u + 10u);
  EXPECT_EQ(0, std::memcmp(wav.data(), "RIFF", 4));
  EXPECT_EQ(Le32(wav, 4), wav.size() - 8);
  EXPECT_EQ(0, std::memcmp(wav.data() + 8, "WAVEfmt ", 8));
  EXPECT_EQ(Le32(wav, 16), 16u);     // fmt chunk size
  EXPECT_EQ(Le16(wav, 20), 1u);      // PCM
  EXPECT_EQ(Le16(wav, 22), 1u);      // mono
  EXPECT_EQ(Le32(wav, 24), 22050u);  // sample rate
  EXPECT_EQ(Le32(wav, 28), 44100u);  // bytes per second
  EXPECT_EQ(Le16(wav, 32), 2u);      // block align
  EXPECT_EQ(Le16(wav, 34), 16u);     // bits
  EXPECT_EQ(0, std::memcmp(wav.data() + 36, "data", 4));
  EXPECT_EQ(Le32(wav, 40), 10u);
  EXPECT_EQ(Le16(wav, 46), 1u);
  EXPECT_EQ(Le16(wav, 48), 0xFFFFu);
  EXPECT_EQ(Le16(wav, 52), 0x8000u);

  // Conversion rounds and clamps instead of wrapping around.
  const auto pcm = audio::ToPcm16({0.5f, -0.5f, 1.5f, -1.5f, 0.0f});
  EXPECT_EQ(pcm, (std::vector<int16_t>{16384, -16384, 32767, -32768, 0}));
}

TEST(AudioSong, NotesLengthsChordsAndRepeats) {
  audio::Song song;
  std::string error;
  ASSERT_TRUE(audio::ParseSong("tempo 120\nonce\nvoice m lead25\nm: o4 l8 a c+4. [d]3 ^16 (c e g)2\n"
                               "  > r4 < b-\n",
                               song, error))
      << error;
  ASSERT_EQ(song.notes.size(), 7u);
  const int eighth = audio::kTicksPerWhole / 8;
  EXPECT_EQ(song.notes[0].pitches[0], 69);  // a4 = 440 Hz
  EXPECT_EQ(song.notes[0].lengthTicks, eighth);
  EXPECT_EQ(song.notes[1].pitches[0], 61);  // c+4
  EXPECT_EQ(song.notes[1].lengthTicks, eighth * 3);
  EXPECT_EQ(song.notes[4].startTick, eighth * 6);
  EXPECT_EQ(song.notes[4].lengthTicks, eighth + eighth / 2);  // the last d lengthened by a sixteenth
  EXPECT_EQ(song.notes[5].pitchCount, 3);
  EXPECT_EQ(song.notes[5].pitches[2], 67);
  EXPECT_EQ(song.notes[6].pitches[0], 70);     // b-4 after going up and back down
  EXPECT_EQ(song.notes[6].startTick, eighth * 7 + eighth / 2 + eighth * 4 + eighth * 2);
  EXPECT_EQ(song.lengthTicks, song.notes[6].startTick + eighth);
  EXPECT_FLOAT_EQ(audio::NoteFrequency(69), 440.0f);
}

TEST(AudioSong, BadTextIsRefusedWithAMessage) {
  const char* cases[] = {
      "voice m kazoo\nm: c\n",                          // unknown instrument
      "voice m lead25\nm: [c d\n",                      // open repeat
      "voice m lead25\nm: c d]\n",                      // stray bracket
      "voice m lead25\nm: c5\n",                        // length that is not a note value
      "voice m lead25\nm: (c e\n",                      // open chord
      "voice m lead25\nx: c\n",                         // unknown voice
      "loop\nvoice a lead25\nvoice b tri\na: c1\nb: c2\n",  // loop voices of unequal length
      "voice m lead25\nm: c z\n",                       // not a note
      "tempo 5\nvoice m lead25\nm: c\n",                // tempo out of range
      "voice m lead25\n",                               // no notes
      "",                                               // nothing at all
  };
  for (const char* text : cases) {
    audio::Song song;
    std::string error;
    EXPECT_FALSE(audio::ParseSong(text, song, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// Every music file parses, has the right mode and length; a looping track
// played round and round sounds exactly like the piece performed twice in a
// row, so the wrap from its end to its start carries no click.
TEST(AudioMusic, TracksLoopSeamlesslyAndHaveTheirLengths) {
  for (const audio::MusicTrack& track : audio::kMusicTracks) {
    SCOPED_TRACE(track.name);
    audio::Song song;
    std::string error;
    ASSERT_TRUE(audio::ParseSong(ReadMusic(track.name), song, error)) << error;
    EXPECT_EQ(song.loop, track.loop);
    const std::vector<float> rendered = audio::RenderSong(song);
    const double seconds = double(rendered.size()) / audio::kSampleRate;
    EXPECT_GE(seconds, track.minSeconds);
    EXPECT_LE(seconds, track.maxSeconds);
    ASSERT_GT(Peak(rendered, 0, rendered.size()), 0.05f);
    if (track.loop) {
      const size_t pass = audio::SongPassSamples(song);
      ASSERT_EQ(rendered.size(), pass);
      const std::vector<float> twice = audio::RenderSongLinear(song, 2);
      float worst = 0.0f;
      for (size_t i = 0; i < pass; ++i) worst = std::max(worst, std::fabs(twice[pass + i] - rendered[i]));
      EXPECT_LT(worst, 1e-4f);
      // Nothing rings on past a second pass, so the wrap above is complete.
      EXPECT_LE(twice.size(), 2 * pass + audio::kSampleRate);
    } else {
      // A one-shot piece fades out to silence by its last sample.
      EXPECT_LT(std::fabs(rendered.back()), 1e-3f);
    }
  }
}

TEST(AudioEffects, AllThirtySixAreShortAndUnclipped) {
  std::vector<int> expected;
  for (int n = 1; n <= 37; ++n) {
    if (n != 15) expected.push_back(n);
  }
  EXPECT_EQ(audio::SoundEffectNumbers(), expected);
  EXPECT_TRUE(audio::RenderSoundEffect(15).empty());
  for (int n : expected) {
    SCOPED_TRACE(n);
    const std::vector<float> fx = audio::RenderSoundEffect(n);
    ASSERT_FALSE(fx.empty());
    EXPECT_LE(fx.size(), size_t(audio::kSampleRate) * 3 / 2);
    const float peak = Peak(fx, 0, fx.size());
    EXPECT_GT(peak, 0.15f);
    EXPECT_LE(peak, audio::kLimiterCeiling + 1e-6f);
    EXPECT_LT(std::fabs(fx.front()), 0.05f);  // no click at the start
    EXPECT_LT(Peak(fx, fx.size() - 20, fx.size()), 0.05f);  // nor at the end
  }
}

// Effects sound equally loud: each within 2 dB of one target, however quiet
// or loud it was made.
TEST(AudioLevels, EffectsMeetOneLoudnessTarget) {
  for (int n : audio::SoundEffectNumbers()) {
    SCOPED_TRACE(n);
    const double loudness = audio::MeasureLoudness(audio::RenderSoundEffect(n), audio::kSampleRate);
    EXPECT_NEAR(loudness, audio::kEffectLoudnessDb, 2.0);
  }
}

// The gain stage raises as well as lowers, and its limiter keeps raised
// peaks under the ceiling without a jump where a loop wraps.
TEST(AudioLevels, GainStageRaisesLowersAndLimitsLoopsWithoutClicks) {
  audio::Song song;
  std::string error;
  ASSERT_TRUE(audio::ParseSong(ReadMusic("stage4"), song, error)) << error;
  const std::vector<float> rendered = audio::RenderSong(song);
  for (double target : {-30.0, -16.0, -12.0}) {
    SCOPED_TRACE(target);
    std::vector<float> music = rendered;
    const double reached =
        audio::LevelLoudness(music, audio::kSampleRate, target, audio::kLimiterCeiling, true);
    EXPECT_NEAR(reached, target, 0.5);
    EXPECT_LE(Peak(music, 0, music.size()), audio::kLimiterCeiling + 1e-6f);
    float largestStep = 0.0f;
    for (size_t i = 1; i < music.size(); ++i) largestStep = std::max(largestStep, std::fabs(music[i] - music[i - 1]));
    EXPECT_LE(std::fabs(music.front() - music.back()), largestStep);
  }
  std::vector<float> silence(1000, 0.0f);
  EXPECT_LE(audio::LevelLoudness(silence, audio::kSampleRate, -16.0, audio::kLimiterCeiling), -100.0);
  EXPECT_EQ(audio::PeakOf(silence), 0.0f);
}
