/*
 * Defines how each of the six worlds looks and paints stage tiles in that look. A fixed table of
 * WorldDef entries holds base colours and pattern kinds. MakeStyle expands each entry into a
 * WorldStyle with ramps, and StyleOf builds all six once, on its first call. PaintPattern sends a
 * Material to one of nine procedural painters. Each painter samples its pattern at the canvas
 * position minus an origin (ox, oy): one shared origin makes a texture seamless across several
 * rectangles, while DrawBlock's per-block origin restarts it in each block. DrawBlock runs
 * pattern, bevel frame and top surface in that order.
 */
#include "stage_style.h"

#include <algorithm>
#include <cmath>

namespace stage_art {

using art::Hex;
using art::MakeRamp;
using art::Mix;

namespace {

// Table form of a Material: one base colour, which M turns into a ramp, plus the pattern kind.
struct MaterialDef {
  uint32_t rgb;
  Pattern pattern;
};

// MakeStyle copies or expands each field one for one into the WorldStyle field of the same name.
struct WorldDef {
  MaterialDef ground;
  Surface surface;
  uint32_t surfaceColour;
  MaterialDef strip2, strip3, wall;
  MaterialDef blocks[3], slab[3];
  uint32_t metal, accent, ice, wood;
};

using P = Pattern;
using S = Surface;

// Indexed by world minus one. Each initialiser must follow WorldDef's member order: ground,
// surface, surfaceColour, strip2, strip3, wall, blocks[3], slab[3], then metal, accent, ice, wood.
constexpr WorldDef kWorlds[6] = {
    // 1 meadow: grass, brown earth, warm bricks, light wood.
    {{0x9a6438, P::kEarth}, S::kGrass, 0x58c040, {0xc08a58, P::kCobble}, {0xb88048, P::kPlank},
     {0xa87a4c, P::kCobble},
     {{0x9a6438, P::kEarth}, {0xd06c40, P::kBrick}, {0xb4aa96, P::kCobble}},
     {{0xd06c40, P::kBrick}, {0xc08a50, P::kPlank}, {0xa0a8b4, P::kPlate}},
     0xa8b0c0, 0xffd040, 0x9ad8f8, 0xb07840},
    // 2 forest: moss, dark soil, logs and mossy stone.
    {{0x6a4a34, P::kEarth}, S::kMoss, 0x3c9a40, {0x7a8a68, P::kCobble}, {0x94663a, P::kPlank},
     {0x7a5232, P::kBark},
     {{0x6a4a34, P::kEarth}, {0x8a5c32, P::kBark}, {0x6e8a6a, P::kCobble}},
     {{0x8a5c32, P::kPlank}, {0x6e8a6a, P::kBrick}, {0x7a5a48, P::kCobble}},
     0x98a098, 0xb0f060, 0x98e0e8, 0x94663a},
    // 3 cave: violet-grey rock, crystals, rusty iron.
    {{0x5c5470, P::kCobble}, S::kRockRim, 0x9a90b4, {0x706458, P::kEarth}, {0x7c7c8a, P::kPlate},
     {0x686080, P::kCobble},
     {{0x5c5470, P::kCobble}, {0x8858c0, P::kCrystal}, {0x786450, P::kEarth}},
     {{0x6a6a84, P::kBrick}, {0x8a6a48, P::kPlank}, {0x7c7c8a, P::kPlate}},
     0x9aa0b0, 0x58e0f0, 0x90d0f8, 0x8a6a48},
    // 4 night castle: blue stone bricks under the moon.
    {{0x46507a, P::kBrick}, S::kMoonStone, 0x98a8d0, {0x5a4e74, P::kCobble}, {0x6a5040, P::kPlank},
     {0x505c88, P::kBrick},
     {{0x4e5884, P::kBrick}, {0x6c5a8c, P::kCobble}, {0x4a6a74, P::kMarble}},
     {{0x4e5884, P::kBrick}, {0x6a5040, P::kPlank}, {0x8890a8, P::kPlate}},
     0xb0b8d0, 0xf0c850, 0x98c8f0, 0x6a5040},
    // 5 ruins: sandstone and marble, ivy and blossom petals.
    {{0xb48a5a, P::kEarth}, S::kIvy, 0x6aa048, {0xd0c4b0, P::kMarble}, {0xb89060, P::kBrick},
     {0xd4ccbc, P::kMarble},
     {{0xc09a64, P::kBrick}, {0xd4ccbc, P::kMarble}, {0xb06444, P::kCobble}},
     {{0xc09a64, P::kBrick}, {0xd4ccbc, P::kMarble}, {0xa88850, P::kPlate}},
     0xc0a070, 0xf890b8, 0xa0d8f0, 0x8a6440},
    // 6 sky: clouds, white marble, gold.
    {{0xe4ecfc, P::kCloud}, S::kGold, 0xf0c858, {0xdcdcec, P::kMarble}, {0xd8b058, P::kPlate},
     {0xe0e0f0, P::kMarble},
     {{0xe4ecfc, P::kCloud}, {0x88b4e8, P::kCrystal}, {0xdcdcec, P::kMarble}},
     {{0xdcdcec, P::kMarble}, {0xd8b058, P::kPlate}, {0x88b4e8, P::kBrick}},
     0xe0c070, 0xfff4a0, 0xb0e8ff, 0xc09060},
};

Material M(MaterialDef d) { return Material{MakeRamp(Hex(d.rgb)), d.pattern}; }

WorldStyle MakeStyle(int world) {
  // Expects world in 1..6. StyleOf meets this by calling MakeStyle only with those constants.
  const WorldDef& d = kWorlds[world - 1];
  WorldStyle s{};
  s.world = world;
  s.ground = M(d.ground);
  s.surface = d.surface;
  s.surfaceColour = Hex(d.surfaceColour);
  s.strip2 = M(d.strip2);
  s.strip3 = M(d.strip3);
  s.wall = M(d.wall);
  for (int i = 0; i < 3; ++i) {
    s.blocks[i] = M(d.blocks[i]);
    s.slab[i] = M(d.slab[i]);
  }
  s.metal = Hex(d.metal);
  s.accent = Hex(d.accent);
  s.ice = Hex(d.ice);
  s.wood = Hex(d.wood);
  return s;
}

// Tone variation of one pattern piece: a little lighter or darker than the base.
Rgba Vary(const Ramp& r, uint32_t h) {
  // Picks one of five tones from h % 5. A value of 0 moves 35% toward r[1] and 1 moves 35% toward
  // r[3]. A value of 2 moves 15% toward r[3], and 3 or 4 keep the plain r[2]. So about two pieces
  // in five show the base tone.
  switch (h % 5) {
    case 0:
      return Mix(r[2], r[1], 0.35f);
    case 1:
      return Mix(r[2], r[3], 0.35f);
    case 2:
      return Mix(r[2], r[3], 0.15f);
    default:
      return r[2];
  }
}

void PaintEarth(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, int ox,
                int oy) {
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = xx + x - ox, py = yy + y - oy;
      // Three-octave noise at scale 0.18. Values above 0.62 move 70% toward r[1], values below
      // 0.36 move 45% toward r[3], and the band between keeps r[2].
      const float n = art::Fbm(px * 0.18f, py * 0.18f, seed, 3);
      Rgba col = r[2];
      if (n > 0.62f) col = Mix(r[2], r[1], 0.7f);
      else if (n < 0.36f) col = Mix(r[2], r[3], 0.45f);
      c.Put(x + xx, y + yy, col);
    }
  }
  // Pebbles: a lit pixel over a shadow pixel.
  for (int yy = 1; yy < h - 2; ++yy) {
    for (int xx = 1; xx < w - 2; ++xx) {
      const uint32_t hsh = art::Hash2(xx + x - ox, yy + y - oy, seed ^ 0x51u);
      // 22 hash values in 1000, about 2.2% of positions, start a pebble. The seed differs from the
      // noise seed, so pebbles do not follow the light and dark patches.
      if (hsh % 1000u < 22u) {
        c.Put(x + xx, y + yy, r[3]);
        c.Put(x + xx + 1, y + yy, r[4]);
        c.Put(x + xx, y + yy + 1, r[1]);
        c.Put(x + xx + 1, y + yy + 1, r[1]);
      }
    }
  }
}

