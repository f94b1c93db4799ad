// The world backdrops (bsx/): meadow sky and hills, deep forest, cave wall
// and its rock layer, the night sky with the moon and the castle, the ruins'
// rubble line and the bright sky world.
#include <algorithm>
#include <cmath>
#include <string>

#include "generator.h"
#include "scenery.h"
#include "stage_layout.h"

namespace stage_art {
namespace {

using art::Canvas;
using art::Hex;
using art::MakeRamp;
using art::Mix;
using art::Ramp;
using art::Rgba;
using art::WithAlpha;

// Each backdrop is created from kBackdropSizes under the same path string it is later passed to
// out.Save with, so both strings must stay identical.
Canvas NewBackdrop(const char* path) { return SizedCanvas(kBackdropSizes, path); }

// Backdrops drawn with transparency must not contain pure black, which a
// colour-keyed JPEG would lose; lift the darkest pixels a little.
void LiftBlacks(Canvas& c) {
  // Every row is scanned. Fully transparent pixels are skipped. A pixel changes only when all
  // three channels are below 12, and it keeps its alpha: (5, 8, 11, 200) becomes (12, 12, 20,
  // 200), but (5, 8, 12, 200) is left as it is.
  for (int y = 0; y < c.h(); ++y) {
    Rgba* row = c.Row(y);
    for (int x = 0; x < c.w(); ++x) {
      Rgba& p = row[x];
      if (p.a != 0 && p.r < 12 && p.g < 12 && p.b < 12) p = Rgba{12, 12, 20, p.a};
    }
  }
}

// Each cloud's x is picked as its centre and then shifted left by half its width. It gets its own
// seed, seed * 31 + i, so the same call always redraws the same sky.
void Clouds(Canvas& c, int count, int x0, int x1, int y0, int y1, int minW, int maxW,
            uint32_t seed, const Ramp& r, bool outline) {
  art::Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const int w = rng.Range(minW, maxW);
    // Height is at least 12 px and otherwise about a third of the width plus a random part: w =
    // 180 gives max(12, 60 + rng.Int(31)). The + 1 keeps the argument nonzero when w is under 6.
    const int h = std::max(12, w / 3 + rng.Int(w / 6 + 1));
    scenery::PuffyCloud(c, rng.Range(x0, x1) - w / 2, rng.Range(y0, y1), w, h,
                        seed * 31u + uint32_t(i), r, outline);
  }
}

// ---- World 1: meadow -----------------------------------------------------------------------

void DrawMeadow(ArtOutput& out) {
  Canvas c = NewBackdrop("bsx/back01_1.jpg");
  const Rgba sky[] = {Hex(0x3a70d0), Hex(0x4c88dc), Hex(0x66a2e6), Hex(0x88bcee), Hex(0xaed6f6),
                      Hex(0xd2ecfc)};
  // The gradient covers only the top 780 rows. Below that, the last gradient colour is filled flat
  // so the lower band joins it without a seam.
  c.DitherGradientV(0, 0, c.w(), 780, sky, 6);
  c.FillRect(0, 780, c.w(), c.h() - 780, sky[5]);
  // Sun with a wide soft glow.
  c.RadialGlow(960, 150, 260, WithAlpha(Hex(0xfff8d8), 120), 2.0f);
  c.FillCircle(960, 150, 34, Hex(0xfffbe8));
  c.RadialGlow(960, 150, 60, WithAlpha(Hex(0xffffff), 160), 1.0f);
  // There are two cloud layers: large clouds high up, then smaller ones lower down with a
  // different cloud ramp.
  Clouds(c, 7, 0, 1200, 30, 300, 140, 280, 11, scenery::CloudRamp(0.0f), true);
  Clouds(c, 8, 0, 1200, 250, 560, 70, 180, 12, scenery::CloudRamp(0.25f), true);
  // Far blue mountains with snow on the high peaks.
  scenery::Ridge(c, 780, 300, 0.005f, 13, Hex(0x7c9ad0), Hex(0xb4cbee), Hex(0x7490c6), 120);
  // RidgeY repeats the exact parameters of the Ridge call above, so the snow sits on its
  // silhouette; change both together. Only peaks above y = 610 get snow. A top at 530 gives a cap
  // 80 / 4 = 20 rows deep plus 0–2 from the hash, with a white first row.
  for (int x = 0; x < c.w(); ++x) {
    const int top = scenery::RidgeY(x, 780, 300, 0.005f, 13);
    if (top < 610) {
      const int depth = (610 - top) / 4 + int(art::Hash2(x, 1, 13) % 3u);
      for (int y = top; y < top + depth; ++y) c.Put(x, y, y == top ? Hex(0xffffff) : Hex(0xe4eefc));
    }
  }
  // Rolling green hills in two rows with trees, then the meadow.
  scenery::Ridge(c, 850, 110, 0.009f, 14, Hex(0x6ab07a), Hex(0x94d49a), Hex(0x5ea06e), 80);
  const Ramp farLeaves = MakeRamp(Hex(0x4e9866)), bark = MakeRamp(Hex(0x7a5a40));
  // The far tree row steps 37 plus a hash of x in 0..59 px. Each tree stands 6 px below the second
  // ridge line and is seeded by its x.
  for (int x = 20; x < c.w(); x += 37 + int(art::Hash(uint32_t(x)) % 60u)) {
    scenery::RoundTree(c, x, scenery::RidgeY(x, 850, 110, 0.009f, 14) + 6, 40, uint32_t(x), farLeaves,
                       bark);
  }
  scenery::Ridge(c, 930, 90, 0.007f, 15, Hex(0x58a84a), Hex(0x8ed866), Hex(0x4c9440), 60);
  const Ramp leaves = MakeRamp(Hex(0x3e9a40));
  // The near tree row steps 90 to 229 px. Seeds are x * 3, so a near tree differs from a far one
  // even at the same x.
  for (int x = 60; x < c.w(); x += 90 + int(art::Hash(uint32_t(x) * 7u) % 140u)) {
    scenery::RoundTree(c, x, scenery::RidgeY(x, 930, 90, 0.007f, 15) + 8, 78, uint32_t(x) * 3u,
                       leaves, bark);
  }
  scenery::Ridge(c, 985, 30, 0.012f, 16, Hex(0x64b84c), Hex(0x9ce270), Hex(0x56a844), 30);
  // Flowers in the near meadow.
  art::Rng rng(17);
  static constexpr uint32_t kFlowers[] = {0xffffff, 0xffe060, 0xff90b0, 0xc8a0ff};
  for (int i = 0; i < 500; ++i) {
    const int x = rng.Int(c.w());
    const int y = scenery::RidgeY(x, 985, 30, 0.012f, 16) + 3 + rng.Int(40);
    if (y >= c.h()) continue;
    c.Put(x, y, Hex(kFlowers[rng.Int(4)]));
  }
  out.Save("bsx/back01_1.jpg", c);
}

// ---- World 2: forest -------------------------------------------------------------------------

void Trunk(Canvas& c, int x, int w, int y0, int y1, const Ramp& r, uint32_t seed) {
  // After the base fill, each pixel is recoloured: the left quarter uses r[3], the right quarter
  // r[1], and the middle r[2]. For w = 20 that is xx 0–4, xx 16–19, and the rest. Noise is
  // stretched vertically (x * 0.5, y * 0.06), so the darker streaks where n > 0.7 run along the
  // trunk.
  c.FillRect(x, y0, w, y1 - y0, r[2]);
  for (int y = y0; y < y1; ++y) {
    for (int xx = 0; xx < w; ++xx) {
      const float n = art::Noise2((x + xx) * 0.5f, y * 0.06f, seed);
      Rgba v = r[2];
      if (xx < w / 4) v = r[3];
      else if (xx > w * 3 / 4) v = r[1];
      if (n > 0.7f) v = Mix(v, r[0], 0.5f);
      c.Put(x + xx, y, v);
    }
  }
  // Roots spread at the foot.
  c.FillPolygon({{x - w / 2, y1}, {x, y1 - w}, {x + w, y1 - w}, {x + w + w / 2, y1}}, r[1]);
}

// The blobs start size px left of the canvas and run size px past its right edge, so the edges are
// covered. The step is size/2 plus a random part; the radius is 0.5 * size plus up to 0.4 * size
// scaled by rng.Float().
void Canopy(Canvas& c, int y, int size, uint32_t seed, const Ramp& r) {
  art::Rng rng(seed);
  for (int x = -size; x < c.w() + size; x += size / 2 + rng.Int(size / 2)) {
    const float rad = size * (0.5f + 0.4f * rng.Float());
    scenery::LeafyBlob(c, float(x), float(y + rng.Int(size / 2)), rad, rng.Next(), r, true);
  }
}

void DrawForest(ArtOutput& out) {
  Canvas c = NewBackdrop("bsx/back02_1.jpg");
  // This gradient spans the full height and is darker at both ends than in the middle.
  const Rgba air[] = {Hex(0x1e4a3c), Hex(0x2e6450), Hex(0x487c5a), Hex(0x3c6a48), Hex(0x24442e)};
  c.DitherGradientV(0, 0, c.w(), c.h(), air, 5);
  // Three depths of trunks, paler with distance.
  const Ramp far = MakeRamp(Hex(0x5c8c72)), mid = MakeRamp(Hex(0x46684c)),
             nearT = MakeRamp(Hex(0x3c4232));
  // A single rng feeds every trunk row, the light shafts and the bushes below. Adding or removing
  // a draw anywhere shifts everything drawn after it.
  art::Rng rng(21);
  // The layers paint in order over each other: far trunks, far canopy, mid trunks, light shafts,
  // mid canopy, near trunks, near canopy.
  for (int x = 0; x < c.w(); x += 40 + rng.Int(40)) Trunk(c, x, 10 + rng.Int(8), 0, 820, far, 22);
  Canopy(c, 40, 110, 23, MakeRamp(Hex(0x3e7a54)));
  for (int x = 20; x < c.w(); x += 90 + rng.Int(80)) Trunk(c, x, 22 + rng.Int(12), 0, 860, mid, 24);
  // Light shafts falling from the gaps in the leaves.
  for (int i = 0; i < 6; ++i) {
    const float x0 = 80.0f + i * 180 + rng.Int(60);
    for (int y = 0; y < c.h(); ++y) {
      const float cx = x0 + y * 0.45f;
      for (int w = -18; w <= 18; ++w) {
        const int a = int(26 * (1 - std::fabs(w) / 18.0f) * (1 - y / float(c.h())));
        if (a > 0) c.Plot(int(cx) + w, y, WithAlpha(Hex(0xe8ffc0), a));
      }
    }
  }
  // A negative y puts the blob centres above the canvas, so the leaves hang in from the top.
  Canopy(c, -30, 150, 25, MakeRamp(Hex(0x2e6a3c)));
  for (int x = 60; x < c.w(); x += 220 + rng.Int(120)) {
    Trunk(c, x, 40 + rng.Int(16), 0, 900, nearT, 26);
  }
  Canopy(c, -70, 120, 27, MakeRamp(Hex(0x285a30)));
  // Forest floor and undergrowth along the bottom.
  scenery::Ridge(c, 870, 14, 0.02f, 29, Hex(0x2c4a2c), Hex(0x406a3a), Hex(0x223a24), 30);
  const Ramp bush = MakeRamp(Hex(0x3a7a3c));
  // The bushes run 20 px past both ends. Their centres are lifted up to 30 px above row 880 so
  // they overlap the floor ridge.
  for (int x = -20; x < c.w() + 40; x += 40 + rng.Int(50)) {
    scenery::LeafyBlob(c, float(x), 880.0f - rng.Int(30), 22.0f + rng.Int(20), rng.Next(), bush,
                       true);
  }
  // Drifting motes of light.
  scenery::Stars(c, 0, 200, c.w(), 650, 28, 160, Hex(0xf0ffb0));
  // The dense near trunks and canopy produce near-black pixels, hence the lift before saving.
  LiftBlacks(c);
  out.Save("bsx/back02_1.jpg", c);
}

// ---- World 3: cave ----------------------------------------------------------------------------

void DrawCaveWall(ArtOutput& out) {
  Canvas c = NewBackdrop("bsx/back03_1.jpg");
  const Ramp rock = MakeRamp(Hex(0x3a3250));
  for (int y = 0; y < c.h(); ++y) {
    for (int x = 0; x < c.w(); ++x) {
      // Layered strata bent by noise, with boulders and the odd crack.
      const float bend = art::Fbm(x * 0.004f, y * 0.004f, 31, 3) * 60;
      const float layer = std::fmod((y + bend) / 26.0f, 1.0f);
      const float n = art::Fbm(x * 0.03f, y * 0.05f, 32, 3);
      Rgba v = Mix(rock[1], rock[2], 0.3f + 0.7f * n);
      if (layer < 0.1f) v = Mix(v, rock[0], 0.6f);
      else if (layer < 0.2f) v = Mix(v, rock[3], 0.25f);
      // A crack appears where a third noise field lies within 0.006 of 0.5, and only on brighter
      // rock where n > 0.45.
      const float crack = std::fabs(art::Fbm(x * 0.02f + 7, y * 0.02f, 33, 3) - 0.5f);
      if (crack < 0.006f && n > 0.45f) v = rock[0];
      // Darker toward the edges: the light is in the middle of the cave.
      const float dx = (x - 400) / 420.0f, dy = (y - 320) / 360.0f;
      v = art::Darker(v, std::min(0.6f, (dx * dx + dy * dy) * 0.45f));
      c.Put(x, y, v);
    }
  }
  // Crystal veins glowing in the wall.
  const Ramp gem = MakeRamp(Hex(0x58d8f0)), gem2 = MakeRamp(Hex(0xb070f0));
  art::Rng rng(33);
  // There are 14 crystal clusters: odd i uses the cyan ramp and even i the violet one.
  for (int i = 0; i < 14; ++i) {
    scenery::Crystals(c, rng.Int(800), 120 + rng.Int(400), 16 + rng.Int(20), 34u + uint32_t(i),
                      (i & 1) ? gem : gem2);
  }
  // A still underground pool along the bottom.
  for (int y = 540; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      Rgba v = Mix(Hex(0x20305a), Hex(0x182040), (y - 540) / 60.0f);
      if (art::Hash2(x / 6, y, 35) % 11u == 0u) v = Mix(v, Hex(0x70c8e8), 0.4f);
      c.Put(x, y, v);
    }
  }
  // This bright line is drawn after the pool rows, so the waterline stays on top at row 540.
  c.HLine(0, 799, 540, Hex(0x5890c0));
  LiftBlacks(c);
  out.Save("bsx/back03_1.jpg", c);
}

