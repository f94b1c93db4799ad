// Platform-internal: where the drawing operations end up. The front end
// (renderer.cpp) keeps the picture handles, the blend state, the recordings
// and the merging of repeated additive passes; a canvas only puts pixels on
// the 800 x 600 picture: in memory (SoftwareCanvas, the reference and the
// headless backend's) or on the GPU (the SDL backend's window).
#pragma once

#include <cstdint>

struct Picture;

// The blend state every draw is made with.
struct DrawState {
  int blendMode = 0;    // BlendMode of platform.h
  int blendLevel = 255;  // 0..255
  int brightR = 255, brightG = 255, brightB = 255;  // colour modulation of pictures
};

// A rectangle of a picture already cut to the picture's edges, and where its
// top left goes on the screen.
struct PictureDraw {
  int handle;
  int sx, sy, w, h;
  int x, y;
  bool transparent;
  bool mirrored;
};

struct PointXY {
  int x, y;
};

// A run of pixels x1 <= x < x2 on row y.
struct SpanXY {
  int x1, x2, y;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Clear() = 0;
  virtual void DrawPicture(const PictureDraw& d, const DrawState& s) = 0;
  virtual void DrawRotated(int handle, int cx, int cy, double scale, double angle, bool transparent,
                           bool mirrored, const DrawState& s) = 0;
  // Shapes are never colour-modulated.
  virtual void FillSpans(const SpanXY* spans, int count, uint32_t color, const DrawState& s) = 0;
  virtual void PlotPoints(const PointXY* points, int count, uint32_t color, const DrawState& s) = 0;
  // A text picture from the text cache: `coverage` is w x h, 0..255 a pixel;
  // `key` names it uniquely for as long as the cache holds it.
  virtual void DrawCoverage(int x, int y, int w, int h, const uint8_t* coverage, uint64_t key,
                            uint32_t color, const DrawState& s) = 0;
  // The picture of `handle` is gone (or replaced): drop what was made of it.
  virtual void Forget(int handle) = 0;
};

// The pictures behind the handles, decoded on first use. A canvas that keeps
// its own copy (a GPU texture) releases the decoded one with ReleaseDecoded.
const Picture* DecodedPicture(int handle);
void ReleaseDecoded(int handle);
// A handle not drawn yet whose picture was decoded ahead on another thread
// (picture_prefetch.h), or 0: a canvas can make its copy before the frame
// that first draws it.
int DecodedAheadHandle();
// Drops what was decoded ahead for the handle's picture: for a canvas that
// already holds its copy.
void DropDecodedAhead(int handle);
bool PictureSize(int handle, int* w, int* h);
// Changes whenever a handle is given to another picture, so a canvas that
// was not drawing when the old one was deleted still notices.
uint64_t PictureGeneration(int handle);

// The canvas the drawing operations go to; the software one by default.
Canvas* SoftwareCanvas();
void UseCanvas(Canvas* canvas);
Canvas* CurrentCanvas();
// Draws out whatever the front end still holds back (merged additive passes).
void FlushDraws();
