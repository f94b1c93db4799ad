/*
 * Draws pixel-art sprites into RGBA sheets. Every shape is sampled at the pixel centres of a
 * Frame, which is a window of a Sheet set by ox/oy and w/h; dx/dy shift shape coordinates and
 * scale turns them into pixels. Filled ellipses, capsules and polygons go through PaintShape,
 * which shades the colour in bands from a fixed upper-left light and darkens rims that overlap
 * earlier paint, so the order of drawing calls decides both stacking and dividing lines. Dots,
 * lines and glows write through Put, which blends onto what is already there, and Outline, Tint
 * and CopyFrame rework finished frames. Solve turns a Look and a Pose into joint positions, and
 * DrawFigure then paints a figure back to front and calls optional hooks at two fixed points.
 */
#include "sprite_kit.h"

#include <algorithm>
#include <cmath>

namespace sk {
namespace {

constexpr float kPi = 3.14159265f;

// Clamps first and then truncates, so 254.9 becomes 254 and -3 becomes 0.
int Clamp255(float v) { return static_cast<int>(std::clamp(v, 0.0f, 255.0f)); }

// Light comes from the upper left, a little toward the viewer.
constexpr float kLx = -0.48f, kLy = -0.62f, kLz = 0.62f;

// Picks one of four colour bands from how much the surface normal faces the light; it never blends
// smoothly between bands. For example, a rim normal (-0.6, -0.8) gives d = 0.784 and keeps the
// base colour, while (0.6, 0.8) gives d = -0.784 and falls into the darkest band.
Rgb ShadeTone(Rgb c, float nx, float ny, Lit lit) {
  if (lit == Lit::Flat) return c;
  float n2 = nx * nx + ny * ny;
  // Normals from the polygon test can be longer than 1, so they are pulled back onto the unit
  // circle and treated as lying on the silhouette edge (nz = 0).
  if (n2 > 1.0f) {
    float s = 1.0f / std::sqrt(n2);
    nx *= s;
    ny *= s;
    n2 = 1.0f;
  }
  // Rebuilds the z part of the normal as if the shape were a hemisphere bulging toward the viewer.
  float nz = std::sqrt(std::max(0.0f, 1.0f - n2));
  float d = nx * kLx + ny * kLy + nz * kLz;
  // The light vector has a length of almost 1, so Soft squeezes d into about -0.15..0.85. Soft
  // parts therefore almost never reach the darkest band; a lower-right rim that would be darkest
  // drops only to the middle band (0.35 - 0.392 = -0.042).
  if (lit == Lit::Soft) d = 0.35f + d * 0.5f;
  const Rgb shadowHue{70, 40, 120};
  if (d > 0.80f) return Mix(c, Rgb{255, 255, 240}, 0.30f);
  if (d > 0.30f) return c;
  if (d > -0.15f) return Mix(Scale(c, 0.80f), shadowHue, 0.10f);
  return Mix(Scale(c, 0.62f), shadowHue, 0.18f);
}

// Takes frame-relative pixel coordinates. It ignores anything outside the frame or outside the
// sheet, so callers may draw past the edges freely.
void Put(Frame& f, int px, int py, Rgb c, int alpha) {
  if (px < 0 || py < 0 || px >= f.w || py >= f.h) return;
  int x = f.ox + px, y = f.oy + py;
  if (x < 0 || y < 0 || x >= f.sheet->w || y >= f.sheet->h) return;
  Px& d = f.sheet->At(x, y);
  // A fully opaque source, or an empty destination, simply replaces the pixel. A partly
  // transparent source over an empty pixel keeps its own alpha and is not blended.
  if (alpha >= 255 || d.a == 0) {
    d = Px{static_cast<uint8_t>(Clamp255(c.r)), static_cast<uint8_t>(Clamp255(c.g)),
           static_cast<uint8_t>(Clamp255(c.b)), static_cast<uint8_t>(std::clamp(alpha, 0, 255))};
    return;
  }
  // Source over destination.
  float sa = alpha / 255.0f, da = d.a / 255.0f;
  // oa can't be zero here: sa is at most just under 1 but this branch needs d.a > 0, so da > 0 and
  // oa > 0. Example: alpha 128 over an opaque pixel gives oa = 1 and each channel is about half
  // source and half destination.
  float oa = sa + da * (1 - sa);
  auto ch = [&](int s, int dd) { return Clamp255((s * sa + dd * da * (1 - sa)) / oa); };
  d = Px{static_cast<uint8_t>(ch(c.r, d.r)), static_cast<uint8_t>(ch(c.g, d.g)),
         static_cast<uint8_t>(ch(c.b, d.b)), static_cast<uint8_t>(Clamp255(oa * 255))};
}

// Uses the same frame-then-sheet clipping as Put, so any pixel Put would skip reads as not opaque.
bool Opaque(const Frame& f, int px, int py) {
  if (px < 0 || py < 0 || px >= f.w || py >= f.h) return false;
  int x = f.ox + px, y = f.oy + py;
  if (x < 0 || y < 0 || x >= f.sheet->w || y >= f.sheet->h) return false;
  return f.sheet->At(x, y).a > 0;
}

// Paints every pixel whose centre passes `test` (shape coordinates), lit by
// the normal the test returns. Pixels on the shape's rim that border an
// already painted pixel get a darker line, so overlapping parts stay apart.
template <class Test>
void PaintShape(Frame& f, float u0, float v0, float u1, float v1, Rgb c, Lit lit, Test test) {
  // The pixel box is the shape's bounding box in shape coordinates, shifted by dx/dy, scaled,
  // padded by one pixel on each side and clipped to the frame.
  const float s = f.scale;
  int x0 = static_cast<int>(std::floor((u0 + f.dx) * s)) - 1;
  int y0 = static_cast<int>(std::floor((v0 + f.dy) * s)) - 1;
  int x1 = static_cast<int>(std::ceil((u1 + f.dx) * s)) + 1;
  int y1 = static_cast<int>(std::ceil((v1 + f.dy) * s)) + 1;
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, f.w - 1);
  y1 = std::min(y1, f.h - 1);
  if (x0 > x1 || y0 > y1) return;
  // The buffers have one extra ring of pixels around the box (hence +3). The neighbour lookups i±1
  // and i±bw below therefore stay inside the buffers even at the box edge.
  const int bw = x1 - x0 + 3, bh = y1 - y0 + 3;
  std::vector<uint8_t> in(static_cast<size_t>(bw) * bh, 0);
  std::vector<float> nxs(in.size()), nys(in.size());
  for (int py = y0 - 1; py <= y1 + 1; ++py)
    for (int px = x0 - 1; px <= x1 + 1; ++px) {
      // Maps the pixel centre back to shape coordinates, the inverse of the mapping used for the
      // box.
      float u = (px + 0.5f) / s - f.dx, v = (py + 0.5f) / s - f.dy;
      float nx = 0, ny = 0;
      size_t i = static_cast<size_t>(py - y0 + 1) * bw + (px - x0 + 1);
      if (test(u, v, nx, ny)) {
        in[i] = 1;
        nxs[i] = nx;
        nys[i] = ny;
      }
    }
  // Snapshot of what was painted before this shape. It is taken before any pixel of the shape is
  // written, so the shape's own pixels never count as an earlier part when rims are found.
  std::vector<uint8_t> wasOpaque(in.size(), 0);
  for (int py = y0 - 1; py <= y1 + 1; ++py)
    for (int px = x0 - 1; px <= x1 + 1; ++px)
      wasOpaque[static_cast<size_t>(py - y0 + 1) * bw + (px - x0 + 1)] = Opaque(f, px, py);
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      size_t i = static_cast<size_t>(py - y0 + 1) * bw + (px - x0 + 1);
      if (!in[i]) continue;
      Rgb col = ShadeTone(c, nxs[i], nys[i], lit);
      // The four 4-connected neighbours in the padded buffer.
      const size_t nb[4] = {i - 1, i + 1, i - bw, i + bw};
      bool rimOverPart = false;
      for (size_t n : nb)
        if (!in[n] && wasOpaque[n]) rimOverPart = true;
      // A shape pixel gets the dark divider line when any neighbour lies outside the shape but was
      // already opaque. Soft shapes never get this line, so faces and bangs blend into what lies
      // under them.
      if (rimOverPart && lit != Lit::Soft) col = Mix(Scale(c, 0.5f), Rgb{40, 20, 60}, 0.2f);
      Put(f, px, py, col, 255);
    }
}

}  // namespace

