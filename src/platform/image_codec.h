// Decoding and encoding of PNG and JPEG pictures as 32-bit ARGB pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row
};

// Decodes PNG or JPEG bytes (told apart by their signature). false on any error.
bool DecodePicture(const uint8_t* data, size_t size, Picture& out);
// Reads only the width and height from PNG or JPEG bytes. false when the
// header is not that of a picture we can decode.
bool ReadPictureSize(const uint8_t* data, size_t size, int* width, int* height);
bool WritePng(const char* path, int width, int height, const uint32_t* pixels);
