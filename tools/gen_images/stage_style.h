// Materials and world looks shared by the stage pictures (tile sheets,
// backdrops, decorations): one palette per world and a handful of surface
// patterns, drawn in one style (dark outline, light from the top left,
// hue-shifted shading).
#pragma once

#include <cstdint>

#include "art/canvas.h"

namespace stage_art {

using art::Canvas;
using art::Ramp;
using art::Rgba;

enum class Pattern {
  kEarth,    // soil with pebbles
  kBrick,    // staggered bricks
  kCobble,   // irregular fitted stones
  kPlank,    // horizontal wooden boards
  kBark,     // tree bark, vertical grain
  kPlate,    // riveted metal plate
  kMarble,   // smooth stone with veins
  kCrystal,  // faceted gem rock
  kCloud,    // puffy cloud stuff
};

// What grows or lies on top of a ground surface.
enum class Surface { kNone, kGrass, kMoss, kRockRim, kMoonStone, kIvy, kGold };

struct Material {
  Ramp ramp;
  Pattern pattern;
};

struct WorldStyle {
  int world;              // 1..6
  Material ground;        // earth strips and the first block look
  Surface surface;        // on top of the ground
  Rgba surfaceColour;     // grass, moss, rim...
  Material strip2;        // second strip look
  Material strip3;        // third strip look (bridge or girder)
  Material wall;          // tall walls
  Material blocks[3];     // the three looks of the plain blocks
  Material slab[3];       // the three looks of the wide 40 x 20 blocks
  Rgba metal;             // spikes, conveyor frames, ladder rails
  Rgba accent;            // gems and glows of the world
  Rgba ice;               // ice floors
  Rgba wood;              // platforms and ladders
};

const WorldStyle& StyleOf(int world);  // world 1..6

// Fills the rectangle with the material's pattern; the pattern is aligned to
// (ox, oy) so that neighbouring pieces continue it.
void PaintPattern(Canvas& c, int x, int y, int w, int h, const Material& m, uint32_t seed,
                  int ox = 0, int oy = 0);
// Draws the surface layer (grass, moss...) along the top of a rectangle.
void PaintSurface(Canvas& c, int x, int y, int w, Surface s, Rgba colour, uint32_t seed);
// A finished block: pattern, optional surface, dark outline and bevel.
void DrawBlock(Canvas& c, int x, int y, int w, int h, const Material& m, uint32_t seed,
               Surface top = Surface::kNone, Rgba topColour = Rgba{});
// Outline and bevel of a rectangular piece already filled.
void FrameBlock(Canvas& c, int x, int y, int w, int h, const Ramp& r);

}  // namespace stage_art
