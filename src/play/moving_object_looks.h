// How lamps and clouds (cell codes 204..213) look: shared by the editor's
// drawing of their cells and by the moving objects of play.
#pragma once

#include <cstdint>

#include "stage/stage_format.h"

// Lamps 204..209: the lamp of "gsx/sou.png" (0, srcY, 20, 20) with a glow of
// "gsx/tr_all_01.png" tinted in the lamp's colour.
struct LampLook {
  int code;
  int16_t srcY;
  int16_t r, g, b;  // tint of the glow and the light
  int16_t glowDy;   // the glow's place above the lamp during play
};
constexpr LampLook kLampLooks[] = {
    {kLamp.first + 0, 0, 255, 255, 168, -25},  {kLamp.first + 1, 0, 168, 168, 255, -25},
    {kLamp.first + 2, 0, 255, 168, 168, -25},  {kLamp.first + 3, 20, 255, 255, 168, -26},
    {kLamp.first + 4, 20, 168, 168, 255, -26}, {kLamp.first + 5, 20, 255, 168, 168, -26},
};

// Clouds 210..213: a piece of "gsx/sou.png" drawn at (sx + dx, sy + dy).
struct CloudLook {
  int code;
  int16_t srcX, srcY, w, h;
  int16_t dx, dy;
  bool mirrored;
};
constexpr CloudLook kCloudLooks[] = {
    {kCloud.first + 0, 28, 89, 109, 40, -54, -10, true},
    {kCloud.first + 1, 13, 142, 167, 72, -83, -36, false},
    {kCloud.first + 2, 12, 222, 182, 33, -91, -7, false},
    {kCloud.first + 3, 6, 268, 286, 41, -143, -10, false},
};

constexpr const LampLook* FindLampLook(int code) {
  for (const LampLook& l : kLampLooks) {
    if (l.code == code) return &l;
  }
  return nullptr;
}
constexpr const CloudLook* FindCloudLook(int code) {
  for (const CloudLook& c : kCloudLooks) {
    if (c.code == code) return &c;
  }
  return nullptr;
}
