// The 24 tile sheets of each world (csx/<world>/<name>): ground strips,
// walls, blocks of every size, spikes, breakable and blinking blocks,
// conveyors, platforms, crumbling blocks, trampolines, ice, ladders, items
// and the key.
#include <cmath>
#include <string>

#include "assets/stage_sheets.h"
#include "generator.h"
#include "stage_items.h"
#include "stage_layout.h"
#include "stage_style.h"

namespace stage_art {
namespace {

using art::Hex;
using art::MakeRamp;
using art::Mix;
using art::Point;
using art::WithAlpha;

Canvas NewSheet(const char* name) { return SizedCanvas(tiles::kSheetSizes, name); }

uint32_t Seed(int world, int salt) { return art::Hash(uint32_t(world) * 977u + uint32_t(salt)); }

int Right(const SheetRect& r) { return r.x + r.w - 1; }
int Bottom(const SheetRect& r) { return r.y + r.h - 1; }

// ---- Strips and walls --------------------------------------------------------------

Canvas DrawStrips(const WorldStyle& s) {
  Canvas c = NewSheet("01.png");
  // Look 1: the world's ground with its surface.
  const SheetRect g = tiles::kStrips.At(0);
  PaintPattern(c, g.x, g.y, g.w, g.h, s.ground, Seed(s.world, 1));
  c.HLine(g.x, Right(g), Bottom(g), s.ground.ramp[0]);
  c.HLine(g.x, Right(g), Bottom(g) - 1, WithAlpha(s.ground.ramp[1], 170));
  PaintSurface(c, g.x, g.y, g.w, s.surface, s.surfaceColour, Seed(s.world, 2));
  c.HLine(g.x, Right(g), g.y, MakeRamp(s.surfaceColour)[0]);
  // Look 2: a paved path.
  const SheetRect p = tiles::kStrips.At(1);
  PaintPattern(c, p.x, p.y, p.w, p.h, s.strip2, Seed(s.world, 3), p.x, p.y);
  c.HLine(p.x, Right(p), p.y, s.strip2.ramp[0]);
  c.HLine(p.x, Right(p), p.y + 1, WithAlpha(s.strip2.ramp[4], 150));
  c.HLine(p.x, Right(p), Bottom(p) - 1, WithAlpha(s.strip2.ramp[1], 170));
  c.HLine(p.x, Right(p), Bottom(p), s.strip2.ramp[0]);
  // Look 3: a bridge deck on beams.
  const SheetRect d = tiles::kStrips.At(2);
  const Ramp& b = s.strip3.ramp;
  constexpr int kDeck = 10;
  const int beams = d.y + kDeck;
  PaintPattern(c, d.x, d.y, d.w, kDeck, s.strip3, Seed(s.world, 4), d.x, d.y);
  c.HLine(d.x, Right(d), d.y, b[0]);
  c.HLine(d.x, Right(d), d.y + 1, b[4]);
  c.HLine(d.x, Right(d), beams - 1, b[0]);
  for (int x = d.x; x < d.x + d.w; x += 40) {
    // Trusses under the deck.
    c.ThickLine(float(x + 2), float(beams), float(x + 20), float(Bottom(d)), 2.0f, b[1]);
    c.ThickLine(float(x + 38), float(beams), float(x + 20), float(Bottom(d)), 2.0f, b[1]);
    c.FillRect(x, beams, 3, d.h - kDeck, b[2]);
    c.VLine(x, beams, Bottom(d), b[0]);
    c.VLine(x + 1, beams, Bottom(d), b[3]);
  }
  c.HLine(d.x, Right(d), Bottom(d) - 2, b[2]);
  c.HLine(d.x, Right(d), Bottom(d) - 1, b[1]);
  c.HLine(d.x, Right(d), Bottom(d), b[0]);
  return c;
}

Canvas DrawWall(const WorldStyle& s) {
  Canvas c = NewSheet("07.png");
  const SheetRect& w = tiles::kWall;
  const Ramp& r = s.wall.ramp;
  PaintPattern(c, w.x, w.y, w.w, w.h, s.wall, Seed(s.world, 10));
  // A rounded column: light on the left, shade on the right.
  for (int y = w.y; y <= Bottom(w); ++y) {
    c.Plot(w.x + 2, y, WithAlpha(r[4], 120));
    c.Plot(w.x + 3, y, WithAlpha(r[3], 90));
    c.Plot(Right(w) - 3, y, WithAlpha(r[1], 90));
    c.Plot(Right(w) - 2, y, WithAlpha(r[1], 160));
    c.Plot(Right(w) - 1, y, WithAlpha(r[0], 120));
  }
  c.VLine(w.x, w.y, Bottom(w), r[0]);
  c.VLine(Right(w), w.y, Bottom(w), r[0]);
  if (s.world == 5 || s.world == 6) {
    // Fluted column: grooves and a capital every 100 pixels.
    for (int y = w.y; y <= Bottom(w); ++y) {
      c.Plot(w.x + 7, y, WithAlpha(r[1], 110));
      c.Plot(w.x + 12, y, WithAlpha(r[1], 110));
    }
    for (int y = w.y; y <= Bottom(w); y += 100) {
      c.FillRect(w.x, y, w.w, 4, r[3]);
      c.HLine(w.x, Right(w), y, r[0]);
      c.HLine(w.x, Right(w), y + 4, r[0]);
      c.HLine(w.x + 1, Right(w) - 1, y + 1, r[4]);
    }
  } else {
    c.HLine(w.x, Right(w), w.y, r[0]);
    c.HLine(w.x + 1, Right(w) - 1, w.y + 1, r[4]);
  }
  if (s.world == 2) {
    // Ivy winding down the trunk.
    const Ramp leaf = MakeRamp(s.surfaceColour);
    for (int y = w.y; y <= Bottom(w); ++y) {
      const int x = w.x + w.w / 2 + int(std::lround(6 * std::sin((y - w.y) * 0.07)));
      c.Put(x, y, leaf[1]);
      if ((y - w.y) % 9 == 0) {
        c.FillRect(x - 1, y, 3, 2, leaf[3]);
        c.Put(x - 1, y + 2, leaf[2]);
      }
    }
  }
  c.HLine(w.x, Right(w), Bottom(w), r[0]);
  return c;
}

// ---- Spikes ---------------------------------------------------------------------------

Ramp SpikeRamp(const WorldStyle& s) {
  if (s.world == 2) return MakeRamp(Hex(0x9a8050));  // thorns
  if (s.world == 3) return MakeRamp(s.accent);       // crystal spikes
  return MakeRamp(s.metal);
}

// Three spikes with their bases on one side of the 20 x 20 cell at (x, y)
// and their points toward dir (0 up, 1 down, 2 left, 3 right), length
// pixels long: as far as they hurt.
void DrawSpikeRow(Canvas& c, int x, int y, int dir, int length, const Ramp& r) {
  Canvas t(20, 20);
  const int tip = 20 - length;
  for (int i = 0; i < 3; ++i) {
    const int a = 1 + i * 6;  // base from a to a + 6 across
    // Built pointing up, then turned while copying.
    t.FillPolygon({{a, 20}, {a + 6, 20}, {a + 3, tip}}, r[2]);
    // Lit left face, dark right face.
    for (int yy = tip + 1; yy < 20; ++yy) {
      const int half = (yy - tip) * 3 / (length + 1);
      t.Put(a + 3 - half, yy, r[3]);
      if (half > 0) t.Put(a + 3 - half + 1, yy, r[4]);
      t.Put(a + 3 + half, yy, r[1]);
    }
    t.Put(a + 3, tip, r[4]);
  }
  t.Outline(0, 0, 20, 20, r[0]);
  for (int yy = 0; yy < 20; ++yy) {
    for (int xx = 0; xx < 20; ++xx) {
      const art::Rgba p = t.Get(xx, yy);
      if (p.a == 0) continue;
      int dx = xx, dy = yy;
      switch (dir) {
        case 1: dy = 19 - yy; break;
        case 2: dx = yy; dy = xx; break;
        case 3: dx = 19 - yy; dy = xx; break;
        default: break;
      }
      c.Put(x + dx, y + dy, p);
    }
  }
}

Canvas DrawSideSpikes(const WorldStyle& s) {
  Canvas c = NewSheet("13.png");
  const Material& m = s.blocks[2];
  constexpr int k = tiles::kCell;
  const SheetRect& l = tiles::kSpikesLeft;
  DrawBlock(c, l.x + k, l.y, k, k, m, Seed(s.world, 20));
  DrawSpikeRow(c, l.x, l.y, 2, 11, SpikeRamp(s));
  const SheetRect& r = tiles::kSpikesRight;
  DrawBlock(c, r.x, r.y, k, k, m, Seed(s.world, 21));
  DrawSpikeRow(c, r.x + k, r.y, 3, 11, SpikeRamp(s));
  return c;
}

Canvas DrawUpDownSpikes(const WorldStyle& s) {
  Canvas c = NewSheet("42.png");
  const Material& m = s.blocks[2];
  constexpr int k = tiles::kCell;
  const SheetRect& t = tiles::kSpikesTop;
  DrawSpikeRow(c, t.x, t.y, 0, 9, SpikeRamp(s));
  DrawBlock(c, t.x, t.y + k, k, k, m, Seed(s.world, 22));
  const SheetRect& b = tiles::kSpikesBelow;
  DrawBlock(c, b.x, b.y, k, k, m, Seed(s.world, 23));
  DrawSpikeRow(c, b.x, b.y + k, 1, 16, SpikeRamp(s));
  return c;
}

// ---- Breakable blocks --------------------------------------------------------------------

void Crack(Canvas& c, int x, int y, int len, float angle, const Ramp& r, art::Rng& rng) {
  float fx = float(x), fy = float(y);
  for (int i = 0; i < len; ++i) {
    c.Put(int(fx), int(fy), r[0]);
    c.Plot(int(fx) + 1, int(fy), WithAlpha(r[4], 120));
    angle += (rng.Float() - 0.5f) * 0.9f;
    fx += std::cos(angle);
    fy += std::sin(angle);
  }
}

// A block that a head-butt from below breaks: a pale, chipped stone with a
// star of cracks spreading up from the middle of its underside.
Canvas DrawHeadButtBlock(const WorldStyle& s) {
  Canvas c = NewSheet("20.png");
  Material m{MakeRamp(Mix(s.blocks[1].ramp[2], s.accent, 0.25f)), Pattern::kCobble};
  m.ramp = MakeRamp(Lighter(m.ramp[2], 0.2f));
  DrawBlock(c, 0, 0, 20, 20, m, Seed(s.world, 30));
  art::Rng rng(Seed(s.world, 31));
  Crack(c, 10, 18, 12, -1.6f, m.ramp, rng);
  Crack(c, 10, 18, 8, -0.8f, m.ramp, rng);
  Crack(c, 10, 18, 8, -2.4f, m.ramp, rng);
  // Upward chevron: hit it from below.
  const Ramp mark = MakeRamp(s.accent);
  c.Line(6, 8, 10, 4, mark[1]);
  c.Line(10, 4, 14, 8, mark[1]);
  c.Line(6, 9, 10, 5, mark[3]);
  c.Line(10, 5, 14, 9, mark[3]);
  // Chips knocked out of the lower corners.
  c.ClearRect(0, 18, 2, 2);
  c.ClearRect(18, 18, 2, 2);
  c.Put(1, 17, m.ramp[0]);
  c.Put(18, 17, m.ramp[0]);
  return c;
}

Canvas DrawShotBlock(const WorldStyle& s) {
  Canvas c = NewSheet("23.png");
  const Material& m = s.blocks[2];
  DrawBlock(c, 0, 0, 20, 20, m, Seed(s.world, 32));
  // A target gem set in the middle: shots break it.
  const Ramp g = MakeRamp(s.accent);
  c.FillCircle(10, 10, 5.5f, m.ramp[0]);
  c.FillCircle(10, 10, 4.5f, g[1]);
  c.FillCircle(10, 10, 3.0f, g[2]);
  c.FillCircle(9.5f, 9.5f, 1.6f, g[4]);
  c.Put(8, 8, Hex(0xffffff));
  art::Rng rng(Seed(s.world, 33));
  Crack(c, 4, 3, 4, 0.8f, m.ramp, rng);
  Crack(c, 16, 16, 4, -2.3f, m.ramp, rng);
  return c;
}

Canvas DrawMonsterBlock(const WorldStyle& s) {
  Canvas c = NewSheet("26.png");
  const Ramp r = s.ground.ramp;
  // A loose boulder: rounded, cracked, sitting in its cell.
  Canvas shape(20, 20);
  shape.FillEllipse(10, 10.5f, 9.5f, 9.0f, r[2]);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (!shape.Opaque(x, y)) continue;
      const float n = art::Fbm(x * 0.3f, y * 0.3f, Seed(s.world, 34), 2);
      art::Rgba v = n > 0.6f ? r[1] : (n < 0.38f ? r[3] : r[2]);
      const float dx = x - 6.0f, dy = y - 6.0f;
      if (dx * dx + dy * dy < 10) v = r[4];
      shape.Put(x, y, v);
    }
  }
  shape.EdgeShade(0, 0, 20, 20, r[3], r[1]);
  art::Rng rng(Seed(s.world, 35));
  Crack(shape, 5, 4, 8, 0.9f, r, rng);
  Crack(shape, 14, 5, 7, 2.0f, r, rng);
  Crack(shape, 11, 12, 5, 1.2f, r, rng);
  c.Blit(shape, 0, 0);
  c.Outline(0, 0, 20, 20, r[0]);
  return c;
}