// Linear blend from a to b that truncates toward zero. For example, a red of 100 mixed with 200 at
// t = 0.3 gives 130. Nothing is clamped, so t must stay within 0..1 to keep channels in range.
Rgb Mix(Rgb a, Rgb b, float t) {
  return Rgb{static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
             static_cast<int>(a.b + (b.b - a.b) * t)};
}

// Caps each channel at 255 but sets no lower bound, so it relies on f and the channels not being
// negative.
Rgb Scale(Rgb c, float f) {
  return Rgb{std::min(255, static_cast<int>(c.r * f)), std::min(255, static_cast<int>(c.g * f)),
             std::min(255, static_cast<int>(c.b * f))};
}

// Allocates width*height pixels, each default-constructed Px.
Sheet::Sheet(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height) {}

void Ellipse(Frame& f, float cx, float cy, float rx, float ry, Rgb c, Lit lit) {
  if (rx <= 0 || ry <= 0) return;
  // The normal is the offset from the centre divided by the radii, so the inside test is simply
  // |n| ≤ 1 and the normal reaches length 1 exactly at the rim.
  PaintShape(f, cx - rx, cy - ry, cx + rx, cy + ry, c, lit, [&](float u, float v, float& nx, float& ny) {
    nx = (u - cx) / rx;
    ny = (v - cy) / ry;
    return nx * nx + ny * ny <= 1.0f;
  });
}

