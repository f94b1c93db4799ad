// Title screen layers, the prologue, the heroine's room and ending, the
// other characters' endings, portraits, dialogue lines and the staff roll.
#include <cmath>
#include <string>

#include "assets/sheet_rects.h"
#include "generator.h"
#include "portrait.h"
#include "ui_canvas.h"

using namespace uiart;

namespace {

using Pts = std::vector<float>;

// Fills rows 0 to h with the gradient, then places stars with Hash and the seed, so the same seed
// always gives the same sky. Stars stay in the top 80% of h. The third hash b sets their look:
// those with b above 0.96 become sparkles of size about 6.9 to 7, the rest dots of radius 0.7 to
// 1.5 at alpha 0.3 to 0.9.
void NightSky(Img& im, float h, Col top, Col bottom, int seed, int stars) {
  VGradient(im, 0, 0, (float)im.w, h, top, bottom);
  for (int i = 0; i < stars; ++i) {
    float x = Hash(i, 1, seed) * im.w, y = Hash(i, 2, seed) * h * 0.8f, b = Hash(i, 3, seed);
    if (b > 0.96f) Sparkle(im, x, y, 4 + b * 3, Rgb(255, 250, 230, 0.9f));
    else Ellipse(im, x, y, 0.7f + b * 0.8f, 0.7f + b * 0.8f, Rgb(230, 235, 255, 0.3f + 0.6f * b));
  }
}

// Draws an additive halo 3.2 times the radius at alpha 0.35 in the glow colour, then the disc,
// then six craters. The craters use the fixed seed 77, so every moon here shows the same crater
// layout scaled by r. Each crater uses one hash for both radii, so it stays round.
void Moon(Img& im, float cx, float cy, float r, Col glow) {
  Glow(im, cx, cy, r * 3.2f, Col{glow.r, glow.g, glow.b, 0.35f}, true);
  Ellipse(im, cx, cy, r, r, Rgb(255, 250, 225));
  for (int i = 0; i < 6; ++i)
    Ellipse(im, cx + (Hash(i, 1, 77) - 0.5f) * r * 1.2f, cy + (Hash(i, 2, 77) - 0.5f) * r * 1.2f, r * (0.1f + 0.12f * Hash(i, 3, 77)),
            r * (0.1f + 0.12f * Hash(i, 3, 77)), Rgb(230, 225, 200, 0.6f));
}

// Rolling hills as a silhouette band: height by noise, filled down to the bottom.
void Hills(Img& im, float base, float amp, float scale, int seed, Col c) {
  // The outline starts at the bottom-left corner, follows the noise profile and ends at the
  // bottom-right corner, so the polygon closes along the image bottom. Fbm stays within 0 to 1, so
  // the ridge lies between base - amp and base. The title's far hills (base 470, amp 90) stay
  // between y 380 and 470.
  Pts p;
  p.push_back(0);
  p.push_back((float)im.h);
  // For widths that are multiples of 8, such as 800, the last sample falls exactly on the right
  // edge. The fixed 0.5 second coordinate makes the profile one-dimensional.
  for (int x = 0; x <= im.w; x += 8) {
    p.push_back((float)x);
    p.push_back(base - amp * Fbm(x / scale, 0.5f, seed, 3));
  }
  p.push_back((float)im.w);
  p.push_back((float)im.h);
  Polygon(im, p, c);
}

// The tower of magic: a tapering stone tower with lit windows and a glowing crystal.
void Tower(Img& im, float cx, float base, float height, float w, Col body, Col lit) {
  // Everything is measured from top. The body narrows from w at the base to 0.72 w at top + 40,
  // where the roof starts. For the title tower (base 520, height 390), top is 130, so the crystal
  // centre at top - 42 lands at y 88.
  float top = base - height;
  Polygon(im, {cx - w / 2, base, cx - w * 0.36f, top + 40, cx + w * 0.36f, top + 40, cx + w / 2, base}, body);
  for (int i = 0; i < 6; ++i) {  // rings of stone
    // Ring i sits i/6 of the way down the body, widening with it and overhanging by 4 px on each
    // side, so the bands follow the taper.
    float y = top + 40 + (base - top - 40) * i / 6.f, hw = w * 0.36f + (w * 0.14f) * i / 6.f;
    FillRect(im, cx - hw - 4, y, 2 * hw + 8, 6, Mix(body, Rgb(0, 0, 0), 0.25f));
  }
  Polygon(im, {cx - w * 0.46f, top + 44, cx, top - 30, cx + w * 0.46f, top + 44}, Mix(body, Rgb(0, 0, 0), 0.2f));
  // Windows use the fixed seed 5, so every tower gets the same pattern scaled to its size, between
  // top + 70 and base - 40.
  for (int i = 0; i < 9; ++i) {
    float y = top + 70 + Hash(i, 1, 5) * (base - top - 110);
    float x = cx + (Hash(i, 2, 5) - 0.5f) * w * 0.5f;
    RoundRect(im, x - 4, y - 7, 8, 14, 4, lit);
    Glow(im, x, y, 14, Col{lit.r, lit.g, lit.b, 0.4f}, true);
  }
  // The crystal is a diamond from top - 62 to top - 22 over its halo, above the roof apex at top -
  // 30.
  Glow(im, cx, top - 42, 40, Rgb(160, 220, 255, 0.8f), true);
  Polygon(im, {cx, top - 62, cx + 10, top - 42, cx, top - 22, cx - 10, top - 42}, Rgb(200, 240, 255));
}

// Each petal is a 16-point ellipse, 8 by 4.5 px times a scale of 0.6 to 1.2, rotated by a hashed
// angle a and placed anywhere on the image.
void Petals(Img& im, int n, int seed, float alpha) {
  for (int i = 0; i < n; ++i) {
    float x = Hash(i, 1, seed) * im.w, y = Hash(i, 2, seed) * im.h, a = Hash(i, 3, seed) * 6.28f;
    float sc = 0.6f + Hash(i, 4, seed) * 0.6f;
    Pts p;
    for (int k = 0; k < 16; ++k) {
      float t = k / 16.f * 6.2832f, px = 8 * sc * std::cos(t), py = 4.5f * sc * std::sin(t);
      p.push_back(x + px * std::cos(a) - py * std::sin(a));
      p.push_back(y + px * std::sin(a) + py * std::cos(a));
    }
    Polygon(im, p, Rgb(255, 180, 205, alpha));
  }
}

// ---- title screen ----
void DrawTitle(ArtOutput& out) {
  // Layers go back to front: sky, moon, clouds, far hills, tower, then two nearer hill bands that
  // hide the tower's foot. Reordering these calls changes what covers what.
  Img im(800, 600);
  NightSky(im, 600, Rgb(8, 8, 36), Rgb(70, 40, 110), 21, 260);
  // The moon at (700, 92) and the crystal at (540, 88) are the points that the glow layer below
  // lights, so moving either one means moving its Glow call as well.
  Moon(im, 700, 92, 54, Rgb(200, 210, 255));
  // Distant clouds lit by the moon.
  for (int i = 0; i < 9; ++i)
    Ellipse(im, 80 + i * 95.f, 380 + 18 * Hash(i, 1, 3), 90, 18, Rgb(120, 110, 170, 0.25f));
  Hills(im, 470, 90, 260, 4, Rgb(40, 30, 80));
  Tower(im, 540, 520, 390, 120, Rgb(56, 48, 96), Rgb(255, 214, 120));
  Hills(im, 540, 60, 180, 8, Rgb(22, 18, 50));
  Hills(im, 585, 35, 120, 9, Rgb(10, 8, 26));
  // Cherry trees on the near hill.
  for (int i = 0; i < 3; ++i) {
    // The three trees step right by 45 px and up by 10 px. Each blossom is a darker ellipse 3 px
    // lower under a lighter one, which shades its edge, and the blossoms alternate between two
    // pinks.
    float x = 690 + 45 * i, y = 560 - 10 * i;
    Line(im, x, y + 40, x + 4, y - 10, 6, Rgb(30, 20, 30));
    Line(im, x + 2, y - 4, x - 18, y - 22, 3, Rgb(30, 20, 30));
    for (int b = 0; b < 9; ++b) {
      float bx = x + (Hash(b, i, 17) - 0.5f) * 60, by = y - 26 + (Hash(b, i, 18) - 0.5f) * 34;
      Ellipse(im, bx, by + 3, 13, 10, Rgb(170, 90, 140, 0.9f));
      Ellipse(im, bx, by, 12, 9, b % 2 ? Rgb(240, 160, 200, 0.95f) : Rgb(255, 200, 222, 0.95f));
    }
  }
  Petals(im, 26, 12, 0.8f);
  // Keep the menu side calm.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 420; ++x) {
      // The weight falls from 0.35 at x 0 to 0 at x 420; at x 210 it is 0.175. blend skips zero
      // weight, so the right side is left as it is.
      float k = (1 - x / 420.f) * 0.35f;
      im.blend(x, y, Rgb(6, 6, 24), k);
    }
  SaveUi(out, "gsx/title.png", im);

