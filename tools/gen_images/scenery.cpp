/*
 * Draws landscape pieces straight onto an art::Canvas from seeded random numbers and noise. Clouds
 * and leaf clumps are built on a scratch canvas a little larger than the piece, shaded pixel by
 * pixel with light from the top left, optionally outlined, then blitted into place; ridges, stars,
 * trees, spikes and crystals draw directly. Ramp entries are used with higher indices as lit
 * shades and lower ones as shadow. RockTexture only recolours opaque pixels that earlier calls
 * have already left in its region, so it runs after the shapes are drawn.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace scenery {

using art::Mix;
using art::WithAlpha;

// shade blends each of the four lower entries linearly from the first hex colour to the second,
// while entry 4 stays white at every shade, so the lit tops of puffs never darken.
Ramp CloudRamp(float shade) {
  Ramp r;
  r.c[0] = Mix(art::Hex(0x8098c0), art::Hex(0x6070a0), shade);
  r.c[1] = Mix(art::Hex(0xb8c8e8), art::Hex(0x98a8d0), shade);
  r.c[2] = Mix(art::Hex(0xdce8f8), art::Hex(0xc0d0ec), shade);
  r.c[3] = Mix(art::Hex(0xf2f8ff), art::Hex(0xdce8f8), shade);
  r.c[4] = art::Hex(0xffffff);
  return r;
}

void PuffyCloud(Canvas& c, int x, int y, int w, int h, uint32_t seed, const Ramp& r,
                bool outline) {
  // The scratch canvas has a one-pixel margin on each side; puff coordinates below are offset by
  // 1, and the final blit at (x - 1, y - 1) cancels that, leaving room for the outline.
  Canvas t(w + 2, h + 2);
  art::Rng rng(seed);
  struct Puff {
    float cx, cy, rad;
  };
  std::vector<Puff> puffs;
  // A flat-bottomed heap: big puffs in the middle, smaller ones at the ends,
  // a second row on top.
  const int n = std::max(3, w / std::max(h / 2, 4));
  for (int i = 0; i < n; ++i) {
    const float t01 = (i + 0.5f) / float(n);
    // The sine makes the middle puffs largest, the cap h/2 - 0.5 keeps each puff within the box
    // height, and cy = h - rad puts every front puff's bottom on row h, the flat base.
    const float rad = std::min(h * 0.5f - 0.5f, h * (0.28f + 0.22f * std::sin(t01 * 3.14159f)) *
                                                    (0.85f + 0.3f * rng.Float()));
    puffs.push_back({1 + w * (0.08f + 0.84f * t01), 1 + h - rad - 1, rad});
  }
  for (int i = 0; i < n / 2; ++i) {
    const float t01 = 0.25f + 0.5f * (i + rng.Float()) / float(std::max(n / 2, 1));
    // Kept low enough that the puff stays inside the box.
    const float rad = std::min((h * 0.62f - 1) / 1.5f, h * (0.3f + 0.15f * rng.Float()));
    puffs.push_back({1 + w * t01, 1 + h * 0.62f - rad * 0.5f, rad});
  }
  // Back puffs (higher) first, so the lower ones overlap them with a crease.
  std::sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.cy < b.cy; });
  for (const Puff& p : puffs) {
    for (int yy = int(p.cy - p.rad) - 1; yy <= int(p.cy + p.rad) + 1; ++yy) {
      for (int xx = int(p.cx - p.rad) - 1; xx <= int(p.cx + p.rad) + 1; ++xx) {
        // Distance is taken from pixel centres and divided by the radius, so d is 1 on the rim;
        // the loop box is a pixel wider than the circle, and rows past h are skipped to keep the
        // base flat.
        const float dx = xx + 0.5f - p.cx, dy = yy + 0.5f - p.cy;
        const float d = std::sqrt(dx * dx + dy * dy) / p.rad;
        if (d > 1 || yy > h) continue;
        // Light from the top left: the lit side of the puff is bright.
        const float light = (-dx - 1.4f * dy) / p.rad;
        Rgba v = r[3];
        if (light > 0.6f && d > 0.45f) v = r[4];
        else if (light < -0.5f && d > 0.6f) v = r[2];
        // A soft crease where this puff overlaps one behind it.
        if (d > 0.88f && light < -0.2f && t.Opaque(xx, yy)) v = Mix(r[2], r[3], 0.5f);
        t.Put(xx, yy, v);
      }
    }
  }
  // Flat, shaded underside.
  for (int xx = 0; xx < w + 2; ++xx) {
    for (int yy = h - 2; yy <= h; ++yy) {
      if (t.Opaque(xx, yy)) t.Put(xx, yy, yy == h ? r[1] : r[2]);
    }
  }
  if (outline) t.Outline(0, 0, t.w(), t.h(), r[1]);
  c.Blit(t, x - 1, y - 1);
}

int RidgeY(int x, int baseY, int amplitude, float frequency, uint32_t seed) {
  return baseY - int(amplitude * art::Fbm(x * frequency, 0.5f, seed, 4));
}

void Ridge(Canvas& c, int baseY, int amplitude, float frequency, uint32_t seed, Rgba body,
           Rgba rim, Rgba shade, int fadeDepth) {
  for (int x = 0; x < c.w(); ++x) {
    const int top = RidgeY(x, baseY, amplitude, frequency, seed);
    const int prev = RidgeY(x - 1, baseY, amplitude, frequency, seed);
    for (int y = std::max(top, 0); y < c.h(); ++y) {
      Rgba v = body;
      const int depth = y - top;
      // prev >= top means the left neighbour is as low or lower on screen, so the ground rises
      // toward the right here.
      if (depth < 2 && prev >= top) v = rim;  // light falls on rising slopes
      if (fadeDepth > 0 && depth > 2) {
        // level climbs from 0 to 16 over fadeDepth rows and sets how many of the 16 Bayer cells
        // turn to shade: with fadeDepth 32 at depth 8, level 4 shades the cells holding 0 to 3, a
        // quarter of the pixels, and from depth 32 down every pixel is shade.
        const int level = std::min(16, depth * 16 / fadeDepth);
        static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9},
                                             {15, 7, 13, 5}};
        if (kBayer[y & 3][x & 3] < level) v = shade;
      }
      c.Put(x, y, v);
    }
  }
}

void Stars(Canvas& c, int x, int y, int w, int h, uint32_t seed, int count, Rgba colour) {
  art::Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const int sx = x + rng.Int(w), sy = y + rng.Int(h);
    // Kind 0 draws a cross, kinds 1 to 3 a two-pixel star with a fainter right half, any other
    // kind a single pixel; a sets the alpha of the faint ones.
    const int kind = rng.Int(20);
    const int a = 90 + rng.Int(166);
    if (kind == 0) {
      // A bright twinkle: a small cross.
      c.Plot(sx, sy, colour);
      c.Plot(sx - 1, sy, WithAlpha(colour, 140));
      c.Plot(sx + 1, sy, WithAlpha(colour, 140));
      c.Plot(sx, sy - 1, WithAlpha(colour, 140));
      c.Plot(sx, sy + 1, WithAlpha(colour, 140));
    } else if (kind < 4) {
      c.Plot(sx, sy, WithAlpha(colour, a));
      c.Plot(sx + 1, sy, WithAlpha(colour, a / 2));
    } else {
      c.Plot(sx, sy, WithAlpha(colour, a));
    }
  }
}

void LeafyBlob(Canvas& c, float cx, float cy, float radius, uint32_t seed, const Ramp& leaves,
               bool outline) {
  // The seven outer circles reach at most 0.45 + 0.65 = 1.1 radii from the centre, inside the 1.5
  // radii the canvas allows; for radius 10 the canvas is 34 pixels with its centre at 17.
  const int size = int(radius * 3) + 4;
  Canvas t(size, size);
  art::Rng rng(seed);
  const float tx = size / 2.0f, ty = size / 2.0f;
  for (int i = 0; i < 7; ++i) {
    const float a = i * 0.9f + rng.Float();
    const float d = radius * 0.45f;
    t.FillCircle(tx + d * std::cos(a), ty + d * 0.8f * std::sin(a),
                 radius * (0.5f + 0.15f * rng.Float()), leaves[2]);
  }
  t.FillCircle(tx, ty, radius * 0.7f, leaves[2]);
  // Lit top-left, dark bottom-right, leafy speckles both ways.
  for (int yy = 0; yy < t.h(); ++yy) {
    for (int xx = 0; xx < t.w(); ++xx) {
      if (!t.Opaque(xx, yy)) continue;
      const float l = ((tx - xx) + (ty - yy) * 1.3f) / radius;
      Rgba v = leaves[2];
      if (l > 0.5f) v = leaves[3];
      if (l > 1.0f) v = leaves[4];
      if (l < -0.6f) v = leaves[1];
      // Hashing halved coordinates speckles in 2 x 2 blocks; one hash value in seven pushes the
      // pixel to the extreme shade of its side, another back to the middle shade.
      const uint32_t h = art::Hash2(xx / 2, yy / 2, seed);
      if (h % 7u == 0u) v = l > 0 ? leaves[4] : leaves[1];
      else if (h % 7u == 1u) v = leaves[2];
      t.Put(xx, yy, v);
    }
  }
  if (outline) t.Outline(0, 0, t.w(), t.h(), leaves[0]);
  c.Blit(t, int(cx - tx), int(cy - ty));
}

void RoundTree(Canvas& c, int x, int groundY, int height, uint32_t seed, const Ramp& leaves,
               const Ramp& bark) {
  // For height 40 the trunk is 5 wide and 20 tall and the crown has radius 16 centred at groundY -
  // 20.8, so the crown covers the trunk's top.
  const int trunkW = std::max(3, height / 8);
  const int crownR = height * 2 / 5;
  c.FillRect(x - trunkW / 2, groundY - height / 2, trunkW, height / 2, bark[2]);
  c.VLine(x - trunkW / 2, groundY - height / 2, groundY - 1, bark[3]);
  c.VLine(x + trunkW - trunkW / 2 - 1, groundY - height / 2, groundY - 1, bark[1]);
  LeafyBlob(c, float(x), groundY - height + crownR * 1.2f, float(crownR), seed, leaves, true);
}

void PineTree(Canvas& c, int x, int groundY, int height, int width, Rgba fill, Rgba light) {
  const int tiers = 4;
  c.FillRect(x - 1, groundY - height / 5, 3, height / 5, fill);
  for (int i = 0; i < tiers; ++i) {
    // Tier i starts i fifths of the height below the tip and spans two fifths, so tiers overlap
    // and the last (i = 3) ends on groundY; half widths grow from 0.2 to 0.5 of width.
    const int top = groundY - height + i * height / (tiers + 1);
    const int bottom = top + height * 2 / (tiers + 1);
    const int half = width * (i + 2) / (2 * (tiers + 1));
    c.FillPolygon({{x, top}, {x + half + 1, bottom}, {x - half, bottom}}, fill);
    c.Line(x, top, x - half, bottom - 1, light);
  }
}

void RockSpike(Canvas& c, int x, int y, int width, int length, bool down, const Ramp& r) {
  const int dir = down ? 1 : -1;
  const int tip = y + dir * length;
  c.FillPolygon({{x, y}, {x + width, y}, {x + width / 2 + 1, tip}, {x + width / 2 - 1, tip}}, r[2]);
  // Lit left flank, shaded right flank.
  c.ThickLine(float(x + 1), float(y), float(x + width / 2), float(tip), 1.6f, r[3]);
  c.ThickLine(float(x + width - 1), float(y), float(x + width / 2 + 1), float(tip), 1.6f, r[1]);
}

void Crystals(Canvas& c, int x, int y, int size, uint32_t seed, const Ramp& r) {
  art::Rng rng(seed);
  for (int i = 0; i < 4; ++i) {
    const float ang = -1.5708f + (rng.Float() - 0.5f) * 1.4f;
    const float len = size * (0.5f + 0.5f * rng.Float());
    const float bx = x + (rng.Float() - 0.5f) * size * 0.6f;
    const float tx = bx + len * std::cos(ang), ty = y + len * std::sin(ang);
    const float wdt = size * 0.16f + 1;
    // (nx, ny) is the perpendicular at half width; the pentagon narrows to 0.6 of it at the
    // shoulders before the point.
    const float nx = -std::sin(ang) * wdt, ny = std::cos(ang) * wdt;
    c.FillPolygon({{int(bx - nx), int(y - ny)},
                   {int(bx + nx), int(y + ny)},
                   {int(tx + nx * 0.6f), int(ty + ny * 0.6f)},
                   {int(tx), int(ty)},
                   {int(tx - nx * 0.6f), int(ty - ny * 0.6f)}},
                  r[2]);
    c.Line(int(bx), y, int(tx), int(ty), r[4]);
  }
  c.RadialGlow(float(x), float(y - size / 3), float(size), WithAlpha(r[4], 70), 2.0f);
}

void RockTexture(Canvas& c, int x, int y, int w, int h, uint32_t seed, const Ramp& r, float scale) {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      if (!c.Opaque(xx, yy)) continue;
      const Rgba base = c.Get(xx, yy);
      const float n = art::Fbm(xx * scale, yy * scale, seed, 3);
      Rgba v = base;
      // High noise mixes toward r[1], low noise toward r[3]; values from 0.34 to 0.58 leave the
      // pixel unchanged.
      if (n > 0.64f) v = Mix(base, r[1], 0.6f);
      else if (n > 0.58f) v = Mix(base, r[1], 0.3f);
      else if (n < 0.34f) v = Mix(base, r[3], 0.4f);
      c.Put(xx, yy, WithAlpha(v, base.a));
    }
  }
}

}  // namespace scenery
