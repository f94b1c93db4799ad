// gsx/en.png: every enemy with its animation and defeat pictures, the puff of
// a defeated chaser and the coin item. Enemies face right; the game mirrors
// them when they face left.
#include <cmath>

#include "assets/enemy_sheet.h"
#include "character_sheets.h"
#include "generator.h"
#include "sprite_kit.h"

namespace art_chars {
namespace {

using sk::Add;
using sk::Capsule;
using sk::Dir;
using sk::Dot;
using sk::Ellipse;
using sk::Frame;
using sk::Glow;
using sk::Line;
using sk::Lit;
using sk::Mul;
using sk::Poly;
using sk::Rgb;
using sk::Sheet;
using sk::V2;

// Used to turn degrees into radians (a * kPi / 180) in the drip and coin code, and to spread frame
// k over one full cycle (2 * kPi * k / n) in the boar and knight code.
constexpr float kPi = 3.14159265f;
// The dark colour shared by pupils, crossed-out eyes, brows, mouths, the wizard's shadows and the
// turret's cracks.
const Rgb kInk{30, 20, 40};

namespace es = enemy_sheet;

// Both overloads only wrap a sheet position in a Frame. This one takes loose numbers so a caller
// can paint into a box narrower, shorter or shifted from the named rectangle, as SpiritFlash and
// the knight's defeat pictures do.
Frame F(Sheet& s, int x, int y, int w, int h) { return Frame{&s, x, y, w, h}; }
Frame F(Sheet& s, const SheetRect& r) { return Frame{&s, r.x, r.y, r.w, r.h}; }

// Draws a white eye with the iris and pupil nudged 0.3 to the right, since the enemies face right.
// With angry set, a brow line runs from (x-2, y-2.5) down to (x+2, y-1.2), lower at the front.
void Eye(Frame& f, float x, float y, Rgb iris, bool angry = false) {
  Ellipse(f, x, y, 1.9f, 2.2f, Rgb{250, 250, 255}, Lit::Flat);
  Dot(f, x + 0.3f, y, iris);
  Dot(f, x + 0.3f, y + 0.9f, kInk);
  if (angry) Line(f, {x - 2, y - 2.5f}, {x + 2, y - 1.2f}, kInk);
}

// ---- Slime ----------------------------------------------------------------------

void Slime(Sheet& s, const SheetRect& at, float squash, bool defeated) {
  // squash is 0 or 1 for the two hop pictures. defeated draws a flat puddle with two X eyes and
  // returns before the body is drawn.
  Frame f = F(s, at);
  Rgb body{90, 200, 90};
  if (defeated) {
    Ellipse(f, 15, 26, 11, 3.5f, body);
    Line(f, {10, 24}, {12, 26}, kInk);
    Line(f, {12, 24}, {10, 26}, kInk);
    Line(f, {17, 24}, {19, 26}, kInk);
    Line(f, {19, 24}, {17, 26}, kInk);
    sk::Outline(f);
    return;
  }
  // The base always stays on row 29.5 because cy + ry = 29.5. For example, squash 0 gives rx 9.5,
  // ry 8 and cy 21.5; squash 1 gives rx 11, ry 6.5 and cy 23. So squashing widens and lowers the
  // blob without lifting it off the ground.
  float rx = 9.5f + squash * 1.5f, ry = 8.0f - squash * 1.5f;
  float cy = 29.5f - ry;
  // The pentagon gives a flat bottom and a peak at cy - ry. The ellipse drawn next, one row lower,
  // rounds the sides so the body reads as a drop.
  Poly(f, {{15 - rx, 29.5f}, {15 + rx, 29.5f}, {15 + rx * 0.8f, cy}, {15, cy - ry}, {15 - rx * 0.8f, cy}}, body);
  Ellipse(f, 15, cy + 1, rx, ry, body);
  // The highlight sits on the upper left, away from the eyes on the right.
  Glow(f, 11, cy - 2, 3, 2, Rgb{230, 255, 230}, 220, 0.6f);
  Eye(f, 16, cy + 1, Rgb{40, 90, 40});
  Eye(f, 21, cy + 1, Rgb{40, 90, 40});
  Line(f, {17, cy + 5}, {20, cy + 5}, Rgb{30, 80, 30});
  sk::Outline(f);
}

// ---- Chaser: a one-eyed ghost ---------------------------------------------------

void Chaser(Sheet& s, const SheetRect& at, int k, bool chase) {
  Frame f = F(s, at);
  // Chasing turns the body purple; hovering keeps it lavender.
  Rgb body = chase ? Rgb{190, 110, 220} : Rgb{160, 150, 230};
  // k - 1 keeps picture 1 neutral and swings the hem both ways. For k = 0, wob is -1.2, which puts
  // the right tip at 22.8, the middle tip at 16.2 and the left tip at 7.2. The right tip moves
  // against the other two.
  float wob = (k - 1) * 1.2f;
  // The skirt is drawn before the head ellipse, so the head covers its top edge.
  Poly(f, {{5, 13}, {25, 13}, {24 + wob, 26}, {20, 23}, {15 - wob, 27}, {10, 23}, {6 - wob, 26}}, body, Lit::Soft);
  Ellipse(f, 15, 13, 10, 9.5f, body, Lit::Soft);
  Glow(f, 11, 8, 4, 3, Rgb{255, 255, 255}, 120, 1.0f);
  Ellipse(f, 17, 12, 4.2f, 4.6f, Rgb{255, 255, 240}, Lit::Flat);
  // The pupil is red when chasing and blue when hovering. The brow and toothy mouth below appear
  // only when chasing.
  Ellipse(f, 18.5f, 12.5f, 2.0f, 2.4f, chase ? Rgb{220, 30, 40} : Rgb{60, 60, 160}, Lit::Flat);
  Dot(f, 18, 11.5f, Rgb{255, 255, 255});
  if (chase) {
    Line(f, {12, 7}, {19, 9}, kInk);
    Poly(f, {{11, 18}, {22, 18}, {20, 21}, {13, 21}}, Rgb{60, 10, 40}, Lit::Flat);
    Dot(f, 14, 18, Rgb{255, 255, 255});
    Dot(f, 19, 18, Rgb{255, 255, 255});
  }
  sk::Outline(f);
}

// As k grows, the glow shrinks by 2 per step and loses 60 alpha: k 0 gives 13 x 12 at 230, and k 1
// gives 11 x 10 at 170. The core shrinks by 2.5, and the six white sparks move 3 further out while
// turning 25 degrees. No outline is drawn, so the puff stays soft.
void ChaserGone(Sheet& s, const SheetRect& at, int k) {
  Frame f = F(s, at);
  Glow(f, 15, 14, 13 - k * 2.0f, 12 - k * 2.0f, Rgb{210, 180, 255}, 230 - k * 60);
  Ellipse(f, 15, 14, 8 - k * 2.5f, 7 - k * 2.5f, Rgb{230, 210, 255}, Lit::Soft);
  for (int i = 0; i < 6; ++i) {
    V2 q = Add(V2{15, 14}, Mul(Dir(i * 60.0f + k * 25), 9.0f + k * 3));
    Dot(f, q.x, q.y, Rgb{255, 255, 255});
  }
}

// ---- Drip -----------------------------------------------------------------------

void Drop(Frame& f, float cx, float cy, float r, Rgb water) {
  // A teardrop: a triangle whose tip lies 2.2 r above the centre and whose base spans 0.9 r each
  // side, capped by a circle of radius r and a white glint.
  Poly(f, {{cx, cy - r * 2.2f}, {cx + r * 0.9f, cy - r * 0.2f}, {cx - r * 0.9f, cy - r * 0.2f}}, water);
  Ellipse(f, cx, cy, r, r, water);
  Dot(f, cx - r * 0.4f, cy - r * 0.3f, Rgb{255, 255, 255});
}

void Drips(Sheet& s) {
  const Rgb water{200, 225, 245};
  // Forming under the ceiling: a bulge that grows into a hanging drop.
  static const float size[es::kDripForming.count] = {1.5f, 2.3f, 3.0f, 3.6f, 4.0f};
  for (int k = 0; k < es::kDripForming.count; ++k) {
    Frame f = F(s, es::kDripForming.At(k));
    // The bulge under row 0 widens by 0.6 per picture. From picture 1 on, a drop hangs below it at
    // 1 + 1.6 * size; for example, size 2.3 puts its centre on row 4.68.
    Ellipse(f, 10, 0, 4 + k * 0.6f, 1.5f + size[k] * 0.5f, water);
    if (k >= 1) Drop(f, 10, 1 + size[k] * 1.6f, size[k], water);
    sk::Outline(f);
  }
  {
    Frame f = F(s, es::kDripFalling);
    // The falling drop uses radius 3.6, the same as forming picture 3.
    Drop(f, 10, 12, 3.6f, water);
    sk::Outline(f);
  }
  for (int k = 0; k < es::kDripShatter.count; ++k) {
    Frame f = F(s, es::kDripShatter.At(k));
    // Five droplets fan out at -70 to 70 degrees in steps of 35. With sin for x and -cos for y,
    // angle 0 points straight up, and height is scaled by 0.8. For example, k 0 and i 2 put a
    // droplet at (10, 14.6). The spread grows by 3 and the droplets shrink by 0.3 per picture.
    float sp = 3 + k * 3.0f;
    for (int i = 0; i < 5; ++i) {
      float a = -70 + i * 35.0f;
      V2 q = Add(V2{10, 17}, V2{std::sin(a * kPi / 180) * sp, -std::cos(a * kPi / 180) * sp * 0.8f});
      Ellipse(f, q.x, q.y, 1.4f - k * 0.3f, 1.4f - k * 0.3f, water);
    }
    // The splash puddle narrows by one pixel per picture.
    Ellipse(f, 10, 18.5f, 5 - k, 1.3f, water, Lit::Soft);
    if (k < 2) sk::Outline(f);
  }
}

// ---- Wizard -----------------------------------------------------------------------

const Rgb kRobe{90, 80, 190};
// Shared gold trim, also used for the knight's sword guard and shield boss.
const Rgb kRobeTrim{240, 200, 90};

// The hem moves by the full sway and the robe's middle by 0.3 of it, while the shoulders stay at
// (15, 20), so the hem swings. The sway values used are 0, 0.6 and 1.2.
void Wizard(Sheet& s, const SheetRect& at, float sway) {
  Frame f = F(s, at);
  Poly(f, {{15, 20}, {22 + sway * 0.3f, 30}, {24 + sway, 50}, {6 + sway, 50}, {8 + sway * 0.3f, 30}}, kRobe);
  Poly(f, {{6 + sway, 50}, {24 + sway, 50}, {23.5f + sway, 47}, {6.5f + sway, 47}}, kRobeTrim, Lit::Soft);
  Capsule(f, {15, 26}, {15, 36}, 1.2f, 1.2f, kRobeTrim, Lit::Soft);
  // A dark face under the hat, with a glow and two bright dots for eyes.
  Ellipse(f, 15, 20, 6, 5.5f, Rgb{40, 30, 60});
  Glow(f, 18, 20, 3, 2, Rgb{255, 230, 90}, 255, 0.4f);
  Dot(f, 16.5f, 20, Rgb{255, 250, 200});
  Dot(f, 19.5f, 20, Rgb{255, 250, 200});
  // The hat comes after the face so its brim covers the top of it. Its tip bends back to (10,
  // 0.5).
  Poly(f, {{4, 17}, {26, 17}, {21, 13}, {16, 5}, {10, 0.5f}, {12, 8}, {9, 13}}, kRobe);
  Poly(f, {{4, 17}, {26, 17}, {24, 15}, {6, 15}}, kRobeTrim, Lit::Soft);
  Dot(f, 14, 10, Rgb{255, 240, 120});
  sk::Outline(f);
}

// The arm beside the body: the shoulder at the left edge, a wand in hand.
void WizardArm(Sheet& s, const SheetRect& at, bool raised) {
  // The lowered arm holds the wand slanting up to (15, 27) with a small glow on its tip. The
  // raised arm points the wand up to (15, 6) with a larger, hotter glow and a bright core.
  Frame f = F(s, at);
  if (!raised) {
    Capsule(f, {2, 25}, {8, 33}, 2.6f, 2.4f, kRobe);
    Ellipse(f, 10, 34, 2, 2, Rgb{240, 200, 170});
    Capsule(f, {7, 40}, {15, 27}, 0.9f, 0.9f, Rgb{120, 70, 40});
    Glow(f, 15.5f, 26, 3, 3, Rgb{255, 200, 120}, 220);
  } else {
    Capsule(f, {2, 25}, {9, 17}, 2.6f, 2.4f, kRobe);
    Ellipse(f, 10.5f, 15.5f, 2, 2, Rgb{240, 200, 170});
    Capsule(f, {9, 20}, {15, 6}, 0.9f, 0.9f, Rgb{120, 70, 40});
    Glow(f, 16, 5, 7, 7, Rgb{255, 160, 60}, 255);
    Ellipse(f, 16, 5, 2.5f, 2.5f, Rgb{255, 240, 160}, Lit::Soft);
  }
  sk::Outline(f);
}

// Only the robe's heap, its trim and the toppled hat are drawn; no face shows.
void WizardFallen(Sheet& s) {
  Frame f = F(s, es::kWizardFallen);
  Poly(f, {{2, 50}, {28, 50}, {25, 43}, {15, 40}, {5, 43}}, kRobe);
  Poly(f, {{2, 50}, {28, 50}, {27, 48}, {3, 48}}, kRobeTrim, Lit::Soft);
  Poly(f, {{14, 41}, {27, 44}, {29, 39}, {23, 34}}, kRobe);  // the hat, toppled
  sk::Outline(f);
}

// a = 220 - 50k sets the fade: 220, 170, 120 for k 0..2, with the halo at half of that. The tail's
// two tips spread out by k and rise by 3k. The Tint is applied last, with the same a, after all
// the shapes.
void Spirit(Sheet& s, const SheetRect& at, int k) {
  Frame f = F(s, at);
  int a = 220 - k * 50;
  Glow(f, 15, 22, 11, 16, Rgb{170, 200, 255}, a / 2);
  Ellipse(f, 15, 18, 6, 6, Rgb{210, 225, 255}, Lit::Soft);
  Poly(f, {{9, 18}, {21, 18}, {18.0f + k, 40 - k * 3.0f}, {15, 34}, {12.0f - k, 42 - k * 3.0f}}, Rgb{200, 215, 255}, Lit::Soft);
  Dot(f, 13, 17, Rgb{60, 70, 140});
  Dot(f, 17, 17, Rgb{60, 70, 140});
  Dot(f, 15, 20, Rgb{90, 100, 170});
  sk::Tint(f, Rgb{255, 255, 255}, a);
}

// The flash that goes with the spirit at first: a small halo; its bottom rows
// stay clear because the monster's first smash picture begins there.
void SpiritFlash(Sheet& s) {
  const SheetRect& at = es::kSpiritFlash;
  // The frame's height is cut to end at kMonsterSmash.y. This relies on the smash picture starting
  // below kSpiritFlash.y.
  Frame f = F(s, at.x, at.y, at.w, es::kMonsterSmash.y - at.y);
  Glow(f, 15, 20, 14, 14, Rgb{200, 220, 255}, 200);
  Ellipse(f, 15, 20, 7, 2.4f, Rgb{255, 240, 150}, Lit::Soft);
  Ellipse(f, 15, 20, 4.5f, 1.2f, Rgb{0, 0, 0}, Lit::Flat);
  // This 9 x 3 box at (11, 19) covers almost all of the black ellipse (x 10.5 to 19.5, rows 18.8
  // to 21.2). Tinting it to alpha 0 opens the gold ring's middle.
  Frame g = F(s, at.x + 11, at.y + 19, 9, 3);
  sk::Tint(g, Rgb{255, 255, 255}, 0);  // hollow ring
}

// ---- Monster: a horned boar --------------------------------------------------------

const Rgb kFur{160, 100, 60};

// ox and oy place the boar; k steps through a six-picture gait with t = 2 pi k / 6. The far legs
// (dark) are drawn first and the near legs after the body. Far front and near back share l1, and
// far back and near front share l2, so diagonal pairs move together. For example, k 1 gives l1 =
// 2.6 and l2 = -2.6; k 0 and k 3 leave all four legs straight.
void BoarBody(Frame& f, float ox, float oy, int k, bool dazed) {
  float t = 2 * kPi * k / 6;
  float l1 = 3 * std::sin(t), l2 = -3 * std::sin(t);
  Rgb dark = sk::Scale(kFur, 0.75f);
  Capsule(f, {ox + 8, oy + 14}, {ox + 8 + l2, oy + 19}, 1.8f, 1.6f, dark);
  Capsule(f, {ox + 17, oy + 14}, {ox + 17 + l1, oy + 19}, 1.8f, 1.6f, dark);
  Ellipse(f, ox + 12, oy + 11, 10, 6.5f, kFur);
  Poly(f, {{ox + 4, oy + 6}, {ox + 8, oy + 3}, {ox + 12, oy + 5}, {ox + 16, oy + 3}, {ox + 14, oy + 8}, {ox + 6, oy + 8}},
       sk::Scale(kFur, 0.6f));  // bristles
  Ellipse(f, ox + 21, oy + 12, 5.5f, 4.5f, kFur);  // head
  Ellipse(f, ox + 25.5f, oy + 13.5f, 2.3f, 2, Rgb{230, 160, 150});  // snout
  Poly(f, {{ox + 22, oy + 15}, {ox + 27, oy + 11}, {ox + 25, oy + 15.5f}}, Rgb{250, 245, 230});  // tusk
  Poly(f, {{ox + 19, oy + 8}, {ox + 22, oy + 3}, {ox + 22, oy + 8}}, Rgb{240, 230, 200});  // horn
  Capsule(f, {ox + 7, oy + 14}, {ox + 7 + l1, oy + 19}, 1.9f, 1.7f, kFur);
  Capsule(f, {ox + 18, oy + 14}, {ox + 18 + l2, oy + 19}, 1.9f, 1.7f, kFur);
  // Dazed swaps the eye for an X; otherwise the eye gets a yellow glint one row above the pupil.
  if (dazed) {
    Line(f, {ox + 21, oy + 9.5f}, {ox + 23, oy + 11.5f}, kInk);
    Line(f, {ox + 23, oy + 9.5f}, {ox + 21, oy + 11.5f}, kInk);
  } else {
    Dot(f, ox + 22.5f, oy + 10.5f, kInk);
    Dot(f, ox + 22.5f, oy + 9.5f, Rgb{255, 240, 120});
  }
}

void Monster(Sheet& s) {
  for (int k = 0; k < es::kMonsterWalk.count; ++k) {
    Frame f = F(s, es::kMonsterWalk.At(k));
    BoarBody(f, 1, 9.5f, k, false);
    sk::Outline(f);
  }
  // Smash: rear up, then slam down with a burst of dust (50 x 50; body at 18..38).
  for (int k = 0; k < es::kMonsterSmash.count; ++k) {
    Frame f = F(s, es::kMonsterSmash.At(k));
    // Only the slam picture gets the flash at (43, 40) and five dust pebbles 7 pixels around (42,
    // 42).
    if (k == 2) {
      Glow(f, 43, 40, 8, 8, Rgb{255, 240, 200}, 220);
      for (int i = 0; i < 5; ++i) {
        V2 q = Add(V2{42, 42}, Mul(Dir(100 + i * 35.0f), 7));
        Ellipse(f, q.x, q.y, 1.6f, 1.6f, Rgb{190, 170, 140});
      }
    }
    // body is a copy of f shifted by dx and dy. BoarBody keeps its own coordinates while the
    // outline below still runs over the whole cell through f.
    Frame body = f;
    body.dx = 16;
    // The reared picture sits 8.3 rows higher than the others (15 against 23.3).
    body.dy = k == 1 ? 15.0f : 23.3f;
    if (k == 1) {
      // reared: the head up high
      BoarBody(body, 0, 0, 1, false);
      Glow(f, 44, 16, 4, 4, Rgb{255, 255, 255}, 150);
    } else {
      // The crouch (k 0) uses gait step 0 at x -1. The slam (k 2) uses step 4 and moves 3 pixels
      // forward to x 2.
      BoarBody(body, k == 2 ? 2.0f : -1.0f, 0, k * 2, false);
    }
    sk::Outline(f);
  }
  // Defeated: knocked over, dazed, flattened.
  for (int k = 0; k < es::kMonsterDefeated.count; ++k) {
    Frame f = F(s, es::kMonsterDefeated.At(k));
    if (k == 0) {
      BoarBody(f, 1, 8.5f, 0, true);
      Glow(f, 24, 8, 4, 4, Rgb{255, 255, 200}, 200);
    } else {
      // After the first picture, the boar lies flattened: each step puts it one row lower and one
      // row thinner, and the legs point up and rise by 2.
      Ellipse(f, 15, 25 + k, 11, 5.5f - k, kFur);
      Ellipse(f, 24, 25, 4, 3.5f - k * 0.5f, kFur);
      Line(f, {22, 23}, {24, 25}, kInk);
      Line(f, {24, 23}, {22, 25}, kInk);
      Capsule(f, {8, 21 + k * 1.0f}, {6, 17 + k * 2.0f}, 1.6f, 1.4f, sk::Scale(kFur, 0.8f));
      Capsule(f, {16, 21 + k * 1.0f}, {17, 17 + k * 2.0f}, 1.6f, 1.4f, sk::Scale(kFur, 0.8f));
    }
    sk::Outline(f);
  }
}

// ---- Knight ------------------------------------------------------------------------

const Rgb kArmour{170, 180, 200};
const Rgb kPlume{210, 50, 60};

struct KnightPose {
  // With the defaults the knight stands upright, legs along Dir(0), arm low and sword at 150.
  float ox = 0, oy = 0;      // shift of the whole knight
  float legA = 0, legB = 0;  // leg swing, degrees
  float sword = 150;         // sword angle (rig convention)
  float armUp = 0;           // 0 low, 1 raised
  float lean = 0;
};

// cx is the knight's horizontal centre before p.ox. The far leg (darker) is drawn first, then the
// torso, belt and near leg, then the helmet and shield, and the sword arm last so it overlaps
// everything. Each leg is a thigh of length 11 along Dir(leg angle), a shin straight down 10 and a
// foot ellipse.
void DrawKnight(Frame& f, float cx, const KnightPose& p) {
  float ox = cx + p.ox, oy = p.oy;
  Rgb dark = sk::Scale(kArmour, 0.72f);
  // Legs from the hip at row 36 to the feet at row 59.
  V2 hip{ox, oy + 37};
  V2 kA = Add(hip, Mul(Dir(p.legA), 11)), kB = Add(hip, Mul(Dir(p.legB), 11));
  Capsule(f, Add(hip, V2{-1, 0}), kB, 3, 2.6f, dark);
  Capsule(f, kB, Add(kB, V2{0, 10}), 2.6f, 2.6f, dark);
  Ellipse(f, kB.x + 1.5f, kB.y + 10.5f, 3.5f, 1.8f, dark);
  // Body: shield arm behind, torso, helmet.
  V2 neck{ox + p.lean, oy + 18};
  Capsule(f, hip, neck, 6.5f, 7.5f, kArmour);
  Capsule(f, Add(hip, V2{-6, -1}), Add(hip, V2{6, -1}), 2.2f, 2.2f, Rgb{120, 80, 50});  // belt
  Capsule(f, Add(hip, V2{1, 0}), kA, 3, 2.6f, kArmour);
  Capsule(f, kA, Add(kA, V2{0, 10}), 2.6f, 2.6f, kArmour);
  Ellipse(f, kA.x + 1.5f, kA.y + 10.5f, 3.5f, 1.8f, kArmour);
  V2 head = Add(neck, V2{0.5f, -7});
  Ellipse(f, head.x, head.y, 6.5f, 7, kArmour);
  Poly(f, {Add(head, V2{1, -2}), Add(head, V2{7, -1}), Add(head, V2{7, 1.5f}), Add(head, V2{1, 1.5f})},
       Rgb{40, 40, 60}, Lit::Flat);  // visor slit
  Dot(f, head.x + 5, head.y - 0.5f, Rgb{255, 80, 60});
  Poly(f, {Add(head, V2{-2, -6}), Add(head, V2{1, -9}), Add(head, V2{-8, -6}), Add(head, V2{-9, 2}),
           Add(head, V2{-5, -3})},
       kPlume);
  // Shield on the near side, sword arm in front.
  Ellipse(f, neck.x - 4, neck.y + 10, 5, 7, Rgb{70, 90, 170});
  Ellipse(f, neck.x - 4, neck.y + 10, 2, 3, kRobeTrim, Lit::Soft);
  V2 shoulder = Add(neck, V2{3, 3});
  // Above 0.5, armUp puts the hand straight up, 10 above the shoulder. Below that, the arm follows
  // Dir(30 + 100 * armUp); for example, 0.3 gives Dir(60). So 0.6 and 1.0 draw the same arm.
  V2 hand = p.armUp > 0.5f ? Add(shoulder, V2{1, -10}) : Add(shoulder, Mul(Dir(30 + p.armUp * 100), 11));
  Capsule(f, shoulder, hand, 2.6f, 2.2f, kArmour);
  // The sword is laid out along d and its normal (-d.y, d.x). The grip runs from -3 to 1.5, the
  // guard reaches 3 either side at 1.5, and the blade runs from 2 to a point at 22.5, narrowing
  // from 1.6 to 1.0 wide by 20.
  V2 d = Dir(p.sword);
  Capsule(f, Add(hand, Mul(d, -3)), Add(hand, Mul(d, 1.5f)), 1.2f, 1.2f, Rgb{120, 80, 50});
  Capsule(f, Add(hand, Add(V2{-d.y * 3, d.x * 3}, Mul(d, 1.5f))), Add(hand, Add(V2{d.y * 3, -d.x * 3}, Mul(d, 1.5f))),
          1.0f, 1.0f, kRobeTrim);
  Poly(f, {Add(hand, Add(Mul(d, 2), V2{-d.y * 1.6f, d.x * 1.6f})), Add(hand, Add(Mul(d, 2), V2{d.y * 1.6f, -d.x * 1.6f})),
           Add(hand, Add(Mul(d, 20), V2{d.y * 1.0f, -d.x * 1.0f})), Add(hand, Mul(d, 22.5f)),
           Add(hand, Add(Mul(d, 20), V2{-d.y * 1.0f, d.x * 1.0f}))},
       Rgb{225, 235, 245});
}

// The knight on its back: `hip` the centre of the hips, `axis` the angle
// from the hips to the head; its front faces the side to the left of the
// axis (up when the head points left). One knee is bent up, the sword arm
// is flung out and the sword lies beside it; `spread` pulls the pieces apart
// as it breaks.
void LyingKnight(Frame& f, V2 hip, float axis, int spread, bool broken) {
  // at(a, b) maps body coordinates (a along the axis from the hip, b across it) to the frame, so
  // the whole figure turns with axis. gap is 2 * spread only when broken. It pushes the sword,
  // helmet and plume out past the head, pushes the legs out past the feet and moves the shield
  // sideways. For example, spread 3 moves the head from 21 to 27 along the axis.
  V2 u = Dir(axis), n{-u.y, u.x};
  auto at = [&](float a, float b) { return Add(hip, Add(Mul(u, a), Mul(n, b))); };
  float gap = broken ? spread * 2.0f : 0.0f;
  Rgb dark = sk::Scale(kArmour, 0.72f);
  Rgb boot{90, 70, 60};
  // The sword, dropped on the ground beyond the head.
  V2 grip = at(28 + gap, -4), tip = at(47 + gap, -6);
  Capsule(f, grip, tip, 1.3f, 0.6f, Rgb{225, 235, 245}, Lit::Soft);
  Capsule(f, at(28 + gap, -1.5f), at(28 + gap, -6.5f), 0.9f, 0.9f, kRobeTrim);
  // Legs: the far one straight, the near one with its knee up; boots.
  V2 footA = at(-18 - gap, -1.5f), kneeB = at(-8 - gap, 10), footB = at(-16 - gap, 2.5f);
  Capsule(f, at(-1, -2.5f), footA, 3, 2.6f, dark);
  Ellipse(f, footA.x, footA.y, 2.6f, 2.6f, boot);
  Capsule(f, at(-1, 2), kneeB, 3.2f, 2.8f, kArmour);
  Capsule(f, kneeB, footB, 2.8f, 2.5f, kArmour);
  Ellipse(f, footB.x, footB.y, 2.7f, 2.7f, boot);
  // Body, belt and breastplate.
  V2 chest = at(13, 0);
  Capsule(f, hip, chest, 6.5f, 7.0f, kArmour);
  Capsule(f, at(0, -6), at(0, 6), 1.8f, 1.8f, Rgb{120, 80, 50});
  Line(f, at(5, 3.5f), at(11, 4.5f), sk::Scale(kArmour, 1.15f));
  // The shield under the far arm.
  V2 shield = at(8, -7 - gap);
  Ellipse(f, shield.x, shield.y, 4.5f, 4.5f, Rgb{70, 90, 170});
  Ellipse(f, shield.x, shield.y, 1.8f, 1.8f, kRobeTrim, Lit::Soft);
  // The sword arm flung up, limp.
  Capsule(f, at(12, 4), at(9, 12), 2.4f, 2.0f, kArmour);
  V2 hand = at(8.5f, 13);
  Ellipse(f, hand.x, hand.y, 2.2f, 2.2f, dark);
  // Helmet with its visor slit facing up and a tall red plume behind it.
  V2 head = at(21 + gap, 0);
  Poly(f, {at(22 + gap, 3), at(30 + gap, 8), at(29 + gap, 2), at(34 + gap, -1), at(26 + gap, -4)}, kPlume);
  Ellipse(f, head.x, head.y, 6, 6, kArmour);
  Poly(f, {at(18 + gap, 4.5f), at(24 + gap, 4.5f), at(24 + gap, 2.8f), at(18 + gap, 2.8f)}, Rgb{40, 40, 60},
       Lit::Flat);
  V2 eye = at(21 + gap, 3.7f);
  Dot(f, eye.x, eye.y, Rgb{255, 80, 60});
}

void Knight(Sheet& s) {
  // The eight running pictures, 30 x 60; the first is also the guard.
  for (int k = 0; k < es::kKnightRun.count; ++k) {
    Frame f = F(s, es::kKnightRun.At(k));
    // t = 2 pi k / 8. The legs swing 28 sin t in opposite directions. The bob, 1.5 - 1.5 |cos t|,
    // is 0 at k 0 and 4 and 1.5 at k 2 and 6.
    float t = 2 * kPi * k / 8;
    KnightPose p;
    p.legA = 28 * std::sin(t);
    p.legB = -28 * std::sin(t);
    p.oy = -1.5f * std::fabs(std::cos(t)) + 1.5f;
    p.lean = 2;
    p.sword = 120;
    p.armUp = 0.3f;
    if (k == 0) {
      // The first picture resets to the default pose, dropping the running values set above, so it
      // can also serve as the guard.
      p = KnightPose{};
      p.sword = 170;
      p.armUp = 0.2f;
    }
    DrawKnight(f, 13, p);
    sk::Outline(f);
  }
  // The swing, 80 x 60, body at x 30..50: raise, hold high, strike through.
  static const float sword[7] = {175, -160, -130, 95, 60, 50, 130};
  static const float armUp[7] = {0.6f, 1.0f, 1.0f, 0.5f, 0.1f, 0.0f, 0.2f};
  static const float lean[7] = {-2, -3, -1, 4, 5, 3, 0};
  for (int k = 0; k < es::kKnightSwing.count; ++k) {
    Frame f = F(s, es::kKnightSwing.At(k));
    KnightPose p;
    p.sword = sword[k];
    p.armUp = armUp[k];
    p.lean = lean[k];
    p.legA = 15;
    p.legB = -12;
    if (k == 3 || k == 4) {
      // the blade's path
      for (int i = 0; i < 10; ++i) {
        // Ten glows on an arc of radius 22 around (44, 26), from Dir(180) down to Dir(72) in
        // 12-degree steps. Picture 3 shows them at 200 and picture 4 at 110, so the trail fades.
        V2 q = Add(V2{44, 26}, Mul(Dir(180 - i * 12.0f), 22));
        Glow(f, q.x, q.y, 3, 3, Rgb{220, 240, 255}, k == 3 ? 200 : 110);
      }
    }
    // cx 40 centres the body in the 80-wide swing frame.
    DrawKnight(f, 40, p);
    sk::Outline(f);
  }
  // Defeated, 80 x 60: thrown backward into the air (kept in the top half
  // of the first picture), falling, lying on its back, breaking apart.
  {
    const SheetRect at = es::kKnightDefeated.At(0);
    // Only the top half of the cell is given to this frame, so nothing drawn here reaches the
    // lower half.
    Frame f = F(s, at.x, at.y, at.w, at.h / 2);
    Glow(f, 40, 15, 22, 12, Rgb{255, 255, 220}, 170);
    LyingKnight(f, {50, 15}, 270, 1, false);
    sk::Outline(f);
  }
  {
    const SheetRect at = es::kKnightDefeated.At(1);
    Frame f = F(s, at);
    // g starts 16 pixels right and is 16 narrower, so its hip at (34, 40) lands at (50, 40) in the
    // cell. The outline then runs over the whole cell through f.
    Frame g = F(s, at.x + 16, at.y, at.w - 16, at.h);
    LyingKnight(g, {34, 40}, 300, 1, false);
    sk::Outline(f);
  }
  // Pictures 2 to 4 share one pose with spread 1, 2, 3. Only the last two break, with gap 4 and 6.
  // They add 6 and 8 sparkles placed 7 apart across, cycling rows 42, 37 and 32.
  for (int k = 0; k < 3; ++k) {
    Frame f = F(s, es::kKnightDefeated.At(2 + k));
    LyingKnight(f, {50, 52}, 270, 1 + k, k >= 1);
    if (k >= 1)
      for (int i = 0; i < 4 + k * 2; ++i) Glow(f, 18 + i * 7.0f, 42 - (i % 3) * 5.0f, 3, 3, Rgb{220, 220, 255}, 160);
    sk::Outline(f);
  }
}

// ---- Turret: a stone pillar with an eye ---------------------------------------------

void TurretBody(Frame& f, float glow, bool open, int crack) {
  // glow scales the red halo's alpha as 255 * glow, truncated; for example, 0.45 gives 114. open
  // widens the eye and pupil. Each crack runs from radius 5 at 20 + 70i degrees to radius 12,
  // turned 15 degrees further.
  Rgb stone{150, 140, 130};
  Poly(f, {{8, 39}, {32, 39}, {29, 30}, {11, 30}}, sk::Scale(stone, 0.85f));
  Ellipse(f, 20, 20, 12, 12, stone);
  Capsule(f, {24, 20}, {35, 20}, 3.5f, 3.2f, sk::Scale(stone, 0.8f));  // nozzle toward the player
  Ellipse(f, 35, 20, 2.4f, 2.4f, Rgb{40, 30, 40}, Lit::Flat);
  if (glow > 0) Glow(f, 20, 20, 9, 9, Rgb{255, 90, 60}, static_cast<int>(255 * glow));
  Ellipse(f, 20, 20, open ? 5.5f : 4.5f, open ? 5.5f : 2.5f, Rgb{250, 240, 220}, Lit::Flat);
  Ellipse(f, 21, 20, 2.5f, open ? 2.8f : 1.6f, Rgb{220, 40, 40}, Lit::Flat);
  Dot(f, 20, 19, Rgb{255, 255, 255});
  for (int i = 0; i < crack; ++i) {
    float a = i * 70.0f + 20;
    Line(f, Add(V2{20, 20}, Mul(Dir(a), 5)), Add(V2{20, 20}, Mul(Dir(a + 15), 12)), kInk);
  }
}

void Turret(Sheet& s) {
  // The watch pictures brighten step by step. There are three values, so kTurretWatch.count must
  // not exceed three.
  static const float pulse[3] = {0.25f, 0.45f, 0.65f};
  for (int k = 0; k < es::kTurretWatch.count; ++k) {
    Frame f = F(s, es::kTurretWatch.At(k));
    TurretBody(f, pulse[k], false, 0);
    sk::Outline(f);
  }
  for (int k = 0; k < es::kTurretFire.count; ++k) {
    Frame f = F(s, es::kTurretFire.At(k));
    // Picture 0 charges at 0.9. Picture 1 adds the muzzle flash at (36, 20), beside the nozzle
    // mouth at x 35.
    TurretBody(f, k == 0 ? 0.9f : 1.0f, true, 0);
    if (k == 1) Glow(f, 36, 20, 5, 5, Rgb{255, 220, 120}, 255);
    sk::Outline(f);
  }
  for (int k = 0; k < es::kTurretDefeated.count; ++k) {
    Frame f = F(s, es::kTurretDefeated.At(k));
    // The first two defeat pictures crack the pillar with 2 and then 4 lines, the second with a
    // flash. After that the pillar becomes rubble.
    if (k < 2) {
      TurretBody(f, 0.2f, false, 2 + k * 2);
      if (k == 1) Glow(f, 20, 20, 16, 16, Rgb{255, 200, 120}, 200);
    } else {
      // Rubble scattering and settling.
      Rgb stone{150, 140, 130};
      // sp is 0, 4, 8 for pictures 2, 3, 4. Six stones sit 5 + sp out from a centre that rises by
      // sp / 2, then fall by 0.8 sp. They are clamped to row 37 so none sinks below the stump's
      // face, which runs from row 33 to 39.
      float sp = (k - 2) * 4.0f;
      for (int i = 0; i < 6; ++i) {
        float a = i * 60.0f + 30;
        V2 q = Add(V2{20, 30 - sp * 0.5f}, Mul(Dir(a), 5 + sp));
        q.y = std::min(q.y + sp * 0.8f, 37.0f);
        Ellipse(f, q.x, q.y, 3 - (k - 2) * 0.5f, 2.5f - (k - 2) * 0.4f, stone);
      }
      Poly(f, {{8, 39}, {32, 39}, {29, 33}, {11, 33}}, sk::Scale(stone, 0.85f));
      if (k == 2) Glow(f, 20, 24, 14, 12, Rgb{255, 160, 80}, 150);
    }
    sk::Outline(f);
  }
}

// ---- Circler: a bat ---------------------------------------------------------------------

void Bat(Frame& f, float flap, bool folded, Rgb body) {
  // Folded draws a wrapped body with shut eyes and returns early. Otherwise the wingtips sit on
  // row 14 - 10 * flap: 14 at rest and 4 at full flap. The two wings mirror each other about x 15.
  Rgb wing = sk::Scale(body, 0.8f);
  if (folded) {
    Ellipse(f, 15, 15, 6, 8, wing);
    Ellipse(f, 15, 13, 5, 5, body);
    Poly(f, {{11, 9}, {12, 4}, {14, 8}}, body);
    Poly(f, {{19, 9}, {18, 4}, {16, 8}}, body);
    Line(f, {12.5f, 13}, {13.5f, 13}, kInk);
    Line(f, {16.5f, 13}, {17.5f, 13}, kInk);
    return;
  }
  float tip = 14 - flap * 10;
  Poly(f, {{14, 14}, {2, tip}, {4, tip + 6}, {6, tip + 4}, {8, tip + 8}, {11, 18}}, wing);
  Poly(f, {{16, 14}, {28, tip}, {26, tip + 6}, {24, tip + 4}, {22, tip + 8}, {19, 18}}, wing);
  Ellipse(f, 15, 15, 5.5f, 5.5f, body);
  Poly(f, {{11, 12}, {12, 6}, {14, 10}}, body);
  Poly(f, {{19, 12}, {18, 6}, {16, 10}}, body);
  Dot(f, 13.5f, 14, Rgb{255, 230, 80});
  Dot(f, 17, 14, Rgb{255, 230, 80});
  Dot(f, 14, 17.5f, Rgb{255, 255, 255});
  Dot(f, 16.5f, 17.5f, Rgb{255, 255, 255});
}

void Circler(Sheet& s) {
  const Rgb body{130, 80, 160};
  static const float flap[3] = {0.0f, 0.6f, 1.0f};
  for (int k = 0; k < es::kCirclerFly.count; ++k) {
    Frame f = F(s, es::kCirclerFly.At(k));
    Bat(f, flap[k], false, body);
    sk::Outline(f);
  }
  {
    Frame f = F(s, es::kCirclerFolded);
    Bat(f, 0, true, body);
    sk::Outline(f);
  }
  for (int k = 0; k < es::kCirclerDefeated.count; ++k) {
    Frame f = F(s, es::kCirclerDefeated.At(k));
    // The first two defeat pictures shift the bat 3k rows down and whiten it by 0.3k. The glow
    // comes after the outline, so it is not outlined.
    if (k < 2) {
      Frame g = f;
      g.dy = static_cast<float>(k * 3);
      Bat(g, 0.3f, false, sk::Mix(body, Rgb{255, 255, 255}, 0.3f * k));
      sk::Outline(f);
      Glow(f, 15, 15, 12, 12, Rgb{255, 255, 255}, 120);
    } else {
      // Later pictures scatter eight sparks at radius 3(k - 1), turned 10k degrees, with alpha 240
      // - 35k; for example, k 2 gives radius 3 and alpha 170.
      float r = (k - 1) * 3.0f;
      for (int i = 0; i < 8; ++i) {
        V2 q = Add(V2{15, 15}, Mul(Dir(i * 45.0f + k * 10), r));
        Glow(f, q.x, q.y, 3, 3, Rgb{220, 180, 255}, 240 - k * 35);
      }
    }
  }
}

// ---- Flyers: a round bird and a fast hawk --------------------------------------------

void Bird(Frame& f, float flap, Rgb body, Rgb belly, bool sleek) {
  // The far wing is drawn first and the near wing last, over the body. Both tips drop by 9 * flap.
  // sleek gives the hawk a longer body, a longer tail and an angry eye.
  Rgb wing = sk::Scale(body, 0.8f);
  float tip = flap * 9;
  Poly(f, {{12, 15}, {5, 8 + tip}, {3, 12 + tip}, {10, 19}}, wing);
  if (sleek) {
    Ellipse(f, 15, 16, 8, 5, body);
    Poly(f, {{7, 15}, {1, 13}, {3, 18}}, body);  // tail
  } else {
    Ellipse(f, 15, 16, 7, 6.5f, body);
    Poly(f, {{8, 16}, {3, 14}, {4, 19}}, body);
  }
  Ellipse(f, 17, 18, 4, 3.5f, belly, Lit::Soft);
  Poly(f, {{21, 15}, {26, 16.5f}, {21, 18}}, Rgb{250, 190, 60});  // beak
  Eye(f, 19.5f, 14, kInk, sleek);
  Poly(f, {{14, 15}, {9, 6 + tip}, {8, 11 + tip}, {12, 18}}, body);
}

void Flyers(Sheet& s) {
  struct Kind {
    es::FlyerPictures at;
    Rgb body, belly;
    bool sleek;
  };
  // Both kinds use one routine and one flap table; only their colours, shape and picture positions
  // differ.
  const Kind kinds[2] = {{es::kFlyer, {80, 150, 230}, {240, 240, 220}, false},
                         {es::kFastFlyer, {220, 70, 60}, {250, 210, 150}, true}};
  for (const Kind& kd : kinds) {
    static const float flap[3] = {0.0f, 0.5f, 1.0f};
    for (int k = 0; k < kd.at.flap.count; ++k) {
      Frame f = F(s, kd.at.flap.At(k));
      Bird(f, flap[k], kd.body, kd.belly, kd.sleek);
      sk::Outline(f);
    }
    {
      Frame f = F(s, kd.at.stunned);  // stunned, wings limp, sinking
      Frame g = f;
      // The bird is drawn through a copy shifted 3 rows down. The X is drawn on the unshifted
      // frame across rows 15 to 18, which covers the lowered eye at (19.5, 17).
      g.dy = 3;
      Bird(g, -0.2f, kd.body, kd.belly, kd.sleek);
      Line(f, {18, 15}, {21, 18}, kInk);
      Line(f, {21, 15}, {18, 18}, kInk);
      sk::Outline(f);
    }
    for (int k = 0; k < kd.at.feather.count; ++k) {  // a feather drifting up and fading
      Frame f = F(s, kd.at.feather.At(k));
      // The feather turns 25 degrees, rises 2 rows and whitens by 0.2 per picture. Its final Tint
      // alpha of 255 - 60k gives 255, 195 and 135.
      float a = 30.0f - k * 25;
      V2 c{15, 18 - k * 2.0f};
      V2 d = Dir(a + 180);
      Poly(f, {Add(c, Mul(d, -5)), Add(c, V2{-d.y * 2.2f, d.x * 2.2f}), Add(c, Mul(d, 5)),
               Add(c, V2{d.y * 2.2f, -d.x * 2.2f})},
           sk::Mix(kd.body, Rgb{255, 255, 255}, 0.2f * k));
      Line(f, Add(c, Mul(d, -6)), Add(c, Mul(d, 4)), sk::Scale(kd.body, 0.6f));
      sk::Outline(f);
      sk::Tint(f, Rgb{255, 255, 255}, 255 - k * 60);
    }
  }
}

// ---- Statue: a winged stone guardian on a plinth ----------------------------------

// 95 x 80 in a place of its own; the figure's middle is at x 47, where the
// game measures which way it should face, and the plinth ends at row 69 so
// that the statue stands on the ground three cells below its own cell.
void Statue(Sheet& s) {
  Frame f = F(s, es::kStatue);
  const Rgb stone{172, 170, 160};
  const Rgb shade = sk::Scale(stone, 0.72f);
  const Rgb moss{96, 130, 70};
  // Wings, spread behind the body.
  Poly(f, {{44, 24}, {10, 6}, {15, 14}, {5, 17}, {15, 23}, {8, 29}, {20, 31}, {42, 38}}, shade);
  Poly(f, {{52, 24}, {86, 6}, {81, 14}, {91, 17}, {81, 23}, {88, 29}, {76, 31}, {54, 38}}, shade);
  for (int i = 0; i < 3; ++i) {
    Line(f, {42.0f - i * 2, 26.0f + i * 3}, {14.0f + i * 2, 10.0f + i * 7}, sk::Scale(stone, 0.55f));
    Line(f, {54.0f + i * 2, 26.0f + i * 3}, {82.0f - i * 2, 10.0f + i * 7}, sk::Scale(stone, 0.55f));
  }
  // The robed body and the head, looking right.
  Poly(f, {{48, 19}, {57, 28}, {60, 54}, {36, 54}, {39, 28}}, stone);
  Line(f, {44, 34}, {42, 53}, shade);
  Line(f, {52, 34}, {54, 53}, shade);
  Ellipse(f, 49, 13, 6, 6.5f, stone);
  Dot(f, 52, 12.5f, shade);
  // Hands resting on a sword held point down.
  Capsule(f, {50, 54}, {50, 30}, 1.2f, 1.0f, sk::Scale(stone, 0.9f), Lit::Soft);
  Capsule(f, {46, 30}, {54, 30}, 1.0f, 1.0f, shade);
  Ellipse(f, 50, 28, 3, 2.4f, stone);
  // The plinth.
  Poly(f, {{31, 54}, {65, 54}, {67, 60}, {29, 60}}, stone, Lit::Soft);
  Poly(f, {{27, 60}, {69, 60}, {69, 69}, {27, 69}}, shade, Lit::Soft);
  Line(f, {29, 64}, {67, 64}, sk::Scale(stone, 0.55f));
  // Weathering.
  for (int i = 0; i < 7; ++i) Dot(f, 30.0f + i * 5.5f, 68.0f - (i % 3), moss);
  Dot(f, 38, 50, moss);
  Dot(f, 57, 46, moss);
  Dot(f, 18, 26, moss);
  sk::Outline(f);
}

// ---- Puff and coin -----------------------------------------------------------------------

void Puffs(Sheet& s) {
  for (int k = 0; k < es::kPuff.count; ++k) {
    Frame f = F(s, es::kPuff.At(k));
    // Each picture grows the lobe ring by 4 and each lobe by 1.5, turns the ring 12 degrees and
    // lowers alpha by 45: 240 at k 0 and 105 at k 3. The outline comes before the tint, so it
    // fades too.
    float r = 8 + k * 4.0f;
    int a = 240 - k * 45;
    for (int i = 0; i < 6; ++i) {
      V2 q = Add(V2{25, 25}, Mul(Dir(i * 60.0f + k * 12), r));
      Ellipse(f, q.x, q.y, 6 + k * 1.5f, 6 + k * 1.5f, Rgb{235, 235, 245}, Lit::Soft);
    }
    Ellipse(f, 25, 25, r * 0.9f, r * 0.9f, Rgb{245, 245, 250}, Lit::Soft);
    sk::Outline(f, Rgb{150, 150, 175});
    sk::Tint(f, Rgb{255, 255, 255}, a);
  }
}

void Coin(Sheet& s) {
  Frame f = F(s, es::kCoin);
  Ellipse(f, 15, 15, 10.5f, 10.5f, Rgb{230, 170, 40});
  Ellipse(f, 15, 15, 8, 8, Rgb{250, 210, 70});
  // Ten points every 36 degrees alternate radius 5.5 and 2.3. Starting straight up (sin, -cos),
  // they trace a five-pointed star.
  std::vector<V2> star;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 2.3f : 5.5f;
    float a = i * 36.0f * kPi / 180;
    star.push_back(V2{15 + std::sin(a) * r, 15 - std::cos(a) * r});
  }
  sk::PolyV(f, star, Rgb{255, 240, 150}, Lit::Soft);
  Dot(f, 10, 10, Rgb{255, 255, 230});
  Dot(f, 11, 9, Rgb{255, 255, 230});
  sk::Outline(f, Rgb{90, 50, 20});
}

}  // namespace