// ---- Blinking blocks -------------------------------------------------------------------------

Canvas DrawBlinkBlocks(const WorldStyle& s) {
  Canvas c = NewSheet("27.png");
  static constexpr uint32_t kGlow[3] = {0xffd84a, 0x50e0ff, 0xff70d8};
  for (int i = 0; i < tiles::kBlinkingBlocks.count; ++i) {
    const int x = tiles::kBlinkingBlocks.At(i).x;
    const Ramp g = MakeRamp(Hex(kGlow[i]));
    const Ramp body = MakeRamp(Mix(s.blocks[1].ramp[1], Hex(kGlow[i]), 0.25f));
    c.FillRect(x, 0, 20, 20, body[1]);
    c.DitherRect(x + 2, 2, 16, 16, body[2], 6);
    // A glowing frame of dashes: the block comes and goes.
    for (int k = 1; k < 19; ++k) {
      const art::Rgba v = (k / 3) % 2 == 0 ? g[3] : g[1];
      c.Put(x + k, 1, v);
      c.Put(x + k, 18, v);
      c.Put(x + 1, k, v);
      c.Put(x + 18, k, v);
    }
    // A diamond core and one, two or three pips for the slower blocks.
    c.FillPolygon({{x + 10, 4}, {x + 15, 10}, {x + 10, 16}, {x + 5, 10}}, g[2]);
    c.FillPolygon({{x + 10, 6}, {x + 12, 9}, {x + 10, 10}, {x + 8, 9}}, g[4]);
    for (int p = 0; p <= i; ++p) c.Put(x + 10 - i + p * 2, 13, g[0]);
    c.RectOutline(x, 0, 20, 20, body[0]);
  }
  return c;
}

