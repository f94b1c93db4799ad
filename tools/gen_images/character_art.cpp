// The five character sheets. The heroine, ferlin and hostri share one layout
// of 30 x 50 body pictures with 80 x 80 attack and miss pictures; dunva and
// plisket use 80 x 80 pictures throughout. Every figure is posed with the
// jointed rig of sprite_kit and outlined per frame.
#include <cmath>

#include "assets/player_sheet.h"
#include "character_sheets.h"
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
using sk::Joints;
using sk::Line;
using sk::Look;
using sk::Mul;
using sk::Poly;
using sk::Pose;
using sk::Rgb;
using sk::Sheet;
using sk::V2;
using sk::View;

// Single-precision pi, used for the walk and climb cycle phases and the sine-shaped arcs and
// gusts.
constexpr float kPi = 3.14159265f;

namespace ps = player_sheet;

// The part of sheet s that rectangle r covers, drawn at `scale`.
Frame In(Sheet& s, const SheetRect& r, float scale = 1.0f) { return Frame{&s, r.x, r.y, r.w, r.h, scale}; }

// Which held item PropFront draws. propState means different things per prop: the staff, fan and
// gun show whenever it is ≥ 0, the knife and amulet only when it is > 0, and the fan uses 0 as
// closed, 1 as open and 2 as wide open.
enum class Prop { None, Staff, Knife, Amulet, Fan, Gun };

// The colour roles follow the drawing call. The staff gets propMain as wood and propGem as the
// gem. The fan gets propGem as paper and propMain as ribs, and the gun gets propMain as body and
// propGem as metal.
struct Cast {
  Look look;
  Prop prop;
  Rgb propMain, propGem;
};

// ---- Props ------------------------------------------------------------------

void DrawStaff(Frame& f, V2 hand, float angle, Rgb wood, Rgb gem, bool glow) {
  // The staff runs 12 units past the hand and 10 behind it, so it is gripped off-centre, with the
  // head on the forward side.
  V2 d = Dir(angle);
  V2 top = Add(hand, Mul(d, 12.0f));
  V2 bottom = Add(hand, Mul(d, -10.0f));
  Capsule(f, bottom, top, 0.9f, 1.0f, wood);
  // Head of the staff: a ring holding a gem.
  V2 head = Add(top, Mul(d, 1.8f));
  Ellipse(f, head.x, head.y, 2.6f, 2.6f, Rgb{230, 190, 80});
  // The glow goes between the gold ring and the gem, so the gem and its highlight dot stay crisp
  // on top of it.
  if (glow) Glow(f, head.x, head.y, 6.0f, 6.0f, Rgb{150, 220, 255}, 150);
  Ellipse(f, head.x, head.y, 1.7f, 1.7f, gem);
  Dot(f, head.x - 0.6f, head.y - 0.7f, Rgb{240, 250, 255});
}

void DrawKnife(Frame& f, V2 hand, float angle) {
  V2 d = Dir(angle);
  // The handle runs from 1.5 units behind the hand to 1 ahead. The blade is a triangle 2.6 wide at
  // that point, tapering to a tip 7 units along d.
  Capsule(f, Add(hand, Mul(d, -1.5f)), Add(hand, Mul(d, 1.0f)), 1.0f, 1.0f, Rgb{110, 70, 40});
  Poly(f, {Add(hand, Add(Mul(d, 1.0f), V2{-d.y * 1.3f, d.x * 1.3f})),
           Add(hand, Add(Mul(d, 1.0f), V2{d.y * 1.3f, -d.x * 1.3f})), Add(hand, Mul(d, 7.0f))},
       Rgb{210, 220, 235});
}

void DrawTalisman(Frame& f, V2 c, float angle, float len) {
  V2 d = Dir(angle);
  // n is d turned a quarter turn, so the strip is 2·len long along d and 3.6 wide across it, with
  // a red line over its middle 60%.
  V2 n{-d.y, d.x};
  Poly(f, {Add(c, Add(Mul(d, -len), Mul(n, -1.8f))), Add(c, Add(Mul(d, -len), Mul(n, 1.8f))),
           Add(c, Add(Mul(d, len), Mul(n, 1.8f))), Add(c, Add(Mul(d, len), Mul(n, -1.8f)))},
       Rgb{250, 245, 225}, sk::Lit::Soft);
  Line(f, Add(c, Mul(d, -len * 0.6f)), Add(c, Mul(d, len * 0.6f)), Rgb{200, 40, 50});
}

// Folding fan: closed it is a short rod, open a wedge of ribs around the hand.
void DrawFan(Frame& f, V2 hand, float angle, int state, Rgb paper, Rgb rib) {
  // Example: state 1 at angle 90 spans 25..155 with radius 13, while state 2 spans 10..170 with
  // radius 15.
  if (state == 0) {
    Capsule(f, hand, Add(hand, Mul(Dir(angle), 9.0f)), 1.2f, 1.6f, rib);
    return;
  }
  float spread = state == 2 ? 80.0f : 65.0f;
  float r = state == 2 ? 15.0f : 13.0f;
  // Starting the polygon at the hand makes the 9 edge points form a wedge around it.
  std::vector<V2> pts{hand};
  for (int i = 0; i <= 8; ++i) {
    float a = angle - spread + 2 * spread * i / 8.0f;
    pts.push_back(Add(hand, Mul(Dir(a), r)));
  }
  sk::PolyV(f, pts, paper);
  // Ribs sit on every second edge angle (i = 0, 2, …, 8), so there are 5 of them, starting 3 units
  // out from the hand.
  for (int i = 0; i <= 8; i += 2) {
    float a = angle - spread + 2 * spread * i / 8.0f;
    Line(f, Add(hand, Mul(Dir(a), 3.0f)), Add(hand, Mul(Dir(a), r - 1)), rib);
  }
  // Painted band near the edge.
  for (int i = 0; i < 16; ++i) {
    // Dividing by 15 over 16 dots puts the first and last dots exactly on the two edges, 3 units
    // inside the rim.
    float a = angle - spread + 2 * spread * i / 15.0f;
    Dot(f, hand.x + Dir(a).x * (r - 3), hand.y + Dir(a).y * (r - 3), Rgb{220, 60, 110});
  }
}

void DrawGun(Frame& f, V2 hand, float angle, Rgb body, Rgb metal) {
  V2 d = Dir(angle);
  V2 n{-d.y, d.x};
  V2 back = Add(hand, Mul(d, -6.0f));
  V2 front = Add(hand, Mul(d, 8.0f));
  // The stock reaches 6 units behind the hand and the metal body 8 ahead, then the barrel 6 more.
  // The grip hangs off along −n, the opposite side from where n points.
  Capsule(f, Add(back, Mul(n, 0.8f)), Add(hand, Mul(n, 0.3f)), 2.2f, 1.8f, body);  // stock
  Capsule(f, hand, front, 2.0f, 1.7f, metal);
  Capsule(f, front, Add(front, Mul(d, 6.0f)), 1.0f, 1.0f, Rgb{70, 75, 90});         // barrel
  Capsule(f, Add(hand, Mul(n, -1.0f)), Add(Add(hand, Mul(n, -3.5f)), Mul(d, 1.0f)), 1.1f, 1.0f,
          Rgb{60, 60, 70});                                                          // grip
  Dot(f, hand.x + d.x * 4 + n.x * 1.2f, hand.y + d.y * 4 + n.y * 1.2f, Rgb{120, 230, 255});
}

// Passed through hooks.user as a void pointer. It lives on Figure's stack, so it only means
// anything during that DrawFigure call.
struct PropCtx {
  const Cast* cast;
  bool glow;
};

