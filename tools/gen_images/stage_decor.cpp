// The decoration layer: the turning wheels of the forest (csx/a/01.png,
// csx/a/04.png), the tall tree of the meadow (gsx/02.png) and the columns
// and rubble of the ruins (csx/a/03.png).
#include <algorithm>
#include <cmath>

#include "generator.h"
#include "scenery.h"
#include "stage_layout.h"
#include "stage_style.h"

namespace stage_art {
namespace {

using art::Canvas;
using art::Hex;
using art::MakeRamp;
using art::Mix;
using art::Ramp;
using art::Rgba;
using art::WithAlpha;

// A cog wheel filling a square canvas: toothed rim, spokes and hub. It is
// turned about its centre by the game, so it is drawn round and centred.
Canvas CogWheel(int size, int teeth, int spokes, const Ramp& r, const Ramp& hub, uint32_t seed) {
  Canvas c(size, size);
  const float cx = size / 2.0f, cy = size / 2.0f;
  const float outer = size / 2.0f - 2, rim = outer - size * 0.08f, inner = rim - size * 0.07f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = std::atan2(dy, dx);
      const bool tooth = std::cos(a * teeth) > 0.1f;
      Rgba v{};
      if (d <= rim || (tooth && d <= outer)) v = r[2];
      if (d < inner) v = Rgba{};
      if (v.a == 0) continue;
      // Light from the top left across the ring; wood grain or brushed rings.
      const float light = -(dx + dy) / (d + 0.01f);
      if (light > 0.5f) v = r[3];
      if (light < -0.5f) v = r[1];
      if (d > rim - 1.5f && d <= rim && !tooth) v = r[1];
      if (art::Hash2(int(d), int(a * 40), seed) % 6u == 0u) v = Mix(v, r[1], 0.35f);
      c.Put(x, y, v);
    }
  }
  for (int k = 0; k < spokes; ++k) {
    const float a = k * 6.28318f / spokes;
    const float ex = cx + (inner + 1) * std::cos(a), ey = cy + (inner + 1) * std::sin(a);
    c.ThickLine(cx, cy, ex, ey, size * 0.07f, r[2]);
    c.ThickLine(cx, cy, ex, ey, size * 0.025f, r[3]);
  }
  c.FillCircle(cx, cy, size * 0.14f, hub[2]);
  c.FillCircle(cx - size * 0.025f, cy - size * 0.025f, size * 0.08f, hub[3]);
  c.FillCircle(cx, cy, size * 0.035f, hub[0]);
  c.Outline(0, 0, size, size, r[0]);
  return c;
}

void DrawWheels(ArtOutput& out) {
  // Mossy wooden wheel and a smaller brass one, both muted to stay behind
  // the stage.
  const Canvas big = CogWheel(200, 16, 6, MakeRamp(Hex(0x6a5a3c)), MakeRamp(Hex(0x8a8a70)), 81);
  Canvas bigOut = SizedCanvas(kStageSheetSizes, "csx/a/01.png");
  bigOut.Blit(big, 0, 0);
  out.Save("csx/a/01.png", bigOut);
  const Canvas small = CogWheel(120, 10, 4, MakeRamp(Hex(0x8a7440)), MakeRamp(Hex(0x6a6a58)), 82);
  Canvas smallOut = SizedCanvas(kStageSheetSizes, "csx/a/04.png");
  smallOut.Blit(small, 0, 0);
  out.Save("csx/a/04.png", smallOut);
}

// A very tall tree: trunk over the whole height with side branches and
// clumps of leaves, for the meadow stages.
void DrawTallTree(ArtOutput& out) {
  Canvas c = SizedCanvas(kStageSheetSizes, "gsx/02.png");
  const Ramp bark = MakeRamp(Hex(0x7a5838)), leaves = MakeRamp(Hex(0x4aa040));
  const int h = c.h();
  // Trunk, a little wider toward the foot, with bark grain.
  for (int y = 0; y < h; ++y) {
    const float t = float(y) / h;
    const int half = 11 + int(8 * t);
    const int cx = 50 + int(std::lround(3 * std::sin(y * 0.004)));
    for (int x = cx - half; x <= cx + half; ++x) {
      const float u = float(x - cx) / half;
      Rgba v = bark[2];
      if (u < -0.55f) v = bark[3];
      if (u > 0.5f) v = bark[1];
      const float n = art::Noise2(x * 0.6f, y * 0.07f, 83);
      if (n > 0.72f) v = Mix(v, bark[0], 0.5f);
      c.Put(x, y, v);
    }
  }
  // Branches with leaf clumps, alternating sides. A clump reaches about 1.1
  // times its radius from its centre: branch reach plus that stays inside the
  // 100 pixel width, so no clump is cut flat at the picture's edge.
  art::Rng rng(84);
  for (int y = 40, side = 0; y < h - 200; y += 110 + rng.Int(60), side ^= 1) {
    const float dir = side ? 1.0f : -1.0f;
    const float ex = 50 + dir * (16 + rng.Int(5)), ey = float(y - 20 - rng.Int(20));
    c.ThickLine(50, float(y + 10), ex, ey, 7, bark[1]);
    c.ThickLine(50, float(y + 8), ex, ey - 1, 2.5f, bark[3]);
    scenery::LeafyBlob(c, ex, ey - 6, 18.0f + rng.Int(6), rng.Next(), leaves, true);
    scenery::LeafyBlob(c, 50 - dir * 8, float(y - 30), 12.0f + rng.Int(5), rng.Next(), leaves, true);
  }
  scenery::LeafyBlob(c, 50, 36, 30, 85, leaves, true);
  c.Outline(0, 0, c.w(), c.h(), bark[0]);
  // Roots and grass at the foot.
  c.FillPolygon({{22, h - 1}, {36, h - 40}, {64, h - 40}, {78, h - 1}}, bark[1]);
  out.Save("gsx/02.png", c);
}

