/*
 * Software RGBA drawing kit for generating pixel art: colour helpers build blends and five-step
 * shade ramps, a xorshift Rng and hash-based value noise supply repeatable randomness, and Canvas
 * draws primitives into a row-major pixel vector. Most drawing methods funnel their writes through
 * Plot, which alpha-composites, or Put, which overwrites; both drop pixels outside the clip
 * rectangle, while Get ignores the clip and returns kClear only for points that fail Inside. Shape
 * methods test each pixel's centre (x + 0.5, y + 0.5) against the geometry. A 3x5 bitmap font
 * draws text through Plot at a fixed 4-pixel advance.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Clamps to 0..255 and then adds 0.5 before truncating, so it rounds to nearest; for example,
// 127.6 becomes 128.
uint8_t Clamp8(float v) { return uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// 4x4 ordered-dither matrix holding each of 0..15 once, indexed by y & 3 and then x & 3, so the
// pattern tiles every 4 pixels in both axes.
constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

// Blends every channel, alpha included, and clamps t to 0..1 so that out-of-range weights give a
// or b; for example, red 0 to 200 at t 0.25 gives 50.
Rgba Mix(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Rgba{Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t),
              Clamp8(a.b + (b.b - a.b) * t), Clamp8(a.a + (b.a - a.a) * t)};
}

// Blends toward white by amount but restores the original alpha, so only the colour changes.
Rgba Lighter(Rgba c, float amount) {
  return WithAlpha(Mix(c, Rgba{255, 255, 255, c.a}, amount), c.a);
}
Rgba Darker(Rgba c, float amount) { return WithAlpha(Mix(c, Rgba{0, 0, 0, c.a}, amount), c.a); }

// Index 2 is the base itself; lower indices move toward a cool dark purple, with index 0 also
// pulled toward black, and higher indices move toward a pale warm tone. Every entry is forced
// opaque whatever the base alpha.
Ramp MakeRamp(Rgba base) {
  const Rgba cool{40, 24, 72, 255};
  const Rgba warm{255, 250, 210, 255};
  Ramp r;
  r.c[0] = Mix(Mix(base, cool, 0.55f), Rgba{0, 0, 0, 255}, 0.45f);
  r.c[1] = Mix(base, cool, 0.35f);
  r.c[2] = base;
  r.c[3] = Mix(base, warm, 0.30f);
  r.c[4] = Mix(base, warm, 0.62f);
  for (auto& c : r.c) c.a = 255;
  return r;
}

// ---- Randomness and noise ---------------------------------------------------

uint32_t Rng::Next() {
  // Xorshift32 step; a zero state maps to zero forever, so the seed must be non-zero for output to
  // vary.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}
// Returns a value in 0..n-1 by modulo, or 0 when n is not positive.
int Rng::Int(int n) { return n <= 0 ? 0 : int(Next() % uint32_t(n)); }
// Inclusive at both ends; for example, Range(3, 5) calls Int(3) and gives 3, 4 or 5. A reversed
// range returns lo.
int Rng::Range(int lo, int hi) { return hi < lo ? lo : lo + Int(hi - lo + 1); }
// Uses the top 24 bits, so the result is an exactly representable float in [0, 1) and never
// reaches 1.
float Rng::Float() { return float(Next() >> 8) / float(1u << 24); }

// Integer mixer: alternating xor-shifts and odd multiplications spread each input bit across the
// output. An input of 0 maps to 0.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

// Hashes y with the seed first and then folds in x. The uint32_t casts wrap negative coordinates,
// so every int grid cell has a defined value.
uint32_t Hash2(int x, int y, uint32_t seed) {
  return Hash(uint32_t(x) * 0x8da6b343u ^ Hash(uint32_t(y) * 0xd8163841u ^ seed));
}

namespace {
// Corner value in 0..1: the top 24 bits of the hash divided by 2^24 - 1, so both 0 and 1 are
// reachable.
float Lattice(int x, int y, uint32_t seed) { return float(Hash2(x, y, seed) >> 8) / 16777215.0f; }
// Smoothstep 3t^2 - 2t^3: its zero slope at t = 0 and t = 1 hides the seams between lattice cells.
float Smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

// Value noise: a bilinear blend of the four surrounding corner values with smoothstep weights, so
// results stay in 0..1. Using floor rather than truncation keeps negative inputs in the right
// cell; for example, x = -0.25 uses columns -1 and 0 with fraction 0.75.
float Noise2(float x, float y, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const float tx = Smooth(x - fx), ty = Smooth(y - fy);
  const float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  const float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

// Sums octaves at doubling frequency and halving amplitude, offsetting the seed by 101 per octave,
// and then divides by the total amplitude to stay in 0..1. For example, 3 octaves are weighted
// 0.5, 0.25 and 0.125 over a norm of 0.875. Zero or negative octaves return 0.
float Fbm(float x, float y, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise2(x, y, seed + uint32_t(i) * 101u) * amp;
    norm += amp;
    x *= 2;
    y *= 2;
    amp *= 0.5f;
  }
  return norm > 0 ? sum / norm : 0;
}

float FbmWrapX(float x, float y, float period, uint32_t seed, int octaves) {
  // Blend the noise with itself one period away so both ends meet.
  const float t = std::fmod(x, period) / period;
  const float a = Fbm(x, y, seed, octaves), b = Fbm(x - period, y, seed, octaves);
  // fmod keeps the sign of x, so a negative x gives t in (-1, 0); adding 1 maps it back into [0,
  // 1).
  const float tt = t < 0 ? t + 1 : t;
  // As x approaches period, tt approaches 1 and the result approaches Fbm(x - period), which is
  // near Fbm(0); that matches the value at x = 0, so the ends line up.
  return a * (1 - tt) + b * tt;
}

// ---- Canvas ----------------------------------------------------------------------

Canvas::Canvas(int width, int height, Rgba fill)
    : w_(std::max(width, 0)), h_(std::max(height, 0)), px_(size_t(w_) * size_t(h_), fill) {
  // Negative sizes become 0 and give an empty pixel vector. The clip starts as the whole canvas so
  // that drawing works before any SetClip call.
  ClearClip();
}

// The clip is half-open, [cx0, cx1) by [cy0, cy1), and clamped to the canvas, so Put and Plot can
// index px_ after the clip test alone. A negative w or h puts the far edge before the near one,
// and then nothing is drawable.
void Canvas::SetClip(int x, int y, int w, int h) {
  cx0_ = std::clamp(x, 0, w_);
  cy0_ = std::clamp(y, 0, h_);
  cx1_ = std::clamp(x + w, 0, w_);
  cy1_ = std::clamp(y + h, 0, h_);
}

void Canvas::ClearClip() {
  cx0_ = 0;
  cy0_ = 0;
  cx1_ = w_;
  cy1_ = h_;
}

Rgba Canvas::Get(int x, int y) const {
  if (!Inside(x, y)) return kClear;
  return px_[size_t(y) * size_t(w_) + size_t(x)];
}

// Overwrites all four channels without blending; points outside the clip are dropped.
void Canvas::Put(int x, int y, Rgba c) {
  if (x < cx0_ || y < cy0_ || x >= cx1_ || y >= cy1_) return;
  px_[size_t(y) * size_t(w_) + size_t(x)] = c;
}

// Source-over compositing in straight alpha. Fully transparent sources are dropped, and an opaque
// source or a transparent destination is copied as is. Otherwise the destination alpha is scaled
// by the source's complement and the colour becomes the alpha-weighted average; for example,
// source alpha 128 over destination alpha 255 gives da 127 and oa 255.
void Canvas::Plot(int x, int y, Rgba c) {
  if (c.a == 0 || x < cx0_ || y < cy0_ || x >= cx1_ || y >= cy1_) return;
  Rgba& d = px_[size_t(y) * size_t(w_) + size_t(x)];
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  const int sa = c.a, da = d.a * (255 - sa) / 255, oa = sa + da;
  if (oa == 0) {
    d = kClear;
    return;
  }
  d.r = uint8_t((c.r * sa + d.r * da) / oa);
  d.g = uint8_t((c.g * sa + d.g * da) / oa);
  d.b = uint8_t((c.b * sa + d.b * da) / oa);
  d.a = uint8_t(oa);
}

// Writes every pixel directly, ignoring the clip and without blending.
void Canvas::Fill(Rgba c) { std::fill(px_.begin(), px_.end(), c); }

// Intersects the rectangle with the clip first so the loops visit only drawable pixels; each pixel
// is then blended through Plot.
void Canvas::FillRect(int x, int y, int w, int h, Rgba c) {
  const int x0 = std::max(x, cx0_), y0 = std::max(y, cy0_);
  const int x1 = std::min(x + w, cx1_), y1 = std::min(y + h, cy1_);
  for (int yy = y0; yy < y1; ++yy) {
    for (int xx = x0; xx < x1; ++xx) Plot(xx, yy, c);
  }
}

// Writes kClear through Put, so the clip still applies even though the rectangle itself is not
// pre-clipped.
void Canvas::ClearRect(int x, int y, int w, int h) {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) Put(xx, yy, kClear);
  }
}

// The h > 1 and w > 1 checks stop a one-pixel-tall or one-pixel-wide rectangle from plotting the
// same row or column twice, which would double-blend translucent colours.
void Canvas::RectOutline(int x, int y, int w, int h, Rgba c) {
  if (w <= 0 || h <= 0) return;
  HLine(x, x + w - 1, y, c);
  if (h > 1) HLine(x, x + w - 1, y + h - 1, c);
  for (int yy = y + 1; yy < y + h - 1; ++yy) {
    Plot(x, yy, c);
    if (w > 1) Plot(x + w - 1, yy, c);
  }
}

void Canvas::HLine(int x0, int x1, int y, Rgba c) {
  if (x1 < x0) std::swap(x0, x1);
  for (int x = x0; x <= x1; ++x) Plot(x, y, c);
}

void Canvas::VLine(int x, int y0, int y1, Rgba c) {
  if (y1 < y0) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y) Plot(x, y, c);
}

// Integer Bresenham with a combined error term (dy kept negative). It covers every octant and
// plots both endpoints; for example, (0,0) to (3,1) plots (0,0), (1,0), (2,1) and (3,1).
void Canvas::Line(int x0, int y0, int x1, int y1, Rgba c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Plot(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// Capsule fill: each pixel centre in the padded bounding box is projected onto the segment, the
// projection is clamped to the segment's ends, and the pixel is plotted when it lies within
// width/2 of that nearest point, which gives round caps. A zero-length segment becomes a disc
// around the start point.
void Canvas::ThickLine(float x0, float y0, float x1, float y1, float width, Rgba c) {
  const float r = width * 0.5f;
  const int bx0 = int(std::floor(std::min(x0, x1) - r)), bx1 = int(std::ceil(std::max(x0, x1) + r));
  const int by0 = int(std::floor(std::min(y0, y1) - r)), by1 = int(std::ceil(std::max(y0, y1) + r));
  const float vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  for (int y = by0; y <= by1; ++y) {
    for (int x = bx0; x <= bx1; ++x) {
      const float px = x + 0.5f - x0, py = y + 0.5f - y0;
      float t = len2 > 0 ? (px * vx + py * vy) / len2 : 0;
      t = std::clamp(t, 0.0f, 1.0f);
      const float ex = px - t * vx, ey = py - t * vy;
      if (ex * ex + ey * ey <= r * r) Plot(x, y, c);
    }
  }
}

void Canvas::FillCircle(float cx, float cy, float r, Rgba c) { FillEllipse(cx, cy, r, r, c); }
void Canvas::CircleOutline(float cx, float cy, float r, Rgba c) { EllipseOutline(cx, cy, r, r, c); }

// Pixel (x, y) covers x..x+1; a shape contains the pixel when its centre is inside.
void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
  // floor and ceil widen the bounding box so that partly covered edge pixels are still tested;
  // non-positive radii draw nothing.
  if (rx <= 0 || ry <= 0) return;
  const int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
  const int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y) {
    const float dy = (y + 0.5f - cy) / ry;
    for (int x = x0; x <= x1; ++x) {
      const float dx = (x + 0.5f - cx) / rx;
      if (dx * dx + dy * dy <= 1.0f) Plot(x, y, c);
    }
  }
}

// Plots the inside pixels that have at least one 4-neighbour outside the ellipse, which gives a
// one-pixel ring; the scan box is padded by one pixel on each side.
void Canvas::EllipseOutline(float cx, float cy, float rx, float ry, Rgba c) {
  if (rx <= 0 || ry <= 0) return;
  auto in = [&](int x, int y) {
    const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
  };
  const int x0 = int(std::floor(cx - rx)) - 1, x1 = int(std::ceil(cx + rx)) + 1;
  const int y0 = int(std::floor(cy - ry)) - 1, y1 = int(std::ceil(cy + ry)) + 1;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1))) {
        Plot(x, y, c);
      }
    }
  }
}

// Even-odd scanline fill sampled at each row's centre: every edge that crosses y + 0.5 adds one x,
// and the sorted crossings are filled in pairs. The half-open test (one end <= sy, the other > sy)
// counts a vertex on the scan line once and skips horizontal edges, so the division never sees
// equal y values. Fewer than three points draw nothing.
void Canvas::FillPolygon(const Point* pts, int n, Rgba c) {
  if (n < 3) return;
  int ymin = pts[0].y, ymax = pts[0].y;
  for (int i = 1; i < n; ++i) {
    ymin = std::min(ymin, pts[i].y);
    ymax = std::max(ymax, pts[i].y);
  }
  std::vector<float> xs;
  for (int y = ymin; y < ymax; ++y) {
    const float sy = y + 0.5f;
    xs.clear();
    for (int i = 0; i < n; ++i) {
      const Point a = pts[i], b = pts[(i + 1) % n];
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
        xs.push_back(a.x + (sy - a.y) * float(b.x - a.x) / float(b.y - a.y));
      }
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Pixel x is filled when its centre x + 0.5 lies in [xs[i], xs[i+1]); ceil(v - 0.5) gives
      // the first such pixel, so a span from 2.3 to 5.6 fills pixels 2 to 5.
      const int xa = int(std::ceil(xs[i] - 0.5f)), xb = int(std::ceil(xs[i + 1] - 0.5f));
      for (int x = xa; x < xb; ++x) Plot(x, y, c);
    }
  }
}

// t runs from 0 on the first row to 1 on the last, so both end colours appear exactly; a one-row
// gradient uses top only.
void Canvas::GradientV(int x, int y, int w, int h, Rgba top, Rgba bottom) {
  for (int yy = 0; yy < h; ++yy) {
    const Rgba c = Mix(top, bottom, h > 1 ? float(yy) / float(h - 1) : 0.0f);
    for (int xx = 0; xx < w; ++xx) Plot(x + xx, y + yy, c);
  }
}

void Canvas::GradientH(int x, int y, int w, int h, Rgba left, Rgba right) {
  for (int xx = 0; xx < w; ++xx) {
    const Rgba c = Mix(left, right, w > 1 ? float(xx) / float(w - 1) : 0.0f);
    for (int yy = 0; yy < h; ++yy) Plot(x + xx, y + yy, c);
  }
}

// Spreads n colours evenly down the height. Within each band, a pixel takes the next colour where
// the fractional position beats its Bayer threshold, so the mix follows the gradient. For example,
// with h = 9 and n = 3, row 2 has pos 0.5, so 8 of every 16 pixels take colours[1]; the last row
// lands exactly on the last colour.
void Canvas::DitherGradientV(int x, int y, int w, int h, const Rgba* colours, int n) {
  if (n <= 0 || h <= 0) return;
  for (int yy = 0; yy < h; ++yy) {
    const float pos = n > 1 ? float(yy) / float(std::max(h - 1, 1)) * float(n - 1) : 0.0f;
    const int band = std::min(int(pos), n - 1);
    const float frac = pos - float(band);
    const Rgba a = colours[band], b = colours[std::min(band + 1, n - 1)];
    for (int xx = 0; xx < w; ++xx) {
      const int px = x + xx, py = y + yy;
      // Indexes by canvas coordinates rather than local offsets, so neighbouring dithered areas
      // share one aligned pattern.
      const float threshold = (kBayer4[py & 3][px & 3] + 0.5f) / 16.0f;
      Plot(px, py, frac > threshold ? b : a);
    }
  }
}

// Alpha falls off as (1 - d)^power, where d is the distance divided by radius, and pixels at d >=
// 1 are skipped. For example, power 2 at half the radius gives a quarter of the centre's alpha.
void Canvas::RadialGlow(float cx, float cy, float radius, Rgba centre, float power) {
  if (radius <= 0) return;
  const int x0 = int(std::floor(cx - radius)), x1 = int(std::ceil(cx + radius));
  const int y0 = int(std::floor(cy - radius)), y1 = int(std::ceil(cy + radius));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy) / radius;
      if (d >= 1) continue;
      const float k = std::pow(1 - d, power);
      Plot(x, y, WithAlpha(centre, int(centre.a * k + 0.5f)));
    }
  }
}

// level is the number of Bayer cells lit in each 4x4 tile: 0 draws nothing, 16 or more fills every
// pixel, and 8 gives a checkerboard.
void Canvas::DitherRect(int x, int y, int w, int h, Rgba c, int level) {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      if (kBayer4[yy & 3][xx & 3] < level) Plot(xx, yy, c);
    }
  }
}

// Marks the non-opaque pixels in the region that touch an opaque pixel (4-neighbours, plus
// diagonals when asked) and writes them only after the scan. Deferring the writes stops new
// outline pixels from counting as opaque and growing the outline further. The writes use Put, so
// they overwrite rather than blend.
void Canvas::Outline(int x, int y, int w, int h, Rgba c, bool diagonals) {
  std::vector<uint8_t> mark(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), 0);
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = x + xx, py = y + yy;
      if (Opaque(px, py)) continue;
      bool touch = Opaque(px - 1, py) || Opaque(px + 1, py) || Opaque(px, py - 1) ||
                   Opaque(px, py + 1);
      if (!touch && diagonals) {
        touch = Opaque(px - 1, py - 1) || Opaque(px + 1, py - 1) || Opaque(px - 1, py + 1) ||
                Opaque(px + 1, py + 1);
      }
      // Only pixels of the region count as neighbours.
      if (touch) mark[size_t(yy) * size_t(w) + size_t(xx)] = 1;
    }
  }
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      if (mark[size_t(yy) * size_t(w) + size_t(xx)]) Put(x + xx, y + yy, c);
    }
  }
}

// Classifies pixels before plotting so that shading cannot change the opacity tests mid-scan. An
// opaque pixel missing its bottom or right neighbour gets dark (kind 2), which takes priority over
// a missing top or left neighbour (light, kind 1); interior pixels are left untouched. opaqueIn
// treats anything outside the rectangle as empty, so the rectangle's own edges are shaded too.
void Canvas::EdgeShade(int x, int y, int w, int h, Rgba light, Rgba dark) {
  std::vector<uint8_t> kind(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), 0);
  auto opaqueIn = [&](int px, int py) {
    return px >= x && py >= y && px < x + w && py < y + h && Opaque(px, py);
  };
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = x + xx, py = y + yy;
      if (!Opaque(px, py)) continue;
      if (!opaqueIn(px, py + 1) || !opaqueIn(px + 1, py)) {
        kind[size_t(yy) * size_t(w) + size_t(xx)] = 2;
      } else if (!opaqueIn(px, py - 1) || !opaqueIn(px - 1, py)) {
        kind[size_t(yy) * size_t(w) + size_t(xx)] = 1;
      }
    }
  }
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const uint8_t k = kind[size_t(yy) * size_t(w) + size_t(xx)];
      if (k == 1) Plot(x + xx, y + yy, light);
      if (k == 2) Plot(x + xx, y + yy, dark);
    }
  }
}

// Each ring t, inset by t, draws light top and left edges and dark bottom and right edges. The
// dark lines start one pixel in and stop one short so no corner is plotted twice; the top-right
// and bottom-left corners go to light and the bottom-right corner goes to dark.
void Canvas::Bevel(int x, int y, int w, int h, Rgba light, Rgba dark, int thickness) {
  for (int t = 0; t < thickness; ++t) {
    HLine(x + t, x + w - 1 - t, y + t, light);
    VLine(x + t, y + t + 1, y + h - 1 - t, light);
    HLine(x + t + 1, x + w - 1 - t, y + h - 1 - t, dark);
    VLine(x + w - 1 - t, y + t + 1, y + h - 2 - t, dark);
  }
}

// Speckles only opaque pixels, each with a chance of perMille in 1000. The choice comes from Hash2
// of the position, so the same seed always picks the same pixels.
void Canvas::Speckle(int x, int y, int w, int h, uint32_t seed, int perMille, Rgba c) {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      if (!Opaque(xx, yy)) continue;
      if (int(Hash2(xx, yy, seed) % 1000u) < perMille) Plot(xx, yy, c);
    }
  }
}

// Replaces pixels that compare equal to from; only the clip limits which of those matches Put
// changes.
void Canvas::Recolor(int x, int y, int w, int h, Rgba from, Rgba to) {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      if (Inside(xx, yy) && Get(xx, yy) == from) Put(xx, yy, to);
    }
  }
}

// Multiplies the colour channels by mul/255 and leaves alpha alone; for example, red 200 with
// mul.r 128 gives 100. It limits itself to the canvas bounds, not the clip rectangle, and writes
// px_ directly.
void Canvas::Tint(int x, int y, int w, int h, Rgba mul) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, h_); ++yy) {
    for (int xx = std::max(x, 0); xx < std::min(x + w, w_); ++xx) {
      Rgba& p = px_[size_t(yy) * size_t(w_) + size_t(xx)];
      p.r = uint8_t(p.r * mul.r / 255);
      p.g = uint8_t(p.g * mul.g / 255);
      p.b = uint8_t(p.b * mul.b / 255);
    }
  }
}

// Copies a w by h source window to (dx, dy), reading source points outside the source canvas as
// kClear; mirrored flips the window horizontally. With blend set, pixels composite through Plot,
// so transparent source pixels leave the destination alone; otherwise Put overwrites, transparent
// pixels included.
void Canvas::Blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy,
                  bool mirrored, bool blend) {
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const Rgba c = src.Get(sx + (mirrored ? w - 1 - xx : xx), sy + yy);
      if (blend) {
        Plot(dx + xx, dy + yy, c);
      } else {
        Put(dx + xx, dy + yy, c);
      }
    }
  }
}

// Box-filter resize: each destination pixel averages the source block it maps to, weighting colour
// by alpha so that transparent pixels do not darken edges. Every block holds at least one pixel,
// so enlarging repeats source pixels. For example, a 4-pixel-wide source drawn into 2 columns
// averages source columns 0-1 and 2-3.
void Canvas::BlitScaled(const Canvas& src, int dx, int dy, int dw, int dh) {
  if (dw <= 0 || dh <= 0 || src.w() == 0 || src.h() == 0) return;
  for (int y = 0; y < dh; ++y) {
    const int sy0 = y * src.h() / dh, sy1 = std::max(sy0 + 1, (y + 1) * src.h() / dh);
    for (int x = 0; x < dw; ++x) {
      const int sx0 = x * src.w() / dw, sx1 = std::max(sx0 + 1, (x + 1) * src.w() / dw);
      uint32_t r = 0, g = 0, b = 0, a = 0, n = 0;
      for (int yy = sy0; yy < sy1; ++yy) {
        for (int xx = sx0; xx < sx1; ++xx) {
          const Rgba p = src.Get(xx, yy);
          r += p.r * p.a;
          g += p.g * p.a;
          b += p.b * p.a;
          a += p.a;
          ++n;
        }
      }
      // Fully transparent blocks are skipped and leave the destination untouched.
      if (a == 0) continue;
      Plot(dx + x, dy + y, Rgba{uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / n)});
    }
  }
}

// ---- Tiny pixel font ----------------------------------------------------------------

namespace {

struct TinyGlyph {
  char ch;
  uint16_t rows;  // 5 rows of 3 bits, top row in the highest bits
};

// The first argument is the top row, in bits 12-14. Within a row, 4 is the left column, so 7 is a
// full row and 2 is the middle pixel alone.
constexpr uint16_t G(int a, int b, int c, int d, int e) {
  return uint16_t((a << 12) | (b << 9) | (c << 6) | (d << 3) | e);
}

constexpr TinyGlyph kTinyGlyphs[] = {
    {'0', G(7, 5, 5, 5, 7)}, {'1', G(2, 6, 2, 2, 7)}, {'2', G(7, 1, 7, 4, 7)},
    {'3', G(7, 1, 3, 1, 7)}, {'4', G(5, 5, 7, 1, 1)}, {'5', G(7, 4, 7, 1, 7)},
    {'6', G(7, 4, 7, 5, 7)}, {'7', G(7, 1, 2, 2, 2)}, {'8', G(7, 5, 7, 5, 7)},
    {'9', G(7, 5, 7, 1, 7)}, {'A', G(2, 5, 7, 5, 5)}, {'B', G(6, 5, 6, 5, 6)},
    {'C', G(3, 4, 4, 4, 3)}, {'D', G(6, 5, 5, 5, 6)}, {'E', G(7, 4, 6, 4, 7)},
    {'F', G(7, 4, 6, 4, 4)}, {'G', G(3, 4, 5, 5, 3)}, {'H', G(5, 5, 7, 5, 5)},
    {'I', G(7, 2, 2, 2, 7)}, {'J', G(1, 1, 1, 5, 2)}, {'K', G(5, 5, 6, 5, 5)},
    {'L', G(4, 4, 4, 4, 7)}, {'M', G(5, 7, 7, 5, 5)}, {'N', G(6, 5, 5, 5, 5)},
    {'O', G(2, 5, 5, 5, 2)}, {'P', G(6, 5, 6, 4, 4)}, {'Q', G(2, 5, 5, 6, 3)},
    {'R', G(6, 5, 6, 5, 5)}, {'S', G(3, 4, 2, 1, 6)}, {'T', G(7, 2, 2, 2, 2)},
    {'U', G(5, 5, 5, 5, 7)}, {'V', G(5, 5, 5, 5, 2)}, {'W', G(5, 5, 7, 7, 5)},
    {'X', G(5, 5, 2, 5, 5)}, {'Y', G(5, 5, 2, 2, 2)}, {'Z', G(7, 1, 2, 4, 7)},
    {'!', G(2, 2, 2, 0, 2)}, {'?', G(6, 1, 2, 0, 2)}, {'-', G(0, 0, 7, 0, 0)},
    {'+', G(0, 2, 7, 2, 0)}, {'.', G(0, 0, 0, 0, 2)}, {':', G(0, 2, 0, 2, 0)},
    {'/', G(1, 1, 2, 4, 4)}, {'x', G(0, 5, 2, 5, 0)},
};

// Folds lowercase letters other than 'x' to uppercase, so 'x' keeps its own smaller glyph;
// characters missing from the table return nullptr.
const TinyGlyph* FindTiny(char ch) {
  if (ch >= 'a' && ch <= 'z' && ch != 'x') ch = char(ch - 'a' + 'A');
  for (const auto& g : kTinyGlyphs) {
    if (g.ch == ch) return &g;
  }
  return nullptr;
}

}  // namespace

// Counts every character, including those without glyphs, at 4 pixels each minus the final gap;
// for example, "AB" is 7 pixels wide, and no characters gives 0.
int TinyTextWidth(const char* text) {
  int n = 0;
  for (const char* p = text; *p != '\0'; ++p) ++n;
  return n == 0 ? 0 : n * 4 - 1;
}

// Characters without glyphs, including space, still advance 4 pixels, so for non-empty text the
// returned width equals TinyTextWidth.
int DrawTinyText(Canvas& c, int x, int y, const char* text, Rgba colour) {
  int cx = x;
  for (const char* p = text; *p != '\0'; ++p) {
    if (const TinyGlyph* g = FindTiny(*p)) {
      for (int row = 0; row < 5; ++row) {
        // Row 0 reads bits 12-14 and row 4 reads bits 0-2; column 0 tests the value 4, the
        // leftmost pixel.
        const int bits = (g->rows >> (3 * (4 - row))) & 7;
        for (int col = 0; col < 3; ++col) {
          if (bits & (4 >> col)) c.Plot(cx + col, y + row, colour);
        }
      }
    }
    cx += 4;
  }
  return cx - x - 1;
}

}  // namespace art
