/*
 * Turns float samples into a 16-bit mono WAV file. ToPcm16 rounds and clamps each sample,
 * EncodeWav builds the whole file in memory (the RIFF, fmt and data chunk headers, then the
 * samples), and WriteWav stores that image with one write.
 */
#include "wav_writer.h"

#include <cmath>
#include <cstdio>

namespace tovanic::audio {
namespace {

// Little-endian, low byte first, as WAV requires. Put32 is two Put16 calls, low half first.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Example: 1.2·32767 rounds to 39320 and is clamped to 32767, while −1.0 gives −32767, so
    // −32768 is only reached from below −1.
    const long v = std::lround(samples[i] * 32767.0f);
    pcm[i] = static_cast<int16_t>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
  }
  return pcm;
}

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);                                     // fmt chunk size
  Put16(out, 1);                                      // PCM
  Put16(out, 1);                                      // mono
  Put32(out, static_cast<uint32_t>(sampleRate));      // sample rate
  // Byte rate and block align assume 2 bytes per frame, which is right for 16-bit mono only.
  Put32(out, static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
  Put16(out, 2);                                      // block align
  Put16(out, 16);                                     // bits per sample
  PutTag(out, "data");
  Put32(out, dataBytes);
  // Casting to uint16_t keeps the two's-complement bit pattern of negative samples.
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
  const std::vector<uint8_t> bytes = EncodeWav(samples, sampleRate);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is checked too, since buffered data may fail to reach the file only when it is closed.
  return std::fclose(f) == 0 && ok;
}

}  // namespace tovanic::audio