void Capsule(Frame& f, V2 a, V2 b, float r0, float r1, Rgb c, Lit lit) {
  // The bounding box is padded by the larger radius, so the wider end always fits.
  float rm = std::max(r0, r1);
  float ex = b.x - a.x, ey = b.y - a.y;
  float len2 = ex * ex + ey * ey;
  PaintShape(f, std::min(a.x, b.x) - rm, std::min(a.y, b.y) - rm, std::max(a.x, b.x) + rm,
             std::max(a.y, b.y) + rm, c, lit, [&](float u, float v, float& nx, float& ny) {
               // Projects the sample point onto segment ab and clamps the result to the segment.
               // When a equals b (len2 = 0), t stays 0 and the shape is a circle of radius r0.
               float t = len2 > 0 ? ((u - a.x) * ex + (v - a.y) * ey) / len2 : 0;
               t = std::clamp(t, 0.0f, 1.0f);
               float qx = a.x + ex * t, qy = a.y + ey * t;
               // The radius tapers linearly along the segment, so a point's allowed distance
               // depends on where it projects.
               float r = r0 + (r1 - r0) * t;
               float dx = u - qx, dy = v - qy;
               if (dx * dx + dy * dy > r * r) return false;
               nx = dx / r;
               ny = dy / r;
               return true;
             });
}

// Fewer than three points make no area, and the call does nothing.
void PolyV(Frame& f, const std::vector<V2>& pts, Rgb c, Lit lit) {
  if (pts.size() < 3) return;
  float u0 = pts[0].x, u1 = pts[0].x, v0 = pts[0].y, v1 = pts[0].y;
  for (const V2& p : pts) {
    u0 = std::min(u0, p.x);
    u1 = std::max(u1, p.x);
    v0 = std::min(v0, p.y);
    v1 = std::max(v1, p.y);
  }
  float cx = (u0 + u1) / 2, cy = (v0 + v1) / 2;
  // The half-sizes are at least 1, so a flat or thin polygon doesn't divide by zero when the
  // normal is built.
  float hw = std::max(1.0f, (u1 - u0) / 2), hh = std::max(1.0f, (v1 - v0) / 2);
  PaintShape(f, u0, v0, u1, v1, c, lit, [&](float u, float v, float& nx, float& ny) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const V2& a = pts[i];
      const V2& b = pts[j];
      // Even-odd crossing test: it counts the edges that cross the sample's row to the right of u.
      // Self-crossing outlines therefore leave holes where they overlap an even number of times.
      if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    // Polygons have no real normal, so one is faked from the offset to the box centre. The 0.85
    // factor keeps corners near the inside of the unit circle, which gives a soft dome shading.
    nx = (u - cx) / hw * 0.85f;
    ny = (v - cy) / hh * 0.85f;
    return inside;
  });
}

void Poly(Frame& f, std::initializer_list<V2> pts, Rgb c, Lit lit) { PolyV(f, std::vector<V2>(pts), c, lit); }

void Dot(Frame& f, float x, float y, Rgb c, int alpha) {
  // Each dot is a square block of round(scale) pixels, at least 1. At scale 2 a dot covers 2×2
  // pixels, so half-unit offsets move it by one pixel.
  int s = std::max(1, static_cast<int>(f.scale + 0.5f));
  int px = static_cast<int>(std::floor((x + f.dx) * f.scale));
  int py = static_cast<int>(std::floor((y + f.dy) * f.scale));
  for (int j = 0; j < s; ++j)
    for (int i = 0; i < s; ++i) Put(f, px + i, py + j, c, alpha);
}

void Line(Frame& f, V2 a, V2 b, Rgb c, int alpha) {
  // The number of steps is the longer axis length in pixels, rounded up, and n+1 dots are placed.
  // For example, (0,0)→(3,1) at scale 2 gives len 6 and 7 dots, with no gaps between them.
  float len = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)) * f.scale;
  int n = std::max(1, static_cast<int>(std::ceil(len)));
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / n;
    Dot(f, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, c, alpha);
  }
}

void Glow(Frame& f, float cx, float cy, float rx, float ry, Rgb c, int alpha, float hardness) {
  const float s = f.scale;
  // These bounds truncate instead of flooring and are padded by one pixel; the distance check
  // below drops the extra pixels.
  int x0 = std::max(0, static_cast<int>((cx - rx + f.dx) * s) - 1);
  int x1 = std::min(f.w - 1, static_cast<int>((cx + rx + f.dx) * s) + 1);
  int y0 = std::max(0, static_cast<int>((cy - ry + f.dy) * s) - 1);
  int y1 = std::min(f.h - 1, static_cast<int>((cy + ry + f.dy) * s) + 1);
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      float u = (px + 0.5f) / s - f.dx, v = (py + 0.5f) / s - f.dy;
      // This divides by the radii, so rx and ry must be positive.
      float du = (u - cx) / rx, dv = (v - cy) / ry;
      float d = std::sqrt(du * du + dv * dv);
      if (d >= 1.0f) continue;
      // Alpha falls off from the centre as (1-d)^hardness. For example, d = 0.5 with hardness 2
      // gives k = 0.25, so alpha 200 becomes 50. A higher hardness gives a tighter core.
      float k = std::pow(1.0f - d, hardness);
      Put(f, px, py, c, static_cast<int>(alpha * k));
    }
}