// Hooked in as inFront for every Figure call. It places the prop at the front-hand joint, and the
// staff is also hidden in back views.
void PropFront(Frame& f, const Joints& j, const Pose& p, const void* user) {
  const auto* ctx = static_cast<const PropCtx*>(user);
  const Cast& c = *ctx->cast;
  switch (c.prop) {
    case Prop::None:
      break;
    case Prop::Staff:
      if (p.propState >= 0 && p.view != View::Back) DrawStaff(f, j.handF, p.propAngle, c.propMain, c.propGem, ctx->glow);
      break;
    case Prop::Knife:
      if (p.propState > 0) DrawKnife(f, j.handF, p.propAngle);
      break;
    case Prop::Amulet:
      // The amulet is centred 2.5 units out along the prop direction, so it sits at the fingertips
      // rather than in the palm.
      if (p.propState > 0) DrawTalisman(f, Add(j.handF, Mul(Dir(p.propAngle), 2.5f)), p.propAngle, 3.0f);
      break;
    case Prop::Fan:
      if (p.propState >= 0) DrawFan(f, j.handF, p.propAngle, p.propState, c.propGem, c.propMain);
      break;
    case Prop::Gun:
      if (p.propState >= 0) DrawGun(f, j.handF, p.propAngle, c.propMain, c.propGem);
      break;
  }
}

// ---- Posing helpers ----------------------------------------------------------

// Puts the lower foot on the ground row (the bottom of the boot).
void Ground(const Look& l, Pose& p, float groundRow) {
  // The drop from hip to foot for each leg is the sum of both segments' y components times legLen,
  // and the hip is set so the lower foot ends 2.4 above groundRow. With both segments giving y = 1
  // and legLen 8, hipY = 49.8 − 2.4 − 16 = 31.4. Rows grow downward, and hipY is overwritten, so
  // call this after the last leg change and add hip offsets after it.
  float dF = (Dir(p.legF0).y + Dir(p.legF1).y) * l.legLen;
  float dB = (Dir(p.legB0).y + Dir(p.legB1).y) * l.legLen;
  p.hipY = groundRow - 2.4f - std::max(dF, dB);
}

Joints Figure(Sheet& s, const Cast& c, const SheetRect& r, const Pose& p, bool glow = false,
              float scale = 1.0f, bool outline = true) {
  // Every sheet picture goes through here: it sets up the frame for r, installs the prop hook,
  // draws the rig, then outlines the result unless outline is false.
  Frame f = In(s, r, scale);
  PropCtx ctx{&c, glow};
  sk::PropHooks hooks;
  hooks.inFront = PropFront;
  hooks.user = &ctx;
  Joints j = sk::DrawFigure(f, c.look, p, hooks);
  if (outline) sk::Outline(f);
  return j;
}

// breath (0..2) widens the cape and hair and, added after grounding, lowers the hip half a unit
// per step. breath 2 gives capeFlow 18 and hipY + 1.
Pose StandSide(const Look& l, float hipX, float ground, float breath) {
  Pose p;
  p.hipX = hipX;
  p.legB0 = -6;
  p.legB1 = -2;
  p.legF0 = 7;
  p.legF1 = 2;
  p.armB0 = -12;
  p.armB1 = 8;
  p.armF0 = 14;
  p.armF1 = 40;
  p.capeFlow = 12 + breath * 3;
  p.hairFlow = breath * 0.6f;
  Ground(l, p, ground);
  p.hipY += breath * 0.5f;
  p.propAngle = 172;
  return p;
}

Pose Walk(const Look& l, float hipX, float ground, int k, int n) {
  // One full stride over n frames. The legs swing ±30 in opposition, and each lower leg folds back
  // by up to 40 only while cos favours it. At k = 0: legF0 = 0, legF1 = −40, legB0 = 0, legB1 = 0.
  // The arms swing against the legs, while the cape and hair move at twice the stride rate.
  float t = 2 * kPi * k / n;
  Pose p;
  p.hipX = hipX;
  float sw = 30;
  p.legF0 = sw * std::sin(t);
  p.legF1 = p.legF0 - 40 * std::max(0.0f, std::cos(t));
  p.legB0 = -sw * std::sin(t);
  p.legB1 = p.legB0 - 40 * std::max(0.0f, -std::cos(t));
  p.armF0 = -28 * std::sin(t);
  p.armF1 = p.armF0 + 30;
  p.armB0 = 28 * std::sin(t);
  p.armB1 = p.armB0 + 30;
  p.lean = 6;
  p.capeFlow = 22 + 6 * std::cos(2 * t);
  p.hairFlow = 1.0f + 0.5f * std::cos(2 * t);
  Ground(l, p, ground);
  p.propAngle = 160 + 10 * std::sin(t);
  return p;
}

// Not grounded: the hip row is given, since the figure hangs on a ladder. Each leg lifts only in
// its own half of the cycle and otherwise rests at 4/2. propState −1 hides every prop.
Pose ClimbBack(float hipX, float hipY, int k, int n) {
  float t = 2 * kPi * k / n;
  Pose p;
  p.view = View::Back;
  p.hipX = hipX;
  p.hipY = hipY;
  float s = std::sin(t);
  p.armF0 = 150 + 25 * s;
  p.armF1 = 170 + 10 * s;
  p.armB0 = 150 - 25 * s;
  p.armB1 = 170 - 10 * s;
  p.legF0 = s > 0 ? 30 * s : 4;
  p.legF1 = s > 0 ? -30 * s : 2;
  p.legB0 = s < 0 ? -30 * s : 4;
  p.legB1 = s < 0 ? 30 * s : 2;
  p.hipY += 0.8f * std::cos(t);
  p.capeFlow = 4;
  p.propState = -1;
  return p;
}

// Each leg lifts only in its own half of the cycle. The hip rises 1.2 at the stride peaks (|s| =
// 1), applied after Ground so it is not undone.
Pose WalkBack(const Look& l, float hipX, float ground, int k, int n) {
  float t = 2 * kPi * k / n;
  Pose p;
  p.view = View::Back;
  p.hipX = hipX;
  float s = std::sin(t);
  p.legF0 = s > 0 ? 10 * s : 2;
  p.legF1 = s > 0 ? -14 * s : 1;
  p.legB0 = s < 0 ? -10 * s : 2;
  p.legB1 = s < 0 ? 14 * s : 1;
  p.armF0 = 12 + 12 * s;
  p.armF1 = 16 + 12 * s;
  p.armB0 = 12 - 12 * s;
  p.armB1 = 16 - 12 * s;
  p.capeFlow = 4 + 3 * s;
  Ground(l, p, ground);
  p.hipY -= 1.2f * std::fabs(s);
  p.propState = -1;
  return p;
}

// Front view of the goal and waiting loop: w 0..2 raises an arm to wave.
Pose Cheer(const Look& l, float hipX, float ground, int w) {
  Pose p;
  p.view = View::Front;
  p.hipX = hipX;
  p.legF0 = 8;
  p.legF1 = 4;
  p.legB0 = 8;
  p.legB1 = 4;
  p.armB0 = 14;
  p.armB1 = 30;
  static const float up0[3] = {25, 100, 150};
  static const float up1[3] = {50, 140, 175};
  // w indexes the 3-entry tables, so it must be 0..2. Callers with more frames (dunva) fold frame
  // 3 back onto 1.
  p.armF0 = up0[w];
  p.armF1 = up1[w];
  p.expr = w == 0 ? 0 : 1;
  p.capeFlow = 0;
  Ground(l, p, ground);
  if (w == 2) p.hipY -= 1;
  p.propAngle = 178;
  return p;
}