void DrawCaveRocks(ArtOutput& out) {
  Canvas c = NewBackdrop("bsx/03_1.png");
  const Ramp r = MakeRamp(Hex(0x574c70));
  art::Rng rng(36);
  // Ceiling with hanging stalactites.
  for (int x = 0; x < c.w(); ++x) {
    // The ceiling's depth is 24 rows plus 40 times the noise at that column.
    const int depth = 24 + int(40 * art::Fbm(x * 0.02f, 0.0f, 37, 3));
    for (int y = 0; y < depth; ++y) c.Put(x, y, r[2]);
  }
  // Stalactites hang from y = 30. Each is 16–41 px wide and w plus up to 2w long.
  for (int x = -10; x < c.w(); x += 18 + rng.Int(40)) {
    const int w = 16 + rng.Int(26);
    scenery::RockSpike(c, x, 30, w, w + rng.Int(w * 2), true, r);
  }
  // Floor with stalagmites.
  for (int x = 0; x < c.w(); ++x) {
    // The floor starts at row 720 plus up to 50 times the noise. Stalagmites rise from 760, inside
    // that floor.
    const int top = 720 + int(50 * art::Fbm(x * 0.015f, 3.0f, 38, 3));
    for (int y = top; y < c.h(); ++y) c.Put(x, y, r[2]);
  }
  for (int x = -10; x < c.w(); x += 22 + rng.Int(50)) {
    const int w = 16 + rng.Int(26);
    scenery::RockSpike(c, x, 760, w, w + rng.Int(w * 2), false, r);
  }
  // Columns where a stalactite met a stalagmite: narrow in the middle,
  // leaning with the noise.
  static constexpr int kColumns[][2] = {{150, 40}, {520, 56}, {900, 34}};
  for (const auto& col : kColumns) {
    for (int y = 0; y < c.h(); ++y) {
      const float t = std::fabs(2.0f * y / c.h() - 1.0f);
      const float half = col[1] * (0.35f + 0.65f * std::pow(t, 1.6f)) +
                         6 * art::Noise2(y * 0.05f, float(col[0]), 58);
      // The centre sways by 24 * (Fbm - 0.5), which gives each column a slow lean.
      const float cx = col[0] + 24 * (art::Fbm(y * 0.006f, float(col[0]), 59, 2) - 0.5f);
      for (int x = int(cx - half); x <= int(cx + half); ++x) c.Put(x, y, r[2]);
    }
  }
  // Texture, edge shading and outline come after all shapes, so they follow the merged silhouette.
  // The crystals come after them and get no outline.
  scenery::RockTexture(c, 0, 0, c.w(), c.h(), 39, r, 0.05f);
  c.EdgeShade(0, 0, c.w(), c.h(), r[4], r[0]);
  c.Outline(0, 0, c.w(), c.h(), r[0]);
  const Ramp gem = MakeRamp(Hex(0x58e0f0)), gem2 = MakeRamp(Hex(0xc080ff));
  for (int i = 0; i < 12; ++i) {
    const int x = 30 + rng.Int(c.w() - 60);
    scenery::Crystals(c, x, 745 + rng.Int(30), 16 + rng.Int(16), 40u + uint32_t(i),
                      (i % 3 == 0) ? gem2 : gem);
  }
  out.Save("bsx/03_1.png", c);
}

