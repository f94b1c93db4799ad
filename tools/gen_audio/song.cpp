/*
 * Parses song text into voices and timed notes, then renders them through the synth into one float
 * buffer. ParseSong first sorts lines into header settings and per-voice note text. It then runs a
 * VoiceParser over each voice's text, which appends SongNote entries to song.notes voice by voice
 * with ticks counted from zero. Rendering turns ticks into samples from the tempo and turns each
 * note into Tone values in RenderNote, using DrumTones for drum voices. It mixes them with
 * RenderTone at their start offsets, and RenderSong folds anything past one pass back onto the
 * start of a looping song.
 */
#include "song.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "synth.h"

namespace tovanic::audio {
namespace {

// Settings copied into every Tone of a voice; voice lines pick one by name.
struct Instrument {
  const char* name;
  Wave wave;
  float duty;
  Envelope env;
  float vibratoRate;
  float vibratoDepth;
  float vibratoDelay;
  // For example, (c e g) with 0.025 steps through the three pitches 25 ms apart within a single
  // Tone.
  float arpStep;  // seconds per chord note; 0 sounds chords together
  // Marks voices whose letters are drum hits; both VoiceParser and RenderNote branch on it.
  bool drums;
};

// FindInstrument returns the index of the first entry with a matching name, and
// SongVoice.instrument stores that index.
constexpr Instrument kInstruments[] = {
    {"lead12", Wave::Square, 0.125f, {0.004f, 0.12f, 0.55f, 0.08f}, 5.5f, 0.15f, 0.20f, 0.0f, false},
    {"lead25", Wave::Square, 0.25f, {0.004f, 0.15f, 0.60f, 0.09f}, 5.5f, 0.15f, 0.20f, 0.0f, false},
    {"lead50", Wave::Square, 0.5f, {0.004f, 0.20f, 0.50f, 0.09f}, 5.0f, 0.12f, 0.25f, 0.0f, false},
    {"saw", Wave::Saw, 0.5f, {0.010f, 0.20f, 0.60f, 0.12f}, 5.0f, 0.10f, 0.25f, 0.0f, false},
    {"flute", Wave::Triangle, 0.5f, {0.030f, 0.10f, 0.80f, 0.12f}, 5.0f, 0.18f, 0.15f, 0.0f, false},
    {"tri", Wave::Triangle, 0.5f, {0.002f, 0.05f, 0.90f, 0.04f}, 0.0f, 0.0f, 0.0f, 0.0f, false},
    {"sqbass", Wave::Square, 0.5f, {0.003f, 0.08f, 0.70f, 0.04f}, 0.0f, 0.0f, 0.0f, 0.0f, false},
    {"pluck", Wave::Square, 0.25f, {0.002f, 0.15f, 0.00f, 0.05f}, 0.0f, 0.0f, 0.0f, 0.0f, false},
    {"bell", Wave::Triangle, 0.5f, {0.002f, 0.60f, 0.00f, 0.25f}, 0.0f, 0.0f, 0.0f, 0.0f, false},
    {"pad", Wave::Saw, 0.5f, {0.120f, 0.30f, 0.60f, 0.35f}, 4.5f, 0.08f, 0.30f, 0.0f, false},
    {"strings", Wave::Square, 0.5f, {0.080f, 0.20f, 0.70f, 0.25f}, 5.0f, 0.10f, 0.20f, 0.0f, false},
    {"arp", Wave::Square, 0.25f, {0.003f, 0.10f, 0.60f, 0.05f}, 0.0f, 0.0f, 0.0f, 0.025f, false},
    {"arp12", Wave::Square, 0.125f, {0.003f, 0.10f, 0.50f, 0.05f}, 0.0f, 0.0f, 0.0f, 0.025f, false},
    {"drums", Wave::Noise, 0.5f, {}, 0.0f, 0.0f, 0.0f, 0.0f, true},
};

// 192 * 3 / 16 = 36 ticks, that is, three sixteenths after the note itself.
constexpr int kEchoTicks = kTicksPerWhole * 3 / 16;  // a dotted eighth
// The echo copy is rendered at 0.35 times the note's level.
constexpr float kEchoLevel = 0.35f;

// A linear search; ParseSong reports -1 as an unknown instrument.
int FindInstrument(std::string_view name) {
  for (int i = 0; i < static_cast<int>(std::size(kInstruments)); ++i) {
    if (name == kInstruments[i].name) return i;
  }
  return -1;
}

// Runs of whitespace produce no empty words, and a blank line yields an empty vector.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const size_t begin = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > begin) words.push_back(line.substr(begin, i - begin));
  }
  return words;
}

