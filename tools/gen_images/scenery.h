// Landscape pieces for backdrops and decorations: clouds, ridges of hills,
// stars, trees, rock spikes. All draw in the pixel style of the tiles.
#pragma once

#include <cstdint>

#include "art/canvas.h"

namespace scenery {

using art::Canvas;
using art::Ramp;
using art::Rgba;

// Cool white cloud shades with blue shadows; shade 0..1 darkens them for
// clouds further back or lower down.
Ramp CloudRamp(float shade);
// A heap of round puffs inside the box (x, y, w, h): lit from the top left,
// a shaded underside, outlined with ramp[1] when outline is set.
void PuffyCloud(Canvas& c, int x, int y, int w, int h, uint32_t seed, const Ramp& r,
                bool outline);

// Height of a ridge at x: baseY minus up to amplitude pixels of fractal noise.
int RidgeY(int x, int baseY, int amplitude, float frequency, uint32_t seed);
// Fills everything below a ridge line with body, a lit rim of rim colour on
// top and an ordered-dither fade to shade toward the bottom.
void Ridge(Canvas& c, int baseY, int amplitude, float frequency, uint32_t seed, Rgba body,
           Rgba rim, Rgba shade, int fadeDepth);
// Scattered stars of one to three pixels over a region; brightness varies.
void Stars(Canvas& c, int x, int y, int w, int h, uint32_t seed, int count, Rgba colour);
// A round clump of leaves centred on (cx, cy), shaded and speckled.
void LeafyBlob(Canvas& c, float cx, float cy, float radius, uint32_t seed, const Ramp& leaves,
               bool outline);
// A round-crowned tree standing at (x, groundY) with the given height.
void RoundTree(Canvas& c, int x, int groundY, int height, uint32_t seed, const Ramp& leaves,
               const Ramp& bark);
// A pointed conifer standing at (x, groundY).
void PineTree(Canvas& c, int x, int groundY, int height, int width, Rgba fill, Rgba light);
// A pointed rock spike hanging from (x, y) down (down = true) or rising up,
// with a lit left side.
void RockSpike(Canvas& c, int x, int y, int width, int length, bool down, const Ramp& r);
// A cluster of glowing crystals growing from (x, y) upward.
void Crystals(Canvas& c, int x, int y, int size, uint32_t seed, const Ramp& r);
// Textures a region's opaque pixels with noise in the ramp's middle shades.
void RockTexture(Canvas& c, int x, int y, int w, int h, uint32_t seed, const Ramp& r, float scale);

}  // namespace scenery