void PaintBrick(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, int ox,
                int oy) {
  constexpr int kBw = 10, kBh = 5;
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = xx + x - ox, py = yy + y - oy;
      // Odd rows shift by half a brick for a running bond. For example, py 7 is row 1, so px 3
      // becomes shifted 8, giving col 0, bx 8 and by 2. The / and % here assume px and py are not
      // negative, which holds whenever ox <= x and oy <= y, as DrawBlock passes.
      const int row = py / kBh;
      const int shifted = px + ((row & 1) ? kBw / 2 : 0);
      const int col = shifted / kBw;
      const int bx = shifted % kBw, by = py % kBh;
      Rgba v;
      // The last column and the last row of each 10 x 5 brick form the mortar joint.
      if (by == kBh - 1 || bx == kBw - 1) {
        v = r[1];  // mortar
      } else {
        v = Vary(r, art::Hash2(col, row, seed));
        // Top and left edges are lifted toward r[4], and the row above the joint is shaded, so
        // each brick looks raised.
        if (by == 0 || bx == 0) v = Mix(v, r[4], 0.35f);
        if (by == kBh - 2 && bx > 0) v = Mix(v, r[1], 0.3f);
      }
      c.Put(x + xx, y + yy, v);
    }
  }
}

// Fitted stones: a Voronoi pattern with mortar between the cells.
void PaintCobble(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, int ox,
                 int oy) {
  // A jittered grid: each 7-pixel cell holds one stone centre placed by its hash. Searching the 3
  // x 3 neighbouring cells finds the nearest and second-nearest centres.
  constexpr int kCell = 7;
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = xx + x - ox, py = yy + y - oy;
      // floor, not integer division, keeps negative pattern coordinates in the right cell.
      const int gx = int(std::floor(float(px) / kCell)), gy = int(std::floor(float(py) / kCell));
      float d1 = 1e9f, d2 = 1e9f;
      int fx = 0, fy = 0;
      uint32_t id = 0;
      for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
          const uint32_t hsh = art::Hash2(gx + i, gy + j, seed);
          const int cx = (gx + i) * kCell + int(hsh % kCell);
          const int cy = (gy + j) * kCell + int((hsh >> 8) % kCell);
          // Stretching the vertical distance by 1.2 makes the stones wider than they are tall.
          const float dx = float(px - cx), dy = float(py - cy) * 1.2f;
          const float d = std::sqrt(dx * dx + dy * dy);
          if (d < d1) {
            d2 = d1;
            d1 = d;
            fx = cx;
            fy = cy;
            id = hsh;
          } else if (d < d2) {
            d2 = d;
          }
        }
      }
      Rgba v;
      // A pixel almost equally far from two centres, with a gap under 1.3, lies on the border
      // between stones and becomes mortar.
      if (d2 - d1 < 1.3f) {
        v = r[1];
      } else {
        // The tone comes from the nearest stone's hash, so every pixel of one stone shares it.
        v = Vary(r, id >> 16);
        // Each stone is lit from the top left.
        const int dx = px - fx, dy = py - fy;
        // The light and shade apply only within 3.5 or 3.0 of the border, so each stone keeps a
        // flat middle.
        if (dx + dy < -4 && d2 - d1 < 3.5f) v = Mix(v, r[4], 0.45f);
        else if (dx + dy > 4 && d2 - d1 < 3.0f) v = Mix(v, r[1], 0.45f);
      }
      c.Put(x + xx, y + yy, v);
    }
  }
}