  // Glow layer: the moon's halo, the crystal's light and soft beams.
  Img glow(800, 600);
  Glow(glow, 700, 92, 140, Rgb(180, 190, 255, 0.35f), true);
  Glow(glow, 540, 88, 90, Rgb(140, 220, 255, 0.5f), true);
  for (int i = 0; i < 5; ++i) {
    // Five thin triangles fan out from the crystal at angles 2.0 to 3.12 rad, pointing down-left
    // to left. Each is 0.08 rad wide and 700 px long, and at alpha 0.07 their overlaps brighten
    // near the source.
    float a = 2.0f + i * 0.28f;
    Pts beam = {540, 88, 540 + 700 * std::cos(a - 0.04f), 88 + 700 * std::sin(a - 0.04f), 540 + 700 * std::cos(a + 0.04f),
                88 + 700 * std::sin(a + 0.04f)};
    Polygon(glow, beam, Rgb(150, 210, 255, 0.07f));
  }
  SaveUi(out, "gsx/title2.png", glow);

  // Falling magic: sparkles scattered over the layer.
  Img magic(700, 600);
  for (int i = 0; i < 70; ++i) {
    // Sizes run from 2 to 8; above 6 a point is a sparkle, below it a glow of radius s + 2. A
    // fourth hash picks gold or blue at even odds.
    float x = Hash(i, 1, 31) * 700, y = Hash(i, 2, 31) * 600, s = 2 + 6 * Hash(i, 3, 31);
    Col c = Hash(i, 4, 31) > 0.5f ? Rgb(255, 230, 150, 0.8f) : Rgb(160, 220, 255, 0.8f);
    if (s > 6) Sparkle(magic, x, y, s, c);
    else Glow(magic, x, y, s + 2, c, true);
  }
  SaveUi(out, "gsx/magic.png", magic);
  // Rising motes.
  Img motes(800, 900);
  for (int i = 0; i < 60; ++i) {
    // Each mote is a glow of radius 2r around a core of radius 0.5r, with r from 3 to 12.
    float x = Hash(i, 1, 41) * 800, y = Hash(i, 2, 41) * 900, r = 3 + 9 * Hash(i, 3, 41);
    Glow(motes, x, y, r * 2, Rgb(200, 170, 255, 0.35f), true);
    Ellipse(motes, x, y, r * 0.5f, r * 0.5f, Rgb(230, 220, 255, 0.35f));
  }
  SaveUi(out, "gsx/magic2.png", motes);
}

