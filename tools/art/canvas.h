// A small RGBA drawing library for the game's generated pixel art. Every
// picture of the game is drawn with it at build time, deterministically.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace art {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline constexpr Rgba kClear{0, 0, 0, 0};

// 0xRRGGBB as an opaque colour (or with the given alpha).
constexpr Rgba Hex(uint32_t rgb, uint8_t a = 255) {
  return Rgba{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), a};
}
constexpr Rgba WithAlpha(Rgba c, int a) { return Rgba{c.r, c.g, c.b, uint8_t(a)}; }

// Linear mix, t in 0..1 (0 gives a, 1 gives b); alpha is mixed too.
Rgba Mix(Rgba a, Rgba b, float t);
// Towards white / black by amount 0..1, keeping alpha.
Rgba Lighter(Rgba c, float amount);
Rgba Darker(Rgba c, float amount);

// Five shades of one material, darkest first: 0 outline, 1 shadow, 2 base,
// 3 light, 4 highlight. Shadows lean toward blue-violet and lights toward
// warm yellow, which keeps the pixel art lively.
struct Ramp {
  Rgba c[5];
  Rgba operator[](int i) const { return c[i]; }
};
Ramp MakeRamp(Rgba base);

struct Point {
  int x, y;
};

// Deterministic randomness: the same seed always draws the same picture.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) { Next(); }
  uint32_t Next();
  int Int(int n);                // 0..n-1 (0 when n <= 0)
  int Range(int lo, int hi);     // lo..hi inclusive
  float Float();                 // 0..1
  bool Chance(int percent) { return Int(100) < percent; }

 private:
  uint32_t state_;
};

uint32_t Hash(uint32_t x);
uint32_t Hash2(int x, int y, uint32_t seed);
// Smooth value noise in 0..1 with a lattice spacing of 1.
float Noise2(float x, float y, uint32_t seed);
// Fractal sum of Noise2 octaves, 0..1; each octave doubles the frequency.
float Fbm(float x, float y, uint32_t seed, int octaves);
// Tileable along x with the given period (in noise units).
float FbmWrapX(float x, float y, float period, uint32_t seed, int octaves);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Rgba fill = kClear);

  int w() const { return w_; }
  int h() const { return h_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  const Rgba* Pixels() const { return px_.data(); }
  Rgba* Row(int y) { return px_.data() + size_t(y) * size_t(w_); }
  const Rgba* Row(int y) const { return px_.data() + size_t(y) * size_t(w_); }

  // Drawing is limited to the clip rectangle (the whole canvas by default).
  void SetClip(int x, int y, int w, int h);
  void ClearClip();

  Rgba Get(int x, int y) const;  // kClear outside the canvas
  bool Opaque(int x, int y) const { return Get(x, y).a != 0; }
  void Put(int x, int y, Rgba c);   // overwrite
  void Plot(int x, int y, Rgba c);  // alpha-blend over what is there

  void Fill(Rgba c);
  void FillRect(int x, int y, int w, int h, Rgba c);  // blended
  void ClearRect(int x, int y, int w, int h);         // make transparent
  void RectOutline(int x, int y, int w, int h, Rgba c);
  void HLine(int x0, int x1, int y, Rgba c);
  void VLine(int x, int y0, int y1, Rgba c);
  void Line(int x0, int y0, int x1, int y1, Rgba c);
  void ThickLine(float x0, float y0, float x1, float y1, float width, Rgba c);
  void FillCircle(float cx, float cy, float r, Rgba c);
  void CircleOutline(float cx, float cy, float r, Rgba c);
  void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
  void EllipseOutline(float cx, float cy, float rx, float ry, Rgba c);
  void FillPolygon(const Point* pts, int n, Rgba c);
  void FillPolygon(std::initializer_list<Point> pts, Rgba c) {
    FillPolygon(pts.begin(), int(pts.size()), c);
  }

  // Smooth gradients.
  void GradientV(int x, int y, int w, int h, Rgba top, Rgba bottom);
  void GradientH(int x, int y, int w, int h, Rgba left, Rgba right);
  // A vertical gradient through n palette colours, stepped and blended with
  // an ordered dither: the classic banded sky.
  void DitherGradientV(int x, int y, int w, int h, const Rgba* colours, int n);
  // A round glow: colour at the centre fading to nothing at the radius.
  // power shapes the falloff (1 linear, 2 soft, 0.5 hard).
  void RadialGlow(float cx, float cy, float radius, Rgba centre, float power);
  // Ordered 4x4 dither of colour c at density level 0..16 over a rectangle.
  void DitherRect(int x, int y, int w, int h, Rgba c, int level);

  // Shape helpers for sprites, working on the opaque pixels of a region.
  // Outline: transparent pixels touching an opaque one become c.
  void Outline(int x, int y, int w, int h, Rgba c, bool diagonals = false);
  void Outline(Rgba c, bool diagonals = false) { Outline(0, 0, w_, h_, c, diagonals); }
  // Opaque pixels whose upper/left neighbour is transparent get light,
  // those whose lower/right neighbour is transparent get dark.
  void EdgeShade(int x, int y, int w, int h, Rgba light, Rgba dark);
  // A rectangle's bevel: light top and left edges, dark bottom and right.
  void Bevel(int x, int y, int w, int h, Rgba light, Rgba dark, int thickness = 1);
  // Sprinkle single pixels of c over the opaque pixels of a region.
  void Speckle(int x, int y, int w, int h, uint32_t seed, int perMille, Rgba c);
  // Replace one exact colour with another inside a region.
  void Recolor(int x, int y, int w, int h, Rgba from, Rgba to);
  // Multiply the colour (not alpha) of every pixel of a region.
  void Tint(int x, int y, int w, int h, Rgba mul);

  // Copies (sx, sy, w, h) of src to (dx, dy); mirrored flips it horizontally,
  // blend draws over the target instead of replacing it.
  void Blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy,
            bool mirrored = false, bool blend = true);
  void Blit(const Canvas& src, int dx, int dy, bool mirrored = false, bool blend = true) {
    Blit(src, 0, 0, src.w(), src.h(), dx, dy, mirrored, blend);
  }
  // Area-averaged scaling of the whole of src into (dx, dy, dw, dh).
  void BlitScaled(const Canvas& src, int dx, int dy, int dw, int dh);

 private:
  int w_ = 0, h_ = 0;
  int cx0_ = 0, cy0_ = 0, cx1_ = 0, cy1_ = 0;  // clip, exclusive max
  std::vector<Rgba> px_;
};

// 3 x 5 pixel capitals, digits and a few signs, one pixel apart: for tiny
// markings inside tiles where a real font would be unreadable.
int DrawTinyText(Canvas& c, int x, int y, const char* text, Rgba colour);
int TinyTextWidth(const char* text);

// Writing pictures. Transparent pixels are written as (0, 0, 0, 0).
bool WritePng(const Canvas& c, const std::string& path, std::string* error);
// JPEG has no alpha: transparent pixels come out black.
bool WriteJpeg(const Canvas& c, const std::string& path, int quality, std::string* error);
// Creates every missing folder of path's parent.
bool MakeParentDirs(const std::string& path);

}  // namespace art