void PaintPlank(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, int ox,
                int oy) {
  // Boards are 5 rows high and 20 pixels long.
  constexpr int kPh = 5, kPw = 20;
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = xx + x - ox, py = yy + y - oy;
      const int row = py / kPh, by = py % kPh;
      // Each row is shifted by its own hash, so the board joints stagger at random from row to
      // row.
      const int shifted = px + int(art::Hash2(row, 7, seed) % kPw);
      const int col = shifted / kPw, bx = shifted % kPw;
      Rgba v = Vary(r, art::Hash2(col, row, seed ^ 0x77u));
      // The bottom row of each board is the dark gap, the top row is lit, and bx 0 is the end
      // joint.
      if (by == kPh - 1) v = r[0];
      else if (by == 0) v = Mix(v, r[4], 0.4f);
      else if (bx == 0) v = r[1];
      // Grain streaks.
      else if (art::Hash2(px / 4, py, seed ^ 0x99u) % 9u == 0u) v = Mix(v, r[1], 0.45f);
      // The nails sit on row 2 of each board, at 2 and 17 along it, and override every other tone.
      if (by == 2 && (bx == 2 || bx == kPw - 3)) v = r[0];  // nails
      c.Put(x + xx, y + yy, v);
    }
  }
}

void PaintBark(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, int ox,
               int oy) {
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = xx + x - ox, py = yy + y - oy;
      // The noise is sampled about seven times finer across than down (0.55 against 0.08), which
      // stretches its features into vertical streaks.
      const float n = art::Noise2(px * 0.55f, py * 0.08f, seed);
      Rgba v = r[2];
      if (n > 0.68f) v = r[1];
      else if (n > 0.6f) v = Mix(r[2], r[1], 0.5f);
      else if (n < 0.25f) v = r[3];
      c.Put(x + xx, y + yy, v);
    }
  }
}

