/*
 * A small floating-point raster library for generated UI art, with images and masks of float
 * values. Images hold RGBA colour with straight alpha. Every shape works out a coverage per pixel
 * and feeds it to Img::blend, which composites source-over, or to Img::add, which adds light.
 * Rounded shapes, ellipses, rings and lines get their coverage from a signed distance through Cov;
 * polygons get it from 4x4 supersampling. Text is rasterised into a Mask with the font set by
 * SetFont, so SetFont must come before any text call. Dilate and Blur grow that mask into an
 * outline, a shadow and a glow, and PaintMask layers them onto the image. SaveUi checks the layout
 * rectangles, converts the image to an 8-bit Canvas and saves it.
 */
#include "ui_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>


namespace uiart {

namespace {
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// d is a signed distance in pixels, negative inside. The result falls from 1 at d = -0.5 through
// 0.5 on the edge to 0 at d = 0.5, so every edge is antialiased over one pixel.
float Cov(float d) { return Clamp01(0.5f - d); }  // signed distance -> coverage
}  // namespace

// Only the colour channels are scaled from 0-255; alpha is passed through as a 0-1 fraction.
Col Rgb(int r, int g, int b, float a) { return Col{r / 255.f, g / 255.f, b / 255.f, a}; }
// Linear in every channel, including alpha. t is not clamped, so a t outside 0 to 1 extrapolates;
// the callers in this file clamp t first.
Col Mix(Col a, Col b, float t) {
  return Col{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
             a.a + (b.a - a.a) * t};
}

// Every pixel starts as transparent black. The size is multiplied in size_t so that large images
// do not overflow int.
Img::Img(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height, Col{0, 0, 0, 0}) {}

// Straight-alpha source-over. For example, half-transparent blue (sa 0.5) over opaque red gives oa
// = 0.5 + 1 × 0.5 = 1 and r = (0 + 1 × 1 × 0.5) / 1 = 0.5, so the result is purple. Writes outside
// the image are dropped, which lets shapes run past the edges.
void Img::blend(int x, int y, Col c, float cov) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  float sa = Clamp01(c.a * cov);
  if (sa <= 0) return;
  Col& d = at(x, y);
  float oa = sa + d.a * (1 - sa);
  // A near-zero combined alpha is reset to clear, so the colour is not divided by almost nothing.
  if (oa <= 1e-6f) { d = Col{0, 0, 0, 0}; return; }
  d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
  d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
  d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
  d.a = oa;
}

void Img::add(int x, int y, Col c, float cov) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  float k = Clamp01(c.a * cov);
  if (k <= 0) return;
  Col& d = at(x, y);
  // Light adds to colour; on transparent pixels it also becomes visible.
  float na = Clamp01(d.a + k * std::max({c.r, c.g, c.b}));
  if (na <= 1e-6f) return;
  d.r = Clamp01((d.r * d.a + c.r * k) / na);
  d.g = Clamp01((d.g * d.a + c.g * k) / na);
  d.b = Clamp01((d.b * d.a + c.b * k) / na);
  d.a = na;
}

float Hash(int x, int y, int seed) {
  // The sum wraps in unsigned arithmetic, so the result is deterministic. The low 24 bits are
  // scaled to a value from 0 to 1 inclusive.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / 16777215.f;
}

// Value noise: the hashes at the four lattice corners are mixed bilinearly, with smoothstep
// weights so that the slope is flat at the cell edges. The result stays between the smallest and
// the largest corner value.
float Noise(float x, float y, int seed) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - ix, fy = y - iy;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
  float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
  return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

