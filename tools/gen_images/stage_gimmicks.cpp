// Fixed sheets of the stage gimmicks: the glow of the lamps
// (gsx/tr_all_01.png), the light around the player in dark stages and
// around lamps (gsx/tr_all_04.png), lamps and clouds (gsx/sou.png), goal
// doors, start markers and the bonus key (gsx/ch02.png) and the extra-life
// icons of the other characters (gsx/1up.png).
#include <algorithm>
#include <cmath>

#include "assets/sheet_rects.h"
#include "generator.h"
#include "scenery.h"
#include "stage_items.h"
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

// The characters' colours: the heroine, ferlin, hostri, dunva, plisket.
constexpr uint32_t kCharacterColours[5] = {0xf04060, 0x40b868, 0x9a58d8, 0xf08030, 0x4890f0};
constexpr const char* kCharacterInitials[5] = {"Q", "F", "H", "D", "P"};

// A white light of the given radius around (cx, cy), fading out toward its
// rim; it is tinted and blended by the game, so only its brightness and
// alpha matter.
void Light(Canvas& c, float cx, float cy, float radius, float power) {
  for (int yy = int(cy - radius); yy <= int(cy + radius); ++yy) {
    for (int xx = int(cx - radius); xx <= int(cx + radius); ++xx) {
      const float dx = xx + 0.5f - cx, dy = yy + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy) / radius;
      if (d >= 1) continue;
      // Smooth to zero at the rim, so the circle's edge shows no ring.
      const float t = 1 - d;
      const float k = std::pow(t * t * (3 - 2 * t), power);
      // A light dither at the rim keeps the edge from banding.
      const int a = std::clamp(int(255 * k + ((xx ^ yy) & 1) * 2), 0, 255);
      if (a > 0) c.Put(xx, yy, Rgba{255, 252, 240, uint8_t(a)});
    }
  }
}

// The light the player carries through dark stages. It is added over the
// darkened stage, so a neutral white only lifts everything toward grey, like
// fog; a warm lamp colour, a bright core close around the player and a
// falloff that reaches nothing at the rim read as light instead.
void PlayerLight(Canvas& c, float cx, float cy, float radius) {
  for (int yy = int(cy - radius); yy <= int(cy + radius); ++yy) {
    for (int xx = int(cx - radius); xx <= int(cx + radius); ++xx) {
      const float dx = xx + 0.5f - cx, dy = yy + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy) / radius;
      if (d >= 1) continue;
      const float t = 1 - d;
      const float halo = std::pow(t * t * (3 - 2 * t), 1.5f);
      const float core = std::exp(-d * d * 14.0f);
      const float k = std::min(1.0f, 0.8f * halo + 0.4f * core);
      // Whiter in the core, amber toward the rim, as a flame's light.
      const uint8_t g = uint8_t(200 + 45 * core), b = uint8_t(120 + 100 * core);
      const int a = std::clamp(int(255 * k + ((xx ^ yy) & 1) * 2), 0, 255);
      if (a > 0) c.Put(xx, yy, Rgba{255, g, b, uint8_t(a)});
    }
  }
}

void DrawGlowSheet(ArtOutput& out) {
  Canvas c = SizedCanvas(kStageSheetSizes, "gsx/tr_all_01.png");
  // The glow of a lamp flame: a bright core and a soft halo.
  const SheetRect& glow = lights::kLampGlow;
  Light(c, glow.x + 30.5f, glow.y + 30.0f, 29.5f, 1.6f);
  c.RadialGlow(glow.x + 30.5f, glow.y + 30.0f, 8, WithAlpha(Hex(0xffffff), 200), 1.0f);
  out.Save("gsx/tr_all_01.png", c);
}

void DrawLightSheet(ArtOutput& out) {
  Canvas c = SizedCanvas(kStageSheetSizes, "gsx/tr_all_04.png");
  // The circle of light around the player (drawn 130 left of and 150 above
  // the player's corner) or a lamp (154 left of and 150 above the lamp):
  // centred between the two, where both sit near the middle.
  PlayerLight(c, lights::kRoundLight.x + 155.0f, lights::kRoundLight.y + 167.0f, 150.0f);
  out.Save("gsx/tr_all_04.png", c);
}

// ---- Lamps and clouds ---------------------------------------------------------------------