// Reads the notes of one voice.
class VoiceParser {
 public:
  // Keeps a reference to out, which must outlive the parser. Every note it appends carries this
  // voice index.
  VoiceParser(std::string_view text, int voice, bool drums, std::vector<SongNote>& out)
      : text_(text), voice_(voice), drums_(drums), out_(out) {}

  // Letters are lowercased before they are matched. A repeat rewinds pos_ to just after its '['
  // and parses the body again, so each pass appends fresh notes at later ticks.
  bool Parse(int& endTick, std::string& error) {
    struct Repeat {
      size_t bodyStart;
      int remaining;
    };
    std::vector<Repeat> repeats;
    while (pos_ < text_.size()) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_])));
      // Whitespace and bar lines are skipped before any other check, so they may appear anywhere
      // between commands.
      if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
        ++pos_;
        continue;
      }
      ++pos_;
      if (c == '[') {
        // -1 means the count is not known yet, because it is written after the ']'.
        repeats.push_back({pos_, -1});
      } else if (c == ']') {
        if (repeats.empty()) return Fail(error, "']' without '['");
        // For [c d]3 the first ']' sets remaining to 2 and jumps back, the second jumps back
        // again, and the third pops, so the body plays three times. A bare ']' means 2, and counts
        // 0 or 1 play the body once.
        int count = 2;
        if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) count = Number();
        Repeat& r = repeats.back();
        if (r.remaining < 0) r.remaining = count - 1;
        if (r.remaining > 0) {
          --r.remaining;
          pos_ = r.bodyStart;
        } else {
          repeats.pop_back();
        }
      } else if (c == 'o' && !drums_) {
        // With no digits, Number returns 0, so a bare 'o' selects octave 0.
        octave_ = Number();
      } else if (c == '>' && !drums_) {
        ++octave_;
      } else if (c == '<' && !drums_) {
        --octave_;
      } else if (c == 'l') {
        if (!Length(defaultLength_, error)) return false;
      } else if (c == 'v') {
        // v10 gives 1.0. A bare 'v' gives 0, which makes the following notes silent.
        velocity_ = Number() / 10.0f;
      } else if (c == 'q') {
        // The gate is in eighths of a note's length. A bare 'q' reads as 0 and is clamped to 1.
        gate_ = std::clamp(Number(), 1, 8);
      } else if (c == 'r') {
        int len = defaultLength_;
        if (!Length(len, error)) return false;
        tick_ += len;
        // Clearing last_ makes a '^' after a rest extend only time, not an earlier note.
        last_ = -1;
      } else if (c == '^') {
        int len = defaultLength_;
        if (!Length(len, error)) return false;
        if (last_ >= 0) {
          SongNote& n = out_[last_];
          n.lengthTicks += len;
          // The gate is recomputed from the longer length. For example, c4 at q7 is 48 ticks with
          // a gate of 42; adding ^8 makes 72 ticks with a gate of 63.
          n.gateTicks = n.lengthTicks * gate_ / 8;
        }
        tick_ += len;
      } else if (c == '(' && !drums_) {
        SongNote note;
        int octave = octave_;
        // Octave changes inside the parentheses are local to the chord. Accidentals are read by
        // Pitch, and a length after ')' is read by AddNote.
        while (pos_ < text_.size() && text_[pos_] != ')') {
          const char d = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_++])));
          if (d == '>') {
            ++octave;
          } else if (d == '<') {
            --octave;
          } else if (d >= 'a' && d <= 'g') {
            if (note.pitchCount == 4) return Fail(error, "more than four notes in a chord");
            note.pitches[note.pitchCount++] = Pitch(d, octave);
          } else if (!std::isspace(static_cast<unsigned char>(d))) {
            return Fail(error, "unexpected character in a chord");
          }
        }
        if (pos_ >= text_.size()) return Fail(error, "'(' without ')'");
        ++pos_;
        if (note.pitchCount == 0) return Fail(error, "empty chord");
        if (!AddNote(note, error)) return false;
      } else if (drums_ && std::string_view("kshxctu").find(c) != std::string_view::npos) {
        SongNote note;
        // The drum letter itself is stored as the pitch; DrumTones reads it back.
        note.pitches[0] = c;
        note.pitchCount = 1;
        if (!AddNote(note, error)) return false;
      } else if (!drums_ && c >= 'a' && c <= 'g') {
        SongNote note;
        note.pitches[0] = Pitch(c, octave_);
        note.pitchCount = 1;
        if (!AddNote(note, error)) return false;
      } else {
        return Fail(error, std::string("unexpected '") + c + "'");
      }
    }
    // An unclosed '[' is reported only once the whole text has been read.
    if (!repeats.empty()) return Fail(error, "'[' without ']'");
    // The end tick includes trailing rests, which matters for the loop length check.
    endTick = tick_;
    return true;
  }

 private:
  bool Fail(std::string& error, const std::string& what) {
    // pos_ counts characters in this voice's joined text, including the spaces ParseSong inserts,
    // not characters in a file line.
    error = what + " at character " + std::to_string(pos_);
    return false;
  }

  // Returns 0 when no digit follows.
  int Number() {
    int v = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      v = v * 10 + (text_[pos_++] - '0');
    }
    return v;
  }

  // Reads an optional length with dots into ticks (left unchanged when absent).
  bool Length(int& ticks, std::string& error) {
    // n must divide 192, so 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96 and 192 are accepted and
    // 5 is rejected. Each dot adds half of the previous addition, so 4.. gives 48 + 24 + 12 = 84
    // ticks. Without digits the dots extend the length passed in.
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      const int n = Number();
      if (n <= 0 || kTicksPerWhole % n != 0) return Fail(error, "bad note length");
      ticks = kTicksPerWhole / n;
    }
    int add = ticks / 2;
    while (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      ticks += add;
      add /= 2;
    }
    return true;
  }

  // Reads the accidentals after a note letter.
  int Pitch(char letter, int octave) {
    // Semitones above C. With p = 12 * (octave + 1) + offset, o4 c is 60 and o4 a is 69 in MIDI
    // numbering. Each '+' or '#' raises by one and each '-' lowers by one, and they can be
    // repeated.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    int p = 12 * (octave + 1) + kSemitone[letter - 'a'];
    while (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '#' || text_[pos_] == '-')) {
      p += text_[pos_++] == '-' ? -1 : 1;
    }
    return p;
  }

  // Reads the note's own length, then places the note at the current tick. Its gate is len * gate_
  // / 8, so l4 at q7 gives 48 * 7 / 8 = 42 ticks.
  bool AddNote(SongNote note, std::string& error) {
    int len = defaultLength_;
    if (!Length(len, error)) return false;
    note.voice = voice_;
    note.startTick = tick_;
    note.lengthTicks = len;
    note.gateTicks = len * gate_ / 8;
    note.velocity = velocity_;
    out_.push_back(note);
    // Remembered so a following '^' can lengthen this note.
    last_ = static_cast<int>(out_.size()) - 1;
    tick_ += len;
    return true;
  }

  std::string_view text_;
  int voice_;
  bool drums_;
  std::vector<SongNote>& out_;
  // Each voice starts at tick 0 in octave 4, with quarter notes (48 ticks), a gate of 7/8 and
  // velocity 1.0.
  size_t pos_ = 0;
  int tick_ = 0;
  int octave_ = 4;
  int defaultLength_ = kTicksPerWhole / 4;
  int gate_ = 7;
  float velocity_ = 1.0f;
  int last_ = -1;
};

