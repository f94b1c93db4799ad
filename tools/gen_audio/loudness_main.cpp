// tovanic-loudness FILE.wav...: the loudness (dB, K-weighted and gated) and
// the peak (dB of full scale) of 16-bit PCM WAV files, one line each.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "loudness.h"

namespace {

// Reads n bytes as a little-endian number: bytes 0x44 0xAC give 0xAC44 = 44100.
uint32_t Le(const uint8_t* p, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Mono mix of the samples of a 16-bit PCM WAV; false when it is not one.
bool ReadWav(const char* path, std::vector<float>& out, int& rate) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return false;
  int channels = 0, bits = 0;
  // Each chunk has a four-byte id and a four-byte size, and an odd size is followed by one pad
  // byte.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Le(&b[at + 4], 4);
    const size_t body = at + 8;
    // A chunk claiming more bytes than remain makes the file invalid.
    if (size > b.size() - body) return false;
    // Channel count sits at offset 2 of the fmt body, sample rate at 4, bits per sample at 14.
    if (!std::memcmp(&b[at], "fmt ", 4) && size >= 16) {
      channels = static_cast<int>(Le(&b[body + 2], 2));
      rate = static_cast<int>(Le(&b[body + 4], 4));
      bits = static_cast<int>(Le(&b[body + 14], 2));
    } else if (!std::memcmp(&b[at], "data", 4)) {
      // A data chunk met before any fmt chunk, or one that is not 16-bit, is rejected.
      if (bits != 16 || channels < 1) return false;
      for (size_t i = body; i + 2 * channels <= body + size; i += 2 * channels) {
        float sum = 0;
        // Dividing by 32768 maps -32768..32767 onto -1 up to just under 1, and the channels of a
        // frame are averaged.
        for (int c = 0; c < channels; ++c) sum += static_cast<int16_t>(Le(&b[i + 2 * c], 2)) / 32768.0f;
        out.push_back(sum / channels);
      }
      return true;
    }
    at = body + size + (size & 1);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<float> samples;
    int rate = 0;
    if (!ReadWav(argv[i], samples, rate)) {
      std::fprintf(stderr, "tovanic-loudness: %s is not a 16-bit PCM WAV\n", argv[i]);
      status = 1;
      continue;
    }
    const float peak = tovanic::audio::PeakOf(samples);
    std::printf("%-28s loudness %7.2f dB  peak %6.2f dBFS\n", argv[i],
                tovanic::audio::MeasureLoudness(samples, rate), peak > 0 ? 20 * std::log10(peak) : -100.0);
  }
  // Status is 1 when any file could not be read, yet every readable file is still reported.
  return status;
}