// ---- title logo and character portraits ----
void DrawTitle3(ArtOutput& out) {
  Img im(520, 600);
  {  // The logo (title3::kLogo), kept above y 268 where the menu starts.
    Glow(im, 230, 120, 180, Rgb(120, 100, 220, 0.35f));
    Ring(im, 230, 120, 110, 2, Rgb(232, 196, 110, 0.55f));
    Ring(im, 230, 120, 98, 1, Rgb(232, 196, 110, 0.35f));
    // Twelve dots 0.5236 rad (30°) apart at radius 104, between the rings at 110 and 98.
    for (int i = 0; i < 12; ++i) {
      float a = i * 0.5236f;
      Ellipse(im, 230 + 104 * std::cos(a), 120 + 104 * std::sin(a), 3, 3, Rgb(255, 230, 160, 0.7f));
    }
    TextStyle st;
    st.size = 92;
    st.bold = true;
    st.top = Rgb(255, 252, 225);
    st.bottom = Rgb(255, 170, 40);
    st.outline = Rgb(60, 20, 70);
    st.outlineWidth = 4;
    st.glow = Rgb(255, 180, 90, 0.6f);
    st.glowRadius = 8;
    st.shadow = Rgb(10, 0, 30, 0.7f);
    st.shadowDx = 4;
    st.shadowDy = 5;
    // Centred across 460 px rather than the full 520, and kept above the menu at y 268.
    TextIn(im, "Tovanic", 0, 60, 460, 100, st);
    TextStyle sub = PlainText(26);
    sub.spacing = 10;
    TextIn(im, "トヴァニック", 0, 168, 460, 40, sub);
    TextStyle tag = SmallText(15);
    tag.top = tag.bottom = Rgb(230, 215, 255);
    TextIn(im, "～ 魔導の塔とお宝さがし ～", 0, 212, 460, 30, tag);
    Sparkle(im, 72, 84, 12, Rgb(255, 250, 220));
    Sparkle(im, 402, 150, 9, Rgb(255, 250, 220));
  }
  // The order here must match title3::kPortraits, because index c pairs each character with its
  // rectangle.
  const Who who[4] = {Who::Ferlin, Who::Hostri, Who::Dunva, Who::Plisket};
  for (int c = 0; c < 4; ++c) {
    const SheetRect& p = title3::kPortraits[c];
    // The bust is drawn at twice the target size and box-averaged down by Scaled, which smooths
    // its edges. Its scale s is 30% of the doubled width; it is centred horizontally, 1.3 s from
    // the top.
    const int k = 2;
    Img big(p.w * k, p.h * k);
    float s = p.w * k * 0.3f;
    DrawBust(big, who[c], p.w * k / 2.f, s * 1.3f, s);
    Img small = Scaled(big, p.w, p.h);
    // Fade the bottom edge so the portrait sits softly on the page.
    for (int y = p.h - 24; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) small.at(x, y).a *= (p.h - y) / 24.f;
    // CopyRect overwrites rather than blends, so the portrait, transparent pixels included,
    // replaces whatever the logo drew inside its rectangle.
    CopyRect(im, small, 0, 0, p.w, p.h, p.x, p.y);
  }
  SaveUi(out, "gsx/title3.png", im);
}