void PaintPlate(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, int ox,
                int oy) {
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = xx + x - ox, py = yy + y - oy;
      // Every fourth row is a lighter line across the metal.
      Rgba v = (py % 4 == 0) ? Mix(r[2], r[3], 0.4f) : r[2];
      if (art::Hash2(px, py, seed) % 17u == 0u) v = Mix(v, r[1], 0.25f);
      // The plate is divided into 20-pixel panels, with a dark seam on row and column 0 and a
      // light bevel on 1.
      const int bx = px % 20, by = py % 20;
      if (bx == 0 || by == 0) v = r[1];
      if (bx == 1 || by == 1) v = Mix(v, r[4], 0.4f);
      c.Put(x + xx, y + yy, v);
    }
  }
  // Rivets near the corners of every 20-pixel panel.
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int bx = (xx + x - ox) % 20, by = (yy + y - oy) % 20;
      if ((bx == 4 || bx == 15) && (by == 4 || by == 15)) {
        c.Put(x + xx, y + yy, r[4]);
        c.Put(x + xx + 1, y + yy + 1, r[0]);
        c.Put(x + xx + 1, y + yy, r[3]);
        c.Put(x + xx, y + yy + 1, r[1]);
      }
    }
  }
}

void PaintMarble(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, int ox,
                 int oy) {
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = xx + x - ox, py = yy + y - oy;
      // Mixing py into the x input tilts the veins diagonally.
      const float n = art::Fbm(px * 0.09f + py * 0.04f, py * 0.09f, seed, 3);
      Rgba v = Mix(r[2], r[3], 0.3f);
      // The veins follow where the noise crosses 0.5. A distance under 0.018 gives the dark core,
      // and under 0.04 a soft fringe.
      const float vein = std::fabs(n - 0.5f);
      if (vein < 0.018f) v = Mix(r[2], r[1], 0.8f);
      else if (vein < 0.04f) v = Mix(r[2], r[1], 0.3f);
      else if (n > 0.66f) v = Mix(r[2], r[4], 0.35f);
      c.Put(x + xx, y + yy, v);
    }
  }
}

void PaintCrystal(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, int ox,
                  int oy) {
  constexpr int kCell = 10;
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = xx + x - ox, py = yy + y - oy;
      const int gx = px / kCell, gy = py / kCell, bx = px % kCell, by = py % kCell;
      const uint32_t hsh = art::Hash2(gx, gy, seed);
      const bool flip = hsh & 1u;
      // Each square is split into two facets along a diagonal.
      const int d = flip ? bx - by : bx + by - (kCell - 1);
      const bool upper = d < 0;
      Rgba v = upper ? Mix(r[2], r[3], 0.5f) : Mix(r[2], r[1], 0.35f);
      // Cells whose hash bits from 4 up are divisible by 3, about one in three, get the brighter
      // pair of tones.
      if ((hsh >> 4) % 3u == 0u) v = upper ? r[4] : r[2];
      // The diagonal itself becomes a bright edge, and the cell's row and column 0 become a dark
      // seam.
      if (d == 0) v = Mix(r[3], r[4], 0.6f);
      if (bx == 0 || by == 0) v = r[1];
      c.Put(x + xx, y + yy, v);
    }
  }
}

// Puffs on a staggered grid: each is lit on its upper left and has a blue
// crease along its lower rim.
void PaintCloud(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, int ox,
                int oy) {
  // Puffs sit on a 10 x 8 grid. Odd rows are shifted 5 pixels, and each centre is jittered -1..+1
  // across by hsh % 3.
  constexpr int kSx = 10, kSy = 8;
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = xx + x - ox, py = yy + y - oy;
      Rgba v = r[3];
      float best = 1e9f;
      float bdx = 0, bdy = 0;
      const int gy0 = int(std::floor(float(py) / kSy));
      for (int gy = gy0 - 1; gy <= gy0 + 1; ++gy) {
        const int shift = (gy & 1) ? kSx / 2 : 0;
        const int gx0 = int(std::floor(float(px - shift) / kSx));
        for (int gx = gx0 - 1; gx <= gx0 + 1; ++gx) {
          const uint32_t hsh = art::Hash2(gx, gy, seed);
          const float cx = float(gx * kSx + shift) + 5 + float(hsh % 3u) - 1;
          const float cy = float(gy * kSy) + 4;
          const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
          // The lowest puff covering the pixel wins: it lies in front.
          if (dx * dx + dy * dy < 36 && cy > best - 0.5f) continue;
          if (dx * dx + dy * dy < 36 || best > 1e8f) {
            if (dx * dx + dy * dy < 36) {
              best = cy;
              bdx = dx;
              bdy = dy;
            }
          }
        }
      }
      // Pixels outside every puff keep r[3]. Inside the chosen puff, the rim below its centre
      // turns r[1] beyond 4.8 and r[2] from 3.6 to 4.8. The upper left, where dx + dy < -3.5,
      // turns r[4].
      if (best < 1e8f) {
        const float d = std::sqrt(bdx * bdx + bdy * bdy);
        if (d > 4.8f && bdy > 0) v = r[1];
        else if (d > 3.6f && bdy > 0) v = r[2];
        else if (bdx + bdy < -3.5f) v = r[4];
      }
      c.Put(x + xx, y + yy, v);
    }
  }
}

}  // namespace