// The parts of one drum hit.
void DrumTones(char drum, float volume, uint16_t seed, std::vector<Tone>& tones) {
  // Noise layers keep a fixed frequency and have zero sustain, so the hit lasts about its decay.
  // All layers of one hit share the seed.
  auto noise = [&](float freq, float decay, float level) {
    Tone t;
    t.wave = Wave::Noise;
    t.freqStart = t.freqEnd = freq;
    t.env = {0.0005f, decay, 0.0f, 0.01f};
    t.gate = decay;
    t.volume = volume * level;
    t.noiseSeed = seed;
    tones.push_back(t);
  };
  // Pitched layers glide from `from` to `to` over `sweep` seconds.
  auto drop = [&](Wave wave, float from, float to, float sweep, float decay, float level) {
    Tone t;
    t.wave = wave;
    t.freqStart = from;
    t.freqEnd = to;
    t.sweepTime = sweep;
    t.env = {0.001f, decay, 0.0f, 0.02f};
    t.gate = decay;
    t.volume = volume * level;
    tones.push_back(t);
  };
  // Letters not listed add no tones. The open hat differs from the closed hat only in its longer
  // decay.
  switch (drum) {
    case 'k':
      drop(Wave::Sine, 160.0f, 45.0f, 0.07f, 0.16f, 1.0f);
      noise(20000.0f, 0.008f, 0.25f);
      break;
    case 's':
      noise(14000.0f, 0.14f, 0.55f);
      drop(Wave::Triangle, 230.0f, 160.0f, 0.05f, 0.07f, 0.5f);
      break;
    case 'h':
      noise(22000.0f, 0.035f, 0.22f);
      break;
    case 'x':
      noise(22000.0f, 0.18f, 0.2f);
      break;
    case 'c':
      noise(17000.0f, 0.9f, 0.3f);
      break;
    case 't':
      drop(Wave::Sine, 240.0f, 120.0f, 0.12f, 0.2f, 0.8f);
      break;
    case 'u':
      drop(Wave::Sine, 150.0f, 75.0f, 0.12f, 0.22f, 0.9f);
      break;
    default:
      break;
  }
}