void HangingLamp(Canvas& c, int x, int y) {
  const Ramp iron = MakeRamp(Hex(0x5a5a6a)), flame = MakeRamp(Hex(0xffd060));
  c.VLine(x + 10, y, y + 3, iron[1]);
  c.FillPolygon({{x + 5, y + 4}, {x + 15, y + 4}, {x + 17, y + 7}, {x + 3, y + 7}}, iron[2]);
  c.FillRect(x + 5, y + 7, 10, 9, flame[3]);
  c.FillEllipse(x + 10.0f, y + 12.0f, 2.5f, 3.5f, Hex(0xffffff));
  c.VLine(x + 5, y + 7, y + 15, iron[1]);
  c.VLine(x + 14, y + 7, y + 15, iron[1]);
  c.VLine(x + 10, y + 7, y + 9, iron[1]);
  c.FillRect(x + 4, y + 16, 12, 2, iron[2]);
  c.HLine(x + 7, x + 12, y + 18, iron[1]);
  c.Outline(x, y, 20, 20, iron[0]);
}

void StandingLamp(Canvas& c, int x, int y) {
  const Ramp stone = MakeRamp(Hex(0x8a8090)), flame = MakeRamp(Hex(0xffc840));
  // A stone lantern: roof, lit window, post and foot.
  c.FillPolygon({{x + 2, y + 5}, {x + 10, y + 1}, {x + 18, y + 5}}, stone[2]);
  c.FillRect(x + 5, y + 5, 10, 7, stone[2]);
  c.FillRect(x + 7, y + 6, 6, 5, flame[3]);
  c.FillRect(x + 9, y + 7, 2, 3, Hex(0xffffff));
  c.FillRect(x + 8, y + 12, 4, 5, stone[1]);
  c.FillRect(x + 4, y + 17, 12, 3, stone[2]);
  c.HLine(x + 4, x + 15, y + 17, stone[3]);
  c.Outline(x, y, 20, 20, stone[0]);
}

void DrawLampsAndClouds(ArtOutput& out) {
  Canvas c = SizedCanvas(kStageSheetSizes, "gsx/sou.png");
  HangingLamp(c, sou::kHangingLamp.x, sou::kHangingLamp.y);
  StandingLamp(c, sou::kStandingLamp.x, sou::kStandingLamp.y);
  // The four clouds, each inside the rectangle the game reads.
  for (int i = 0; i < 4; ++i) {
    const SheetRect& k = sou::kClouds[i];
    Canvas t(k.w, k.h);
    scenery::PuffyCloud(t, 2, 2, k.w - 4, k.h - 4, 100u + uint32_t(i), scenery::CloudRamp(0.0f),
                        true);
    // Slightly see-through: the clouds pass over the player.
    for (int y = 0; y < t.h(); ++y) {
      for (int x = 0; x < t.w(); ++x) {
        Rgba p = t.Get(x, y);
        if (p.a != 0) t.Put(x, y, WithAlpha(p, 225));
      }
    }
    c.Blit(t, k.x, k.y, false, false);
  }
  out.Save("gsx/sou.png", c);
}

// ---- Doors, start markers, bonus key ---------------------------------------------------------

void Door(Canvas& c, int x, bool open) {
  const Ramp stone = MakeRamp(Hex(0x9a9090)), wood = MakeRamp(Hex(0x9a5a30)),
             gold = MakeRamp(Hex(0xf0c030));
  // Stone arch frame.
  c.FillRect(x, 14, 40, 46, stone[2]);
  c.FillEllipse(x + 20.0f, 16.0f, 20, 16, stone[2]);
  c.Speckle(x, 0, 40, 60, 110, 90, stone[1]);
  c.FillRect(x, 56, 40, 4, stone[1]);
  // Opening.
  Canvas hole(40, 60);
  hole.FillRect(6, 18, 28, 42, Hex(0xffffff));
  hole.FillEllipse(20, 19, 14, 12, Hex(0xffffff));
  for (int y = 0; y < 60; ++y) {
    for (int xx = 0; xx < 40; ++xx) {
      if (!hole.Opaque(xx, y)) continue;
      Rgba v;
      if (open) {
        // Light pours out of the open door.
        v = Mix(Hex(0xfff8d0), Hex(0xffd870), std::min(1.0f, y / 60.0f));
      } else {
        const int plank = (xx - 6) / 7;
        v = wood[2];
        if ((xx - 6) % 7 == 0) v = wood[1];
        if ((xx - 6) % 7 == 1) v = wood[3];
        if (art::Hash2(plank, y / 3, 111) % 7u == 0u) v = Mix(v, wood[1], 0.4f);
      }
      c.Put(x + xx, y, v);
    }
  }
  if (open) {
    // The door leaf swung in against the left of the opening.
    c.FillPolygon({{x + 6, 20}, {x + 12, 24}, {x + 12, 56}, {x + 6, 60}}, wood[1]);
    c.Line(x + 12, 24, x + 12, 56, wood[0]);
    c.RadialGlow(x + 22.0f, 40.0f, 20, WithAlpha(Hex(0xffffff), 120), 1.5f);
    art::Rng rng(112);
    for (int i = 0; i < 6; ++i) c.Put(x + 14 + rng.Int(18), 26 + rng.Int(30), Hex(0xffffff));
  } else {
    // Iron bands and a gold lock.
    for (int y : {28, 48}) {
      c.HLine(x + 6, x + 33, y, Hex(0x404048));
      c.HLine(x + 6, x + 33, y + 1, Hex(0x707078));
    }
    c.FillRect(x + 25, 36, 6, 7, gold[2]);
    c.HLine(x + 25, x + 30, 36, gold[4]);
    c.Put(x + 28, 39, Hex(0x302010));
    c.Put(x + 28, 40, Hex(0x302010));
    c.RectOutline(x + 24, 35, 8, 9, gold[0]);
  }
  // Keystone and outline.
  c.FillPolygon({{x + 16, 0}, {x + 24, 0}, {x + 23, 7}, {x + 17, 7}}, stone[3]);
  c.Outline(x, 0, 40, 60, stone[0]);
  c.EdgeShade(x, 0, 40, 60, stone[4], stone[1]);
}