// ---- adviser and heroine portraits ----
void DrawPortraits(ArtOutput& out) {
  Img h(800, 1400);
  {
    Img base(435, 610);
    // The base is copied at the same coordinates, so kPortrait must lie within 435 x 610 to
    // receive drawn pixels.
    DrawBust(base, Who::Hostri, 196, 112, 100);
    const SheetRect& portrait = hostri1::kPortrait;
    CopyRect(h, base, portrait.x, portrait.y, portrait.w, portrait.h, portrait.x, portrait.y);
    // One closure amount per eye frame, from open (0) to shut (1). If kEyes.count grew, the extra
    // entries would be zero-initialised; more initializers than the count fail to compile.
    const float close[hostri1::kEyes.count] = {0.f, 0.35f, 0.7f, 0.9f, 1.f};
    for (int k = 0; k < hostri1::kEyes.count; ++k) {
      Img f(435, 290);  // the crop lies above the body's lower part, which needs no redraw
      BustPose pose;
      pose.eyeClose = close[k];
      // Redrawn with the base's placement so that the features line up, into only the top 290
      // rows.
      DrawBust(f, Who::Hostri, 196, 112, 100, pose, 610);
      const SheetRect e = hostri1::kEyes.At(k);
      // Each eye crop starts at (78, 0) of the frame and takes its size from the cell, so resizing
      // a cell also changes the source window.
      CopyRect(h, f, 78, 0, e.w, e.h, e.x, e.y);
    }
    for (int m = 0; m < hostri1::kMouths.count; ++m) {
      Img f(435, 290);
      BustPose pose;
      // The mouth index goes straight into the pose, so the cell order in kMouths follows the
      // mouth number. The crops start at (185, 166).
      pose.mouth = m;
      DrawBust(f, Who::Hostri, 196, 112, 100, pose, 610);
      const SheetRect mouth = hostri1::kMouths.At(m);
      CopyRect(h, f, 185, 166, mouth.w, mouth.h, mouth.x, mouth.y);
    }
  }
  SaveUi(out, "gsx/hostri1.png", h);
  // Sized exactly to the game's portrait rectangle.
  Img q(quenla1::kPortrait.w, quenla1::kPortrait.h);
  DrawBust(q, Who::Heroine, 360, 160, 105);
  SaveUi(out, "gsx/quenla1.png", q);
}