void Outline(Frame& f, Rgb dark) {
  // Marks are collected first and drawn in a second pass. Otherwise the new outline pixels would
  // count as solid and the outline would keep growing outward within the same pass.
  std::vector<uint8_t> mark(static_cast<size_t>(f.w) * f.h, 0);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      if (Opaque(f, x, y)) continue;
      // Only solid neighbours get an outline; faint glow pixels do not.
      auto solid = [&](int px, int py) {
        if (!Opaque(f, px, py)) return false;
        return f.sheet->At(f.ox + px, f.oy + py).a >= 200;
      };
      if (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1))
        mark[static_cast<size_t>(y) * f.w + x] = 1;
    }
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x)
      if (mark[static_cast<size_t>(y) * f.w + x]) Put(f, x, y, dark, 255);
}

// Scales every pixel of the frame, transparent ones included, with integer multiply-then-divide.
// For example, a red of 200 with mul.r 128 becomes 100, and mul 255 leaves the channel unchanged.
void Tint(Frame& f, Rgb mul, int alphaMul) {
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      int sx = f.ox + x, sy = f.oy + y;
      if (sx < 0 || sy < 0 || sx >= f.sheet->w || sy >= f.sheet->h) continue;
      Px& p = f.sheet->At(sx, sy);
      p.r = static_cast<uint8_t>(p.r * mul.r / 255);
      p.g = static_cast<uint8_t>(p.g * mul.g / 255);
      p.b = static_cast<uint8_t>(p.b * mul.b / 255);
      p.a = static_cast<uint8_t>(p.a * alphaMul / 255);
    }
}

// Copies a w×h block. With mirror set, each row is read from the right, which flips the block
// horizontally. Only pixels with non-zero alpha are written and they replace the destination, so
// transparent source areas leave dst unchanged.
void CopyFrame(const Sheet& src, int sx, int sy, Sheet& dst, int dx, int dy, int w, int h, bool mirror) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int rx = mirror ? sx + w - 1 - x : sx + x;
      int ry = sy + y;
      int tx = dx + x, ty = dy + y;
      if (rx < 0 || ry < 0 || rx >= src.w || ry >= src.h) continue;
      if (tx < 0 || ty < 0 || tx >= dst.w || ty >= dst.h) continue;
      const Px& p = src.At(rx, ry);
      if (p.a) dst.At(tx, ty) = p;
    }
}

// ---------------------------------------------------------------------------
// Figure rig

V2 Dir(float deg) {
  // Angles are in degrees, with 0 pointing down (+y) and 90 pointing to +x. Dir(180) is therefore
  // (0, -1), straight up on the sheet.
  float r = deg * kPi / 180.0f;
  return V2{std::sin(r), std::cos(r)};
}

// Vertical distance from hip to foot for two leg-segment angles, plus 1.5. With both angles 0 it
// is 2·legLen + 1.5.
float LegDrop(const Look& l, float a0, float a1) { return (Dir(a0).y + Dir(a1).y) * l.legLen + 1.5f; }

Joints Solve(const Look& l, const Pose& p) {
  Joints j;
  j.hip = {p.hipX, p.hipY};
  // lean tilts the torso away from straight up; a lean of 0 gives up = (0, -1).
  V2 up = Dir(180 - p.lean);
  j.neck = Add(j.hip, Mul(up, l.torsoLen));
  j.head = Add(Add(j.neck, Mul(up, l.headR * 0.85f)), V2{p.headDx, p.headDy});
  bool side = p.view == View::Side;
  // In side view both shoulders sit close to the neck. In other views they sit bodyW + 0.5 to each
  // side, and all shoulders sit 1.8 below the neck.
  float sw = side ? 0.8f : l.bodyW + 0.5f;
  j.shoulderF = Add(j.neck, V2{side ? 0.8f : sw, 1.8f});
  j.shoulderB = Add(j.neck, V2{side ? -1.0f : -sw, 1.8f});
  // In front and back views the second limb of each pair mirrors its angles.
  float mb = side ? 1.0f : -1.0f;
  j.elbowF = Add(j.shoulderF, Mul(Dir(p.armF0), l.armLen));
  j.handF = Add(j.elbowF, Mul(Dir(p.armF1), l.armLen));
  // In front and back views mb = -1, so equal angles for the two limbs of a pair spread them
  // symmetrically instead of pointing both the same way.
  j.elbowB = Add(j.shoulderB, Mul(Dir(mb * p.armB0), l.armLen));
  j.handB = Add(j.elbowB, Mul(Dir(mb * p.armB1), l.armLen));
  // Hip sockets are ±0.5 in side view and ±2.6 otherwise, the same offsets DrawFigure passes to
  // DrawLeg.
  float hw = side ? 0.5f : 2.6f;
  V2 hipF = Add(j.hip, V2{hw, 0}), hipB = Add(j.hip, V2{-hw, 0});
  j.kneeF = Add(hipF, Mul(Dir(p.legF0), l.legLen));
  j.footF = Add(j.kneeF, Mul(Dir(p.legF1), l.legLen));
  j.kneeB = Add(hipB, Mul(Dir(mb * p.legB0), l.legLen));
  j.footB = Add(j.kneeB, Mul(Dir(mb * p.legB1), l.legLen));
  return j;
}

