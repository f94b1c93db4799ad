/*
 * Draws the 20 x 20 item icons that several sheets share. Each icon function paints into a fresh
 * 20 x 20 canvas in local coordinates, and Finish then outlines that canvas and blits it onto the
 * target at (x, y), so an icon's shape never depends on where it lands in a sheet. DrawItemStrip
 * places the file-local icons and two life hearts at the cells named in tiles::. DrawLifeHeart and
 * DrawKey are also called by the gimmick sheets with other positions and colours.
 */
#include "stage_items.h"

#include <cmath>

#include "assets/stage_sheets.h"

namespace stage_art {

using art::Canvas;
using art::Hex;
using art::MakeRamp;
using art::Ramp;
using art::Rgba;
using art::WithAlpha;

namespace {

// Every icon is drawn on its own 20 x 20 canvas, outlined, then copied in.
void Finish(Canvas& c, Canvas& icon, int x, int y, Rgba outline) {
  // The outline pass runs on the icon's own canvas and must come after every other paint call, or
  // later strokes would cover it.
  icon.Outline(0, 0, 20, 20, outline);
  c.Blit(icon, x, y);
}

void Hourglass(Canvas& c, int x, int y) {
  Canvas t(20, 20);
  const Ramp wood = MakeRamp(Hex(0xc08040));
  const Ramp glass = MakeRamp(Hex(0xc8ecff));
  const Ramp sand = MakeRamp(Hex(0xf0c048));
  // The glass is a six-point outline pinched to a waist around (9..11, 10). The sand polygons are
  // painted over it afterwards.
  t.FillPolygon({{5, 3}, {15, 3}, {11, 10}, {15, 17}, {5, 17}, {9, 10}}, glass[2]);
  // WithAlpha(..., 255) makes the upper sand fully opaque whatever alpha the ramp entry carries.
  t.FillPolygon({{6, 4}, {14, 4}, {10, 9}}, WithAlpha(sand[2], 255));
  t.FillPolygon({{10, 12}, {14, 16}, {6, 16}}, sand[3]);
  // A one-pixel stream from y 9 to 13 joins the two sand bodies through the waist.
  t.VLine(10, 9, 13, sand[3]);
  t.VLine(6, 5, 7, glass[4]);
  // The wooden caps come after the glass so they cover its top and bottom ends.
  t.FillRect(3, 1, 14, 3, wood[2]);
  t.HLine(3, 16, 1, wood[4]);
  t.FillRect(3, 16, 14, 3, wood[2]);
  t.HLine(3, 16, 18, wood[1]);
  Finish(c, t, x, y, Hex(0x302028));
}

void Star(Canvas& c, int x, int y) {
  Canvas t(20, 20);
  const Ramp gold = MakeRamp(Hex(0xffd030));
  art::Point p[10];
  // Ten points alternate between an outer radius of 9.5 and an inner radius of 4. They start at
  // -1.5708 radians, straight up, and step a tenth of a turn. For i = 0 this gives (10,
  // lround(10.5 - 9.5)) = (10, 1). The 10.5 centre keeps the lower tips near y 18, inside the
  // cell.
  for (int i = 0; i < 10; ++i) {
    const float a = -1.5708f + i * 0.6283f;
    const float r = (i % 2 == 0) ? 9.5f : 4.0f;
    p[i] = {int(std::lround(10 + r * std::cos(a))), int(std::lround(10.5f + r * std::sin(a)))};
  }
  t.FillPolygon(p, 10, gold[2]);
  t.EdgeShade(0, 0, 20, 20, gold[4], gold[1]);
  // Two dark 2 x 3 eyes, each with a white top-left pixel as its shine.
  t.FillRect(8, 8, 2, 3, Hex(0x603010));
  t.FillRect(11, 8, 2, 3, Hex(0x603010));
  t.Put(8, 8, Hex(0xffffff));
  t.Put(11, 8, Hex(0xffffff));
  Finish(c, t, x, y, Hex(0x804010));
}

void Snowflake(Canvas& c, int x, int y) {
  Canvas t(20, 20);
  const Ramp ice = MakeRamp(Hex(0x70c8ff));
  t.FillCircle(10, 10, 9.5f, ice[1]);
  // The inner disc is set up and left of the outer one, so the ice[1] rim shows thicker at the
  // lower right.
  t.FillCircle(9, 9, 7.5f, ice[2]);
  // Three lines through the centre at 0, 60 and 120 degrees make six arms of length 7.
  for (int k = 0; k < 3; ++k) {
    const float a = k * 1.0472f;
    const float dx = 7 * std::cos(a), dy = 7 * std::sin(a);
    t.Line(int(std::lround(10 - dx)), int(std::lround(10 - dy)), int(std::lround(10 + dx)),
           int(std::lround(10 + dy)), Hex(0xffffff));
  }
  // At radius 5 along each arm, a plus of four light pixels forms the branch of that arm.
  for (int k = 0; k < 6; ++k) {
    const float a = k * 1.0472f;
    const int ex = int(std::lround(10 + 5 * std::cos(a))), ey = int(std::lround(10 + 5 * std::sin(a)));
    t.Put(ex + 1, ey, ice[4]);
    t.Put(ex - 1, ey, ice[4]);
    t.Put(ex, ey + 1, ice[4]);
    t.Put(ex, ey - 1, ice[4]);
  }
  t.Put(10, 10, ice[4]);
  Finish(c, t, x, y, Hex(0x183058));
}

void Shield(Canvas& c, int x, int y) {
  Canvas t(20, 20);
  const Ramp steel = MakeRamp(Hex(0x8898c8));
  const Ramp red = MakeRamp(Hex(0xe04040));
  t.FillPolygon({{3, 2}, {16, 2}, {16, 9}, {10, 18}, {9, 18}, {3, 9}}, steel[2]);
  // The same outline inset by 2 pixels, so the outer steel[2] polygon shows as a rim.
  t.FillPolygon({{5, 4}, {14, 4}, {14, 9}, {10, 15}, {9, 15}, {5, 9}}, steel[3]);
  // Crossed-out shot: a ball with a slash.
  t.FillCircle(9.5f, 8.5f, 3.2f, red[2]);
  t.Put(8, 7, red[4]);
  // The slash runs from (6, 12) to (13, 5), across the red ball.
  t.Line(6, 12, 13, 5, Hex(0xffffff));
  t.EdgeShade(0, 0, 20, 20, steel[4], steel[1]);
  Finish(c, t, x, y, Hex(0x202038));
}

void MagicStaff(Canvas& c, int x, int y) {
  Canvas t(20, 20);
  const Ramp wood = MakeRamp(Hex(0xa06030));
  const Ramp orb = MakeRamp(Hex(0xe060f0));
  t.ThickLine(4.0f, 17.0f, 12.0f, 8.0f, 2.2f, wood[2]);
  t.Line(4, 16, 11, 8, wood[4]);
  // The glow goes down first so the solid orb covers its centre and only the halo shows.
  t.RadialGlow(13.5f, 6.0f, 6.5f, WithAlpha(orb[4], 200), 1.5f);
  t.FillCircle(13.5f, 6.0f, 3.6f, orb[2]);
  t.FillCircle(12.8f, 5.2f, 1.6f, orb[4]);
  t.Put(12, 4, Hex(0xffffff));
  t.Put(18, 2, Hex(0xfff0ff));
  t.Put(17, 11, Hex(0xfff0ff));
  Finish(c, t, x, y, Hex(0x381838));
}

void Broom(Canvas& c, int x, int y) {
  Canvas t(20, 20);
  const Ramp wood = MakeRamp(Hex(0xa06030));
  const Ramp straw = MakeRamp(Hex(0xe0c060));
  t.ThickLine(15.0f, 2.0f, 8.0f, 11.0f, 2.0f, wood[2]);
  t.Line(15, 2, 9, 10, wood[4]);
  t.FillPolygon({{7, 9}, {11, 12}, {8, 19}, {2, 18}, {1, 14}}, straw[2]);
  // The four bristle lines alternate straw[1] and straw[3] through (k & 1) * 2.
  for (int k = 0; k < 4; ++k) t.Line(8 - k, 12, 3 + k, 18, straw[1 + (k & 1) * 2]);
  t.FillRect(7, 10, 4, 2, Hex(0xc03838));
  Finish(c, t, x, y, Hex(0x302018));
}

}  // namespace

void DrawLifeHeart(Canvas& c, int x, int y, Rgba colour) {
  Canvas t(20, 20);
  const Ramp r = MakeRamp(colour);
  // Two circle lobes and a triangle pointing down to (10, 18) make the heart.
  t.FillCircle(6, 7, 4.6f, r[2]);
  t.FillCircle(14, 7, 4.6f, r[2]);
  t.FillPolygon({{1, 8}, {19, 8}, {10, 18}}, r[2]);
  t.EdgeShade(0, 0, 20, 20, r[3], r[1]);
  t.FillRect(4, 4, 2, 2, r[4]);
  // The text comes after EdgeShade so the shading never touches the letters.
  art::DrawTinyText(t, 4, 8, "1UP", Hex(0xffffff));
  // The outline uses r[0] of the heart's own ramp, so each colour gets an outline to match.
  Finish(c, t, x, y, r[0]);
}

void DrawKey(Canvas& c, int x, int y, Rgba gem) {
  Canvas t(20, 20);
  const Ramp gold = MakeRamp(Hex(0xf0c030));
  const Ramp g = MakeRamp(gem);
  // Ring on the left, shaft to the right with two teeth hanging down.
  t.FillCircle(6, 9, 5.5f, gold[2]);
  t.FillRect(10, 8, 9, 3, gold[2]);
  t.FillRect(13, 11, 2, 4, gold[2]);
  t.FillRect(16, 11, 2, 3, gold[2]);
  // The shading runs before the gem is painted, so the gem keeps its own ramp colours.
  t.EdgeShade(0, 0, 20, 20, gold[4], gold[1]);
  t.HLine(11, 18, 8, gold[4]);
  // The ring's hole holds a gem of the world's colour.
  t.FillCircle(6, 9, 2.6f, g[1]);
  t.FillCircle(5.6f, 8.6f, 1.6f, g[2]);
  t.Put(5, 8, g[4]);
  t.Put(3, 5, Hex(0xffffff));
  Finish(c, t, x, y, Hex(0x503010));
}

void DrawItemStrip(Canvas& c) {
  // 0xf04060 and 0x40b868 equal entries 0 and 1 of kCharacterColours in stage_gimmicks.cpp. The
  // 1up sheet starts at entry 2, so these two hearts cover the first two characters.
  DrawLifeHeart(c, tiles::kHeroineLife.x, tiles::kHeroineLife.y, Hex(0xf04060));
  Hourglass(c, tiles::kHourglass.x, tiles::kHourglass.y);
  Star(c, tiles::kInvincibility.x, tiles::kInvincibility.y);
  Snowflake(c, tiles::kEnemyFreeze.x, tiles::kEnemyFreeze.y);
  Shield(c, tiles::kEnemyShotBlock.x, tiles::kEnemyShotBlock.y);
  MagicStaff(c, tiles::kMagic.x, tiles::kMagic.y);
  Broom(c, tiles::kBroom.x, tiles::kBroom.y);
  DrawLifeHeart(c, tiles::kFerlinLife.x, tiles::kFerlinLife.y, Hex(0x40b868));
}

}  // namespace stage_art