// ---- World 4: night sky, moon and castle --------------------------------------------------

void DrawNightSky(ArtOutput& out) {
  Canvas c = NewBackdrop("bsx/back04_2.jpg");
  const Rgba sky[] = {Hex(0x0c1232), Hex(0x141c48), Hex(0x222a62), Hex(0x383a7a), Hex(0x58488a)};
  c.DitherGradientV(0, 0, c.w(), c.h(), sky, 5);
  // The Milky Way: a faint diagonal band of denser stars.
  for (int y = 0; y < c.h(); ++y) {
    for (int x = 0; x < c.w(); ++x) {
      // d is the normalised distance from a slanted line. The band exists only where d < 1, and
      // there alpha reaches up to 40, scaled by noise.
      const float d = std::fabs((x - 100) * 0.55f - (y - 0) * 0.85f + 40) / 90.0f;
      if (d < 1) {
        const float n = art::Fbm(x * 0.02f, y * 0.02f, 41, 4);
        const int a = int(40 * (1 - d) * n);
        if (a > 0) c.Plot(x, y, WithAlpha(Hex(0xb0a8e8), a));
      }
    }
  }
  // Stars are scattered only over the top 480 rows.
  scenery::Stars(c, 0, 0, c.w(), 480, 42, 420, Hex(0xf8f4ff));
  // Thin drifting clouds, lit by the moon on their upper edges.
  art::Rng rng(43);
  // Each cloud is a dim wide ellipse plus a lighter, smaller one shifted up and left, which forms
  // its moonlit upper edge.
  for (int i = 0; i < 9; ++i) {
    const float cx = float(rng.Int(800)), cy = 300.0f + rng.Int(240);
    const float rx = 60.0f + rng.Int(120), ry = 5.0f + rng.Int(6);
    c.FillEllipse(cx, cy, rx, ry, WithAlpha(Hex(0x5a5a9a), 110));
    c.FillEllipse(cx - rx * 0.2f, cy - ry * 0.6f, rx * 0.6f, ry * 0.5f, WithAlpha(Hex(0x9a96d0), 90));
  }
  LiftBlacks(c);
  out.Save("bsx/back04_2.jpg", c);
}