const WorldStyle& StyleOf(int world) {
  // The array is built once, on the first call, and the returned reference stays valid for the
  // rest of the program.
  static const WorldStyle styles[6] = {MakeStyle(1), MakeStyle(2), MakeStyle(3),
                                       MakeStyle(4), MakeStyle(5), MakeStyle(6)};
  // Worlds out of range clamp: 0 gives world 1 and 9 gives world 6.
  return styles[std::clamp(world, 1, 6) - 1];
}

void PaintPattern(Canvas& c, int x, int y, int w, int h, const Material& m, uint32_t seed, int ox,
                  int oy) {
  // The switch has no default, so a Pattern value not listed here paints nothing and leaves the
  // rectangle as it was.
  switch (m.pattern) {
    case Pattern::kEarth:
      PaintEarth(c, x, y, w, h, m.ramp, seed, ox, oy);
      break;
    case Pattern::kBrick:
      PaintBrick(c, x, y, w, h, m.ramp, seed, ox, oy);
      break;
    case Pattern::kCobble:
      PaintCobble(c, x, y, w, h, m.ramp, seed, ox, oy);
      break;
    case Pattern::kPlank:
      PaintPlank(c, x, y, w, h, m.ramp, seed, ox, oy);
      break;
    case Pattern::kBark:
      PaintBark(c, x, y, w, h, m.ramp, seed, ox, oy);
      break;
    case Pattern::kPlate:
      PaintPlate(c, x, y, w, h, m.ramp, seed, ox, oy);
      break;
    case Pattern::kMarble:
      PaintMarble(c, x, y, w, h, m.ramp, seed, ox, oy);
      break;
    case Pattern::kCrystal:
      PaintCrystal(c, x, y, w, h, m.ramp, seed, ox, oy);
      break;
    case Pattern::kCloud:
      PaintCloud(c, x, y, w, h, m.ramp, seed, ox, oy);
      break;
  }
}