// Sums the octaves, halving the amplitude and multiplying the frequency by 2.03 each time, and
// gives each octave its own seed. Dividing by the total amplitude keeps the result within 0 to 1;
// with 3 octaves the weights are 0.5, 0.25 and 0.125 over 0.875.
float Fbm(float x, float y, int seed, int octaves) {
  float s = 0, amp = 0.5f, tot = 0;
  for (int i = 0; i < octaves; ++i) {
    s += Noise(x, y, seed + i * 17) * amp;
    tot += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return s / tot;
}

// Replaces every pixel outright, alpha included, instead of blending.
void Fill(Img& im, Col c) { std::fill(im.px.begin(), im.px.end(), c); }

// Edge pixels get partial coverage from their overlap with the rectangle. With x 10.5 and w 2,
// pixel 10 gets 0.5, pixel 11 gets 1 and pixel 12 gets 0.5. The loop bounds are clipped to the
// image.
void FillRect(Img& im, float x, float y, float w, float h, Col c) {
  int x0 = std::max(0, (int)std::floor(x)), y0 = std::max(0, (int)std::floor(y));
  int x1 = std::min(im.w, (int)std::ceil(x + w)), y1 = std::min(im.h, (int)std::ceil(y + h));
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) {
      float cx = std::min<float>(i + 1, x + w) - std::max<float>(i, x);
      float cy = std::min<float>(j + 1, y + h) - std::max<float>(j, y);
      im.blend(i, j, c, Clamp01(cx) * Clamp01(cy));
    }
}

void VGradient(Img& im, float x, float y, float w, float h, Col top, Col bottom) {
  // Draws one row strip at a time with t = (j - y) / (h - 1), so the first row has exactly top and
  // the last row has exactly bottom.
  int y0 = std::max(0, (int)y), y1 = std::min(im.h, (int)(y + h));
  for (int j = y0; j < y1; ++j) {
    float t = h > 1 ? (j - y) / (h - 1) : 0;
    FillRect(im, x, (float)j, w, 1, Mix(top, bottom, Clamp01(t)));
  }
}

namespace {
// Signed distance to a rounded box: q measures how far the point is past the inner rectangle that
// is shrunk by r. Outside that rectangle it is the distance to its corner; inside it is the
// largest negative axis distance. Subtracting r rounds the corners.
float RoundRectDist(float px, float py, float x, float y, float w, float h, float r) {
  float cx = x + w / 2, cy = y + h / 2;
  float qx = std::fabs(px - cx) - (w / 2 - r), qy = std::fabs(py - cy) - (h / 2 - r);
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}
template <class F>
void ForBox(Img& im, float x, float y, float w, float h, F f) {
  // Scans one extra pixel on every side so the antialiased fringe is caught, and passes pixel
  // centres (i + 0.5) to the callback.
  int x0 = std::max(0, (int)std::floor(x) - 1), y0 = std::max(0, (int)std::floor(y) - 1);
  int x1 = std::min(im.w, (int)std::ceil(x + w) + 1), y1 = std::min(im.h, (int)std::ceil(y + h) + 1);
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) f(i, j, i + 0.5f, j + 0.5f);
}
}  // namespace

void RoundRect(Img& im, float x, float y, float w, float h, float r, Col c) {
  RoundRectGrad(im, x, y, w, h, r, c, c);
}

void RoundRectGrad(Img& im, float x, float y, float w, float h, float r, Col top, Col bottom) {
  // Caps the radius at half the shorter side, so a large r turns a square into a circle and a
  // rectangle into a stadium. The colour follows y across the height; max(1, h) guards against h
  // of 0.
  r = std::min(r, std::min(w, h) / 2);
  ForBox(im, x, y, w, h, [&](int i, int j, float px, float py) {
    float d = RoundRectDist(px, py, x, y, w, h, r);
    float t = Clamp01((py - y) / std::max(1.f, h));
    im.blend(i, j, Mix(top, bottom, t), Cov(d));
  });
}

void RoundFrame(Img& im, float x, float y, float w, float h, float r, float thick, Col c) {
  r = std::min(r, std::min(w, h) / 2);
  ForBox(im, x, y, w, h, [&](int i, int j, float px, float py) {
    float d = RoundRectDist(px, py, x, y, w, h, r);
    // Coverage is the minimum of being inside the outer edge and being deeper than thick inside
    // it, so the stroke lies wholly within the rectangle.
    float cov = std::min(Cov(d), Cov(-d - thick));
    im.blend(i, j, c, cov);
  });
}

void Ellipse(Img& im, float cx, float cy, float rx, float ry, Col c) { EllipseGrad(im, cx, cy, rx, ry, c, c); }