// ---- Plain blocks -----------------------------------------------------------------------------

Canvas DrawSizedBlocks(const WorldStyle& s, const char* name, const SheetStrip& looks, int salt) {
  Canvas c = NewSheet(name);
  for (int i = 0; i < looks.count; ++i) {
    const Surface top = i == 0 ? s.surface : Surface::kNone;
    const SheetRect r = looks.At(i);
    DrawBlock(c, r.x, r.y, r.w, r.h, s.blocks[i], Seed(s.world, salt + i), top, s.surfaceColour);
  }
  return c;
}

Canvas DrawSlabs(const WorldStyle& s) {
  Canvas c = NewSheet("66.png");
  for (int i = 0; i < tiles::kBlocks40x20.count; ++i) {
    const SheetRect r = tiles::kBlocks40x20.At(i);
    DrawBlock(c, r.x, r.y, r.w, r.h, s.slab[i], Seed(s.world, 60 + i));
  }
  return c;
}

// ---- Conveyor --------------------------------------------------------------------------------

// Five frames of a belt whose top runs to the left; the game mirrors them
// for belts that carry to the right.
Canvas DrawConveyor(const WorldStyle& s) {
  Canvas c = NewSheet("48.png");
  const Ramp metal = MakeRamp(s.metal);
  const Ramp belt = MakeRamp(Hex(0x4a4450));
  const Ramp mark = MakeRamp(s.accent);
  for (int f = 0; f < tiles::kConveyor.count; ++f) {
    const SheetRect at = tiles::kConveyor.At(f);
    Canvas t(at.w, at.h);
    // Belt loop: a stadium shape.
    t.FillRect(9, 1, 22, 18, belt[2]);
    t.FillCircle(9.5f, 10, 9, belt[2]);
    t.FillCircle(30.5f, 10, 9, belt[2]);
    t.Outline(0, 0, 40, 20, belt[0]);
    // Treads move 2 pixels left per frame along the top, right along the bottom.
    for (int k = -1; k < 6; ++k) {
      const int tx = k * 10 - 2 * f + 4;
      for (int xx = tx; xx < tx + 4; ++xx) {
        if (xx < 4 || xx > 35) continue;
        t.Put(xx, 1, belt[4]);
        t.Put(xx, 2, belt[3]);
        t.Put(39 - xx, 17, belt[3]);
        t.Put(39 - xx, 18, belt[1]);
      }
    }
    // Frame between the rollers with chevrons that run with the belt.
    t.FillRect(8, 5, 24, 10, metal[1]);
    t.HLine(8, 31, 5, metal[3]);
    t.HLine(8, 31, 14, metal[0]);
    t.SetClip(12, 6, 16, 8);
    // Five pixels apart, two pixels a frame: the fifth frame meets the first.
    for (int k = 0; k < 6; ++k) {
      const int ax = 10 + k * 5 - 2 * f;
      t.Line(ax + 3, 7, ax, 10, mark[2]);
      t.Line(ax, 10, ax + 3, 13, mark[2]);
      t.Line(ax + 4, 7, ax + 1, 10, mark[1]);
      t.Line(ax + 1, 10, ax + 4, 13, mark[1]);
    }
    t.ClearClip();
    // Rollers with turning spokes.
    for (int side = 0; side < 2; ++side) {
      const float cx = side == 0 ? 6.5f : 33.5f;
      t.FillCircle(cx, 10, 5, metal[2]);
      t.CircleOutline(cx, 10, 5, metal[0]);
      const float a = -float(f) * 3.14159f * 2.0f / 15.0f;  // a third of a turn per cycle
      for (int k = 0; k < 3; ++k) {
        const float ang = a + k * 2.0944f;
        t.Line(int(cx), 10, int(std::lround(cx + 3.5f * std::cos(ang))),
               int(std::lround(10 + 3.5f * std::sin(ang))), metal[0]);
      }
      t.Put(int(cx), 10, metal[4]);
    }
    c.Blit(t, at.x, at.y);
  }
  return c;
}