// Airborne, so the hip row is given directly and not grounded, and l is unused.
Pose Rise(const Look& l, float hipX, float hipY) {
  (void)l;
  Pose p;
  p.hipX = hipX;
  p.hipY = hipY;
  p.legF0 = 70;
  p.legF1 = 5;
  p.legB0 = -15;
  p.legB1 = -45;
  p.armF0 = 140;
  p.armF1 = 160;
  p.armB0 = -50;
  p.armB1 = -30;
  p.lean = 8;
  p.capeFlow = 40;
  p.hairFlow = 1.5f;
  p.expr = 3;
  p.propAngle = 125;
  return p;
}

// k blends the limbs frame by frame: k = 2 gives legF0 47 and armF0 123. Only k = 0 uses expr 3,
// and the hip row is given directly because the figure is in the air.
Pose Fall(float hipX, float hipY, int k) {
  Pose p;
  p.hipX = hipX;
  p.hipY = hipY;
  p.legF0 = 35 + 6 * k;
  p.legF1 = 8 - 4 * k;
  p.legB0 = -18 + 3 * k;
  p.legB1 = -55 + 8 * k;
  p.armF0 = 135 - 6 * k;
  p.armF1 = 115 - 10 * k;
  p.armB0 = -125 + 5 * k;
  p.armB1 = -100 + 8 * k;
  p.capeFlow = 65 + 8 * k;
  p.hairFlow = 1.5f + k * 0.5f;
  p.expr = k == 0 ? 3 : 0;
  p.propAngle = 140 + 6 * k;
  return p;
}

// Knocked back by a hit: k 0 recoil, 1 toppling, 2 lying down.
Pose Knocked(const Look& l, float hipX, float ground, int k) {
  Pose p;
  p.hipX = hipX;
  p.expr = 2;
  // Frames 0 and 1 are grounded from their leg angles, with frame 0 lifted 3 more for the recoil.
  // Frame 2 lies flat, so its hip is simply 3 above the ground row.
  if (k == 0) {
    p.lean = -25;
    p.legF0 = 25;
    p.legF1 = 10;
    p.legB0 = 0;
    p.legB1 = -10;
    p.armF0 = 120;
    p.armF1 = 140;
    p.armB0 = -130;
    p.armB1 = -150;
    p.capeFlow = 60;
    Ground(l, p, ground);
    p.hipY -= 3;
  } else if (k == 1) {
    p.lean = -60;
    p.legF0 = 60;
    p.legF1 = 40;
    p.legB0 = 40;
    p.legB1 = 20;
    p.armF0 = 150;
    p.armF1 = 170;
    p.armB0 = -170;
    p.armB1 = -150;
    p.capeFlow = 90;
    p.hairFlow = 2;
    Ground(l, p, ground);
  } else {
    p.lean = -90;
    p.legF0 = 88;
    p.legF1 = 92;
    p.legB0 = 80;
    p.legB1 = 95;
    p.armF0 = 170;
    p.armF1 = -150;
    p.armB0 = -110;
    p.armB1 = -100;
    p.capeFlow = 95;
    p.hairFlow = 4;
    p.hipY = ground - 3.0f;
    p.expr = 2;
  }
  // The held prop tilts further as the figure goes down: 120, 150, then 180.
  p.propAngle = 120 + 30 * k;
  return p;
}

// Blackened by fire: the stunned standing pose tinted to soot.
void Scorch(Sheet& s, const SheetRect& r) {
  // Tints what is already in the frame, so it must run after Figure has drawn the stunned pose
  // into the same rectangle, as both callers do.
  Frame f = In(s, r);
  const int w = r.w, h = r.h;
  sk::Tint(f, Rgb{95, 85, 85});
  // A few embers and smoke wisps.
  Dot(f, w * 0.3f, h * 0.25f, Rgb{255, 150, 60});
  Dot(f, w * 0.7f, h * 0.45f, Rgb{255, 120, 40});
  Glow(f, w * 0.5f, h * 0.08f, 5, 4, Rgb{150, 150, 150}, 140);
}

// A rising flame picture for the burning miss.
void Flame(Sheet& s, const SheetRect& r, int k) {
  Frame f = In(s, r);
  // sway is −1.5, 0, 1.5 for k = 0..2, and the tongue tops rotate through (i + k) % 3. At k = 0
  // the tops are 8, 13 and 18, and at k = 1 they are 13, 18 and 8.
  float sway = (k - 1) * 1.5f;
  Glow(f, 15, 32, 13, 17, Rgb{255, 90, 20}, 200, 1.2f);
  for (int i = 0; i < 3; ++i) {
    float cx = 8 + i * 7 + sway * (i - 1);
    float top = 8 + ((i + k) % 3) * 5;
    Poly(f, {{cx - 5, 46}, {cx + 5, 46}, {cx + 2 + sway, top + 10}, {cx + sway, top}, {cx - 2, top + 12}},
         Rgb{255, 120, 30}, sk::Lit::Soft);
    Poly(f, {{cx - 3, 46}, {cx + 3, 46}, {cx + 1 + sway, top + 16}, {cx - 1, top + 17}}, Rgb{255, 220, 90},
         sk::Lit::Soft);
  }
  Glow(f, 15, 42, 9, 6, Rgb{255, 250, 200}, 220);
}

// Swoosh of a swing: an arc of light between two angles around (cx, cy).
void Arc(Sheet& s, const SheetRect& at, float cx, float cy, float r, float a0, float a1, Rgb c,
         int alpha, float thick) {
  Frame f = In(s, at);
  // 29 samples along the arc, with a thickness that follows sin(t·π), from 0.35·thick at the ends
  // to full in the middle. The outer glow ramps from 40% to 100% alpha and the white core from 0,
  // so a1 is the bright leading end. Example with alpha 230 at t = 0.5: outer 161, core 115.
  int n = 28;
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / n;
    float a = a0 + (a1 - a0) * t;
    V2 p = Add(V2{cx, cy}, Mul(Dir(a), r));
    float th = thick * (0.35f + 0.65f * std::sin(t * kPi));
    Glow(f, p.x, p.y, th + 1.5f, th + 1.5f, c, static_cast<int>(alpha * (0.4f + 0.6f * t)), 1.0f);
    Glow(f, p.x, p.y, th * 0.6f, th * 0.6f, Rgb{255, 255, 255}, static_cast<int>(alpha * t), 1.0f);
  }
}

// The game-over picture at twice size: the figure sitting on the ground with
// her hands on her head, crying, the held item lying beside her.
void DrawGameOver(Sheet& s, const Cast& c, const SheetRect& r, float hipY) {
  // The sitting figure is drawn without its prop so PropFront adds nothing. The staff, fan or gun
  // is then drawn lying beside her in the same twice-size frame, and the knife and amulet get
  // nothing. Outline runs again so those additions are outlined too.
  Pose p;
  p.view = View::Front;
  p.hipX = 30;
  p.hipY = hipY;
  p.legF0 = 80;
  p.legF1 = -30;
  p.legB0 = 80;
  p.legB1 = -30;
  p.armF0 = 150;
  p.armF1 = -130;
  p.armB0 = 150;
  p.armB1 = -130;
  p.expr = 4;
  p.blink = true;
  p.headDy = 1.5f;
  p.capeFlow = 0;
  p.propState = -1;
  Cast sitter = c;
  sitter.prop = Prop::None;
  Figure(s, sitter, r, p, false, 2.0f);
  Frame f = In(s, r, 2.0f);
  if (c.prop == Prop::Staff) DrawStaff(f, V2{40, hipY + 5}, 95, c.propMain, c.propGem, false);
  if (c.prop == Prop::Fan) DrawFan(f, V2{45, hipY + 5}, 90, 0, c.propGem, c.propMain);
  if (c.prop == Prop::Gun) DrawGun(f, V2{44, hipY + 5}, 92, c.propMain, c.propGem);
  // The tears are placed 16 rows above the hip, on the face, a fixed distance from the hip row
  // passed in.
  float ty = hipY - 16;
  Dot(f, 27, ty, Rgb{140, 200, 255});  // tears
  Dot(f, 33, ty + 1, Rgb{140, 200, 255});
  sk::Outline(f);
}