void DrawMoon(ArtOutput& out) {
  Canvas c = NewBackdrop("bsx/moon.png");
  c.RadialGlow(80, 80, 80, WithAlpha(Hex(0xfff2c0), 110), 2.2f);
  const Ramp m = MakeRamp(Hex(0xf4e8b8));
  c.FillCircle(80, 80, 44, m[3]);
  // Maria and craters.
  for (int y = 36; y < 125; ++y) {
    for (int x = 36; x < 125; ++x) {
      const float dx = x + 0.5f - 80, dy = y + 0.5f - 80;
      if (dx * dx + dy * dy > 44 * 44) continue;
      const float n = art::Fbm(x * 0.06f, y * 0.06f, 44, 4);
      // The second threshold overwrites the first, giving two shades of maria.
      if (n > 0.58f) c.Put(x, y, m[2]);
      if (n > 0.66f) c.Put(x, y, Mix(m[2], m[1], 0.5f));
      // Terminator shading on the lower right.
      if (dx + dy > 38) c.Plot(x, y, WithAlpha(m[1], 110));
      if (dx + dy < -40) c.Plot(x, y, WithAlpha(m[4], 140));
    }
  }
  // Each entry is {x, y, radius}: the crater is filled, ringed, then given a half-radius pit
  // offset 1 px up and left.
  static constexpr int kCraters[][3] = {{66, 64, 6}, {95, 92, 5}, {88, 62, 3}, {70, 100, 4}};
  for (const auto& k : kCraters) {
    c.FillCircle(float(k[0]), float(k[1]), float(k[2]), m[2]);
    c.CircleOutline(float(k[0]), float(k[1]), float(k[2]), m[1]);
    c.FillCircle(k[0] - 1.0f, k[1] - 1.0f, k[2] * 0.5f, m[1]);
  }
  out.Save("bsx/moon.png", c);
}