// ---- Ruins -------------------------------------------------------------------------------

// A fluted column in (x, 0, w, 1000), broken off at the top (topY), with a
// base at the bottom.
void Column(Canvas& c, int x, int w, int topY, const Ramp& r, uint32_t seed) {
  const int h = 1000;
  for (int y = topY; y < h; ++y) {
    for (int xx = 0; xx < w; ++xx) {
      const float u = (xx + 0.5f) / w;
      Rgba v = r[2];
      if (u < 0.2f) v = r[3];
      if (u < 0.08f) v = r[4];
      if (u > 0.75f) v = r[1];
      // Flutes.
      if (xx > 4 && xx < w - 4 && (xx - 4) % 9 == 0) v = Mix(v, r[1], 0.5f);
      if (art::Fbm(xx * 0.2f, y * 0.05f, seed, 2) > 0.68f) v = Mix(v, r[1], 0.4f);
      c.Put(x + xx, y, v);
    }
  }
  // Jagged break at the top.
  for (int xx = 0; xx < w; ++xx) {
    const int cut = int(art::Fbm(xx * 0.15f, 0.0f, seed ^ 7u, 2) * 30);
    c.ClearRect(x + xx, topY, 1, cut);
  }
  // Base: two stepped blocks.
  c.FillRect(x - 6, h - 40, w + 12, 40, r[2]);
  c.HLine(x - 6, x + w + 5, h - 40, r[4]);
  c.FillRect(x - 3, h - 56, w + 6, 16, r[3]);
  c.HLine(x - 3, x + w + 2, h - 56, r[4]);
  c.HLine(x - 6, x + w + 5, h - 41, r[1]);
  // Ivy climbing from the base.
  const Ramp ivy = MakeRamp(Hex(0x4a7a48));
  for (int y = h - 60; y > h - 260; --y) {
    const int ix = x + w / 2 + int(std::lround((w / 3.0) * std::sin(y * 0.05 + seed)));
    c.FillRect(ix, y, 2, 1, ivy[1]);
    if (y % 6 == 0) {
      const int side = (y / 6) % 2 == 0 ? -3 : 2;
      c.FillRect(ix + side, y - 1, 3, 3, ivy[2]);
      c.Put(ix + side, y - 1, ivy[4]);
    }
  }
}

void Rubble(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed) {
  art::Rng rng(seed);
  // Stones piled into a mound inside (x, y, w, h).
  for (int i = 0; i < w * h / 200; ++i) {
    const float u = rng.Float();
    const float px = x + 6 + u * (w - 12);
    const float mound = h * std::sin(u * 3.14159f);
    const float py = y + h - 4 - rng.Float() * mound * 0.8f;
    const float rx = 4.0f + rng.Int(10), ry = 3.0f + rng.Int(6);
    c.FillEllipse(px, py, rx, ry, r[1 + rng.Int(2)]);
    c.FillEllipse(px - rx * 0.3f, py - ry * 0.4f, rx * 0.45f, ry * 0.4f, r[3]);
  }
}

