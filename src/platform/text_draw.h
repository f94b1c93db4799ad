// Platform-internal: text rasterised with the bundled Japanese font.
#pragma once

#include <cstdint>

bool TextInit(const char* fontPath);
void TextShutdown();
// Draws a coverage mask (0..255 a pixel) of w x h at (x, y) in `color` under
// the current blend state. `key` names the mask while the text cache keeps it.
void DrawTextCoverage(int x, int y, int w, int h, const uint8_t* coverage, uint64_t key,
                      uint32_t color);