void Tower(Canvas& c, int x, int w, int top, int bottom, const Ramp& r, uint32_t seed) {
  // The body is followed by a 3-px brighter strip on the left edge. The cone roof overhangs 4 px
  // on each side and rises w + 10 px.
  c.FillRect(x, top, w, bottom - top, r[1]);
  c.FillRect(x, top, 3, bottom - top, r[2]);  // moonlit side
  // Cone roof.
  c.FillPolygon({{x - 4, top}, {x + w + 4, top}, {x + w / 2, top - w - 10}}, r[0]);
  c.Line(x - 4, top, x + w / 2, top - w - 10, r[2]);
  // Lit windows.
  art::Rng rng(seed);
  // Window slots sit every 22 px. Each is drawn on a 55 chance, shifted -1, 0 or +1 quarter widths
  // from the middle.
  for (int y = top + 10; y < bottom - 12; y += 22) {
    if (rng.Chance(55)) {
      const int wx = x + w / 2 - 2 + (rng.Int(3) - 1) * (w / 4);
      c.FillRect(wx, y, 4, 6, Hex(0xffd870));
      c.Put(wx, y, Hex(0xfff4c0));
      c.RadialGlow(wx + 2.0f, y + 3.0f, 7, WithAlpha(Hex(0xffc850), 60), 1.5f);
    }
  }
}