// ---- The 30 x 50 family --------------------------------------------------------

enum class Small { Heroine, Ferlin, Hostri };

// Attack pose of frame k (0..6) on the 80 x 80 attack row; body at x 20..50.
Pose AttackPose(const Cast& c, Small who, int k) {
  // Starts from a side stance, then widens the legs. k indexes 7-entry tables, so it must be 0..6.
  const Look& l = c.look;
  Pose p = StandSide(l, 35, 65, 0);
  p.legF0 = 22;
  p.legF1 = 8;
  p.legB0 = -18;
  p.legB1 = -8;
  if (who == Small::Heroine) {
    // Staff strike: raise overhead, sweep down in front, recover.
    static const float arm0[7] = {-150, 175, 130, 80, 70, 60, 40};
    static const float arm1[7] = {-170, 165, 110, 70, 60, 50, 40};
    static const float staff[7] = {-120, -160, 130, 80, 70, 95, 130};
    static const float lean[7] = {-8, -5, 6, 14, 14, 8, 4};
    p.armF0 = arm0[k];
    p.armF1 = arm1[k];
    p.propAngle = staff[k];
    p.lean = lean[k];
    // The back arm swings 10 per frame, from −30 at k = 0 to +30 at k = 6.
    p.armB0 = -30 + 10 * k;
    p.armB1 = -10 + 10 * k;
    p.expr = k >= 2 && k <= 4 ? 3 : 0;
  } else {
    // Throw: reach back, whip the arm forward, follow through.
    static const float arm0[7] = {-60, -110, 60, 100, 90, 60, 30};
    static const float arm1[7] = {-80, -150, 90, 95, 85, 70, 45};
    static const float lean[7] = {-6, -10, 8, 14, 12, 8, 3};
    p.armF0 = arm0[k];
    p.armF1 = arm1[k];
    p.lean = lean[k];
    p.armB0 = 40 - 15 * k;
    p.armB1 = 60 - 15 * k;
    // propState 1 shows the knife while winding up (k 0..1). At 0 PropFront hides it, since it has
    // been thrown. Hostri keeps her amulet one frame longer and turns it to 90 once it leaves.
    p.propState = k <= 1 ? 1 : 0;
    p.propAngle = k == 0 ? -60 : -140;
    p.expr = k == 2 || k == 3 ? 3 : 0;
    if (who == Small::Hostri) {
      p.propState = k <= 2 ? 1 : 0;
      p.propAngle = k <= 1 ? -100 : 90;
    }
  }
  // Grounded again because the stance changed after StandSide grounded the old leg angles.
  Ground(l, p, 65);
  if (k >= 2 && k <= 4) p.hipY += 1;  // crouch into the blow
  return p;
}

// Shared by the heroine, ferlin and hostri. Where they differ is limited to the who checks: the
// magic-shot glow, the attack and the arcs.
void DrawSmallSheet(Sheet& s, const Cast& c, Small who) {
  const Look& l = c.look;
  // Row 0: goal/idle loop, magic shot, standing loops, jump, fall.
  for (int w = 0; w < ps::small::kCheer.count; ++w)
    Figure(s, c, ps::small::kCheer.At(w), Cheer(l, 15, 49.8f, w));
  for (int k = 0; k < 3; ++k) {
    Pose p = StandSide(l, 13, 49.8f, 0);
    static const float a0[3] = {-40, 70, 90};
    static const float a1[3] = {-120, 85, 90};
    p.armF0 = a0[k];
    p.armF1 = a1[k];
    // Frame 0 leans back to raise the prop behind, and frames 1 and 2 lean forward by 7 and 10
    // with the prop pointed ahead. Only the heroine's two release frames get the gem glow.
    p.lean = k == 0 ? -5 : 4 + 3 * k;
    p.propAngle = k == 0 ? -150 : 95;
    p.propState = 1;
    p.expr = k == 0 ? 0 : 3;
    p.legF0 = 18;
    p.legB0 = -14;
    // Re-grounded because legF0 and legB0 were changed after StandSide.
    Ground(l, p, 49.8f);
    Figure(s, c, ps::small::kMagic.At(k), p, who == Small::Heroine && k > 0);
  }
  static const float breath[3] = {0, 1, 2};
  for (int k = 0; k < 3; ++k) Figure(s, c, ps::small::kStand.At(k), StandSide(l, 14, 49.8f, breath[k]));
  {
    Pose p = StandSide(l, 14, 49.8f, 1);
    p.blink = true;
    p.headDy = 0.5f;
    Figure(s, c, ps::small::kStand.At(3), p);
    Pose q = StandSide(l, 14, 49.8f, 0);
    q.armF0 = 150;  // hand to the mouth: a yawn
    q.armF1 = -40;
    q.expr = 3;
    q.blink = true;
    q.propAngle = 175;
    Figure(s, c, ps::small::kStand.At(4), q);
  }
  // Rise and Fall take fixed hip rows (27 and 26) rather than a ground row, so they float in their
  // cells.
  Figure(s, c, ps::small::kRise, Rise(l, 14, 27));
  for (int k = 0; k < ps::small::kFall.count; ++k) Figure(s, c, ps::small::kFall.At(k), Fall(14, 26, k));
  // Walking away, seen from behind (the prologue climb); eight frames.
  const SheetStrip& away = ps::small::kWalkAway;
  for (int k = 0; k < away.count; ++k) Figure(s, c, away.At(k), WalkBack(l, 15, 49.8f, k, away.count));

  // Row 50: walk cycle, ladder, scorched miss, flames.
  static const float walkDrop[8] = {0, 2, 4, 2, 0, 2, 4, 2};
  const SheetStrip& walk = ps::small::kWalk;
  for (int k = 0; k < walk.count; ++k)
    Figure(s, c, walk.At(k), Walk(l, 14, 49.8f - walkDrop[k], k, walk.count));
  const SheetStrip& climb = ps::small::kClimb;
  for (int k = 0; k < climb.count; ++k) Figure(s, c, climb.At(k), ClimbBack(15, 29, k, climb.count));
  {
    Pose p = StandSide(l, 14, 49.8f, 0);
    p.expr = 2;
    p.armF0 = 40;
    p.armB0 = -40;
    p.hairFlow = -1.5f;
    // propState 0 keeps the heroine's staff visible but hides a knife or amulet.
    p.propState = 0;
    Figure(s, c, ps::small::kScorched, p);
    Scorch(s, ps::small::kScorched);
  }
  for (int k = 0; k < ps::small::kFlames.count; ++k) Flame(s, ps::small::kFlames.At(k), k);

  // Row 100: the attack; row 180: its glow; row 260: the miss.
  for (int k = 0; k < ps::small::kAttack.count; ++k)
    Figure(s, c, ps::small::kAttack.At(k), AttackPose(c, who, k), who == Small::Heroine);
  if (who != Small::Hostri) {
    Rgb gc = who == Small::Heroine ? Rgb{120, 200, 255} : Rgb{180, 255, 170};
    if (who == Small::Heroine) {
      // Each arc sweeps from the larger angle to the smaller. Over the four frames both alpha
      // (230→100) and thickness shrink, so the swoosh fades.
      Arc(s, ps::small::kGlow[0], 33, 42, 26, 200, 70, gc, 230, 3.0f);
      Arc(s, ps::small::kGlow[1], 30, 40, 27, 150, 60, gc, 200, 3.0f);
      Arc(s, ps::small::kGlow[2], 30, 42, 27, 130, 50, gc, 150, 2.5f);
      Arc(s, ps::small::kGlow[3], 30, 44, 27, 110, 45, gc, 100, 2.0f);
    } else {
      Arc(s, ps::small::kGlow[0], 33, 36, 20, 210, 95, gc, 220, 2.0f);
      // Motion lines of the three knives, fading frame by frame.
      for (int k = 0; k < 3; ++k) {
        Frame f = In(s, ps::small::kGlow[1 + k]);
        for (int row = 0; row < 3; ++row) {
          // Three streak rows at y 18, 35 and 52, each 20 glows from x 30 to 76. Alpha grows to
          // the right, and each later frame shifts the streaks 4 left and drops their peak from
          // 200 to 150 to 100.
          float yy = 18.0f + 17 * row;
          for (int i = 0; i < 20; ++i) {
            float u = i / 19.0f;
            Glow(f, 30 + 46 * u - k * 4, yy, 2.5f, 1.6f, gc, static_cast<int>((200 - 50 * k) * u), 1.0f);
          }
        }
      }
    }
  }
  for (int k = 0; k < ps::small::kMiss.count; ++k)
    Figure(s, c, ps::small::kMiss.At(k), Knocked(l, 60, 65, k));

  DrawGameOver(s, c, ps::small::kGameOver, 38);
}