// ---- Moving platforms --------------------------------------------------------------------------

void DrawPlatform(Canvas& c, int x, const WorldStyle& s, int look, bool vertical) {
  const Ramp wood = MakeRamp(s.wood);
  const Ramp metal = MakeRamp(s.metal);
  const Ramp mark = MakeRamp(s.accent);
  // Deck of boards on top, metal caps at both ends.
  Material deck{wood, Pattern::kPlank};
  PaintPattern(c, x + 1, 1, 38, 8, deck, Seed(s.world, 70 + look), x, 0);
  c.RectOutline(x, 0, 40, 10, wood[0]);
  c.HLine(x + 1, x + 38, 1, wood[4]);
  for (int side = 0; side < 2; ++side) {
    const int cx = side == 0 ? x : x + 34;
    c.FillRect(cx, 0, 6, 10, metal[2]);
    c.RectOutline(cx, 0, 6, 10, metal[0]);
    c.VLine(cx + 1, 1, 8, metal[4]);
    c.Put(cx + 3, 4, metal[0]);
  }
  // An engine housing under the deck with arrows showing the way it moves.
  c.FillPolygon({{x + 6, 10}, {x + 34, 10}, {x + 29, 19}, {x + 11, 19}}, metal[1]);
  c.HLine(x + 7, x + 33, 10, metal[3]);
  c.HLine(x + 11, x + 29, 19, metal[0]);
  c.Line(x + 6, 10, x + 11, 19, metal[0]);
  c.Line(x + 34, 10, x + 29, 19, metal[0]);
  if (vertical) {
    c.FillPolygon({{x + 12, 16}, {x + 15, 12}, {x + 18, 16}}, mark[3]);
    c.FillPolygon({{x + 22, 13}, {x + 25, 17}, {x + 28, 13}}, mark[3]);
  } else {
    c.FillPolygon({{x + 13, 14}, {x + 17, 11}, {x + 17, 17}}, mark[3]);
    c.FillPolygon({{x + 27, 14}, {x + 23, 11}, {x + 23, 17}}, mark[3]);
  }
  // One to three lamps for the short, medium and long runs.
  for (int p = 0; p <= look; ++p) {
    const int px = x + 20 - look * 2 + p * 4 - 1;
    c.Put(px, 6, mark[4]);
    c.Put(px + 1, 6, mark[2]);
    c.Put(px, 7, mark[1]);
    c.Put(px + 1, 7, mark[0]);
  }
}

