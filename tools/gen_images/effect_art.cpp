// Effect pictures: the three stars, the homing fire, the magic shot's
// explosion (exp_01.png) and the impact sparks and seal blasts (exp.png).
// Most are drawn additively by the game, so they are bright colours whose
// alpha fades toward the edges.
#include <cmath>

#include "art/canvas.h"
#include "assets/effect_sheets.h"
#include "character_sheets.h"
#include "generator.h"
#include "sprite_kit.h"

namespace art_chars {
namespace {

using sk::Add;
using sk::Dir;
using sk::Frame;
using sk::Glow;
using sk::Mul;
using sk::Rgb;
using sk::Sheet;
using sk::V2;

constexpr float kPi = 3.14159265f;

// A star of `points` rays: a soft glow with sharp spikes and a white core.
void Sparkle(Frame& f, float cx, float cy, float r, int points, Rgb c, float spin) {
  Glow(f, cx, cy, r * 0.7f, r * 0.7f, c, 150, 1.6f);
  for (int i = 0; i < points; ++i) {
    V2 d = Dir(spin + 360.0f * i / points);
    int n = static_cast<int>(r * 2);
    for (int j = 0; j <= n; ++j) {
      float t = static_cast<float>(j) / n;
      V2 q = Add(V2{cx, cy}, Mul(d, r * t));
      float w = 1.6f * (1 - t) + 0.5f;
      Glow(f, q.x, q.y, w, w, sk::Mix(Rgb{255, 255, 255}, c, t), static_cast<int>(255 * (1 - t * 0.7f)), 0.8f);
    }
  }
  Glow(f, cx, cy, 2.2f, 2.2f, Rgb{255, 255, 255}, 255, 0.5f);
}

void FireBall(Frame& f, float cx, float cy, float r) {
  Glow(f, cx, cy, r, r, Rgb{255, 80, 20}, 200, 1.3f);
  // Two swirling tongues make the spin visible when the picture rotates.
  for (int arm = 0; arm < 2; ++arm)
    for (int i = 0; i < 12; ++i) {
      float t = i / 11.0f;
      float a = arm * 180.0f + t * 150;
      V2 q = Add(V2{cx, cy}, Mul(Dir(a), r * (0.25f + 0.6f * t)));
      Glow(f, q.x, q.y, 3.5f * (1 - t) + 1.2f, 3.5f * (1 - t) + 1.2f, Rgb{255, 170, 50},
           static_cast<int>(230 * (1 - t)), 1.0f);
    }
  Glow(f, cx, cy, r * 0.45f, r * 0.45f, Rgb{255, 240, 160}, 255, 0.8f);
  Glow(f, cx, cy, r * 0.2f, r * 0.2f, Rgb{255, 255, 255}, 255, 0.5f);
}

// Frame f (0..15) of the magic shot's explosion, 160 x 160.
void Explosion(Sheet& s, int f16) {
  const SheetRect at = blasts::ExplosionFrame(f16);
  Frame f{&s, at.x, at.y, at.w, at.h};
  art::Rng rng(1000 + f16);
  float t = f16 / 15.0f;
  const V2 c{80, 80};
  if (f16 < 3) Glow(f, c.x, c.y, 30 + f16 * 18.0f, 30 + f16 * 18.0f, Rgb{255, 255, 230}, 255 - f16 * 40, 1.2f);
  // Everything stays 2 pixels inside the frame: billows reach 1.25 r, sparks 1.15 r + 8.5.
  float r = 20 + 40 * std::sqrt(t);
  int fade = static_cast<int>(255 * (1 - t * 0.85f));
  // Billows of fire around the centre.
  for (int i = 0; i < 14; ++i) {
    float a = i * 360.0f / 14 + rng.Int(20);
    float d = r * (0.45f + 0.35f * rng.Float());
    V2 q = Add(c, Mul(Dir(a), d));
    float br = r * (0.3f + 0.15f * rng.Float());
    Rgb col = sk::Mix(Rgb{255, 200, 80}, Rgb{200, 60, 30}, t);
    Glow(f, q.x, q.y, br, br, col, fade, 1.2f);
  }
  Glow(f, c.x, c.y, r * 0.8f, r * 0.8f, sk::Mix(Rgb{255, 240, 160}, Rgb{230, 90, 40}, t), fade, 1.0f);
  if (t < 0.5f) Glow(f, c.x, c.y, r * 0.5f, r * 0.5f, Rgb{255, 250, 220}, static_cast<int>(255 * (1 - 2 * t)), 0.8f);
  // A ring of sparks flying outward.
  for (int i = 0; i < 16; ++i) {
    V2 q = Add(c, Mul(Dir(i * 22.5f + rng.Int(10)), r * 1.15f + 6));
    Glow(f, q.x, q.y, 2.5f, 2.5f, Rgb{255, 240, 180}, static_cast<int>(fade * 0.9f), 0.8f);
  }
}

// Frame f (0..15) of a spark burst, 96 x 96, in colour c.
void Burst(Sheet& s, int x, int y, int f16, Rgb c, bool blast) {
  Frame f{&s, x, y, blasts::kBurstSize, blasts::kBurstSize};
  art::Rng rng((blast ? 5000 : 3000) + f16);
  float t = f16 / 15.0f;
  const V2 o{48, 48};
  // The game lays the seal blast on itself in up to seven additive passes, so
  // its picture is faint and its hot core orange rather than white.
  int fade = static_cast<int>(255 * (1 - t * 0.9f) * (blast ? 0.4f : 1.0f));
  const Rgb hot = blast ? Rgb{255, 170, 110} : Rgb{255, 255, 255};
  // Everything stays 4 pixels inside the frame (rays reach 1.15 r), so that
  // the frames read 4 pixels off their cells show whole pictures.
  float r = 8 + 28 * std::sqrt(t);
  Glow(f, o.x, o.y, r * 0.9f, r * 0.9f, c, static_cast<int>(fade * 0.7f), 1.5f);
  int rays = blast ? 12 : 8;
  for (int i = 0; i < rays; ++i) {
    float a = i * 360.0f / rays + rng.Int(15);
    float len = r * (0.8f + 0.35f * rng.Float());
    for (int j = 0; j < 10; ++j) {
      float u = j / 9.0f;
      V2 q = Add(o, Mul(Dir(a), len * (0.2f + 0.8f * u)));
      float w = (blast ? 3.0f : 1.8f) * (1 - u) + 0.6f;
      Glow(f, q.x, q.y, w, w, sk::Mix(hot, c, u), static_cast<int>(fade * (1 - u * 0.6f)), 0.9f);
    }
  }
  if (blast) {
    // Flames licking upward.
    for (int i = 0; i < 7; ++i) {
      float px = o.x - 24 + i * 8 + rng.Int(5);
      float h = r * (0.7f + 0.5f * rng.Float());
      for (int j = 0; j < 8; ++j) {
        float u = j / 7.0f;
        Glow(f, px + std::sin(u * 3 + i) * 3, o.y + 10 - h * u, 6 * (1 - u) + 2, 6 * (1 - u) + 2,
             sk::Mix(Rgb{255, 230, 160}, c, u), static_cast<int>(fade * (1 - u * 0.7f)), 1.0f);
      }
    }
  }
  // Expanding ring.
  for (int i = 0; i < 36; ++i) {
    V2 q = Add(o, Mul(Dir(i * 10.0f), r));
    Glow(f, q.x, q.y, 2.0f, 2.0f, c, static_cast<int>(fade * 0.6f), 1.0f);
  }
  if (f16 < 4) Glow(f, o.x, o.y, 10 - f16 * 2.0f, 10 - f16 * 2.0f, hot, blast ? 160 : 255, 0.6f);
}

}  // namespace

Sheet StarSheet(int which) {
  int n = kStarSize[which];
  Sheet s(n, n);
  Frame f{&s, 0, 0, n, n};
  float c = n / 2.0f;
  if (which == 0) Sparkle(f, c, c, c - 0.5f, 4, Rgb{255, 240, 150}, 0);
  if (which == 1) Sparkle(f, c, c, c - 0.5f, 5, Rgb{255, 170, 220}, 0);
  if (which == 2) Sparkle(f, c, c, c - 0.5f, 4, Rgb{150, 230, 255}, 45);
  return s;
}

Sheet FireSheet() {
  Sheet s(kFireSize, kFireSize);
  Frame f{&s, 0, 0, kFireSize, kFireSize};
  FireBall(f, kFireSize / 2.0f, kFireSize / 2.0f, kFireSize / 2.0f - 1);
  return s;
}

Sheet ExplosionSheet() {
  Sheet s(blasts::kExplosionW, blasts::kExplosionH);
  for (int i = 0; i < blasts::kExplosionFrames; ++i) Explosion(s, i);
  return s;
}

Sheet SparkSheet() {
  Sheet s(blasts::kBurstW, blasts::kBurstH);
  // Where each frame is painted. The game reads the second row's fourth and
  // fifth frames both at x 284 (over the fourth's cell at 288) and its eighth
  // at x 682. The fourth frame is painted centred between 284 and 288, so it
  // shows whole, and the eighth where it is read.
  constexpr int kCellX[blasts::kBurstFrames] = {0, 96, 192, 288, 384, 480, 576, 672,
                                                0, 96, 192, 286, 384, 480, 576, 682};
  for (int i = 0; i < blasts::kBurstFrames; ++i) {
    Burst(s, kCellX[i], blasts::Spark(i).y, i, Rgb{150, 220, 255}, false);
    Burst(s, kCellX[i], blasts::SealBlast(i).y, i, Rgb{255, 80, 90}, true);
  }
  return s;
}

}  // namespace art_chars

namespace {

void DrawEffects(ArtOutput& out) {
  out.Save("gsx/star.png", sk::ToCanvas(art_chars::StarSheet(0)));
  out.Save("gsx/star2.png", sk::ToCanvas(art_chars::StarSheet(1)));
  out.Save("gsx/star3.png", sk::ToCanvas(art_chars::StarSheet(2)));
  out.Save("gsx/fire.png", sk::ToCanvas(art_chars::FireSheet()));
  out.Save("gsx/exp_01.png", sk::ToCanvas(art_chars::ExplosionSheet()));
  out.Save("gsx/exp.png", sk::ToCanvas(art_chars::SparkSheet()));
}

ArtGenerator registerEffects("effects", &DrawEffects);

}  // namespace