// ---- prologue: the tower wall with the vine the heroine climbs ----
void DrawOp(ArtOutput& out) {
  Img im(800, 600);
  NightSky(im, 600, Rgb(10, 12, 44), Rgb(60, 50, 120), 51, 200);
  Moon(im, 150, 110, 46, Rgb(200, 210, 255));
  for (int i = 0; i < 7; ++i) Ellipse(im, 60 + 120 * i, 520 + 20 * Hash(i, 1, 8), 120, 30, Rgb(180, 170, 220, 0.35f));
  // The wall: stone courses between x 250 and 560.
  for (int y = 0; y < 600; ++y)
    for (int x = 250; x < 560; ++x) {
      // Courses are 28 px tall and bricks 48 px wide, with alternate courses shifted 24 px; mortar
      // lines are 2 px on each course and each joint.
      int row = y / 28, off = (row % 2) * 24;
      bool mortar = (y % 28) < 2 || ((x + off) % 48) < 2;
      float n = Fbm(x / 30.f, y / 30.f, 61, 3);
      Col c = Mix(Rgb(70, 64, 110), Rgb(110, 100, 150), n);
      if (mortar) c = Rgb(40, 36, 70);
      // The distance to the nearer wall edge, in units of 30 px. The stone colour is mixed at edge
      // + 0.3, capped at 1: at x 250 only 30% of it shows over the dark tone, and from 21 px
      // inward it is at full strength.
      float edge = std::min(x - 250, 559 - x) / 30.f;
      c = Mix(Rgb(20, 18, 40), c, std::min(1.f, edge + 0.3f));
      im.at(x, y) = c;
    }
  // The vine.
  for (int y = -10; y < 610; y += 3) {
    // The vine sways 6 px about x 395 with a period of about 251 px (2π × 40).
    float x = 395 + 6 * std::sin(y / 40.f);
    Ellipse(im, x, (float)y, 3, 2.5f, Rgb(40, 110, 60));
    if (y % 24 == 0) {
      float sd = (y / 24) % 2 ? 1.f : -1.f;
      Ellipse(im, x + sd * 9, y + 2.f, 7, 4, Rgb(70, 160, 80));
    }
  }
  // A lit window higher up.
  RoundRect(im, 470, 60, 40, 70, 18, Rgb(255, 214, 120));
  // Centred on the window drawn above, at (470 + 20, 60 + 35).
  Glow(im, 490, 95, 70, Rgb(255, 200, 100, 0.4f), true);
  Petals(im, 14, 52, 0.7f);
  SaveUi(out, "gsx/op.png", im);
}

// ---- the heroine's room: with a painted window, and with an open window ----
void RoomInterior(Img& im, bool openWindow) {
  // Wall and floor.
  VGradient(im, 0, 0, 800, 440, Rgb(120, 90, 80), Rgb(80, 58, 52));
  // Wall panels every 40 px. The floor runs to im.h, so the room fits both the 622 and the 600 px
  // canvases.
  for (int x = 0; x < 800; x += 40) FillRect(im, (float)x, 0, 2, 440, Rgb(100, 74, 66, 0.5f));
  VGradient(im, 0, 440, 800, (float)im.h - 440, Rgb(120, 80, 50), Rgb(70, 44, 28));
  // Floorboard lines every 22 px from y 448; the strip at 432 to 442 covers the seam between wall
  // and floor.
  for (int y = 448; y < im.h; y += 22) FillRect(im, 0, (float)y, 800, 2, Rgb(60, 36, 22, 0.6f));
  FillRect(im, 0, 432, 800, 10, Rgb(70, 46, 30));
  // Window at (420, 24) - (700, 268).
  float wx = 420, wy = 24, ww = 280, wh = 244;
  // Assigning clear pixels, rather than blending, leaves a hole through which a layer behind
  // shows. The frame and bars drawn afterwards overlap the hole's edge.
  if (openWindow) {
    for (int y = (int)wy; y < wy + wh; ++y)
      for (int x = (int)wx; x < wx + ww; ++x) im.at(x, y) = Col{0, 0, 0, 0};
  } else {
    // The sky is its own image, exactly the window's size, so its moon and petals cannot spill
    // past the frame.
    Img sky((int)ww, (int)wh);
    NightSky(sky, wh, Rgb(10, 12, 44), Rgb(50, 40, 100), 71, 60);
    Moon(sky, 80, 70, 34, Rgb(200, 210, 255));
    Petals(sky, 8, 72, 0.8f);
    CopyRect(im, sky, 0, 0, (int)ww, (int)wh, (int)wx, (int)wy);
  }
  // Frame and cross bars.
  RoundFrame(im, wx - 12, wy - 12, ww + 24, wh + 24, 6, 12, Rgb(150, 105, 70));
  // The 8 px bars are centred on the window. The sill sits 10 px below it and 20 px wider on each
  // side.
  FillRect(im, wx + ww / 2 - 4, wy, 8, wh, Rgb(150, 105, 70));
  FillRect(im, wx, wy + wh / 2 - 4, ww, 8, Rgb(150, 105, 70));
  FillRect(im, wx - 20, wy + wh + 10, ww + 40, 12, Rgb(170, 120, 80));
  // Curtains.
  for (int sd = 0; sd < 2; ++sd) {
    // The left curtain starts at wx - 50 and the right one at wx + ww + 10; both run from 20 px
    // above the window to 40 px below it, and sd moves their bottom corners.
    float x = sd == 0 ? wx - 50 : wx + ww + 10;
    Polygon(im, {x, wy - 20, x + 40, wy - 20, x + 30 - sd * 10.f, wy + wh + 40, x - 5 + sd * 10.f, wy + wh + 40}, Rgb(170, 50, 70));
  }
  // Bookshelf on the left.
  FillRect(im, 40, 120, 150, 312, Rgb(90, 60, 40));
  // Four shelves, 74 px apart from y 140. Books 40 to 58 px tall stand on each shelf line, and the
  // colour index (b + s) % 4 shifts the pattern by one per shelf.
  for (int s = 0; s < 4; ++s) {
    FillRect(im, 48, 140 + 74.f * s, 134, 6, Rgb(60, 40, 26));
    for (int b = 0; b < 8; ++b) {
      float h = 40 + 18 * Hash(b, s, 5);
      const Col bc[4] = {Rgb(160, 60, 60), Rgb(60, 90, 160), Rgb(70, 130, 80), Rgb(200, 170, 90)};
      FillRect(im, 52 + b * 16.f, 140 + 74.f * s - h, 13, h, bc[(b + s) % 4]);
    }
  }
  // The bench where the two sit.
  RoundRect(im, 230, 400, 320, 30, 8, Rgb(150, 60, 80));
  // Legs under the two ends of the bench.
  FillRect(im, 240, 428, 10, 20, Rgb(80, 50, 30));
  FillRect(im, 530, 428, 10, 20, Rgb(80, 50, 30));
  // Lamp light.
  Glow(im, 300, 200, 260, Rgb(255, 200, 120, 0.18f), true);
}