Canvas DrawPlatforms(const WorldStyle& s, bool vertical) {
  Canvas c = NewSheet(vertical ? "54.png" : "57.png");
  const SheetStrip& looks = vertical ? tiles::kVerticalPlatforms : tiles::kHorizontalPlatforms;
  for (int i = 0; i < looks.count; ++i) DrawPlatform(c, looks.At(i).x, s, i, vertical);
  return c;
}

// ---- Crumbling blocks -------------------------------------------------------------------------

// Pictures 0..3 of a strip: intact, then ever more broken. Picture k of the
// strip is both the intact look of the k-th code and the crumbling look of
// the one before, so the cracks only ever grow along the strip.
Canvas DrawCrumbling(const WorldStyle& s, bool wide) {
  Canvas c = NewSheet(wide ? "63.png" : "60.png");
  const SheetStrip& looks = wide ? tiles::kCrumblingWide : tiles::kCrumblingSmall;
  const int width = looks.w;
  Material m{MakeRamp(Mix(s.ground.ramp[3], Hex(0xe0c890), 0.45f)), Pattern::kEarth};
  for (int k = 0; k < looks.count; ++k) {
    const int x0 = looks.At(k).x;
    DrawBlock(c, x0, 0, width, 20, m, Seed(s.world, 80), Surface::kNone);
    art::Rng rng(Seed(s.world, 81 + width));
    for (int i = 0; i < k * 2 * (width / 20); ++i) {
      const int sx = x0 + 2 + rng.Int(width - 4), sy = 2 + rng.Int(16);
      Crack(c, sx, sy, 5 + rng.Int(4), rng.Float() * 6.28f, m.ramp, rng);
    }
    if (k == 3) {
      // Chunks already gone at the corners.
      for (int i = 0; i < width / 10; ++i) {
        const int hx = x0 + rng.Int(width - 4), hy = rng.Chance(50) ? 0 : 16;
        c.ClearRect(hx, hy, 3 + rng.Int(2), 4);
      }
    }
    c.SetClip(x0, 0, width, 20);
    c.Outline(x0, 0, width, 20, m.ramp[0]);
    c.ClearClip();
  }
  return c;
}