namespace {

void DrawLeg(Frame& f, const Look& l, V2 hip, V2 knee, V2 foot, float depth, bool side, float dirSign) {
  // depth darkens limbs further from the viewer. Garment 0 uses the bottom colour for the thighs;
  // other garments use the separate legs colour.
  Rgb legC = Scale(l.garment == 0 ? l.bottom : l.legs, depth);
  Rgb boot = Scale(l.boots, depth);
  Capsule(f, hip, knee, 2.4f, 2.0f, legC);
  Capsule(f, knee, foot, 2.0f, 1.9f, boot);
  // In side view the foot ellipse sticks out toward +x. Otherwise it is nudged outward by dirSign,
  // -1 for the back leg and +1 for the front one.
  if (side)
    Ellipse(f, foot.x + 1.2f, foot.y + 0.6f, 2.6f, 1.6f, boot);
  else
    Ellipse(f, foot.x + 0.3f * dirSign, foot.y + 0.8f, 2.0f, 1.5f, boot);
}

void DrawArm(Frame& f, const Look& l, V2 sh, V2 el, V2 hand, float depth) {
  Rgb sleeve = Scale(l.top, depth);
  Capsule(f, sh, el, 2.2f, 1.8f, sleeve);
  Capsule(f, el, hand, 1.7f, 1.5f, Scale(l.skin, depth));
  Ellipse(f, hand.x, hand.y, 1.7f, 1.7f, Scale(l.skin, depth));
}

void DrawCape(Frame& f, const Look& l, const Pose& p, const Joints& j) {
  if (!l.hasCape) return;
  // Example: capeFlow 80 gives a clamp value of 0.5, so the length is scaled by 1 - 0.225 = 0.775.
  // At 40 or below the length is unchanged, and at 120 or above it drops to 0.55.
  float len = l.torsoLen + l.legLen * 1.5f;
  // A cape blown up by the fall bunches up and looks shorter.
  len *= 1.0f - 0.45f * std::clamp((p.capeFlow - 40.0f) / 80.0f, 0.0f, 1.0f);
  bool side = p.view == View::Side;
  if (side) {
    V2 a = Add(j.neck, V2{1.5f, 0.5f});
    V2 b = Add(j.neck, V2{-3.0f, 1.0f});
    // The three lower points fan out around the angle -capeFlow from the neck, so a larger
    // capeFlow swings the cape further up behind the body.
    V2 c = Add(Add(j.neck, Mul(Dir(-p.capeFlow - 10), len)), V2{-2.5f, 0});
    V2 m = Add(Add(j.neck, Mul(Dir(-p.capeFlow - 3), len * 0.92f)), V2{0, 1.5f});
    V2 d = Add(j.neck, Mul(Dir(-p.capeFlow + 8), len * 0.9f));
    Poly(f, {a, b, c, m, d}, l.cape);
  } else {
    float w = l.bodyW + 3.0f;
    V2 a = Add(j.neck, V2{-w + 2, 0.5f}), b = Add(j.neck, V2{w - 2, 0.5f});
    // Seen from the front or back the cape is a widening trapezoid with a notched hem. It spreads
    // by capeFlow·0.05 on each side and is drawn at 75% brightness except in the back view.
    V2 c = Add(j.neck, V2{w + 2 + p.capeFlow * 0.05f, len});
    V2 d = Add(j.neck, V2{-w - 2 - p.capeFlow * 0.05f, len});
    Poly(f, {a, b, c, Add(j.neck, V2{0, len - 1.5f}), d}, p.view == View::Back ? l.cape : Scale(l.cape, 0.75f));
  }
}

void DrawGarment(Frame& f, const Look& l, const Pose& p, const Joints& j) {
  V2 up = Dir(180 - p.lean);
  // The waist lies 3 units up the leaning torso axis from the hip, so skirts and robes tilt with
  // the body.
  V2 waist = Add(j.hip, Mul(up, 3.0f));
  float bw = l.bodyW;
  if (l.garment == 1) {
    float hem = 6.5f;
    Poly(f, {Add(waist, V2{-bw, 0}), Add(waist, V2{bw, 0}), Add(j.hip, V2{bw + 3.0f, hem}),
             Add(j.hip, V2{0, hem + 1}), Add(j.hip, V2{-bw - 3.0f, hem})},
         l.bottom);
  } else if (l.garment == 2) {
    // A long robe: its hem follows the feet, so a stride opens it.
    float hemY = std::max(j.footF.y, j.footB.y) - 1.5f;
    float lo = std::min(j.footF.x, j.footB.x), hi = std::max(j.footF.x, j.footB.x);
    float left = std::min(lo - 3.0f, j.hip.x - bw - 3.0f), right = std::max(hi + 3.0f, j.hip.x + bw + 3.0f);
    // The hem stays at least 4 below the hip, so a figure with both feet drawn up still gets some
    // robe.
    if (hemY < j.hip.y + 4) hemY = j.hip.y + 4;
    Poly(f, {Add(waist, V2{-bw, 0}), Add(waist, V2{bw, 0}), V2{right, hemY}, V2{(left + right) / 2, hemY + 1},
             V2{left, hemY}},
         l.bottom);
    // A thin band in the accent colour along the bottom of the robe, shaded Soft so it gets no
    // divider line against the robe itself.
    Poly(f, {V2{right, hemY}, V2{left, hemY}, V2{left + 0.5f, hemY - 1.5f}, V2{right - 0.5f, hemY - 1.5f}},
         l.accent, Lit::Soft);
    // Feet peep out under the hem (not when folded up under the robe).
    Rgb boot = l.boots;
    bool side = p.view == View::Side;
    // A foot is drawn only if it reaches within 0.5 of the hem; a raised foot stays hidden. In
    // side view the back foot is darkened.
    if (j.footB.y >= hemY - 0.5f)
      Ellipse(f, j.footB.x + (side ? 1.2f : -0.3f), j.footB.y + 0.7f, side ? 2.6f : 2.0f, 1.6f,
              side ? Scale(boot, 0.8f) : boot);
    if (j.footF.y >= hemY - 0.5f)
      Ellipse(f, j.footF.x + (side ? 1.2f : 0.3f), j.footF.y + 0.7f, side ? 2.6f : 2.0f, 1.6f, boot);
  } else {
    // Trousers: a belt over the hips.
    Capsule(f, Add(j.hip, V2{-bw + 1, 0}), Add(j.hip, V2{bw - 1, 0}), 2.6f, 2.6f, l.bottom);
  }
}

void DrawEye(Frame& f, float x, float y, const Look& l, int expr, bool blink) {
  Rgb dark{30, 20, 40};
  // Closed eyes (blinking, or expression 1) are two dots side by side, half a unit low.
  if (blink || expr == 1) {
    Dot(f, x - 0.5f, y + 0.5f, dark);
    Dot(f, x + 0.5f, y + 0.5f, dark);
    return;
  }
  if (expr == 2) {  // squeezed shut in pain
    Dot(f, x - 0.5f, y - 0.5f, dark);
    Dot(f, x + 0.5f, y + 0.5f, dark);
    return;
  }
  // An open eye is a dark dot above a dot tinted with the eye colour.
  Dot(f, x, y - 0.5f, dark);
  Dot(f, x, y + 0.5f, Mix(l.eye, dark, 0.35f));
  // The white highlight is added only at scale 2 or more, where half a unit is at least a whole
  // pixel.
  if (f.scale >= 2) Dot(f, x + 0.5f, y - 0.5f, Rgb{255, 255, 255});
}

void DrawHairBack(Frame& f, const Look& l, const Pose& p, const Joints& j) {
  V2 h = j.head;
  float r = l.headR;
  Rgb hair = l.hair;
  bool side = p.view == View::Side;
  float fl = p.hairFlow;
  // Hair behind the head.
  if (l.hairStyle == 0 || l.hairStyle == 5) {
    // Styles 0 and 5 hang a tapering capsule behind the head. In side view it trails backward by
    // hairFlow; in other views it shifts sideways by 0.3·hairFlow.
    if (side)
      Capsule(f, Add(h, V2{-2.5f, 0}), Add(h, V2{-3.5f - fl, r + 6.0f}), r * 0.62f, r * 0.4f, Scale(hair, 0.9f));
    else
      Capsule(f, Add(h, V2{0, 1}), Add(h, V2{fl * 0.3f, r + 6.5f}), r * 0.95f, r * 0.7f, Scale(hair, 0.9f));
  } else if (l.hairStyle == 3) {
    // Style 3 hangs a thinner capsule from a root above the head, moved to the back of the head in
    // side view.
    V2 root = Add(h, V2{side ? -r * 0.8f : 0, -r * 0.4f});
    Capsule(f, root, Add(root, V2{side ? -4.0f - fl : fl * 0.3f, 9.0f}), 2.6f, 1.4f, Scale(hair, 0.9f));
  }
  // Style 4 adds round ellipses at the upper sides of the head, only the far one in side view.
  if (l.hairStyle == 4) {
    Ellipse(f, h.x - r * 0.85f, h.y - r * 0.55f, 2.8f, 2.8f, hair);
    if (!side) Ellipse(f, h.x + r * 0.85f, h.y - r * 0.55f, 2.8f, 2.8f, hair);
  }
}

// A ribbon tied in the hair (hair style 5), in the cape's colour.
void DrawBow(Frame& f, const Look& l, const Pose& p, V2 h) {
  if (l.hairStyle != 5) return;
  float r = l.headR;
  // Placement depends on the view: toward the back of the head in side view, upper right in front
  // view, and centred in back view.
  V2 c = p.view == View::Side ? Add(h, V2{-r * 0.55f, -r * 0.8f})
         : p.view == View::Front ? Add(h, V2{r * 0.62f, -r * 0.78f})
                                 : Add(h, V2{0, -r * 0.55f});
  Poly(f, {c, Add(c, V2{-3.2f, -2.2f}), Add(c, V2{-3.2f, 2.0f})}, l.cape);
  Poly(f, {c, Add(c, V2{3.2f, -2.2f}), Add(c, V2{3.2f, 2.0f})}, l.cape);
  Ellipse(f, c.x, c.y, 1.2f, 1.2f, Mix(l.cape, Rgb{255, 255, 255}, 0.25f), Lit::Soft);
}

void DrawHead(Frame& f, const Look& l, const Pose& p, const Joints& j) {
  V2 h = j.head;
  float r = l.headR;
  Rgb hair = l.hair;
  bool side = p.view == View::Side;
  bool back = p.view == View::Back;
  float fl = p.hairFlow;
  // Head.
  if (back) {
    // From behind only a disc is drawn, with no face. It returns before DrawBow, so DrawFigure
    // draws the bow itself in the back view.
    Ellipse(f, h.x, h.y, r, r * 0.98f, l.hairStyle == 2 ? l.cape : hair);
    return;
  }
  // Hair style 2 paints the hair cap in the cape colour.
  Rgb capC = l.hairStyle == 2 ? l.cape : hair;
  if (side) {
    Ellipse(f, h.x, h.y, r * 0.96f, r, l.skin, Lit::Soft);
    // Hair cap over top and back, leaving the face toward the front.
    Ellipse(f, h.x - 2.4f, h.y - 2.2f, r * 0.86f, r * 0.74f, capC);
    // Bangs.
    Poly(f, {Add(h, V2{-1.0f, -r * 0.95f}), Add(h, V2{r * 0.85f, -r * 0.62f}), Add(h, V2{r * 0.95f, -r * 0.42f}),
             Add(h, V2{r * 0.3f, -r * 0.45f}), Add(h, V2{-0.5f, -1.4f})},
         capC, Lit::Soft);
    // A cheek dot, mixed toward pink from the skin colour.
    Dot(f, h.x + r * 0.3f, h.y + r * 0.45f, Mix(l.skin, Rgb{255, 120, 130}, 0.45f));
    float ex = h.x + r * 0.46f, ey = h.y + 0.9f;
    DrawEye(f, ex, ey, l, p.expr, p.blink);
    Rgb mouth{170, 70, 80};
    // Expressions 2 and 3 use a darker mouth set slightly higher, expression 4 draws no mouth, and
    // any other value draws the usual mouth.
    if (p.expr == 3 || p.expr == 2)
      Dot(f, h.x + r * 0.62f, h.y + r * 0.55f, Rgb{120, 30, 40});
    else if (p.expr != 4)
      Dot(f, h.x + r * 0.62f, h.y + r * 0.62f, mouth);
    if (l.hairStyle == 2)  // hood point hanging backward
      Capsule(f, Add(h, V2{-r * 0.7f, -r * 0.3f}), Add(h, V2{-r - 3.0f - fl, r * 0.5f}), 2.0f, 0.8f, l.cape);
  } else {
    Ellipse(f, h.x, h.y, r, r, l.skin, Lit::Soft);
    Ellipse(f, h.x, h.y - r * 0.5f, r * 1.02f, r * 0.6f, capC);
    // A jagged fringe polygon across the forehead. It is Soft, so it does not draw a divider line
    // against the cap or the face.
    Poly(f, {Add(h, V2{-r * 1.02f, 0.5f}), Add(h, V2{-r * 0.55f, -r * 0.3f}), Add(h, V2{-r * 0.15f, -r * 0.15f}),
             Add(h, V2{r * 0.2f, -r * 0.4f}), Add(h, V2{r * 0.6f, -r * 0.2f}), Add(h, V2{r * 1.02f, 0.5f}),
             Add(h, V2{r * 0.8f, -r * 0.7f}), Add(h, V2{-r * 0.8f, -r * 0.7f})},
         capC, Lit::Soft);
    DrawEye(f, h.x - r * 0.42f, h.y + 0.8f, l, p.expr, p.blink);
    DrawEye(f, h.x + r * 0.42f, h.y + 0.8f, l, p.expr, p.blink);
    Rgb mouth{170, 70, 80};
    // In front view, expression 3 draws a short dark mouth, expression 1 a three-dot curve, and
    // anything else a single dot.
    if (p.expr == 3) {
      Dot(f, h.x, h.y + r * 0.6f, Rgb{120, 30, 40});
      Dot(f, h.x - 0.8f, h.y + r * 0.6f, Rgb{120, 30, 40});
    } else if (p.expr == 1) {
      Dot(f, h.x - 0.8f, h.y + r * 0.55f, mouth);
      Dot(f, h.x + 0.8f, h.y + r * 0.55f, mouth);
      Dot(f, h.x, h.y + r * 0.65f, mouth);
    } else {
      Dot(f, h.x, h.y + r * 0.6f, mouth);
    }
  }
  DrawBow(f, l, p, h);
}

}  // namespace