// Returns on zero or negative radii. k is the normalised radius, which is 1 on the boundary; (k² -
// 1) / (2kg) turns it into an approximate distance in pixels. At the centre g is 0 and d is pinned
// to -1000, so that pixel is fully covered.
void EllipseGrad(Img& im, float cx, float cy, float rx, float ry, Col top, Col bottom) {
  if (rx <= 0 || ry <= 0) return;
  ForBox(im, cx - rx, cy - ry, 2 * rx, 2 * ry, [&](int i, int j, float px, float py) {
    float dx = (px - cx) / rx, dy = (py - cy) / ry;
    float k = std::sqrt(dx * dx + dy * dy);
    float g = std::sqrt(dx * dx / rx / rx + dy * dy / ry / ry);  // gradient magnitude approx
    float d = g > 1e-6f ? (k * k - 1) / (2 * k * g + 1e-6f) : -1e3f;
    float t = Clamp01((py - (cy - ry)) / (2 * ry));
    im.blend(i, j, Mix(top, bottom, t), Cov(d));
  });
}

void Ring(Img& im, float cx, float cy, float r, float thick, Col c) {
  ForBox(im, cx - r - thick, cy - r - thick, 2 * (r + thick), 2 * (r + thick), [&](int i, int j, float px, float py) {
    // thick is the full stroke width, centred on radius r.
    float d = std::fabs(std::hypot(px - cx, py - cy) - r) - thick / 2;
    im.blend(i, j, c, Cov(d));
  });
}

namespace {
// Coverage of a polygon with 4x4 supersampling (even-odd rule).
void PolyCoverage(int W, int H, const std::vector<float>& xy, const std::function<void(int, int, float)>& put) {
  // Fewer than three points draws nothing. Each row is sampled at four sub-rows, and on each
  // sub-row the edge crossings are sorted and paired under the even-odd rule.
  size_t n = xy.size() / 2;
  if (n < 3) return;
  float miny = 1e9f, maxy = -1e9f, minx = 1e9f, maxx = -1e9f;
  for (size_t i = 0; i < n; ++i) {
    minx = std::min(minx, xy[2 * i]);
    maxx = std::max(maxx, xy[2 * i]);
    miny = std::min(miny, xy[2 * i + 1]);
    maxy = std::max(maxy, xy[2 * i + 1]);
  }
  int y0 = std::max(0, (int)std::floor(miny)), y1 = std::min(H - 1, (int)std::ceil(maxy));
  int x0 = std::max(0, (int)std::floor(minx)), x1 = std::min(W - 1, (int)std::ceil(maxx));
  if (x1 < x0) return;
  std::vector<float> row(static_cast<size_t>(x1 - x0 + 2));
  std::vector<float> xs;
  const int S = 4;
  for (int j = y0; j <= y1; ++j) {
    std::fill(row.begin(), row.end(), 0.f);
    for (int s = 0; s < S; ++s) {
      float sy = j + (s + 0.5f) / S;
      xs.clear();
      for (size_t i = 0; i < n; ++i) {
        float ax = xy[2 * i], ay = xy[2 * i + 1];
        float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
        // The half-open test counts a vertex that lies exactly on a sub-row for only one of its
        // two edges, so spans do not double.
        if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        // Spans are clipped to the box [x0, x1 + 1], and each pixel gets its exact horizontal
        // overlap weighted by 1/S.
        float a = std::max(xs[k], (float)x0), b = std::min(xs[k + 1], (float)x1 + 1);
        for (int i = (int)std::floor(a); i < b && i <= x1; ++i) {
          float c = std::min<float>(i + 1, b) - std::max<float>(i, a);
          if (c > 0) row[static_cast<size_t>(i - x0)] += c / S;
        }
      }
    }
    for (int i = x0; i <= x1; ++i) {
      float c = row[static_cast<size_t>(i - x0)];
      // Capped at 1 so that float error in the summed sub-rows cannot push coverage past full.
      if (c > 0) put(i, j, std::min(1.f, c));
    }
  }
}
}  // namespace

void Polygon(Img& im, const std::vector<float>& xy, Col c) {
  PolyCoverage(im.w, im.h, xy, [&](int i, int j, float cov) { im.blend(i, j, c, cov); });
}

void Line(Img& im, float x0, float y0, float x1, float y1, float width, Col c) {
  // Segments shorter than 1e-4 draw nothing. width is the full stroke width.
  float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  if (len < 1e-4f) return;
  float lo = std::min(x0, x1) - width, hi = std::max(x0, x1) + width;
  float to = std::min(y0, y1) - width, bo = std::max(y0, y1) + width;
  ForBox(im, lo, to, hi - lo, bo - to, [&](int i, int j, float px, float py) {
    // The projection onto the segment is clamped to its ends, so the stroke is a capsule with
    // round caps.
    float t = Clamp01(((px - x0) * dx + (py - y0) * dy) / (len * len));
    float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - width / 2;
    im.blend(i, j, c, Cov(d));
  });
}