// Pieces only the heroine's sheet needs: the sit-down of her ending and the
// close-up of the conversation at the table.
void DrawHeroineEnding(Sheet& s, const Cast& c, const Cast& adviser) {
  const Look& l = c.look;
  // Sit-down, six 80 x 80 frames at row 260 from x 240; body cell at x 45..75.
  for (int k = 0; k < ps::heroine::kSitDown.count; ++k) {
    // Frame 0 is her standing side view with the staff. From k = 1 she turns to face front and
    // folds her legs: legF0 = 10 + 18(k−1), and legF1 stops at −40. At k = 5, legF0 is 82 and
    // legF1 is max(−40, −46) = −40.
    Pose p = StandSide(l, 60, 65, 0);
    if (k >= 1) {
      p.view = View::Front;
      p.legF0 = 10 + 18 * (k - 1);
      p.legF1 = std::max(-40.0f, 10 - 14.0f * (k - 1));
      p.legB0 = p.legF0;
      p.legB1 = p.legF1;
      p.armF0 = 20 + 6 * k;
      p.armF1 = 40 + 6 * k;
      p.armB0 = p.armF0;
      p.armB1 = p.armF1;
      p.expr = k >= 4 ? 1 : 0;
      Ground(l, p, 65);
      p.propState = -1;
    }
    Cast sitter = c;
    if (k >= 1) sitter.prop = Prop::None;  // staff set aside
    Figure(s, sitter, ps::heroine::kSitDown.At(k), p);
  }
  // Close-up, 120 x 108 at twice size: side view facing the adviser.
  for (int v = 0; v < ps::heroine::kCloseUp.count; ++v) {
    Pose p;
    p.hipX = 28;
    p.hipY = 52;
    p.lean = 4;
    p.legF0 = 85;
    p.legF1 = 10;
    p.legB0 = 80;
    p.legB1 = 10;
    p.armB0 = 40;
    p.armB1 = 80;
    // v indexes 5-entry tables, so the close-up strip must have at most 5 frames.
    static const float arm0[5] = {50, 80, 120, 60, 140};
    static const float arm1[5] = {90, 110, 160, 100, -160};
    static const int expr[5] = {0, 3, 1, 3, 1};
    p.armF0 = arm0[v];
    p.armF1 = arm1[v];
    p.expr = expr[v];
    p.capeFlow = 5;
    p.propState = -1;
    Cast sitter = c;
    sitter.prop = Prop::None;
    Figure(s, sitter, ps::heroine::kCloseUp.At(v), p, false, 2.0f);
  }
  // The adviser at the table, 57 x 108 at twice size, facing left: drawn
  // facing right in a scratch sheet and mirrored in.
  const SheetStrip& adviserAt = ps::heroine::kAdviser;
  Sheet tmp(adviserAt.w, adviserAt.h);
  for (int v = 0; v < adviserAt.count; ++v) {
    // The scratch sheet is reused for every frame, so it is cleared first, or the previous pose
    // would show through the copy.
    for (auto& px : tmp.px) px = sk::Px{};
    Pose p;
    // Kneeling, so the whole figure fits the picture.
    p.hipX = 17;
    p.hipY = 44;
    p.lean = 3;
    p.legF0 = 88;
    p.legF1 = -88;
    p.legB0 = 84;
    p.legB1 = -92;
    p.armB0 = 40;
    p.armB1 = 80;
    // 7-entry tables, so the adviser strip must have at most 7 frames.
    static const float arm0[7] = {40, 70, 110, 50, 100, 30, 130};
    static const float arm1[7] = {80, 100, 150, 90, 130, 60, 170};
    static const int expr[7] = {0, 3, 1, 3, 1, 0, 3};
    p.armF0 = arm0[v];
    p.armF1 = arm1[v];
    p.expr = expr[v];
    p.propState = 0;
    Cast a = adviser;
    a.prop = Prop::None;
    Figure(tmp, a, {0, 0, adviserAt.w, adviserAt.h}, p, false, 2.0f);
    const SheetRect r = adviserAt.At(v);
    sk::CopyFrame(tmp, 0, 0, s, r.x, r.y, r.w, r.h, true);
  }
  // The low table with two cups, 93 x 46.
  {
    Frame f = In(s, ps::heroine::kTable);
    // The tabletop is a trapezoid 85 wide at the top, with legs reaching row 44. The cups stand on
    // it at x 28 and 64, each with a flat brown ellipse as the tea at the rim.
    Poly(f, {{4, 12}, {89, 12}, {84, 20}, {9, 20}}, Rgb{150, 95, 55});
    Capsule(f, {14, 20}, {14, 44}, 2.5f, 2.5f, Rgb{120, 75, 45});
    Capsule(f, {79, 20}, {79, 44}, 2.5f, 2.5f, Rgb{120, 75, 45});
    for (int i = 0; i < 2; ++i) {
      float cx = 28 + 36 * i;
      Poly(f, {{cx - 4, 4}, {cx + 4, 4}, {cx + 3, 11}, {cx - 3, 11}}, Rgb{240, 240, 250});
      Ellipse(f, cx, 4.5f, 4, 1.3f, Rgb{160, 100, 60}, sk::Lit::Flat);
    }
    Ellipse(f, 46, 8, 6, 4, Rgb{200, 80, 80});  // a small teapot
    sk::Outline(f);
  }
  // The adviser sitting in the room (31 x 49) and the tea table beside her.
  {
    Pose p;
    p.hipX = 14;
    p.lean = -3;
    p.legF0 = 80;
    p.legF1 = 5;
    p.legB0 = 75;
    p.legB1 = 5;
    p.armF0 = 50;
    p.armF1 = 85;
    p.armB0 = 30;
    p.armB1 = 70;
    p.hipY = 36;
    p.expr = 1;
    p.propState = 0;
    Cast a = adviser;
    a.prop = Prop::None;
    const SheetRect& at = ps::heroine::kSittingAdviser;
    // A fresh sheet exactly the size of the target, drawn and then copied with the same final flag
    // as the kneeling adviser above.
    Sheet t2(at.w, at.h);
    Figure(t2, a, {0, 0, at.w, at.h}, p);
    sk::CopyFrame(t2, 0, 0, s, at.x, at.y, at.w, at.h, true);
    Frame f = In(s, ps::heroine::kTeaTable);
    Poly(f, {{2, 8}, {41, 8}, {38, 12}, {5, 12}}, Rgb{150, 95, 55});
    Capsule(f, {8, 12}, {8, 20}, 1.5f, 1.5f, Rgb{120, 75, 45});
    Capsule(f, {35, 12}, {35, 20}, 1.5f, 1.5f, Rgb{120, 75, 45});
    Poly(f, {{17, 3}, {22, 3}, {21, 7}, {18, 7}}, Rgb{240, 240, 250});
    Ellipse(f, 29, 5, 3.5f, 2.5f, Rgb{200, 80, 80});
    sk::Outline(f);
  }
}