void Battlements(Canvas& c, int x, int w, int y, const Ramp& r) {
  // The merlons are 5×5 px every 8 px and stop 4 px short of the end.
  for (int bx = x; bx < x + w - 4; bx += 8) c.FillRect(bx, y - 5, 5, 5, r[1]);
}

void DrawCastle(ArtOutput& out) {
  Canvas c = NewBackdrop("bsx/04_1.png");
  const Ramp r = MakeRamp(Hex(0x2a2e62));
  // Far hills, then the castle hill.
  scenery::Ridge(c, 720, 120, 0.006f, 45, Hex(0x22285a), Hex(0x3a4284), Hex(0x1c2250), 200);
  // The castle hill.
  c.FillEllipse(540, 790, 420, 170, Hex(0x1e2454));
  c.FillEllipse(520, 780, 380, 150, Hex(0x262c62));
  // The castle is built on its own canvas so the stone-course pass and the outline touch only
  // castle shapes. It is then blitted over the hills.
  Canvas castle(c.w(), c.h());
  const int base = 660;
  castle.FillRect(300, 470, 480, base - 470, r[1]);        // curtain wall
  castle.FillRect(300, 470, 480, 3, r[2]);
  Battlements(castle, 300, 480, 470, r);
  castle.FillRect(470, 330, 150, base - 330, r[1]);         // keep
  castle.FillRect(470, 330, 4, base - 330, r[2]);
  Battlements(castle, 470, 150, 330, r);
  Tower(castle, 280, 40, 420, base, r, 46);
  Tower(castle, 760, 40, 410, base, r, 47);
  Tower(castle, 440, 34, 290, base, r, 48);
  Tower(castle, 610, 34, 280, base, r, 49);
  // This tower stands on top of the keep, its base at 340 just above the keep's top at 330.
  Tower(castle, 525, 40, 210, 340, r, 50);
  // Gate.
  castle.FillRect(520, 570, 50, base - 570, Hex(0x141634));
  castle.FillCircle(545, 570, 25, Hex(0x141634));
  // A small village tower and a chapel on the far ridge.
  Tower(castle, 100, 26, 560, 700, r, 51);
  Tower(castle, 930, 30, 540, 700, r, 52);
  // Courses of stone catch a little moonlight.
  for (int y = 0; y < c.h(); y += 7) {
    for (int x = 0; x < c.w(); ++x) {
      // Only pixels still exactly r[1] (plain wall, not lit strips, roofs or windows) are changed,
      // on every 7th row. Hashing x / 11 splits each course into 11-px blocks, about two of three
      // of them lit.
      if (castle.Get(x, y) == r[1] && art::Hash2(x / 11, y, 60) % 3u != 0u) {
        castle.Put(x, y, Mix(r[1], r[2], 0.45f));
      }
    }
  }
  castle.Outline(0, 0, c.w(), c.h(), Hex(0x101230));
  c.Blit(castle, 0, 0);
  // Dark pine woods along the foot of the hill.
  scenery::Ridge(c, 800, 60, 0.01f, 53, Hex(0x181c44), Hex(0x2c336c), Hex(0x141838), 100);
  // Pines are spaced 9–20 px, are 40–79 px tall, and stand 10 px below the ridge line.
  for (int x = 0; x < c.w(); x += 9 + int(art::Hash(uint32_t(x)) % 12u)) {
    const int g = scenery::RidgeY(x, 800, 60, 0.01f, 53) + 10;
    scenery::PineTree(c, x, g, 40 + int(art::Hash(uint32_t(x) * 5u) % 40u), 18, Hex(0x141838),
                      Hex(0x2a3270));
  }
  out.Save("bsx/04_1.png", c);
}