// ---- Trampolines ------------------------------------------------------------------------------

// A trampoline in a 40 x 22 box: base at the bottom, two coiled springs and
// the pad whose top is at padY (4 at rest).
void DrawTrampoline(Canvas& c, int x, int y, int padY, const Ramp& pad, const Ramp& metal) {
  // Base on little feet.
  c.FillRect(x + 3, y + 15, 34, 4, metal[2]);
  c.HLine(x + 4, x + 35, y + 16, metal[4]);
  c.HLine(x + 4, x + 35, y + 18, metal[1]);
  c.RectOutline(x + 2, y + 14, 36, 6, metal[0]);
  c.FillRect(x + 4, y + 19, 4, 1, metal[0]);
  c.FillRect(x + 32, y + 19, 4, 1, metal[0]);
  // Springs: zigzags squeezed or stretched between pad and base.
  const int top = y + padY + 5, bottom = y + 14;
  if (bottom > top) {
    for (int side = 0; side < 2; ++side) {
      const float cx = float(x + (side == 0 ? 11 : 29));
      const int turns = 4;
      for (int t = 0; t < turns; ++t) {
        const float ya = top + float(bottom - top) * t / turns;
        const float yb = top + float(bottom - top) * (t + 1) / turns;
        const float xa = cx + ((t & 1) ? 4.0f : -4.0f), xb = cx + ((t & 1) ? -4.0f : 4.0f);
        c.ThickLine(xa, ya, xb, yb, 2.0f, metal[0]);
        c.Line(int(xa), int(ya), int(xb), int(yb), (t & 1) ? metal[2] : metal[4]);
      }
    }
  }
  // Cushioned pad.
  const int py = y + padY;
  c.FillRect(x + 1, py, 38, 5, pad[2]);
  c.HLine(x + 2, x + 37, py, pad[4]);
  c.HLine(x + 2, x + 37, py + 1, pad[3]);
  c.HLine(x + 1, x + 38, py + 4, pad[1]);
  c.RectOutline(x, py - 1, 40, 7, pad[0]);
  c.Put(x, py - 1, art::kClear);
  c.Put(x + 39, py - 1, art::kClear);
  c.Put(x + 4, py + 1, Hex(0xffffff));
  c.Put(x + 5, py + 1, Hex(0xffffff));
}