void FallenDrum(Canvas& c, int x, int y, int w, int h, const Ramp& r) {
  // A column drum lying on its side: a long body and its round face.
  c.FillRect(x + h / 2, y, w - h, h, r[2]);
  c.HLine(x + h / 2, x + w - h / 2, y + 2, r[4]);
  c.HLine(x + h / 2, x + w - h / 2, y + h - 3, r[1]);
  for (int k = x + h / 2 + 8; k < x + w - h / 2; k += 9) c.HLine(k, k + 3, y + h / 2, r[1]);
  c.FillEllipse(float(x + w - h / 2), y + h / 2.0f, h / 3.0f, h / 2.0f, r[3]);
  c.EllipseOutline(float(x + w - h / 2), y + h / 2.0f, h / 3.0f, h / 2.0f, r[1]);
  c.FillEllipse(float(x + h / 2), y + h / 2.0f, h / 3.0f, h / 2.0f, r[2]);
}

void DrawRuinsPieces(ArtOutput& out) {
  Canvas c = SizedCanvas(kStageSheetSizes, "csx/a/03.png");
  const Ramp r = MakeRamp(Hex(0x857894));  // marble in the evening light
  // Kinds 2..5: standing columns, each in its own strip of the sheet.
  Column(c, 456, 63, 40, r, 86);
  Column(c, 535, 72, 0, r, 87);
  Column(c, 626, 74, 90, r, 88);
  Column(c, 719, 72, 10, r, 89);
  // Kind 6 (7, 17, 289, 126): a broken arch on two piers.
  c.FillRect(20, 50, 40, 93, r[2]);
  c.FillRect(240, 70, 40, 73, r[2]);
  for (int x = 20; x < 280; ++x) {
    const float u = (x - 150) / 130.0f;
    const int top = 20 + int(40 * u * u);
    const int bottom = top + 24;
    if (x > 190 && x < 240) continue;  // the fallen piece
    for (int y = top; y < bottom; ++y) c.Put(x, y, y < top + 3 ? r[3] : r[2]);
  }
  Rubble(c, 180, 100, 110, 43, r, 90);
  // Kind 7 (17, 152, 145, 103): a heap of rubble.
  Rubble(c, 20, 170, 140, 84, r, 91);
  // Kind 8 (199, 149, 162, 123): a fallen capital on rubble.
  Rubble(c, 200, 200, 160, 70, r, 92);
  c.FillRect(230, 160, 90, 28, r[2]);
  c.FillRect(240, 188, 70, 14, r[3]);
  c.HLine(230, 319, 160, r[4]);
  c.FillCircle(238, 174, 10, r[3]);
  c.FillCircle(312, 174, 10, r[3]);
  // Kind 9 (34, 312, 158, 104): a drum on a low mound.
  Rubble(c, 36, 350, 154, 64, r, 93);
  FallenDrum(c, 50, 326, 120, 36, r);
  // Kind 10 (28, 470, 201, 102): a long fallen shaft.
  FallenDrum(c, 30, 520, 196, 44, r);
  Rubble(c, 30, 540, 196, 30, r, 94);
  // Kind 11 (40, 619, 217, 81): a low broken wall.
  for (int x = 42; x < 255; ++x) {
    const int top = 625 + int(40 * art::Fbm(x * 0.04f, 1.0f, 95, 2));
    for (int y = top; y < 698; ++y) {
      const int row = (y - 625) / 9, col = (x + (row & 1) * 9) / 18;
      Rgba v = art::Hash2(col, row, 96) % 3u == 0u ? r[3] : r[2];
      if ((y - 625) % 9 == 8 || (x + (row & 1) * 9) % 18 == 17) v = r[1];
      c.Put(x, y, v);
    }
  }
  // Kind 12 (42, 743, 144, 114): a pedestal with the stump of a statue.
  c.FillRect(60, 800, 108, 55, r[2]);
  c.FillRect(52, 840, 124, 15, r[3]);
  c.FillRect(80, 760, 68, 40, r[2]);
  c.FillPolygon({{80, 760}, {100, 748}, {120, 756}, {148, 750}, {148, 760}}, r[3]);
  scenery::RockTexture(c, 0, 0, 450, c.h(), 97, r, 0.1f);
  c.EdgeShade(0, 0, c.w(), c.h(), r[4], r[1]);
  c.Outline(0, 0, c.w(), c.h(), r[0]);
  // Blossom petals caught on the stones.
  art::Rng rng(98);
  for (int i = 0; i < 400; ++i) {
    const int x = rng.Int(c.w()), y = rng.Int(c.h());
    if (c.Opaque(x, y) && c.Opaque(x + 1, y)) {
      c.Put(x, y, Hex(0xffc0d8));
      c.Put(x + 1, y, Hex(0xf090b8));
    }
  }
  out.Save("csx/a/03.png", c);
}

ArtGenerator regWheels("decor-wheels", &DrawWheels);
ArtGenerator regTree("decor-tall-tree", &DrawTallTree);
ArtGenerator regRuins("decor-ruins", &DrawRuinsPieces);

}  // namespace
}  // namespace stage_art