void DrawRooms(ArtOutput& out) {
  // room is 622 px tall and room2 600; RoomInterior fills the floor to whichever height it is
  // given.
  Img room(800, 622);
  RoomInterior(room, false);
  SaveUi(out, "gsx/room.png", room);
  Img room2(800, 600);
  RoomInterior(room2, true);
  SaveUi(out, "gsx/room2.png", room2);
  // The ending overlay: the table with the treasure and candlelight.
  Img end(800, 600);
  // Drawn on a transparent canvas, so only the candlelit table and treasure cover what lies
  // beneath.
  Glow(end, 400, 330, 300, Rgb(255, 190, 110, 0.25f));
  // A darker ellipse 6 px below the tabletop gives it thickness, with the leg between them.
  Ellipse(end, 400, 470, 170, 26, Rgb(110, 70, 40));
  FillRect(end, 390, 470, 20, 60, Rgb(90, 56, 32));
  Ellipse(end, 400, 464, 170, 24, Rgb(150, 100, 60));
  // The treasure orb on its stand.
  Polygon(end, {380, 460, 420, 460, 410, 445, 390, 445}, Rgb(200, 160, 60));
  Glow(end, 400, 425, 60, Rgb(140, 220, 255, 0.6f), true);
  Ellipse(end, 400, 425, 22, 22, Rgb(150, 220, 255, 0.9f));
  Ellipse(end, 393, 417, 7, 6, Rgb(255, 255, 255, 0.9f));
  // sd takes -1 and 1, putting candles at x 290 and 510 with their flames at y 422.
  for (int sd = -1; sd <= 1; sd += 2) {
    float x = 400 + sd * 110.f;
    FillRect(end, x - 5, 430, 10, 30, Rgb(250, 240, 220));
    Glow(end, x, 420, 34, Rgb(255, 190, 90, 0.7f), true);
    Ellipse(end, x, 422, 4, 8, Rgb(255, 230, 150));
  }
  Petals(end, 10, 81, 0.6f);
  SaveUi(out, "gsx/ending.png", end);
}

