// Platform-internal: the 800 x 600 back buffer that both backends draw into
// in software. The SDL backend uploads it to its window; the headless one
// keeps it in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool RendererInit(const char* fontPath);
void RendererShutdown();
const uint32_t* BackBufferPixels();  // 0xFFRRGGBB, kScreenWidth x kScreenHeight
bool SaveBackBufferPng(const char* path);
// Called by a backend's PresentFrame: counts presented frames, which also
// time the music and sounds of a silent audio device.
void NoteFramePresented();
uint64_t PresentedFrames();
// Off, every drawing call (pictures, shapes, texts, blending and tint)
// returns at once and no pixel changes; loading and sizes still work.
void SetDrawingEnabled(bool on);
bool DrawingEnabled();

// Recording of picture draws, for checks that every rectangle drawn lies
// inside its picture and holds something visible, and of where it went.
struct DrawRecord {
  std::string path;
  int sx, sy, w, h;
  int x, y;      // on screen, where the rectangle was first drawn (its top left)
  bool outside;  // reaches past the picture's edges
  bool blank;    // every pixel read is fully transparent
};
void SetDrawRecording(bool on);  // also forgets earlier records
const std::vector<DrawRecord>& RecordedDraws();

// Recording of texts drawn, for checks of what a screen says.
struct TextRecord {
  int x, y;
  uint32_t color;
  std::string text;
};
void SetTextRecording(bool on);  // also forgets earlier records
const std::vector<TextRecord>& RecordedTexts();
void RecordText(int x, int y, uint32_t color, const char* text);