// ---- The 80 x 80 family ---------------------------------------------------------

void DrawLargeCommon(Sheet& s, const Cast& c, int missHipX) {
  // Shared by dunva and plisket: miss, scorched, climb and flames. Only the hip column of the miss
  // differs per caller (45 or 60).
  const Look& l = c.look;
  for (int k = 0; k < ps::large::kMiss.count; ++k)
    Figure(s, c, ps::large::kMiss.At(k), Knocked(l, static_cast<float>(missHipX), 65, k));
  {
    Pose p = StandSide(l, 40, 65, 0);
    p.expr = 2;
    p.armF0 = 40;
    p.armB0 = -40;
    p.hairFlow = -1.5f;
    Figure(s, c, ps::large::kScorched, p);
    Scorch(s, ps::large::kScorched);
  }
  const SheetStrip& climb = ps::large::kClimb;
  for (int k = 0; k < climb.count; ++k) Figure(s, c, climb.At(k), ClimbBack(40, 50, k, climb.count));
  for (int k = 0; k < ps::large::kFlames.count; ++k) Flame(s, ps::large::kFlames.At(k), k);
}

void DrawDunva(Sheet& s, const Cast& c) {
  const Look& l = c.look;
  // Row 0: goal/idle (front, fan waving) and the four walking pictures.
  static const int ground0[4] = {68, 69, 70, 69};
  for (int k = 0; k < 4; ++k) {
    Pose p = Cheer(l, 40, static_cast<float>(ground0[k]), k == 3 ? 1 : k);
    p.propState = 1;
    p.propAngle = 160 + 10 * k;
    Figure(s, c, ps::dunva::kCheer.At(k), p);
  }
  static const int groundW[4] = {66, 68, 70, 68};
  for (int k = 0; k < 4; ++k) {
    Pose p = Walk(l, 40, static_cast<float>(groundW[k]), k, 4);
    p.propState = 0;
    p.propAngle = 150;
    Figure(s, c, ps::dunva::kWalk.At(k), p);
  }
  // Row 80: standing loops; the second loop fans herself.
  static const int groundS[7] = {68, 69, 70, 69, 69, 70, 69};
  for (int k = 0; k < 7; ++k) {
    // breath runs 0, 1, 2, 1 over the first loop. Frames 4..6 hold the arm up and open the fan at
    // 150, 170 and 190 to fan herself, blinking on frame 5.
    Pose p = StandSide(l, 40, static_cast<float>(groundS[k]), k < 4 ? (k == 3 ? 1.0f : static_cast<float>(k)) : 0);
    p.propState = 0;
    p.propAngle = 170;
    if (k >= 4) {
      p.armF0 = 100;
      p.armF1 = 150 + 10 * (k - 4);
      p.propState = 1;
      p.propAngle = 150 + 20 * (k - 4);
      p.blink = k == 5;
    }
    Figure(s, c, ps::dunva::kStand.At(k), p);
  }
  // Row 160: rising, then the falling/gliding loop with the fan held open above.
  {
    Pose p = Rise(l, 40, 44);
    p.propState = 0;
    Figure(s, c, ps::large::kRise, p);
  }
  // A two-frame leg flutter repeated twice. The fan, wide open (state 2), rocks through 180, 188,
  // 180 and 172.
  for (int k = 0; k < 4; ++k) {
    Pose p;
    p.hipX = 40;
    p.hipY = 48;
    p.armF0 = 170;
    p.armF1 = 178;
    p.armB0 = -170;
    p.armB1 = 175;
    p.legF0 = 10 + 6 * (k % 2);
    p.legF1 = -5;
    p.legB0 = -8;
    p.legB1 = -18 + 6 * (k % 2);
    p.capeFlow = 30;
    p.hairFlow = 1.0f + (k % 2);
    p.propState = 2;
    p.propAngle = 180 + 8 * std::sin(k * kPi / 2);
    Figure(s, c, ps::dunva::kFall.At(k), p);
  }
  DrawLargeCommon(s, c, 45);
  // Row 400: the fan sweep; body at x 20..50.
  for (int k = 0; k < 7; ++k) {
    Pose p = StandSide(l, 35, 65, 0);
    static const float arm0[7] = {-60, 150, 110, 70, 50, 30, 20};
    static const float arm1[7] = {-100, 170, 100, 70, 55, 45, 35};
    static const float fan[7] = {-120, 170, 110, 70, 45, 40, 160};
    // The fan is closed at the wind-up and at the last frame, and open for the sweep in between.
    static const int open[7] = {0, 1, 1, 1, 1, 1, 0};
    p.armF0 = arm0[k];
    p.armF1 = arm1[k];
    p.propAngle = fan[k];
    p.propState = open[k];
    p.lean = k >= 2 && k <= 4 ? 12.0f : 0.0f;
    p.legF0 = 24;
    p.legB0 = -18;
    p.expr = k >= 2 && k <= 3 ? 3 : 0;
    Ground(l, p, 65);
    Figure(s, c, ps::dunva::kFanSweep.At(k), p);
  }
  // Row 480: the seven wedges of wind the fan throws, 100 x 80 each, from
  // high to low, so that drawn one after another they sweep downward.
  for (int k = 0; k < 7; ++k) {
    // A crescent gust of wind, pivoting on the fan at the left edge.
    float a = 122 - 10.5f * k;
    Frame f = In(s, ps::dunva::kWind.At(k));
    const V2 pivot{4, 40};
    for (int i = 0; i <= 20; ++i) {
      float t = i / 20.0f;
      float aa = a - 9 + 18 * t;
      float bulge = std::sin(t * kPi);
      for (int j = 0; j <= 12; ++j) {
        float u = j / 12.0f;
        float r = 24 + 58 * u;
        V2 q = Add(pivot, Mul(Dir(aa), r));
        float w = (1.5f + 3.5f * u) * (0.4f + 0.6f * bulge);
        Glow(f, q.x, q.y, w, w, Rgb{140, 225, 255}, static_cast<int>(140 * bulge * (0.5f + 0.5f * u)), 1.1f);
      }
    }
    for (int j = 0; j <= 24; ++j) {
      float u = j / 24.0f;
      V2 q = Add(pivot, Mul(Dir(a + 3), 28 + 54 * u));
      Glow(f, q.x, q.y, 2.0f, 2.0f, Rgb{255, 255, 255}, 230, 1.0f);
    }
  }
  DrawGameOver(s, c, ps::large::kGameOver, 40);
}