void Glow(Img& im, float cx, float cy, float radius, Col c, bool additive) {
  ForBox(im, cx - radius, cy - radius, 2 * radius, 2 * radius, [&](int i, int j, float px, float py) {
    float d = std::hypot(px - cx, py - cy) / radius;
    if (d >= 1) return;
    // Falloff is quadratic in the distance over the radius: half way out the weight is 0.25, and
    // at the rim it is 0.
    float k = (1 - d) * (1 - d);
    if (additive) im.add(i, j, c, k);
    else im.blend(i, j, c, k);
  });
}

// A small additive glow under a four-armed star of eight points. The arms reach s from the centre
// and the waist between them is 0.15 s.
void Sparkle(Img& im, float cx, float cy, float s, Col c) {
  Glow(im, cx, cy, s * 0.6f, c, true);
  std::vector<float> p = {cx, cy - s, cx + s * 0.15f, cy - s * 0.15f, cx + s, cy, cx + s * 0.15f, cy + s * 0.15f,
                          cx, cy + s, cx - s * 0.15f, cy + s * 0.15f, cx - s, cy, cx - s * 0.15f, cy - s * 0.15f};
  Polygon(im, p, c);
}

// Drawn in layers: a 35% black shadow offset by (2, 3), the gradient body, a 2 px border, then a 1
// px inner line inset by 4 px at 35% of the border's alpha, with its radius reduced by 3 but kept
// at least 1.
void Panel(Img& im, float x, float y, float w, float h, Col top, Col bottom, Col border, float radius) {
  RoundRect(im, x + 2, y + 3, w, h, radius, Rgb(0, 0, 0, 0.35f));
  RoundRectGrad(im, x, y, w, h, radius, top, bottom);
  RoundFrame(im, x, y, w, h, radius, 2.f, border);
  Col inner = border;
  inner.a *= 0.35f;
  RoundFrame(im, x + 4, y + 4, w - 8, h - 8, std::max(1.f, radius - 3), 1.f, inner);
}

Mask ShapeMask(int w, int h) { return Mask(w, h); }

void MaskPolygon(Mask& m, const std::vector<float>& xy, float value) {
  // Takes the maximum instead of adding, so overlapping polygons never raise a pixel above value.
  PolyCoverage(m.w, m.h, xy, [&](int i, int j, float cov) { m.at(i, j) = std::max(m.at(i, j), cov * value); });
}

Mask Dilate(const Mask& m, int r) {
  Mask o(m.w, m.h);
  // Only the area around covered pixels can change.
  int x0 = m.w, y0 = m.h, x1 = -1, y1 = -1;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.v[static_cast<size_t>(y) * m.w + x] > 0) {
        x0 = std::min(x0, x); x1 = std::max(x1, x); y0 = std::min(y0, y); y1 = std::max(y1, y);
      }
  if (x1 < 0) return o;
  x0 = std::max(0, x0 - r); y0 = std::max(0, y0 - r); x1 = std::min(m.w - 1, x1 + r); y1 = std::min(m.h - 1, y1 + r);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float best = m.get(x, y);
      for (int dy = -r; dy <= r && best < 1; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          float dd = std::sqrt(float(dx * dx + dy * dy));
          if (dd > r + 0.5f) continue;
          // The weight clamp(r + 1 - dd) is 1 for offsets up to r and 0.5 at r + 0.5, which
          // softens the rim of the disc. The dy loop stops once best reaches 1.
          float v = m.get(x + dx, y + dy) * Clamp01(r + 0.5f - dd + 0.5f);
          best = std::max(best, v);
        }
      o.at(x, y) = best;
    }
  return o;
}

