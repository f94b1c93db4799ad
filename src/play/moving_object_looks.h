// How lamps and clouds (cell codes 204..213) look: shared by the editor's
// drawing of their cells and by the moving objects of play.
#pragma once

#include <cstdint>

#include "assets/sheet_rects.h"
#include "stage/stage_format.h"

// Lamps 204..209: a lamp of "gsx/sou.png" with a glow of
// "gsx/tr_all_01.png" tinted in the lamp's colour.
struct LampLook {
  int code;
  SheetRect src;
  int16_t r, g, b;  // tint of the glow and the light
  int16_t glowDy;   // the glow's place above the lamp during play
};
constexpr LampLook kLampLooks[] = {
    {kLamp.first + 0, sou::kHangingLamp, 255, 255, 168, -25},
    {kLamp.first + 1, sou::kHangingLamp, 168, 168, 255, -25},
    {kLamp.first + 2, sou::kHangingLamp, 255, 168, 168, -25},
    {kLamp.first + 3, sou::kStandingLamp, 255, 255, 168, -26},
    {kLamp.first + 4, sou::kStandingLamp, 168, 168, 255, -26},
    {kLamp.first + 5, sou::kStandingLamp, 255, 168, 168, -26},
};

// Clouds 210..213: a cloud of "gsx/sou.png" drawn at (sx + dx, sy + dy).
struct CloudLook {
  int code;
  SheetRect src;
  int16_t dx, dy;
  bool mirrored;
};
constexpr CloudLook kCloudLooks[] = {
    {kCloud.first + 0, sou::kClouds[0], -54, -10, true},
    {kCloud.first + 1, sou::kClouds[1], -83, -36, false},
    {kCloud.first + 2, sou::kClouds[2], -91, -7, false},
    {kCloud.first + 3, sou::kClouds[3], -143, -10, false},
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