void DrawPlisket(Sheet& s, const Cast& c) {
  const Look& l = c.look;
  // Poses both arms around one aim and shows the gun. Callers that want another back arm overwrite
  // it afterwards, as the standing loop does.
  auto gun = [](Pose& p, float aim) {
    p.armF0 = aim - 20;
    p.armF1 = aim;
    p.armB0 = aim - 10;
    p.armB1 = aim + 15;
    p.propAngle = aim;
    p.propState = 0;
  };
  // Row 0: goal (front, gun raised), then the standing loops.
  for (int k = 0; k < 3; ++k) {
    Pose p = Cheer(l, 40, 66, k);
    // The first goal frame hides the gun. The later two show it.
    p.propState = k == 0 ? -1 : 0;
    p.propAngle = 170;
    Figure(s, c, ps::plisket::kCheer.At(k), p);
  }
  for (int k = 0; k < 5; ++k) {
    Pose p = StandSide(l, 40, 66, k < 3 ? static_cast<float>(k) : 0);
    gun(p, 60);
    p.armB0 = 40;
    p.armB1 = 70;
    if (k >= 3) {  // looks over her gun
      gun(p, 100 + 10 * (k - 3));
      p.headDy = -0.5f;
      p.blink = k == 4;
    }
    Figure(s, c, ps::plisket::kStand.At(k), p);
  }
  // Row 80: walking, eight pictures.
  static const int groundW[8] = {66, 64, 62, 64, 66, 64, 62, 64};
  for (int k = 0; k < 8; ++k) {
    Pose p = Walk(l, 40, static_cast<float>(groundW[k]), k, 8);
    // The Walk arm swing is saved before gun overwrites it, then reused at half strength and
    // inverted to keep the back arm swinging.
    float arm = p.armF0;
    gun(p, 55);
    p.armB0 = arm * -0.5f + 20;
    Figure(s, c, ps::plisket::kWalk.At(k), p);
  }
  // Row 160: rising and falling.
  {
    Pose p = Rise(l, 40, 47);
    gun(p, 130);
    Figure(s, c, ps::large::kRise, p);
  }
  for (int k = 0; k < 3; ++k) {
    Pose p = Fall(40, 46, k);
    gun(p, 120 - 10 * k);
    Figure(s, c, ps::plisket::kFall.At(k), p);
  }
  DrawLargeCommon(s, c, 60);
  // Row 240 at x 320: charging the freeze, front view with the gun raised.
  {
    // The glow is drawn before the figure so it sits behind her. The six sparks are drawn after,
    // one every 60 starting at 15, at radius 26 around (40, 40).
    Pose p = Cheer(l, 40, 65, 2);
    p.armB0 = 150;
    p.armB1 = 175;
    p.expr = 3;
    p.propAngle = 180;
    Frame f = In(s, ps::plisket::kFreezeCharge);
    Glow(f, 40, 40, 30, 34, Rgb{120, 220, 255}, 120);
    Figure(s, c, ps::plisket::kFreezeCharge, p);
    for (int i = 0; i < 6; ++i) {
      V2 q = Add(V2{40, 40}, Mul(Dir(i * 60.0f + 15), 26));
      Glow(f, q.x, q.y, 3, 3, Rgb{220, 250, 255}, 230);
    }
  }
  // Row 400: rapid fire, three recoil pictures; body at x 25..55.
  for (int k = 0; k < 3; ++k) {
    Pose p = StandSide(l, 40, 65, 0);
    // Aim 90, 94 and 87 with a one-unit hip shift on the middle frame makes the recoil.
    gun(p, 90 + (k == 1 ? 4.0f : k == 2 ? -3.0f : 0.0f));
    p.hipX -= k == 1 ? 1.0f : 0.0f;
    p.legF0 = 22;
    p.legB0 = -16;
    p.expr = 3;
    p.lean = k == 1 ? -3.0f : 2.0f;
    Ground(l, p, 65);
    Figure(s, c, ps::plisket::kRapidFire.At(k), p);
  }
  // The freeze aura, 299 x 118, laid over the figure additively.
  {
    Frame f = In(s, ps::plisket::kFreezeAura);
    // Three rings of 90 glows each, every 4 degrees so each ring is closed. The radii are 60/20,
    // 98/33 and 136/46, with alpha 120, 95 and 70 from the inside out.
    Glow(f, 149.5f, 65, 145, 52, Rgb{60, 140, 255}, 140, 1.4f);
    for (int ring = 0; ring < 3; ++ring) {
      float rx = 60 + ring * 38, ry = 20 + ring * 13;
      for (int i = 0; i < 90; ++i) {
        float a = i * 4.0f * kPi / 180.0f;
        float px = 149.5f + std::cos(a) * rx, py = 65 + std::sin(a) * ry;
        Glow(f, px, py, 3.0f, 3.0f, Rgb{170, 230, 255}, 120 - ring * 25, 1.0f);
      }
    }
    for (int i = 0; i < 18; ++i) {  // snow crystals
      // 18 crystals every 20, each put on one of three ellipses by i % 3. Each is three lines at
      // 0, 60 and 120 crossing at its centre, so it shows six points.
      float a = i * 20.0f;
      V2 q = Add(V2{149.5f, 62}, V2{std::cos(a * kPi / 180) * (70 + 55 * (i % 3)),
                                   std::sin(a * kPi / 180) * (24 + 17 * (i % 3))});
      for (int r = 0; r < 3; ++r) {
        V2 d = Dir(r * 60.0f);
        Line(f, Add(q, Mul(d, -3)), Add(q, Mul(d, 3)), Rgb{235, 250, 255}, 230);
      }
    }
  }
  DrawGameOver(s, c, ps::large::kGameOver, 40);
}

// ---- The cast ----------------------------------------------------------------

// Colours and build of each character, in character order.
struct CastSpec {
  // One entry per character, matched by index in kCast: 0 is the heroine, 1 ferlin, 2 hostri, 3
  // dunva and 4 plisket.
  Rgb hair, eye, top, bottom, legs, boots, cape, accent;
  int hairStyle, garment;
  bool hasCape;
  float headR, torsoLen, legLen, bodyW;
  Prop prop;
  Rgb propMain, propGem;
};

constexpr CastSpec kCast[5] = {
    // The heroine: blonde, blue dress, red cape, a staff with a blue gem.
    {{250, 205, 95}, {70, 110, 200}, {80, 95, 190}, {80, 95, 190}, {245, 240, 235}, {130, 75, 45},
     {205, 45, 70}, {255, 225, 90}, 5, 1, true, 7.0f, 11.0f, 8.0f, 5.0f, Prop::Staff, {150, 95, 50},
     {90, 190, 255}},
    // ferlin: a green hood and tunic, brown trousers, throwing knives.
    {{140, 85, 45}, {60, 140, 70}, {70, 150, 80}, {110, 85, 60}, {110, 85, 60}, {90, 60, 40},
     {45, 110, 60}, {230, 210, 150}, 2, 0, false, 7.0f, 11.0f, 8.0f, 4.6f, Prop::Knife, {200, 205, 220},
     {200, 205, 220}},
    // hostri: black hair, white top and a long red skirt, paper amulets.
    {{45, 40, 60}, {150, 40, 60}, {245, 245, 250}, {200, 40, 50}, {245, 245, 250}, {90, 60, 50},
     {200, 40, 50}, {200, 40, 50}, 0, 2, false, 7.0f, 11.0f, 8.0f, 5.0f, Prop::Amulet, {250, 245, 225},
     {200, 40, 50}},
    // dunva: silver ponytail, teal robe, violet cape, a folding fan.
    {{215, 220, 235}, {120, 60, 170}, {40, 150, 160}, {40, 120, 140}, {235, 225, 215}, {70, 50, 90},
     {130, 70, 170}, {240, 200, 90}, 3, 2, true, 7.0f, 12.0f, 9.0f, 5.2f, Prop::Fan, {90, 50, 40},
     {250, 235, 215}},
    // plisket: red buns, orange jacket, dark trousers, a rifle.
    {{225, 80, 50}, {40, 130, 110}, {240, 150, 40}, {80, 75, 90}, {80, 75, 90}, {60, 55, 65},
     {240, 150, 40}, {90, 210, 230}, 4, 0, false, 6.2f, 10.0f, 7.5f, 5.0f, Prop::Gun, {120, 85, 60},
     {110, 120, 140}},
};