Canvas DrawTrampolines(const WorldStyle& s) {
  Canvas c = NewSheet("70.png");
  static constexpr uint32_t kPads[3] = {0xe04848, 0x4878e8, 0x40c060};
  const Ramp metal = MakeRamp(s.metal);
  // How far the pad of each bounce frame is pushed up (positive) or pressed
  // down from its resting place. The bounce runs frames 0, 2, 4, 6, rest, 7,
  // 5, 3, 1, and the short bounces leave out the wide swings.
  static constexpr int kLift[tiles::kBounceFrames] = {4, -6, 3, -4, 2, -3, 1, -1};
  for (int i = 0; i < tiles::kTrampolinesResting.count; ++i) {
    const Ramp pad = MakeRamp(Hex(kPads[i]));
    // Resting pictures: row 0 for all three looks, and again at row 440.
    const SheetRect rest = tiles::kTrampolinesResting.At(i);
    const SheetRect low = tiles::kTrampolinesRestingLow.At(i);
    DrawTrampoline(c, rest.x, rest.y, 4, pad, metal);
    DrawTrampoline(c, low.x, low.y, 4, pad, metal);
    for (int f = 0; f < tiles::kBounceFrames; ++f) {
      const SheetRect r = tiles::Bounce(i, f);
      DrawTrampoline(c, r.x, r.y, 4 - kLift[f], pad, metal);
    }
  }
  return c;
}

// ---- Ice ---------------------------------------------------------------------------------------

void DrawIce(Canvas& c, int x, int w, const WorldStyle& s, int look, uint32_t seed) {
  const Ramp r = MakeRamp(look == 2 ? Mix(s.ice, Hex(0x3870d0), 0.35f) : s.ice);
  c.FillRect(x, 0, w, 20, r[2]);
  c.GradientV(x, 0, w, 20, WithAlpha(r[3], 120), WithAlpha(r[1], 120));
  // Diagonal glints.
  for (int k = 0; k < w; k += 13) {
    const int gx = x + k + int(art::Hash2(k, look, seed) % 5u);
    c.ThickLine(float(gx + 2), 15.0f, float(gx + 9), 4.0f, 1.5f, WithAlpha(r[4], 200));
  }
  if (look == 1) {
    // Snow on top.
    for (int xx = 0; xx < w; ++xx) {
      const int d = 3 + int(art::Hash2(xx, 9, seed) % 3u);
      c.FillRect(x + xx, 0, 1, d, Hex(0xf4f8ff));
      c.Put(x + xx, d, Hex(0xc8d8f0));
    }
  }
  if (look == 2) {
    // Frost stars.
    for (int k = 5; k < w; k += 11) {
      const int fx = x + k, fy = 6 + int(art::Hash2(k, 4, seed) % 8u);
      c.Put(fx, fy, Hex(0xffffff));
      c.Put(fx - 1, fy, r[4]);
      c.Put(fx + 1, fy, r[4]);
      c.Put(fx, fy - 1, r[4]);
      c.Put(fx, fy + 1, r[4]);
    }
  }
  c.HLine(x + 1, x + w - 2, 1, WithAlpha(Hex(0xffffff), 200));
  c.RectOutline(x, 0, w, 20, r[0]);
}

