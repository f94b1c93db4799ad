// Platform-internal: text rasterised with the bundled Japanese font.
#pragma once

#include <cstdint>

bool TextInit(const char* fontPath);
void TextShutdown();
// Blends a coverage mask (0..255 a pixel) of w x h at (x, y) in `color`.
void BlendTextMask(int x, int y, int w, int h, const uint8_t* coverage, uint32_t color);