// who indexes kCast with no check, so it must be 0..4. Everything except the prop fields is copied
// straight into the Look the rig uses.
Cast MakeCast(int who) {
  const CastSpec& k = kCast[who];
  Cast c;
  Look& l = c.look;
  l.hair = k.hair;
  l.eye = k.eye;
  l.top = k.top;
  l.bottom = k.bottom;
  l.legs = k.legs;
  l.boots = k.boots;
  l.cape = k.cape;
  l.accent = k.accent;
  l.hairStyle = k.hairStyle;
  l.garment = k.garment;
  l.hasCape = k.hasCape;
  l.headR = k.headR;
  l.torsoLen = k.torsoLen;
  l.legLen = k.legLen;
  l.bodyW = k.bodyW;
  c.prop = k.prop;
  c.propMain = k.propMain;
  c.propGem = k.propGem;
  return c;
}

}  // namespace

// Built on the shared small layout, with the ending pieces drawn into the same sheet. Cast 2
// (hostri's look) serves as the adviser.
Sheet HeroineSheet() {
  Sheet s(ps::small::kSheetW, ps::small::kSheetH);
  Cast c = MakeCast(0);
  DrawSmallSheet(s, c, Small::Heroine);
  DrawHeroineEnding(s, c, MakeCast(2));
  return s;
}

Sheet FerlinSheet() {
  Sheet s(ps::small::kSheetW, ps::small::kSheetH);
  DrawSmallSheet(s, MakeCast(1), Small::Ferlin);
  // The knife in flight and its two broken halves.
  {
    // The knife in flight: a brown handle wedge, a pale blade with a white highlight line, and a
    // tip at x 25.5.
    Frame f = In(s, ps::ferlin::kKnife);
    Poly(f, {{1, 3}, {8, 0.8f}, {8, 5.2f}}, Rgb{110, 70, 40});
    Poly(f, {{8, 1}, {22, 1.4f}, {25.5f, 3}, {22, 4.6f}, {8, 5}}, Rgb{215, 225, 240});
    Line(f, {9, 2.5f}, {22, 2.5f}, Rgb{255, 255, 255});
    sk::Outline(f);
  }
  {
    Frame f = In(s, ps::ferlin::kKnifeHalves.At(0));  // blade half
    Poly(f, {{3, 12}, {14, 4}, {16, 6}, {5, 14}}, Rgb{215, 225, 240});
    sk::Outline(f);
    Frame g = In(s, ps::ferlin::kKnifeHalves.At(1));  // handle half
    Capsule(g, {5, 6}, {12, 12}, 1.8f, 1.8f, Rgb{110, 70, 40});
    Poly(g, {{11, 13}, {14, 10}, {15, 11}, {12, 14}}, Rgb{215, 225, 240});
    sk::Outline(g);
  }
  return s;
}

Sheet HostriSheet() {
  Sheet s(ps::small::kSheetW, ps::small::kSheetH);
  Cast c = MakeCast(2);
  DrawSmallSheet(s, c, Small::Hostri);
  const Look& l = c.look;
  // Detonation: both hands joined in a sign, sleeves flying.
  {
    // Both arms raised high (130/175 and 120/170) with a reddish glow drawn first, so it sits
    // behind the joined hands.
    Pose p = StandSide(l, 14, 49.8f, 0);
    p.armF0 = 130;
    p.armF1 = 175;
    p.armB0 = 120;
    p.armB1 = 170;
    p.expr = 3;
    p.hairFlow = 2;
    p.propState = 0;
    Frame f = In(s, ps::hostri::kDetonate);
    Glow(f, 17, 14, 9, 9, Rgb{255, 120, 120}, 150);
    Figure(s, c, ps::hostri::kDetonate, p);
  }
  // Placing a seal: crouched (770) and reaching down with it (740).
  for (int k = 0; k < 2; ++k) {
    Pose p = StandSide(l, 13, 49.8f, 0);
    p.legF0 = 70;
    p.legF1 = -10;
    p.legB0 = -10;
    p.legB1 = -80;
    p.lean = 20;
    // Two frames differ only in the front arm, with propState 1 so the amulet shows in hand at
    // angle 0.
    p.armF0 = k == 0 ? 40 : 70;
    p.armF1 = k == 0 ? 20 : 60;
    p.propState = 1;
    p.propAngle = 0;
    Ground(l, p, 49.8f);
    Figure(s, c, ps::hostri::kPlaceSeal.At(k), p);
  }
  // The amulet in flight and the seal on the ground.
  {
    Frame f = In(s, ps::hostri::kAmulet);
    Poly(f, {{1, 1}, {21, 1}, {21, 5}, {1, 5}}, Rgb{250, 245, 225}, sk::Lit::Soft);
    Line(f, {4, 3}, {18, 3}, Rgb{210, 40, 50});
    Dot(f, 19, 2, Rgb{210, 40, 50});
  }
  {
    Frame f = In(s, ps::hostri::kSeal);
    // A red glow, a red ring disc and a paper disc inside it. Four lines through the centre give
    // an eight-spoked mark.
    Glow(f, 10, 10, 10, 10, Rgb{255, 80, 80}, 160, 1.0f);
    Ellipse(f, 10, 10, 8, 8, Rgb{200, 30, 50}, sk::Lit::Soft);
    Ellipse(f, 10, 10, 6.2f, 6.2f, Rgb{250, 240, 215}, sk::Lit::Soft);
    Line(f, {6, 10}, {14, 10}, Rgb{200, 30, 50});
    Line(f, {10, 6}, {10, 14}, Rgb{200, 30, 50});
    Line(f, {7, 7}, {13, 13}, Rgb{200, 30, 50});
    Line(f, {13, 7}, {7, 13}, Rgb{200, 30, 50});
  }
  return s;
}

Sheet DunvaSheet() {
  Sheet s(ps::large::kSheetW, ps::large::kSheetH);
  DrawDunva(s, MakeCast(3));
  return s;
}

Sheet PlisketSheet() {
  Sheet s(ps::large::kSheetW, ps::large::kSheetH);
  DrawPlisket(s, MakeCast(4));
  return s;
}

}  // namespace art_chars

#include "generator.h"

namespace {

// Each sheet is built and saved on its own. The file path given is the only link between a sheet
// and its output.
void DrawCharacterSheets(ArtOutput& out) {
  out.Save("gsx/m01.png", sk::ToCanvas(art_chars::HeroineSheet()));
  out.Save("gsx/ferlin.png", sk::ToCanvas(art_chars::FerlinSheet()));
  out.Save("gsx/hostri.png", sk::ToCanvas(art_chars::HostriSheet()));
  out.Save("gsx/dunva.png", sk::ToCanvas(art_chars::DunvaSheet()));
  out.Save("gsx/plisket.png", sk::ToCanvas(art_chars::PlisketSheet()));
}

// A namespace-scope object built from the name "characters" and DrawCharacterSheets. Nothing else
// in this file calls DrawCharacterSheets.
ArtGenerator registerCharacters("characters", &DrawCharacterSheets);

}  // namespace
