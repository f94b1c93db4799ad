// Small drawing kit for the character, enemy and effect sheets: shaded
// shapes painted into clipped frames of a sheet, a dark outline pass, and a
// jointed figure rig that every character is posed with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace sk {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

struct Px {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct V2 {
  float x = 0, y = 0;
};

Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb c, float f);

// An RGBA picture, transparent at start.
struct Sheet {
  Sheet(int width, int height);
  int w, h;
  std::vector<Px> px;
  Px& At(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  const Px& At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// A rectangle of a sheet that shapes are drawn into. Shape coordinates are
// frame-local and multiplied by `scale`; nothing is painted outside the
// rectangle, so neighbouring frames never bleed into each other.
struct Frame {
  Sheet* sheet;
  int ox, oy, w, h;
  float scale = 1.0f;
  float dx = 0, dy = 0;  // shift of the drawing inside the frame (unscaled px)
};

// How a filled shape is lit.
enum class Lit { Round, Flat, Soft };

void Ellipse(Frame& f, float cx, float cy, float rx, float ry, Rgb c, Lit lit = Lit::Round);
// A limb: a segment with rounded ends, radius r0 at the start, r1 at the end.
void Capsule(Frame& f, V2 a, V2 b, float r0, float r1, Rgb c, Lit lit = Lit::Round);
void Poly(Frame& f, std::initializer_list<V2> pts, Rgb c, Lit lit = Lit::Round);
void PolyV(Frame& f, const std::vector<V2>& pts, Rgb c, Lit lit = Lit::Round);
// Single pixels and thin lines, unshaded.
void Dot(Frame& f, float x, float y, Rgb c, int alpha = 255);
void Line(Frame& f, V2 a, V2 b, Rgb c, int alpha = 255);
// A soft additive-friendly glow: colour with alpha falling off from the centre.
void Glow(Frame& f, float cx, float cy, float rx, float ry, Rgb c, int alpha, float hardness = 1.5f);
// Dark outline around every opaque pixel of the frame.
void Outline(Frame& f, Rgb dark = {34, 22, 44});
// Multiplies the colours of the frame (tints a whole picture).
void Tint(Frame& f, Rgb mul, int alphaMul = 255);
// Copies one frame's pixels into another (same size), optionally mirrored.
void CopyFrame(const Sheet& src, int sx, int sy, Sheet& dst, int dx, int dy, int w, int h,
               bool mirror = false);

// ---------------------------------------------------------------------------
// Figure rig. Side views face right; angles are degrees from straight down,
// positive turning toward +x (forward).

enum class View { Side, Front, Back };

struct Look {
  Rgb skin{250, 214, 186};
  Rgb hair{240, 200, 90};
  Rgb eye{60, 90, 170};
  Rgb top{70, 110, 200};
  Rgb bottom{70, 110, 200};
  Rgb legs{250, 240, 230};
  Rgb boots{120, 70, 40};
  Rgb cape{200, 40, 60};
  Rgb accent{255, 220, 80};
  int hairStyle = 0;   // 0 long, 1 short, 2 hood, 3 ponytail, 4 twin buns, 5 long with a bow
  int garment = 1;     // 0 trousers, 1 short skirt, 2 long robe
  bool hasCape = false;
  float headR = 7.0f;
  float torsoLen = 11.0f;
  float legLen = 8.0f;  // each of the two leg segments
  float armLen = 6.0f;  // each of the two arm segments
  float bodyW = 5.0f;   // half width of the torso
};

struct Pose {
  View view = View::Side;
  float hipX = 15, hipY = 32;
  float lean = 0;                  // torso tilt, + forward
  float headDx = 0, headDy = 0;    // head offset from its place on the neck
  float armB0 = -10, armB1 = 10;   // back arm: upper, lower
  float armF0 = 10, armF1 = 20;    // front arm
  float legB0 = 0, legB1 = 0;      // back leg: thigh, shin
  float legF0 = 0, legF1 = 0;      // front leg
  float capeFlow = 15;             // cape swing backward, degrees
  float hairFlow = 0;              // hair swing backward, px
  int expr = 0;                    // 0 calm, 1 smile/closed, 2 hurt, 3 shout, 4 sad
  bool blink = false;
  float propAngle = 90;            // angle of the held prop (staff, fan, gun...)
  int propState = 0;               // per-prop variant (open fan, drawn knife...)
};

struct Joints {
  V2 hip, neck, head, shoulderF, shoulderB, elbowF, elbowB, handF, handB;
  V2 kneeF, kneeB, footF, footB;
};

Joints Solve(const Look& l, const Pose& p);
// Foot height below the hip for the given leg angles (for ground contact).
float LegDrop(const Look& l, float a0, float a1);

// Draws the figure. `front` and `back` are called after the body and before
// the front arm (back layer) / after everything (front layer), for props.
struct PropHooks {
  void (*behind)(Frame&, const Joints&, const Pose&, const void*) = nullptr;
  void (*inFront)(Frame&, const Joints&, const Pose&, const void*) = nullptr;
  const void* user = nullptr;
};
Joints DrawFigure(Frame& f, const Look& l, const Pose& p, const PropHooks& hooks = {});

V2 Dir(float deg);  // unit vector at the rig's angle convention
inline V2 Add(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 Mul(V2 a, float s) { return {a.x * s, a.y * s}; }

}  // namespace sk

namespace art {
class Canvas;
}
namespace sk {
// The sheet as a canvas of the picture library, ready to be saved.
art::Canvas ToCanvas(const Sheet& s);
}  // namespace sk