// A start marker: a banner on a pole in the character's colour with the
// character's initial, standing on a little base.
void StartMarker(Canvas& c, int x, int h, int who, const art::Font& font) {
  const Ramp cloth = MakeRamp(Hex(kCharacterColours[who])), pole = MakeRamp(Hex(0xb0a090));
  c.FillRect(x + 4, 2, 3, h - 6, pole[2]);
  c.VLine(x + 4, 2, h - 5, pole[4]);
  c.FillCircle(x + 5.5f, 3, 2.5f, Hex(0xf0c030));
  c.FillPolygon({{x + 7, 5}, {x + 28, 8}, {x + 24, 17}, {x + 28, 26}, {x + 7, 28}}, cloth[2]);
  c.Line(x + 7, 6, x + 27, 9, cloth[4]);
  c.Line(x + 7, 27, x + 27, 25, cloth[1]);
  font.DrawOutlined(c, x + 11, 8, kCharacterInitials[who], 14, Hex(0xffffff), cloth[0], true,
                    false);
  c.FillRect(x + 1, h - 5, 22, 5, pole[1]);
  c.HLine(x + 1, x + 22, h - 5, pole[3]);
  art::DrawTinyText(c, x + 2, h - 12, "START", Hex(0xffffff));
  c.Outline(x, 0, 30, h, Hex(0x282028));
}

void DrawDoorsAndMarkers(ArtOutput& out) {
  Canvas c = SizedCanvas(kStageSheetSizes, "gsx/ch02.png");
  Door(c, ch02::kClosedDoor.x, false);
  Door(c, ch02::kOpenDoor.x, true);
  for (int who = 0; who < 5; ++who) {
    const SheetRect& m = ch02::kStartMarkers[who];
    StartMarker(c, m.x, m.h, who, out.font());
  }
  // The bonus key: silver, set with a star.
  const SheetRect& key = ch02::kBonusKey;
  DrawKey(c, key.x, key.y, Hex(0xfff070));
  for (int y = key.y; y < key.y + key.h; ++y) {
    for (int x = key.x; x < key.x + key.w; ++x) {
      const Rgba p = c.Get(x, y);
      if (p.a == 0) continue;
      // Turn the gold to silver: keep the brightness, drop the colour.
      const int l = (p.r * 3 + p.g * 5 + p.b * 2) / 10;
      if (p.r > p.b + 40) c.Put(x, y, Rgba{uint8_t(l), uint8_t(l), uint8_t(std::min(255, l + 24)), p.a});
    }
  }
  out.Save("gsx/ch02.png", c);
}

void DrawLifeIcons(ArtOutput& out) {
  Canvas c = SizedCanvas(kStageSheetSizes, "gsx/1up.png");
  for (int i = 0; i < life_icons::kIcons.count; ++i) {
    const SheetRect r = life_icons::kIcons.At(i);
    DrawLifeHeart(c, r.x, r.y, Hex(kCharacterColours[2 + i]));
  }
  out.Save("gsx/1up.png", c);
}

ArtGenerator regGlow("gimmick-glow", &DrawGlowSheet);
ArtGenerator regLight("gimmick-light", &DrawLightSheet);
ArtGenerator regLamps("gimmick-lamps-clouds", &DrawLampsAndClouds);
ArtGenerator regDoors("gimmick-doors-markers", &DrawDoorsAndMarkers);
ArtGenerator regLives("gimmick-life-icons", &DrawLifeIcons);

}  // namespace
}  // namespace stage_art
