// Music written as note text and its rendering.
//
// A song file holds header lines and voice lines:
//   title Meadow theme        free text
//   tempo 144                 quarter notes per minute
//   loop | once               loops seamlessly, or plays once with its tail
//   voice lead lead25 vol 0.3 [echo]   a voice: name, instrument, level
//   lead: o5 l8 c d e4 ...    notes of a voice (lines add up; a line that
//                             starts with no keyword continues the last voice)
// Anything after ';' is a comment. Notes use a compact music macro language:
//   c d e f g a b  notes, '+' sharp, '-' flat, optional length (4 = quarter,
//                  8 = eighth, 3/6/12/24 triplets) and dots
//   r   rest      ^len  lengthen the previous note      o4 < >  octave
//   l8  default length   v1..v15 loudness (10 normal)   q1..q8 held part of note
//   (c e g)4  chord: arpeggiated by arp voices, sounded together otherwise
//   [ ... ]3  repeat         |  bar line (ignored)
// Drum voices use k kick, s snare, h hat, x open hat, c crash, t/u toms.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tovanic::audio {

inline constexpr int kTicksPerWhole = 192;

struct SongNote {
  int voice = 0;
  int startTick = 0;
  int lengthTicks = 0;
  int gateTicks = 0;
  int pitches[4] = {};  // MIDI note numbers; for drums pitches[0] is the drum letter
  int pitchCount = 0;
  float velocity = 1.0f;
};

struct SongVoice {
  std::string name;
  int instrument = 0;
  float volume = 0.3f;
  bool echo = false;
};

struct Song {
  std::string title;
  double tempo = 120.0;
  bool loop = false;
  std::vector<SongVoice> voices;
  std::vector<SongNote> notes;
  int lengthTicks = 0;
};

// Parses a song; on failure returns false with a message naming the line.
bool ParseSong(std::string_view text, Song& song, std::string& error);

// Exact length of one pass in samples.
size_t SongPassSamples(const Song& song);

// The notes played `passes` times back to back, every tail kept.
std::vector<float> RenderSongLinear(const Song& song, int passes);

// The finished piece before level adjustment: a looping song is exactly one
// pass long with the tails of its last notes wrapped onto its start, so that
// playing it over and over sounds like one continuous performance; a one-shot
// song keeps its final tail.
std::vector<float> RenderSong(const Song& song);

}  // namespace tovanic::audio