// Box blur of width 2r + 1, horizontal into t, then vertical into o, done twice, which gives a
// smoother falloff than a single box. The second pass reads o only while filling t, before o is
// overwritten.
Mask Blur(const Mask& m, int r) {
  if (r <= 0) return m;
  Mask t(m.w, m.h), o(m.w, m.h);
  float n = 2.f * r + 1;
  for (int pass = 0; pass < 2; ++pass) {
    const Mask& src = pass == 0 ? m : o;
    for (int y = 0; y < m.h; ++y) {
      float s = 0;
      for (int x = -r; x <= r; ++x) s += src.get(x, y);
      for (int x = 0; x < m.w; ++x) {
        t.at(x, y) = s / n;
        // A running sum: each step adds the sample entering the window and removes the one leaving
        // it.
        s += src.get(x + r + 1, y) - src.get(x - r, y);
      }
    }
    for (int x = 0; x < m.w; ++x) {
      float s = 0;
      for (int y = -r; y <= r; ++y) s += t.get(x, y);
      for (int y = 0; y < m.h; ++y) {
        o.at(x, y) = s / n;
        s += t.get(x, y + r + 1) - t.get(x, y - r);
      }
    }
  }
  return o;
}

// The mask's top-left corner goes to (ox, oy), and zero entries are skipped.
void PaintMask(Img& im, const Mask& m, int ox, int oy, Col c, bool additive) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float v = m.v[static_cast<size_t>(y) * m.w + x];
      if (v <= 0) continue;
      if (additive) im.add(ox + x, oy + y, c, v);
      else im.blend(ox + x, oy + y, c, v);
    }
}

void PaintMaskGrad(Img& im, const Mask& m, int ox, int oy, Col top, Col bottom, int y0, int y1) {
  for (int y = 0; y < m.h; ++y) {
    // The gradient follows absolute image y between y0 and y1, clamped, so rows above y0 get top
    // and rows below y1 get bottom; if y1 <= y0 the whole mask gets top.
    float t = y1 > y0 ? Clamp01(float(oy + y - y0) / float(y1 - y0)) : 0;
    Col c = Mix(top, bottom, t);
    for (int x = 0; x < m.w; ++x) {
      float v = m.v[static_cast<size_t>(y) * m.w + x];
      if (v > 0) im.blend(ox + x, oy + y, c, v);
    }
  }
}

// ---- text ----
namespace {
// Not owned here; the font must outlive every text call made after SetFont.
const art::Font* gFont = nullptr;

// Splits the text into characters so that extra spacing can be put between them.
std::vector<std::string> Chars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The length comes from the UTF-8 lead byte; a kana, for example, takes three bytes. Any other
    // byte is taken alone.
    size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}
}  // namespace

void SetFont(const art::Font* font) { gFont = font; }

// With no font or an empty string the width is 0. With spacing, the character widths are summed
// and spacing is added only between characters, so six characters at spacing 10 gain 50 px.
int TextWidth(const std::string& s, int size, int spacing, bool bold) {
  if (!gFont || s.empty()) return 0;
  if (spacing == 0) {
    int w = 0;
    gFont->Measure(s.c_str(), size, bold, &w, nullptr);
    return w;
  }
  int w = 0;
  auto cs = Chars(s);
  for (size_t i = 0; i < cs.size(); ++i) {
    int cw = 0;
    gFont->Measure(cs[i].c_str(), size, bold, &cw, nullptr);
    w += cw + (i + 1 < cs.size() ? spacing : 0);
  }
  return w;
}

Mask TextMask(const std::string& s, int size, int spacing, int pad, bool bold) {
  int tw = TextWidth(s, size, spacing, bold);
  int th = 0;
  if (gFont && !s.empty()) gFont->Measure(s.c_str(), size, bold, nullptr, &th);
  th = std::max(th, size);
  // The mask is the text width plus pad on both sides and 2 spare columns, and the taller of the
  // measured height and size plus pad above and below. Without a font or with empty text it stays
  // blank.
  Mask m(tw + 2 * pad + 2, th + 2 * pad);
  if (!gFont || s.empty()) return m;
  art::Canvas cv(m.w, m.h);
  if (spacing == 0) {
    gFont->Draw(cv, pad, pad, s.c_str(), size, art::Hex(0xffffff), bold);
  } else {
    int x = pad;
    // Draw's return value advances the pen, with spacing added after every character.
    for (const auto& ch : Chars(s)) x += gFont->Draw(cv, x, pad, ch.c_str(), size, art::Hex(0xffffff), bold) + spacing;
  }
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) m.at(x, y) = cv.Get(x, y).a / 255.f;
  return m;
}