// ---- dialogue lines of the heroine's ending ----
void DrawEndTalk(ArtOutput& out) {
  // Each row is 60 px tall and 1260 = 21 × 60, so adding a line means changing the array size, the
  // loop bound and the image height together.
  struct L { bool hostri; const char* text; };
  static const L lines[21] = {
      {false, "ただいま～。ああ、つかれた。"},
      {true, "おかえり。で、お宝は手に入ったの？"},
      {false, "もちろん！ 塔のてっぺんに眠ってた魔導アイテムよ。"},
      {true, "ふうん……ちょっと見せてみなさいよ。"},
      {false, "はい、これ。ピカピカの宝玉！"},
      {true, "……これ、ただのガラス玉じゃない？"},
      {false, "えっ！？ うそでしょ！？"},
      {true, "魔力なんてこれっぽっちも感じないわ。"},
      {false, "５０階も登ったのに……。"},
      {true, "まあまあ。ほら、月がきれいよ。"},
      {false, "……ほんとだ。花びらも舞ってる。"},
      {true, "塔の上から見た景色は、どうだった？"},
      {false, "すごかった。雲の上まで見わたせたもん。"},
      {true, "それがお宝ってことで、いいんじゃない？"},
      {false, "うーん……なんだか丸めこまれた気がする。"},
      {true, "ふふっ。無事に帰ってきたんだから上出来よ。"},
      {false, "……心配してくれてたの？"},
      {true, "べ、別に。あんたの物欲にあきれてただけ。"},
      {false, "ありがと、ホストリ。"},
      {true, "……次はちゃんと本物を見つけなさいよ。"},
      {false, "まかせて！ 次の塔はもう決めてあるんだから！"}};
  Img im(800, 1260);
  Fill(im, Rgb(0, 0, 0));
  for (int n = 0; n < 21; ++n) {
    int y = 60 * n;
    // The speaker flag picks both the tag colour and the name drawn on the tag.
    Col tag = lines[n].hostri ? Rgb(180, 40, 55) : Rgb(60, 80, 180);
    RoundRect(im, 10, y + 16, 100, 28, 8, tag);
    TextIn(im, lines[n].hostri ? "ホストリ" : "クエンラ", 10, y + 16, 100, 28, SmallText(15));
    TextStyle st = PlainText(20);
    // With width 0, Text skips the outline pass and casts the shadow from the undilated glyph
    // mask.
    st.outline = Rgb(0, 0, 0, 0);
    st.outlineWidth = 0;
    // Each line is wrapped in corner brackets and centred vertically in its 60 px row.
    TextLeft(im, std::string("「") + lines[n].text + "」", 122, y, 60, st);
  }
  SaveUi(out, "gsx/end_talk.png", im);
}

// ---- staff roll ----
void DrawStaff(ArtOutput& out) {
  Img sky(800, 1200);
  for (int y = 0; y < 1200; ++y) {
    float t = y / 1199.f;
    // Two linear halves: night blue to purple for t below 0.5, then purple to a warm horizon. At y
    // 300, t ≈ 0.25, half way to purple.
    Col c = t < 0.5f ? Mix(Rgb(8, 10, 40), Rgb(70, 60, 140), t * 2) : Mix(Rgb(70, 60, 140), Rgb(255, 190, 150), (t - 0.5f) * 2);
    FillRect(sky, 0, (float)y, 800, 1, c);
  }
  for (int i = 0; i < 300; ++i) {
    // Stars lie in the top 650 px, and their alpha is scaled by 1 - y/700, so near y 650 only
    // about 7% remains.
    float x = Hash(i, 1, 91) * 800, y = Hash(i, 2, 91) * 650, b = Hash(i, 3, 91);
    Ellipse(sky, x, y, 0.7f + b, 0.7f + b, Rgb(240, 240, 255, (0.3f + 0.6f * b) * (1 - y / 700.f)));
  }
  Moon(sky, 620, 160, 50, Rgb(200, 210, 255));
  Glow(sky, 300, 1150, 420, Rgb(255, 230, 170, 0.7f));
  for (int i = 0; i < 10; ++i)
    Ellipse(sky, 40 + 85.f * i, 900 + 60 * Hash(i, 1, 92), 110, 22, Rgb(255, 220, 220, 0.35f));
  // The base is at the image bottom (y 1200), below the hills drawn next.
  Tower(sky, 600, 1200, 360, 100, Rgb(80, 60, 100), Rgb(255, 220, 150));
  Hills(sky, 1150, 60, 200, 93, Rgb(60, 40, 80));
  SaveUi(out, "gsx/sky.jpg", sky);

  struct Pn { const char* role; const char* name; };
  // Twelve panels 100 px apart fill the 1200 px image. Each role goes in a 34 px band at y + 10
  // and each name in a 50 px band at y + 44, and the first name is larger, at 40 against 28.
  static const Pn panels[12] = {
      {"～ トヴァニック ～", "Tovanic"},
      {"企画・ゲームデザイン", "Harrowfen"},
      {"プログラム", "Harrowfen"},
      {"グラフィック", "Harrowfen"},
      {"サウンド・音楽", "Harrowfen"},
      {"ステージ制作", "Harrowfen"},
      {"コンテストステージ", "投稿してくれたみなさん"},
      {"テストプレイ", "Harrowfenのなかまたち"},
      {"スペシャルサンクス", "遊んでくれたあなた"},
      {"おしまい", "遊んでくれてありがとう！"},
      {"パーフェクトクリア！", "すべてのコインを集めました"},
      {"キャラクターモード クリア！", "おつかれさまでした"}};
  Img im(400, 1200);
  for (int k = 0; k < 12; ++k) {
    int y = 100 * k;
    TextStyle role = GoldText(20);
    TextIn(im, panels[k].role, 0, y + 10, 400, 34, role);
    TextStyle name = PlainText(k == 0 ? 40 : 28);
    name.glow = Rgb(60, 40, 120, 0.6f);
    name.glowRadius = 4;
    TextIn(im, panels[k].name, 0, y + 44, 400, 50, name);
  }
  SaveUi(out, "gsx/staff_roll.png", im);
}