void PaintSurface(Canvas& c, int x, int y, int w, Surface s, Rgba colour, uint32_t seed) {
  if (s == Surface::kNone) return;
  const Ramp r = art::MakeRamp(colour);
  // One hash per column, from Hash2(x + xx, 3, seed), feeds all of that column's choices through
  // different bit ranges. It uses the absolute x, so the same x and seed always give the same
  // trim.
  for (int xx = 0; xx < w; ++xx) {
    const uint32_t hsh = art::Hash2(x + xx, 3, seed);
    switch (s) {
      case Surface::kGrass: {
        // A green band with a ragged lower edge and blades sticking up.
        const int depth = 4 + int(hsh % 3u);
        for (int yy = 0; yy < depth; ++yy) {
          Rgba v = yy == 0 ? r[4] : (yy == 1 ? r[3] : r[2]);
          if (yy == depth - 1) v = r[1];
          c.Put(x + xx, y + yy, v);
        }
        // About one column in seven gets a lit blade pixel on row 1.
        if ((hsh >> 8) % 7u == 0u) c.Put(x + xx, y + 1, r[4]);
        if ((hsh >> 12) % 23u == 0u) {  // a little flower
          const Rgba petal = ((hsh >> 16) & 1u) ? art::Hex(0xfff0f0) : art::Hex(0xffe060);
          c.Put(x + xx, y + 2, petal);
          c.Put(x + xx, y + 1, art::Hex(0xffa040));
        }
        break;
      }
      case Surface::kMoss: {
        // Usually 3 to 5 rows deep. About one column in nine adds 4 more, hanging down to as many
        // as 9.
        const int depth = 3 + int(hsh % 3u) + ((hsh >> 4) % 9u == 0u ? 4 : 0);
        for (int yy = 0; yy < depth; ++yy) {
          Rgba v = yy == 0 ? r[3] : r[2];
          if (yy == depth - 1) v = r[1];
          // Each row tests its own pair of hash bits, so about one moss pixel in four below the
          // top row is lit.
          if (((hsh >> (yy + 6)) & 3u) == 0u && yy > 0) v = r[4];
          c.Put(x + xx, y + yy, v);
        }
        break;
      }
      case Surface::kRockRim: {
        const int depth = 3 + int(hsh % 2u);
        // 3 or 4 rows: r[4] on top, r[3] on row 1 and r[2] below. The dark line at y + depth makes
        // the rim one row deeper still.
        for (int yy = 0; yy < depth; ++yy) c.Put(x + xx, y + yy, yy == 0 ? r[4] : r[2 + (yy == 1)]);
        c.Put(x + xx, y + depth, r[0]);
        break;
      }
      case Surface::kMoonStone: {
        // A pale, moonlit coping stone with joints every 20 pixels.
        c.Put(x + xx, y, r[4]);
        c.Put(x + xx, y + 1, r[3]);
        c.Put(x + xx, y + 2, r[2]);
        c.Put(x + xx, y + 3, r[1]);
        // The joints fall at absolute x divisible by 20, so blocks placed side by side keep one
        // rhythm.
        if ((x + xx) % 20 == 0) {
          for (int yy = 0; yy < 4; ++yy) c.Put(x + xx, y + yy, r[1]);
        }
        break;
      }
      case Surface::kIvy: {
        // Usually 2 or 3 rows deep. About one column in eleven trails 5 rows further.
        const int depth = 2 + int(hsh % 2u) + ((hsh >> 6) % 11u == 0u ? 5 : 0);
        for (int yy = 0; yy < depth; ++yy) {
          // A checkerboard of r[2] and r[3] gives the leaves texture.
          Rgba v = ((x + xx + yy) & 1) ? r[2] : r[3];
          if (yy == depth - 1) v = r[1];
          c.Put(x + xx, y + yy, v);
        }
        if ((hsh >> 10) % 29u == 0u) {  // fallen blossom petal
          c.Put(x + xx, y, art::Hex(0xffc0d8));
          c.Put(x + xx + 1, y, art::Hex(0xf890b8));
        }
        break;
      }
      case Surface::kGold: {
        c.Put(x + xx, y, r[4]);
        c.Put(x + xx, y + 1, r[3]);
        c.Put(x + xx, y + 2, r[2]);
        c.Put(x + xx, y + 3, r[1]);
        // A pale glint falls on every column where x % 10 == 5.
        if ((x + xx) % 10 == 5) c.Put(x + xx, y + 1, art::Hex(0xfffff0));
        break;
      }
      case Surface::kNone:
        break;
    }
  }
}

void FrameBlock(Canvas& c, int x, int y, int w, int h, const Ramp& r) {
  // Inner light and shade first, then the dark outline over the border.
  c.HLine(x + 1, x + w - 2, y + 1, WithAlpha(r[4], 150));
  c.VLine(x + 1, y + 2, y + h - 2, WithAlpha(r[3], 130));
  c.HLine(x + 1, x + w - 2, y + h - 2, WithAlpha(r[1], 170));
  c.VLine(x + w - 2, y + 1, y + h - 3, WithAlpha(r[1], 140));
  c.RectOutline(x, y, w, h, r[0]);
}

void DrawBlock(Canvas& c, int x, int y, int w, int h, const Material& m, uint32_t seed,
               Surface top, Rgba topColour) {
  // Passing the block's own corner as the origin restarts the pattern in each block, so two blocks
  // with the same material and seed look identical.
  PaintPattern(c, x, y, w, h, m, seed, x, y);
  FrameBlock(c, x, y, w, h, m.ramp);
  if (top != Surface::kNone) {
    // The surface is inset one pixel on each side and starts on row y + 1, so it covers the top
    // bevel line but leaves the side outlines intact.
    PaintSurface(c, x + 1, y + 1, w - 2, top, topColour, seed);
    // The top edge is redrawn in the darkest entry of the surface's ramp, replacing the material's
    // outline colour there.
    c.HLine(x, x + w - 1, y, art::MakeRamp(topColour)[0]);
  }
}

}  // namespace stage_art
