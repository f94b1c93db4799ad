// Painting helpers shared by the interface, menu and story picture generators:
// a straight-alpha float RGBA image with anti-aliased shapes, glows and text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/font.h"

namespace uiart {

struct Col {
  float r = 0, g = 0, b = 0, a = 1;
};
Col Rgb(int r, int g, int b, float a = 1.0f);
Col Mix(Col a, Col b, float t);

struct Img {
  int w = 0, h = 0;
  std::vector<Col> px;  // straight alpha, row-major
  Img() = default;
  Img(int width, int height);
  Col& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  const Col& at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  // Composites c with coverage cov (0..1) over the pixel.
  void blend(int x, int y, Col c, float cov);
  void add(int x, int y, Col c, float cov);  // additive light
};

// A single-channel coverage mask, used for text and shape effects.
struct Mask {
  int w = 0, h = 0;
  std::vector<float> v;
  Mask() = default;
  Mask(int width, int height) : w(width), h(height), v(static_cast<size_t>(width) * height, 0.f) {}
  float& at(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
  float get(int x, int y) const {
    return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : v[static_cast<size_t>(y) * w + x];
  }
};

// Deterministic noise in 0..1.
float Hash(int x, int y, int seed);
float Noise(float x, float y, int seed);  // smooth value noise
float Fbm(float x, float y, int seed, int octaves = 4);

// Shapes. Rectangles are (x, y, w, h).
void Fill(Img& im, Col c);
void FillRect(Img& im, float x, float y, float w, float h, Col c);
void VGradient(Img& im, float x, float y, float w, float h, Col top, Col bottom);
void RoundRect(Img& im, float x, float y, float w, float h, float r, Col c);
void RoundRectGrad(Img& im, float x, float y, float w, float h, float r, Col top, Col bottom);
void RoundFrame(Img& im, float x, float y, float w, float h, float r, float thick, Col c);
void Ellipse(Img& im, float cx, float cy, float rx, float ry, Col c);
void EllipseGrad(Img& im, float cx, float cy, float rx, float ry, Col top, Col bottom);
void Ring(Img& im, float cx, float cy, float r, float thick, Col c);
void Polygon(Img& im, const std::vector<float>& xy, Col c);  // x0,y0,x1,y1,...
void Line(Img& im, float x0, float y0, float x1, float y1, float width, Col c);
void Glow(Img& im, float cx, float cy, float radius, Col c, bool additive = false);
void Sparkle(Img& im, float cx, float cy, float size, Col c);  // four-point star
// A panel: rounded gradient body, light border and inner line.
void Panel(Img& im, float x, float y, float w, float h, Col top, Col bottom, Col border,
           float radius = 8);

// Masks and effects.
Mask ShapeMask(int w, int h);
void MaskPolygon(Mask& m, const std::vector<float>& xy, float value = 1.f);
Mask Dilate(const Mask& m, int r);
Mask Blur(const Mask& m, int r);
void PaintMask(Img& im, const Mask& m, int ox, int oy, Col c, bool additive = false);
void PaintMaskGrad(Img& im, const Mask& m, int ox, int oy, Col top, Col bottom, int y0, int y1);

// Text through the bundled Japanese font (UTF-8 input).
// The generator sets the font once before drawing any text.
void SetFont(const art::Font* font);
int TextWidth(const std::string& s, int size, int spacing = 0, bool bold = false);
// Renders the text into a mask of its own, its top-left at (pad, pad).
Mask TextMask(const std::string& s, int size, int spacing = 0, int pad = 6, bool bold = false);
struct TextStyle {
  int size = 24;
  Col top = Rgb(255, 255, 255);
  Col bottom = Rgb(255, 255, 255);
  Col outline = Rgb(0, 0, 0, 0);
  int outlineWidth = 0;
  Col glow = Rgb(0, 0, 0, 0);
  int glowRadius = 0;
  Col shadow = Rgb(0, 0, 0, 0);
  int shadowDx = 0, shadowDy = 0;
  int spacing = 0;
  bool bold = false;
};
// Draws text with its em box's top-left at (x, y).
void Text(Img& im, const std::string& s, int x, int y, const TextStyle& st);
// Draws text centred in the rectangle (x, y, w, h).
void TextIn(Img& im, const std::string& s, int x, int y, int w, int h, const TextStyle& st);
// Centred in (x, y, w, h), squeezed horizontally when wider than the rectangle.
void TextFit(Img& im, const std::string& s, int x, int y, int w, int h, const TextStyle& st);
// Left-aligned, vertically centred in (x, y, w, h).
void TextLeft(Img& im, const std::string& s, int x, int y, int h, const TextStyle& st);

// Pixel copies.
void Blit(Img& dst, const Img& src, int dx, int dy);                  // composited
void CopyRect(Img& dst, const Img& src, int sx, int sy, int w, int h, int dx, int dy);  // raw copy
Img Crop(const Img& src, int x, int y, int w, int h);
Img Scaled(const Img& src, int w, int h);  // box/bilinear resample

// Output: the 8-bit canvas the picture writer takes.
art::Canvas ToCanvas(const Img& im);

}  // namespace uiart

namespace uiart {
// The house style of the menus: silver lettering on deep indigo, gold for the
// highlighted state, gold-rimmed panels.
TextStyle PlainText(int size);   // silver with a navy outline
TextStyle GoldText(int size);    // highlighted: gold with a warm glow
TextStyle DimText(int size);     // unavailable
TextStyle SmallText(int size);   // small captions: white, thin outline
void MenuPanel(Img& im, float x, float y, float w, float h, float radius = 10);
}  // namespace uiart

class ArtOutput;
namespace uiart {
// Saves the picture under its asset path after checking the rectangles the game reads from it.
void SaveUi(ArtOutput& out, const char* path, const Img& im);
}  // namespace uiart