Joints DrawFigure(Frame& f, const Look& l, const Pose& p, const PropHooks& hooks) {
  // Joints are solved once, used for all drawing and returned, so callers and hooks can place
  // props.
  Joints j = Solve(l, p);
  bool side = p.view == View::Side;
  // Drawing order sets both overlap and where PaintShape draws divider rims, so reordering these
  // calls changes the look.
  if (p.view == View::Back) {
    // Seen from behind: limbs first, then body, hair and cape on top.
    DrawArm(f, l, j.shoulderB, j.elbowB, j.handB, 0.9f);
    DrawArm(f, l, j.shoulderF, j.elbowF, j.handF, 0.9f);
    DrawLeg(f, l, Add(j.hip, V2{-2.6f, 0}), j.kneeB, j.footB, 0.9f, false, -1);
    DrawLeg(f, l, Add(j.hip, V2{2.6f, 0}), j.kneeF, j.footF, 0.9f, false, 1);
    // The behind hook runs after the limbs but before the torso, so its props are covered by the
    // body.
    if (hooks.behind) hooks.behind(f, j, p, hooks.user);
    Capsule(f, j.hip, j.neck, l.bodyW, l.bodyW * 0.9f, l.top);
    DrawGarment(f, l, p, j);
    DrawCape(f, l, p, j);
    DrawHead(f, l, p, j);
    DrawHairBack(f, l, p, j);
    DrawBow(f, l, p, j.head);
    if (hooks.inFront) hooks.inFront(f, j, p, hooks.user);
    return j;
  }
  // In front and side views the cape and back hair go down first, so the torso and limbs cover
  // them.
  DrawCape(f, l, p, j);
  DrawHairBack(f, l, p, j);
  if (hooks.behind) hooks.behind(f, j, p, hooks.user);
  if (side) {
    DrawArm(f, l, j.shoulderB, j.elbowB, j.handB, 0.8f);
    DrawLeg(f, l, Add(j.hip, V2{-0.5f, 0}), j.kneeB, j.footB, 0.8f, true, 1);
  } else {
    DrawLeg(f, l, Add(j.hip, V2{-2.6f, 0}), j.kneeB, j.footB, 1.0f, false, -1);
    DrawLeg(f, l, Add(j.hip, V2{2.6f, 0}), j.kneeF, j.footF, 1.0f, false, 1);
  }
  Capsule(f, j.hip, j.neck, l.bodyW, l.bodyW * 0.88f, l.top);
  // In side view the near leg is drawn after the torso so it overlaps the body, while the far leg
  // was drawn before.
  if (side) DrawLeg(f, l, Add(j.hip, V2{0.5f, 0}), j.kneeF, j.footF, 1.0f, true, 1);
  DrawGarment(f, l, p, j);
  // Collar accent.
  Ellipse(f, j.neck.x + (side ? 0.6f : 0), j.neck.y + 1.0f, side ? 2.2f : 3.2f, 1.4f, l.accent, Lit::Soft);
  // In front view the back arm is drawn after the garment but before the head. The front arm is
  // always drawn last, over the head.
  if (!side) DrawArm(f, l, j.shoulderB, j.elbowB, j.handB, 1.0f);
  DrawHead(f, l, p, j);
  DrawArm(f, l, j.shoulderF, j.elbowF, j.handF, 1.0f);
  // The inFront hook runs last, so its props cover the whole figure.
  if (hooks.inFront) hooks.inFront(f, j, p, hooks.user);
  return j;
}

}  // namespace sk

#include "art/canvas.h"

namespace sk {
art::Canvas ToCanvas(const Sheet& s) {
  art::Canvas c(s.w, s.h);
  for (int y = 0; y < s.h; ++y) {
    art::Rgba* row = c.Row(y);
    for (int x = 0; x < s.w; ++x) {
      const Px& p = s.At(x, y);
      // Pixels with zero alpha become kClear whatever colour they hold.
      row[x] = p.a ? art::Rgba{p.r, p.g, p.b, p.a} : art::kClear;
    }
  }
  return c;
}
}  // namespace sk