void Text(Img& im, const std::string& s, int x, int y, const TextStyle& st) {
  // The pad leaves room for the outline and the glow; GoldText(20) has glow radius 5, so pad =
  // max(4, 4, 12) = 12. The mask is placed back by pad, so (x, y) is where the text itself starts.
  int pad = std::max({4, st.outlineWidth + 2, st.glowRadius * 2 + 2});
  Mask m = TextMask(s, st.size, st.spacing, pad, st.bold);
  int ox = x - pad, oy = y - pad;
  // The order matters, each pass over the last: glow, shadow, outline, then the gradient fill. The
  // glow is a mask dilated by half the radius and then blurred.
  if (st.glowRadius > 0 && st.glow.a > 0) {
    Mask g = Blur(Dilate(m, std::max(1, st.glowRadius / 2)), st.glowRadius);
    PaintMask(im, g, ox, oy, st.glow);
  }
  if (st.shadow.a > 0) {
    // When there is an outline, the shadow is cast by the outlined shape rather than by the bare
    // glyphs.
    Mask sh = st.outlineWidth > 0 ? Dilate(m, st.outlineWidth) : m;
    PaintMask(im, sh, ox + st.shadowDx, oy + st.shadowDy, st.shadow);
  }
  if (st.outlineWidth > 0 && st.outline.a > 0) PaintMask(im, Dilate(m, st.outlineWidth), ox, oy, st.outline);
  PaintMaskGrad(im, m, ox, oy, st.top, st.bottom, y + st.size / 8, y + st.size);
}

void TextIn(Img& im, const std::string& s, int x, int y, int w, int h, const TextStyle& st) {
  int tw = TextWidth(s, st.size, st.spacing, st.bold);
  // Centred horizontally on the measured width, and vertically on size rather than on the measured
  // glyph height.
  Text(im, s, x + (w - tw) / 2, y + (h - st.size) / 2, st);
}

void TextFit(Img& im, const std::string& s, int x, int y, int w, int h, const TextStyle& st) {
  int pad = std::max({4, st.outlineWidth + 2, st.glowRadius * 2 + 2});
  int tw = TextWidth(s, st.size, st.spacing, st.bold);
  // Text that fits with its pad is centred normally. Wider text is drawn at natural size into a
  // temporary image of height h and then squeezed horizontally by Scaled to width w.
  if (tw + 2 * pad <= w) {
    TextIn(im, s, x, y, w, h, st);
    return;
  }
  Img tmp(tw + 2 * pad, h);
  Text(tmp, s, pad, (h - st.size) / 2, st);
  Img fit = Scaled(tmp, w, h);
  Blit(im, fit, x, y);
}

void TextLeft(Img& im, const std::string& s, int x, int y, int h, const TextStyle& st) {
  // Vertically centred in a band h tall, using size as the text height.
  Text(im, s, x, y + (h - st.size) / 2, st);
}

// ---- copies ----
void Blit(Img& dst, const Img& src, int dx, int dy) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      const Col& c = src.at(x, y);
      // Blends each pixel using its own alpha, unlike CopyRect, which overwrites.
      if (c.a > 0) dst.blend(dx + x, dy + y, Col{c.r, c.g, c.b, 1}, c.a);
    }
}

void CopyRect(Img& dst, const Img& src, int sx, int sy, int w, int h, int dx, int dy) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int a = sx + x, b = sy + y, c = dx + x, d = dy + y;
      // Clipped per pixel against both images, so out-of-range parts are skipped without error.
      if (a < 0 || b < 0 || a >= src.w || b >= src.h || c < 0 || d < 0 || c >= dst.w || d >= dst.h) continue;
      dst.at(c, d) = src.at(a, b);
    }
}

// Source pixels outside src stay transparent in the result.
Img Crop(const Img& src, int x, int y, int w, int h) {
  Img o(w, h);
  CopyRect(o, src, x, y, w, h, 0, 0);
  return o;
}