Canvas DrawIceSheet(const WorldStyle& s, bool wide) {
  Canvas c = NewSheet(wide ? "76.png" : "73.png");
  const SheetStrip& looks = wide ? tiles::kIceWide : tiles::kIceSmall;
  for (int i = 0; i < looks.count; ++i) DrawIce(c, looks.At(i).x, looks.w, s, i, Seed(s.world, 90 + looks.w));
  return c;
}

// ---- Ladder -------------------------------------------------------------------------------------

Canvas DrawLadder(const WorldStyle& s) {
  Canvas c = NewSheet("79.png");
  const Ramp r = MakeRamp(s.world == 3 || s.world == 6 ? s.metal : s.wood);
  // Rails run through the whole cell so ladders stack seamlessly.
  for (int side = 0; side < 2; ++side) {
    const int x = side == 0 ? 3 : 14;
    c.FillRect(x, 0, 3, 20, r[2]);
    c.VLine(x, 0, 19, r[0]);
    c.VLine(x + 1, 0, 19, r[3]);
    c.VLine(x + 3, 0, 19, r[0]);
  }
  for (int y : {4, 14}) {
    c.FillRect(6, y, 8, 3, r[2]);
    c.HLine(6, 13, y, r[4]);
    c.HLine(6, 13, y + 2, r[0]);
    c.HLine(6, 13, y + 3, WithAlpha(r[0], 90));
  }
  return c;
}

void DrawWorldTiles(ArtOutput& out, int world) {
  const WorldStyle& s = StyleOf(world);
  const std::string dir = "csx/" + std::to_string(world) + "/";
  out.Save(dir + "01.png", DrawStrips(s));
  out.Save(dir + "07.png", DrawWall(s));
  out.Save(dir + "13.png", DrawSideSpikes(s));
  out.Save(dir + "20.png", DrawHeadButtBlock(s));
  out.Save(dir + "23.png", DrawShotBlock(s));
  out.Save(dir + "26.png", DrawMonsterBlock(s));
  out.Save(dir + "27.png", DrawBlinkBlocks(s));
  out.Save(dir + "30.png", DrawSizedBlocks(s, "30.png", tiles::kBlocks20x20, 40));
  out.Save(dir + "33.png", DrawSizedBlocks(s, "33.png", tiles::kBlocks20x40, 43));
  out.Save(dir + "36.png", DrawSizedBlocks(s, "36.png", tiles::kBlocks20x60, 46));
  out.Save(dir + "39.png", DrawSizedBlocks(s, "39.png", tiles::kBlocks40x40, 49));
  out.Save(dir + "42.png", DrawUpDownSpikes(s));
  out.Save(dir + "48.png", DrawConveyor(s));
  out.Save(dir + "54.png", DrawPlatforms(s, true));
  out.Save(dir + "57.png", DrawPlatforms(s, false));
  out.Save(dir + "60.png", DrawCrumbling(s, false));
  out.Save(dir + "63.png", DrawCrumbling(s, true));
  out.Save(dir + "66.png", DrawSlabs(s));
  out.Save(dir + "70.png", DrawTrampolines(s));
  out.Save(dir + "73.png", DrawIceSheet(s, false));
  out.Save(dir + "76.png", DrawIceSheet(s, true));
  out.Save(dir + "79.png", DrawLadder(s));
  Canvas items = NewSheet("80.png");
  DrawItemStrip(items);
  out.Save(dir + "80.png", items);
  Canvas key = NewSheet("98.png");
  DrawKey(key, tiles::kKey.x, tiles::kKey.y, s.accent);
  out.Save(dir + "98.png", key);
}

ArtGenerator reg1("tiles-world1", [](ArtOutput& out) { DrawWorldTiles(out, 1); });
ArtGenerator reg2("tiles-world2", [](ArtOutput& out) { DrawWorldTiles(out, 2); });
ArtGenerator reg3("tiles-world3", [](ArtOutput& out) { DrawWorldTiles(out, 3); });
ArtGenerator reg4("tiles-world4", [](ArtOutput& out) { DrawWorldTiles(out, 4); });
ArtGenerator reg5("tiles-world5", [](ArtOutput& out) { DrawWorldTiles(out, 5); });
ArtGenerator reg6("tiles-world6", [](ArtOutput& out) { DrawWorldTiles(out, 6); });

}  // namespace
}  // namespace stage_art