// ---- World 5: the ruins' rubble line ---------------------------------------------------------

void DrawRuinsLine(ArtOutput& out) {
  Canvas c = NewBackdrop("bsx/05_1.png");
  const Ramp r = MakeRamp(Hex(0x5c4a68));
  // Only the top 80 rows ever come into view: broken columns and arches rise
  // from a mound of rubble.
  art::Rng rng(54);
  for (int x = 0; x < c.w(); ++x) {
    // The mound's top wanders between row 50 and about row 76, and everything below it is filled.
    const int top = 50 + int(26 * art::Fbm(x * 0.03f, 0.0f, 55, 3));
    for (int y = top; y < c.h(); ++y) c.Put(x, y, r[1]);
  }
  for (int x = 30; x < c.w(); x += 70 + rng.Int(90)) {
    // Each column reaches down to row 70. Clearing 0–4 rows per pixel column at its top chips a
    // jagged break.
    const int w = 14 + rng.Int(8), top = rng.Int(30);
    c.FillRect(x, top, w, 70 - top, r[2]);
    c.VLine(x + 2, top, 69, r[3]);
    c.VLine(x + w - 3, top, 69, r[1]);
    // A jagged broken top.
    for (int k = 0; k < w; ++k) c.ClearRect(x + k, top, 1, int(art::Hash2(k, x, 56) % 5u));
    // A fallen drum appears on a 40 chance, lying 14 px to the right of the column.
    if (rng.Chance(40)) {
      // A fallen drum lying beside it.
      c.FillEllipse(float(x + w + 14), 62.0f, 12, 7, r[2]);
      c.EllipseOutline(float(x + w + 14), 62.0f, 12, 7, r[0]);
    }
  }
  // Blossom trees in the rubble.
  const Ramp blossom = MakeRamp(Hex(0xd88aac)), bark = MakeRamp(Hex(0x4a3440));
  for (int x = 80; x < c.w(); x += 180 + rng.Int(120)) {
    // Trees root at row 72, so they stand in the visible rubble band.
    scenery::RoundTree(c, x, 72, 64, uint32_t(x), blossom, bark);
  }
  scenery::RockTexture(c, 0, 0, c.w(), c.h(), 57, r, 0.08f);
  c.Outline(0, 0, c.w(), c.h(), r[0]);
  out.Save("bsx/05_1.png", c);
}

// ---- World 6: sky -------------------------------------------------------------------------------