Img Scaled(const Img& src, int w, int h) {
  Img o(w, h);
  float fx = float(src.w) / w, fy = float(src.h) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Average the source footprint (premultiplied).
      int x0 = (int)(x * fx), x1 = std::max(x0 + 1, (int)((x + 1) * fx));
      int y0 = (int)(y * fy), y1 = std::max(y0 + 1, (int)((y + 1) * fy));
      float r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int j = y0; j < y1 && j < src.h; ++j)
        for (int i = x0; i < x1 && i < src.w; ++i) {
          const Col& c = src.at(i, j);
          r += c.r * c.a; g += c.g * c.a; b += c.b * c.a; a += c.a; ++n;
        }
      // Colour is weighted by alpha, so transparent pixels do not darken the edges, and alpha is
      // the plain mean. A footprint with no alpha at all stays clear.
      if (n && a > 0) o.at(x, y) = Col{r / a, g / a, b / a, a / n};
    }
  return o;
}

// ---- output ----
art::Canvas ToCanvas(const Img& im) {
  art::Canvas cv(im.w, im.h);
  // Rounds to the nearest 8-bit level; a pixel whose alpha rounds to 0 becomes kClear, whatever
  // its colour.
  auto b = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); };
  for (int y = 0; y < im.h; ++y) {
    art::Rgba* row = cv.Row(y);
    for (int x = 0; x < im.w; ++x) {
      const Col& c = im.at(x, y);
      uint8_t a = b(c.a);
      row[x] = a ? art::Rgba{b(c.r), b(c.g), b(c.b), a} : art::kClear;
    }
  }
  return cv;
}

}  // namespace uiart

#include <cstdlib>

#include "generator.h"
#include "ui_rects.h"

namespace uiart {
// White to pale blue with a dark outline and a soft shadow; the outline thickens to 2 at 18 px and
// up, and bold starts at 16.
TextStyle PlainText(int size) {
  TextStyle s;
  s.size = size;
  s.top = Rgb(255, 255, 255);
  s.bottom = Rgb(190, 205, 240);
  s.outline = Rgb(16, 18, 58);
  s.outlineWidth = size >= 18 ? 2 : 1;
  s.shadow = Rgb(0, 0, 20, 0.55f);
  s.shadowDx = 1;
  s.shadowDy = 2;
  s.bold = size >= 16;
  return s;
}
// Gold gradient with a warm glow whose radius is 5 at 18 px and up, 3 below.
TextStyle GoldText(int size) {
  TextStyle s;
  s.size = size;
  s.top = Rgb(255, 252, 220);
  s.bottom = Rgb(255, 178, 40);
  s.outline = Rgb(92, 40, 6);
  s.outlineWidth = size >= 18 ? 2 : 1;
  s.glow = Rgb(255, 196, 80, 0.75f);
  s.glowRadius = size >= 18 ? 5 : 3;
  s.bold = size >= 16;
  return s;
}
// PlainText's shape with grey colours and a darker outline.
TextStyle DimText(int size) {
  TextStyle s = PlainText(size);
  s.top = Rgb(128, 128, 140);
  s.bottom = Rgb(96, 96, 110);
  s.outline = Rgb(28, 28, 36);
  return s;
}
// White fill with a 1 px outline; shadow and glow are not set here.
TextStyle SmallText(int size) {
  TextStyle s;
  s.size = size;
  s.top = s.bottom = Rgb(255, 255, 255);
  s.outline = Rgb(10, 12, 40, 0.9f);
  s.outlineWidth = 1;
  return s;
}
void MenuPanel(Img& im, float x, float y, float w, float h, float radius) {
  Panel(im, x, y, w, h, Rgb(40, 44, 110, 0.94f), Rgb(14, 14, 48, 0.94f), Rgb(232, 196, 110), radius);
}
}  // namespace uiart

namespace uiart {
void SaveUi(ArtOutput& out, const char* path, const Img& im) {
  // Every entry in kReadRects for this path must fit inside the image; otherwise the program
  // prints the rectangle and exits with status 1 before anything is saved. A layout change that
  // shrinks an image therefore stops the run instead of writing the file.
  for (const auto& r : uiart::kReadRects) {
    if (std::strcmp(r.path, path) != 0) continue;
    if (r.x < 0 || r.y < 0 || r.x + r.w > im.w || r.y + r.h > im.h) {
      std::fprintf(stderr, "tovanic-gen-images: %s: the rectangle (%d, %d, %d, %d) that the game reads leaves the %d x %d picture\n",
                   path, r.x, r.y, r.w, r.h, im.w, im.h);
      std::exit(1);
    }
  }
  out.Save(path, uiart::ToCanvas(im));
}
}  // namespace uiart