// ---- endings of the other characters ----
void EndingPicture(ArtOutput& out, const char* path, Who who, Col skyTop, Col skyBottom, int seed) {
  // Sky, then scenery chosen per character, then hills, petals, the bust and the panel. The hills
  // take their tint from skyBottom darkened by 60% and by 80%. Hills, petals and Plisket's dots
  // use seed, seed + 1, seed + 2 and seed + 5, so each ending differs but always renders the same.
  Img im(800, 600);
  NightSky(im, 600, skyTop, skyBottom, seed, 160);
  switch (who) {
    case Who::Dunva:
      Moon(im, 620, 150, 70, Rgb(255, 100, 100));
      // The translucent red disc over the moon turns it red.
      Ellipse(im, 620, 150, 70, 70, Rgb(255, 70, 70, 0.45f));  // the red moon of dunva's nights
      Tower(im, 660, 600, 330, 110, Rgb(40, 24, 60), Rgb(255, 140, 150));
      break;
    case Who::Hostri:
      Moon(im, 600, 130, 56, Rgb(220, 220, 255));
      // Shrine gate.
      FillRect(im, 520, 300, 18, 300, Rgb(200, 40, 50));
      // Two red posts 18 px wide at x 520 and 700 run from y 300 to the bottom, with a dark top
      // beam that reaches past both and a red tie beam lower down.
      FillRect(im, 700, 300, 18, 300, Rgb(200, 40, 50));
      Polygon(im, {490, 280, 750, 280, 760, 262, 480, 262}, Rgb(60, 30, 40));
      FillRect(im, 505, 320, 230, 14, Rgb(200, 40, 50));
      break;
    case Who::Plisket:
      Moon(im, 640, 120, 50, Rgb(200, 240, 255));
      for (int i = 0; i < 120; ++i)
        Ellipse(im, Hash(i, 1, seed + 5) * 800, Hash(i, 2, seed + 5) * 600, 2, 2, Rgb(255, 255, 255, 0.7f));
      break;
    // Ferlin, and any character not listed, gets a warm glow low on the right instead of a moon.
    default:
      Glow(im, 640, 420, 260, Rgb(255, 200, 120, 0.6f));
      Ellipse(im, 640, 420, 60, 60, Rgb(255, 220, 150));
      break;
  }
  Hills(im, 500, 70, 200, seed, Mix(skyBottom, Rgb(0, 0, 0), 0.6f));
  Hills(im, 560, 40, 140, seed + 1, Mix(skyBottom, Rgb(0, 0, 0), 0.8f));
  Petals(im, 18, seed + 2, 0.7f);
  DrawBust(im, who, 250, 250, 92);
  // A calm panel behind the best times at the bottom right.
  RoundRect(im, 490, 484, 306, 110, 12, Rgb(255, 255, 255, 0.55f));
  // A 1.5 px gold border around the same translucent rectangle.
  RoundFrame(im, 490, 484, 306, 110, 12, 1.5f, Rgb(232, 196, 110));
  SaveUi(out, path, im);
}

void DrawEndings(ArtOutput& out) {
  // The seeds are 10 apart, so the largest offset used inside, seed + 5, never reaches the next
  // ending's seed.
  EndingPicture(out, "gsx/end_hostri.png", Who::Hostri, Rgb(12, 14, 50), Rgb(90, 60, 130), 101);
  EndingPicture(out, "gsx/end_dunva.png", Who::Dunva, Rgb(30, 6, 24), Rgb(120, 40, 70), 111);
  EndingPicture(out, "gsx/end_plisket.png", Who::Plisket, Rgb(20, 40, 90), Rgb(150, 200, 240), 121);
  EndingPicture(out, "gsx/omake.png", Who::Ferlin, Rgb(60, 70, 160), Rgb(255, 170, 110), 131);
}

void DrawStory(ArtOutput& out) {
  // This must come first: without a font, TextWidth returns 0 and TextMask returns a blank mask,
  // so text drawn earlier would come out empty.
  SetFont(&out.font());
  DrawTitle(out);
  DrawTitle3(out);
  DrawPortraits(out);
  DrawOp(out);
  DrawRooms(out);
  DrawEndTalk(out);
  DrawStaff(out);
  DrawEndings(out);
}

// Built at namespace scope during static initialisation, with the name "ui_story" and DrawStory.
ArtGenerator reg("ui_story", &DrawStory);

}  // namespace
