/*
 * Keeps a fixed table of sound handles and one music clock, both timed by PresentedFrames() and
 * never by an audio device, and reads WAV headers so a sound's length in frames is known. A caller
 * parses a WAV with ParseWav, turns it into a frame count with WavLengthFrames, then creates a
 * handle with that length. Each SoundTableStartVoice stamps an end frame on the handle's next
 * voice in turn, and SoundTableSounding asks whether any stamp still lies ahead. The music clock
 * keeps a single end frame the same way, and a looped piece ignores it.
 */
#include "platform/sound_table.h"

#include <cstring>
#include <string>

#include "platform/renderer.h"

namespace {

// Slot 0 is never handed out, so handle 0 stays invalid and real handles run 1..255.
constexpr int kMaxSounds = 256;
SoundSlotInfo g_sounds[kMaxSounds];

struct MusicClock {
  std::string path;
  bool active = false;
  bool loop = false;
  uint64_t endFrame = 0;
};
MusicClock& Music() {
  // The object is never deleted, so the clock stays usable during static destruction.
  static MusicClock* m = new MusicClock();
  return *m;
}

// p[3] is widened before its shift so its top bit never lands in the sign bit of an int.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool ParseWav(const uint8_t* data, size_t size, WavInfo& out) {
  if (data == nullptr || size < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
      std::memcmp(data + 8, "WAVE", 4) != 0)
    return false;
  bool haveFormat = false, haveData = false;
  size_t pos = 12;
  // Walks the chunks after the 12-byte RIFF header, each an id of 4 bytes and a little-endian size
  // of 4 bytes; a later fmt or data chunk overwrites an earlier one.
  while (pos + 8 <= size) {
    const uint8_t* chunk = data + pos;
    size_t chunkSize = Le32(chunk + 4);
    size_t body = pos + 8;
    if (chunkSize > size - body) chunkSize = size - body;  // a short last chunk counts as far as it goes
    // At least 16 bytes are needed so the reads at +2, +4 and +14 stay inside the chunk.
    if (std::memcmp(chunk, "fmt ", 4) == 0 && chunkSize >= 16) {
      out.channels = Le16(data + body + 2);
      out.sampleRate = static_cast<int>(Le32(data + body + 4));
      out.bitsPerSample = Le16(data + body + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      out.dataOffset = body;
      out.dataSize = chunkSize;
      haveData = true;
    }
    // Chunk bodies are padded to even length, so a 7-byte chunk at pos 12 moves pos to 20 + 7 + 1
    // = 28.
    pos = body + chunkSize + (chunkSize & 1);
  }
  // On a false result `out` may already hold some of the parsed fields.
  return haveFormat && haveData && out.channels >= 1 && out.channels <= 8 &&
         out.sampleRate >= 1000 && out.sampleRate <= 384000 &&
         (out.bitsPerSample == 8 || out.bitsPerSample == 16 || out.bitsPerSample == 24 ||
          out.bitsPerSample == 32);
}

int WavLengthFrames(const WavInfo& info) {
  // Bytes per frame, e.g. 2 channels of 16 bits give 4; fewer than 8 bits give 0 and so a length
  // of 0.
  uint64_t frameBytes = uint64_t(info.channels) * (info.bitsPerSample / 8);
  if (frameBytes == 0 || info.sampleRate <= 0) return 0;
  uint64_t samples = info.dataSize / frameBytes;
  // Rounds up: 44100 samples at 44100 Hz give exactly 60 frames, 44101 samples give 61.
  return static_cast<int>((samples * 60 + info.sampleRate - 1) / info.sampleRate);
}

int SoundTableCreate(int voices, int lengthFrames) {
  if (voices < 1) voices = 1;
  if (voices > kMaxVoices) voices = kMaxVoices;
  // The slot is reset to its zeroed defaults, so nextVoice and every voiceEnd start at 0.
  for (int h = 1; h < kMaxSounds; ++h) {
    if (!g_sounds[h].used) {
      g_sounds[h] = SoundSlotInfo{};
      g_sounds[h].used = true;
      g_sounds[h].voices = voices;
      g_sounds[h].volume = 255;
      g_sounds[h].lengthFrames = lengthFrames;
      return h;
    }
  }
  return -1;
}

SoundSlotInfo* SoundTableGet(int handle) {
  if (handle <= 0 || handle >= kMaxSounds || !g_sounds[handle].used) return nullptr;
  return &g_sounds[handle];
}

void SoundTableFree(int handle) {
  if (SoundSlotInfo* s = SoundTableGet(handle)) *s = SoundSlotInfo{};
}

int SoundTableStartVoice(int handle) {
  SoundSlotInfo* s = SoundTableGet(handle);
  if (s == nullptr) return -1;
  int voice = s->nextVoice;
  // With 3 voices, successive starts return 0, 1, 2, 0, the fourth overwriting the oldest end
  // frame.
  s->nextVoice = (voice + 1) % s->voices;
  s->voiceEnd[voice] = PresentedFrames() + static_cast<uint64_t>(s->lengthFrames);
  return voice;
}

bool SoundTableSounding(int handle) {
  SoundSlotInfo* s = SoundTableGet(handle);
  if (s == nullptr) return false;
  for (int v = 0; v < s->voices; ++v)
    if (s->voiceEnd[v] > PresentedFrames()) return true;
  return false;
}

void MusicClockStart(const char* path, int lengthFrames, bool loop) {
  MusicClock& m = Music();
  m.path = path ? path : "";
  m.active = true;
  m.loop = loop;
  // A negative length counts as 0, so unlooped music ends at once.
  m.endFrame = PresentedFrames() + static_cast<uint64_t>(lengthFrames < 0 ? 0 : lengthFrames);
}

void MusicClockStop() { Music().active = false; }

bool MusicClockPlaying() {
  MusicClock& m = Music();
  if (!m.active) return false;
  // Unlooped music switches itself off the first time it is polled at or past its end frame.
  if (!m.loop && PresentedFrames() >= m.endFrame) m.active = false;
  return m.active;
}

// The pointer is valid only until the next MusicClockStart assigns a new path.
const char* MusicClockPath() { return MusicClockPlaying() ? Music().path.c_str() : nullptr; }