double SamplesPerTick(const Song& song) {
  // A quarter note is 48 ticks and lasts 60 / tempo seconds. At tempo 120 one tick is 0.5 / 48 s,
  // about 10.4 ms.
  return 60.0 / song.tempo * kSampleRate / (kTicksPerWhole / 4.0);
}

void RenderNote(const Song& song, const SongNote& note, size_t index, float level, size_t start,
                std::vector<float>& out) {
  const SongVoice& voice = song.voices[note.voice];
  const Instrument& inst = kInstruments[voice.instrument];
  // level is 1 for the note itself and kEchoLevel for its echo.
  const float volume = voice.volume * note.velocity * level;
  // % binds before +, so the seed is 1 plus a value below 32749 and is never zero: index 0 gives 1
  // and index 1 gives 7920. The seed depends only on the note's index, so an echo repeats its
  // note's noise.
  const uint16_t seed = static_cast<uint16_t>(1 + index * 7919u % 32749u);
  std::vector<Tone> tones;
  if (inst.drums) {
    DrumTones(static_cast<char>(note.pitches[0]), volume, seed, tones);
  } else {
    Tone t;
    t.wave = inst.wave;
    t.duty = inst.duty;
    t.env = inst.env;
    t.vibratoRate = inst.vibratoRate;
    t.vibratoDepth = inst.vibratoDepth;
    t.vibratoDelay = inst.vibratoDelay;
    // Converts the held ticks to seconds at this song's tempo.
    t.gate = static_cast<float>(note.gateTicks * SamplesPerTick(song) / kSampleRate);
    t.volume = volume;
    // An arp instrument plays a chord as one Tone stepping through offsets from its first pitch;
    // o4 (c e g) gives steps 0, 4 and 7.
    if (inst.arpStep > 0.0f && note.pitchCount > 1) {
      t.freqStart = t.freqEnd = NoteFrequency(note.pitches[0]);
      t.stepCount = note.pitchCount;
      t.stepTime = inst.arpStep;
      for (int i = 0; i < note.pitchCount; ++i) {
        t.steps[i] = static_cast<int8_t>(note.pitches[i] - note.pitches[0]);
      }
      tones.push_back(t);
    } else {
      // Chord notes sounded together share the level so chords are not louder.
      t.volume = volume / std::sqrt(static_cast<float>(note.pitchCount));
      for (int i = 0; i < note.pitchCount; ++i) {
        t.freqStart = t.freqEnd = NoteFrequency(note.pitches[i]);
        tones.push_back(t);
      }
    }
  }
  // All tones of the note are mixed from the same start sample.
  for (const Tone& t : tones) RenderTone(t, out, start);
}

}  // namespace