void FloatingIsland(Canvas& c, int x, int y, int w, uint32_t seed) {
  const Ramp rock = MakeRamp(Hex(0x9a88a8)), grass = MakeRamp(Hex(0x7cc8a0));
  const int depthMax = w * 2 / 3;
  // The temporary canvas is 4 px wider than the island, leaving a 2-px margin on each side and
  // some rows below for the outline.
  Canvas t(w + 4, depthMax + 12);
  // A rounded rock body tapering to a jagged point below a flat grassy top.
  for (int xx = 0; xx < w; ++xx) {
    // u runs from -1 to 1 across the width, and the body profile is (1 - u²)^0.8. For w = 90,
    // depthMax = 60, and the centre bottom lands between about row 51 and row 66 depending on jag.
    const float u = (xx + 0.5f) / w * 2 - 1;
    const float body = std::pow(std::max(0.0f, 1 - u * u), 0.8f);
    const float jag = 0.75f + 0.25f * art::Noise2(xx * 0.25f, 0.0f, seed);
    const int bottom = 6 + int(depthMax * body * jag);
    for (int yy = 4; yy < bottom; ++yy) t.Put(xx + 2, yy, rock[2]);
  }
  scenery::RockTexture(t, 0, 0, t.w(), t.h(), seed, rock, 0.12f);
  t.EdgeShade(0, 0, t.w(), t.h(), rock[3], rock[1]);
  // The grass is 3–5 rows from row 2, with the top row brightest. It is drawn after the texture
  // and shading so its colours stay intact.
  for (int xx = 0; xx < w; ++xx) {
    const int d = 3 + int(art::Hash2(xx, 0, seed) % 3u);
    for (int yy = 2; yy < 2 + d; ++yy) t.Put(xx + 2, yy, yy == 2 ? grass[4] : grass[2]);
  }
  t.Outline(0, 0, t.w(), t.h(), rock[0]);
  c.Blit(t, x, y);
  // A thin waterfall off its edge.
  for (int yy = y + 8; yy < y + w + 60; ++yy) {
    const int a = std::max(0, 150 - (yy - y) * 2);
    c.Plot(x + w - 8, yy, WithAlpha(Hex(0xe8f8ff), a));
    c.Plot(x + w - 7, yy, WithAlpha(Hex(0xb8e0ff), a));
  }
}

void DrawSky(ArtOutput& out) {
  Canvas c = NewBackdrop("bsx/back06_1.jpg");
  const Rgba sky[] = {Hex(0x4a96ec), Hex(0x66aef2), Hex(0x88c6f8), Hex(0xb0dcfc), Hex(0xdcf0ff)};
  c.DitherGradientV(0, 0, c.w(), c.h(), sky, 5);
  // Sun rays from the top left.
  for (int i = 0; i < 7; ++i) {
    // Seven rays fan from (60, -40), above the canvas, at angles 0.25 to 1.21 rad, each 4 px wider
    // than the last.
    const float a = 0.25f + i * 0.16f;
    const float ex = 1400 * std::cos(a), ey = 1400 * std::sin(a);
    c.ThickLine(60, -40, 60 + ex, -40 + ey, 30.0f + i * 4, WithAlpha(Hex(0xffffff), 18));
  }
  c.RadialGlow(60, -40, 300, WithAlpha(Hex(0xfffff0), 150), 1.8f);
  Clouds(c, 8, 0, 1080, 40, 260, 90, 200, 61, scenery::CloudRamp(0.0f), true);
  // The islands are drawn between the two cloud calls, so the lower clouds pass in front of them.
  FloatingIsland(c, 180, 300, 90, 62);
  FloatingIsland(c, 760, 230, 120, 63);
  FloatingIsland(c, 560, 360, 60, 64);
  Clouds(c, 10, 0, 1080, 400, 520, 120, 260, 65, scenery::CloudRamp(0.2f), true);
  // A sea of clouds below.
  art::Rng rng(66);
  // There are three rows of cloud sea. Each row is 70 px lower, 10 px taller and uses a darker
  // ramp step than the one before.
  for (int row = 0; row < 3; ++row) {
    for (int x = -100; x < c.w() + 100; x += 120 + rng.Int(80)) {
      const int w = 200 + rng.Int(140);
      scenery::PuffyCloud(c, x - w / 2, 560 + row * 70 + rng.Int(30), w, 110 + row * 10,
                          uint32_t(67 + row * 100 + x), scenery::CloudRamp(0.3f * row), true);
    }
  }
  LiftBlacks(c);
  out.Save("bsx/back06_1.jpg", c);
}

// Each object pairs a generator name with its drawing function. As namespace-scope statics, they
// are constructed before main runs.
ArtGenerator regMeadow("backdrop-meadow", &DrawMeadow);
ArtGenerator regForest("backdrop-forest", &DrawForest);
ArtGenerator regCaveWall("backdrop-cave-wall", &DrawCaveWall);
ArtGenerator regCaveRocks("backdrop-cave-rocks", &DrawCaveRocks);
ArtGenerator regNight("backdrop-night-sky", &DrawNightSky);
ArtGenerator regMoon("backdrop-moon", &DrawMoon);
ArtGenerator regCastle("backdrop-castle", &DrawCastle);
ArtGenerator regRuins("backdrop-ruins", &DrawRuinsLine);
ArtGenerator regSky("backdrop-sky", &DrawSky);

}  // namespace
}  // namespace stage_art