// Each call paints into its own rectangles from the layout. SpiritFlash is clipped so it stops
// above the monster's smash picture. The sway table's length is kWizardBody.count, so the two must
// be kept in step.
Sheet EnemySheet() {
  Sheet s(es::kSheetW, es::kSheetH);
  Slime(s, es::kSlime.At(0), 0, false);
  Slime(s, es::kSlime.At(1), 1, false);
  Slime(s, es::kSlimeDefeated, 0, true);
  for (int k = 0; k < es::kChaserHover.count; ++k) Chaser(s, es::kChaserHover.At(k), k, false);
  for (int k = 0; k < es::kChaserChase.count; ++k) Chaser(s, es::kChaserChase.At(k), k, true);
  for (int k = 0; k < es::kChaserGone.count; ++k) ChaserGone(s, es::kChaserGone.At(k), k);
  Drips(s);
  static const float sway[es::kWizardBody.count] = {0, 0.6f, 1.2f};
  for (int k = 0; k < es::kWizardBody.count; ++k) Wizard(s, es::kWizardBody.At(k), sway[k]);
  WizardArm(s, es::kWizardArm, false);
  WizardArm(s, es::kWizardArmRaised, true);
  WizardFallen(s);
  for (int k = 0; k < es::kSpirit.count; ++k) Spirit(s, es::kSpirit.At(k), k);
  SpiritFlash(s);
  Monster(s);
  Knight(s);
  Circler(s);
  Flyers(s);
  Turret(s);
  Statue(s);
  Puffs(s);
  Coin(s);
  return s;
}

}  // namespace art_chars

namespace {

// Renders the whole enemy sheet into one image and saves it under that single path.
void DrawEnemySheet(ArtOutput& out) { out.Save("gsx/en.png", sk::ToCanvas(art_chars::EnemySheet())); }

ArtGenerator registerEnemies("enemies", &DrawEnemySheet);

}  // namespace