bool ParseSong(std::string_view text, Song& song, std::string& error) {
  // Resets song, so nothing from an earlier parse survives a failure part-way.
  song = Song{};
  std::vector<std::string> voiceText;
  int lineNumber = 0;
  int lastVoice = -1;  // lines that start with no keyword continue this voice
  size_t pos = 0;
  // Using <= makes an unterminated last line, or empty text, still pass through once as a line.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (const size_t semi = line.find(';'); semi != std::string_view::npos) line = line.substr(0, semi);
    const std::vector<std::string_view> words = SplitWords(line);
    // A first word starting with '#' marks a whole-line comment.
    if (words.empty() || words[0][0] == '#') continue;
    const std::string_view head = words[0];
    // A "name:" line must come after that voice's declaration. The text after its first ':' is
    // appended to that voice.
    if (head.back() == ':') {
      const std::string_view name = head.substr(0, head.size() - 1);
      int v = -1;
      // If two voices share a name, the later one receives the text.
      for (int i = 0; i < static_cast<int>(song.voices.size()); ++i) {
        if (song.voices[i].name == name) v = i;
      }
      if (v < 0) {
        error = where + "unknown voice '" + std::string(name) + "'";
        return false;
      }
      voiceText[v] += ' ';
      voiceText[v] += line.substr(line.find(':') + 1);
      lastVoice = v;
    } else if (head == "title") {
      // Everything after "title " is kept verbatim, spaces included. A title line with nothing
      // after the keyword clears the title.
      const size_t at = line.find("title") + 5;
      song.title = std::string(SplitWords(line).size() > 1 ? line.substr(at + 1) : "");
    } else if (head == "tempo" && words.size() == 2) {
      // atof returns 0 for non-numeric text, which the range check then rejects.
      song.tempo = std::atof(std::string(words[1]).c_str());
      if (song.tempo < 20.0 || song.tempo > 400.0) {
        error = where + "tempo out of range";
        return false;
      }
    } else if (head == "loop" || head == "once") {
      song.loop = head == "loop";
    } else if (head == "voice" && words.size() >= 3) {
      SongVoice voice;
      voice.name = std::string(words[1]);
      voice.instrument = FindInstrument(words[2]);
      if (voice.instrument < 0) {
        error = where + "unknown instrument '" + std::string(words[2]) + "'";
        return false;
      }
      for (size_t i = 3; i < words.size(); ++i) {
        // A trailing "vol" with no value is reported as an unknown option.
        if (words[i] == "vol" && i + 1 < words.size()) {
          voice.volume = static_cast<float>(std::atof(std::string(words[++i]).c_str()));
        } else if (words[i] == "echo") {
          voice.echo = true;
        } else {
          error = where + "unknown voice option '" + std::string(words[i]) + "'";
          return false;
        }
      }
      song.voices.push_back(voice);
      // Keeps voiceText index-aligned with song.voices.
      voiceText.emplace_back();
    } else if (lastVoice >= 0) {
      voiceText[lastVoice] += ' ';
      voiceText[lastVoice] += line;
    } else {
      error = where + "cannot read '" + std::string(head) + "'";
      return false;
    }
  }
  if (song.voices.empty()) {
    error = "no voices";
    return false;
  }
  std::vector<int> ends;
  for (int v = 0; v < static_cast<int>(song.voices.size()); ++v) {
    // Voices are parsed in declaration order, so song.notes is grouped by voice.
    VoiceParser parser(voiceText[v], v, kInstruments[song.voices[v].instrument].drums, song.notes);
    int endTick = 0;
    if (!parser.Parse(endTick, error)) {
      error = "voice " + song.voices[v].name + ": " + error;
      return false;
    }
    ends.push_back(endTick);
    song.lengthTicks = std::max(song.lengthTicks, endTick);
  }
  if (song.loop) {
    // A loop only wraps cleanly when every voice fills the same number of bars.
    for (size_t v = 0; v < ends.size(); ++v) {
      if (ends[v] != song.lengthTicks) {
        error = "voice " + song.voices[v].name + " lasts " + std::to_string(ends[v] / double(kTicksPerWhole)) +
                " bars, the song " + std::to_string(song.lengthTicks / double(kTicksPerWhole));
        return false;
      }
    }
  }
  // Reached only when every voice is empty. Rests alone advance the tick and pass this check.
  if (song.lengthTicks == 0) {
    error = "no notes";
    return false;
  }
  return true;
}

