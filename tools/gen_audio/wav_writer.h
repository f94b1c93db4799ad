// Plain RIFF/PCM WAV output: 16-bit mono.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovanic::audio {

// Converts float samples (-1..1) to 16-bit PCM, rounding and clamping.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

// The complete file image: 44-byte header followed by the samples.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

// Writes the file; false when it cannot be written.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

}  // namespace tovanic::audio