size_t SongPassSamples(const Song& song) {
  // The whole pass is rounded once, so repeated passes do not drift.
  return static_cast<size_t>(std::llround(song.lengthTicks * SamplesPerTick(song)));
}

std::vector<float> RenderSongLinear(const Song& song, int passes) {
  const double spt = SamplesPerTick(song);
  const size_t pass = SongPassSamples(song);
  // Sized for exactly `passes` passes. Tails of late notes extend the buffer, which RenderSong
  // relies on.
  std::vector<float> out(pass * static_cast<size_t>(passes), 0.0f);
  for (int p = 0; p < passes; ++p) {
    for (size_t i = 0; i < song.notes.size(); ++i) {
      const SongNote& note = song.notes[i];
      // Each note's start is rounded on its own from its tick; its echo starts 36 ticks later.
      const size_t start = p * pass + static_cast<size_t>(std::llround(note.startTick * spt));
      RenderNote(song, note, i, 1.0f, start, out);
      if (song.voices[note.voice].echo) {
        const size_t echoStart = p * pass + static_cast<size_t>(std::llround((note.startTick + kEchoTicks) * spt));
        RenderNote(song, note, i, kEchoLevel, echoStart, out);
      }
    }
  }
  return out;
}

std::vector<float> RenderSong(const Song& song) {
  std::vector<float> linear = RenderSongLinear(song, 1);
  if (!song.loop) return linear;
  const size_t pass = SongPassSamples(song);
  std::vector<float> loop(linear.begin(), linear.begin() + pass);
  // With a pass of 1000 samples and a buffer of 1200, samples 1000 to 1199 are added onto 0 to
  // 199. Using i % pass also wraps tails longer than a whole pass.
  for (size_t i = pass; i < linear.size(); ++i) loop[i % pass] += linear[i];
  return loop;
}

}  // namespace tovanic::audio
