/*
 * Paints anime-style bust portraits of five characters entirely from shapes. LookOf turns a Who
 * into colours, a hair style and whether a cape is worn. DrawBust draws back hair, body, face,
 * eyes, brows, mouth and bangs in that order onto a separate layer the size of the target. It then
 * widens the layer's alpha into a dark outline on the target and blits the layer over it. Every
 * coordinate is a multiple of the head scale s around the face centre (cx, cy), and BustIcon
 * renders at four times size and shrinks the result to smooth the edges.
 */
#include "portrait.h"

#include <cmath>

namespace uiart {
namespace {

// cape doubles as an accent colour even where hasCape is false: Ferlin's bandana is drawn in it.
// style picks both the back-hair silhouette and the fringe.
struct Look {
  Col hair, skin = Rgb(255, 228, 212), eye, outfit, outfit2, trim, cape;
  int style = 0;  // 0 long, 1 straight with blunt fringe, 2 short, 3 wavy long, 4 twin tails
  bool hasCape = false;
};

// The switch has no default, so a Who not listed here keeps Col's default colours and style 0.
Look LookOf(Who w) {
  Look l;
  switch (w) {
    case Who::Heroine:
      l.hair = Rgb(250, 205, 95); l.eye = Rgb(70, 110, 200); l.outfit = Rgb(80, 95, 190);
      l.outfit2 = Rgb(50, 60, 140); l.trim = Rgb(255, 225, 90); l.cape = Rgb(205, 45, 70);
      l.style = 0; l.hasCape = true;
      break;
    case Who::Ferlin:
      l.hair = Rgb(140, 85, 45); l.eye = Rgb(60, 140, 70); l.outfit = Rgb(70, 150, 80);
      l.outfit2 = Rgb(45, 110, 60); l.trim = Rgb(230, 210, 150); l.cape = Rgb(45, 110, 60);
      l.style = 2;
      break;
    case Who::Hostri:
      l.hair = Rgb(45, 40, 60); l.eye = Rgb(170, 40, 60); l.outfit = Rgb(248, 248, 252);
      l.outfit2 = Rgb(200, 40, 50); l.trim = Rgb(200, 40, 50); l.cape = Rgb(200, 40, 50);
      l.style = 1;
      break;
    case Who::Dunva:
      l.hair = Rgb(215, 220, 235); l.eye = Rgb(120, 60, 170); l.outfit = Rgb(40, 150, 160);
      l.outfit2 = Rgb(30, 110, 130); l.trim = Rgb(240, 200, 90); l.cape = Rgb(130, 70, 170);
      l.style = 3; l.hasCape = true;
      break;
    case Who::Plisket:
      l.hair = Rgb(225, 80, 50); l.eye = Rgb(40, 130, 110); l.outfit = Rgb(240, 150, 40);
      l.outfit2 = Rgb(80, 75, 90); l.trim = Rgb(90, 210, 230); l.cape = Rgb(240, 150, 40);
      l.style = 4;
      break;
  }
  return l;
}

// Dark scales red, green and blue toward black and keeps alpha: k = 0.18 leaves 82% of each
// channel. Light mixes toward a warm white instead.
Col Dark(Col c, float k) { return Col{c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a}; }
Col Light(Col c, float k) { return Mix(c, Rgb(255, 255, 240), k); }

using Pts = std::vector<float>;

// Every style gets the head-sized ellipse. Styles 0, 1, 3 and 4 add their own shape, while style 2
// (short) falls to the default and gets the ellipse alone. bottom caps how far long hair reaches.
void BackHair(Img& im, const Look& l, float cx, float cy, float s, float bottom) {
  Col h = Dark(l.hair, 0.18f);
  Ellipse(im, cx, cy - 0.12f * s, 1.12f * s, 1.1f * s, h);
  switch (l.style) {
    case 0:
      Polygon(im, {cx - 1.1f * s, cy - 0.3f * s, cx - 1.35f * s, cy + 1.5f * s, cx - 1.1f * s, std::min(bottom, cy + 2.9f * s),
                   cx + 1.1f * s, std::min(bottom, cy + 2.9f * s), cx + 1.35f * s, cy + 1.5f * s, cx + 1.1f * s, cy - 0.3f * s}, h);
      break;
    case 1:
      Polygon(im, {cx - 1.1f * s, cy - 0.3f * s, cx - 1.2f * s, std::min(bottom, cy + 3.6f * s),
                   cx + 1.2f * s, std::min(bottom, cy + 3.6f * s), cx + 1.1f * s, cy - 0.3f * s}, h);
      break;
    // The wavy outline runs 21 points down the left edge, then 21 back up the right, giving one
    // closed polygon. The sine of t * 12 makes about two waves along each side, and the right
    // side's +1 phase keeps the two sides from mirroring.
    case 3: {
      Pts p;
      for (int i = 0; i <= 20; ++i) {
        float t = i / 20.f, y = cy - 0.3f * s + t * 2.8f * s;
        p.push_back(cx - 1.15f * s - 0.25f * s * t - 0.12f * s * std::sin(t * 12));
        p.push_back(y);
      }
      for (int i = 20; i >= 0; --i) {
        float t = i / 20.f, y = cy - 0.3f * s + t * 2.8f * s;
        p.push_back(cx + 1.15f * s + 0.25f * s * t + 0.12f * s * std::sin(t * 12 + 1));
        p.push_back(y);
      }
      Polygon(im, p, h);
      break;
    }
    case 4:
      // Twin tails are drawn in full hair colour, not the darkened back colour, with a
      // trim-coloured tie where each one starts.
      for (int side = -1; side <= 1; side += 2) {
        float bx = cx + side * 1.0f * s, by = cy - 0.5f * s;
        Polygon(im, {bx, by - 0.25f * s, bx + side * 0.75f * s, by + 0.4f * s, bx + side * 0.85f * s, by + 1.6f * s,
                     bx + side * 0.45f * s, by + 2.3f * s, bx + side * 0.2f * s, by + 1.3f * s, bx - side * 0.1f * s, by + 0.3f * s}, l.hair);
        Ellipse(im, bx, by - 0.05f * s, 0.17f * s, 0.17f * s, l.trim);
      }
      break;
    default:
      break;
  }
}

// Drawing order is neck, cape, torso, side shading and folds, then each character's details, so
// the cape sits behind the torso and the details sit on top.
void Body(Img& im, Who who, const Look& l, float cx, float cy, float s, float bottom) {
  // Neck.
  FillRect(im, cx - 0.26f * s, cy + 0.55f * s, 0.52f * s, 0.8f * s, Dark(l.skin, 0.12f));
  // sh is the shoulder line, 1.25 s below the face centre. Everything below is placed from it.
  float sh = cy + 1.25f * s;
  if (l.hasCape)
    Polygon(im, {cx - 0.6f * s, sh - 0.05f * s, cx - 2.1f * s, sh + 0.7f * s, cx - 2.4f * s, bottom, cx + 2.4f * s, bottom,
                 cx + 2.1f * s, sh + 0.7f * s, cx + 0.6f * s, sh - 0.05f * s}, Dark(l.cape, 0.1f));
  Pts torso = {cx - 0.34f * s, sh - 0.1f * s, cx - 1.25f * s, sh + 0.3f * s, cx - 1.6f * s, sh + 1.0f * s,
               cx - 1.75f * s, bottom, cx + 1.75f * s, bottom, cx + 1.6f * s, sh + 1.0f * s, cx + 1.25f * s, sh + 0.3f * s,
               cx + 0.34f * s, sh - 0.1f * s};
  Polygon(im, torso, l.outfit);
  // Soft shading on the sides and a few folds.
  Polygon(im, {cx - 1.25f * s, sh + 0.3f * s, cx - 1.6f * s, sh + 1.0f * s, cx - 1.75f * s, bottom, cx - 1.3f * s, bottom,
               cx - 1.15f * s, sh + 0.8f * s}, Dark(l.outfit, 0.15f));
  Polygon(im, {cx + 1.25f * s, sh + 0.3f * s, cx + 1.6f * s, sh + 1.0f * s, cx + 1.75f * s, bottom, cx + 1.3f * s, bottom,
               cx + 1.15f * s, sh + 0.8f * s}, Dark(l.outfit, 0.15f));
  for (int sd = -1; sd <= 1; sd += 2) {
    Line(im, cx + sd * 1.0f * s, sh + 0.9f * s, cx + sd * 1.1f * s, bottom, 0.03f * s, Dark(l.outfit, 0.2f));
    Line(im, cx + sd * 0.7f * s, sh + 1.6f * s, cx + sd * 0.75f * s, bottom, 0.025f * s, Dark(l.outfit, 0.12f));
  }
  switch (who) {
    case Who::Hostri: {  // white kimono with a red under-collar, red hakama below
      Polygon(im, {cx - 0.3f * s, sh - 0.12f * s, cx, sh + 0.62f * s, cx + 0.3f * s, sh - 0.12f * s}, l.skin);
      Line(im, cx - 0.33f * s, sh - 0.1f * s, cx + 0.02f * s, sh + 0.66f * s, 0.09f * s, l.trim);
      Line(im, cx + 0.33f * s, sh - 0.1f * s, cx - 0.02f * s, sh + 0.66f * s, 0.09f * s, l.trim);
      Col fold = Rgb(190, 190, 210);
      Line(im, cx - 0.52f * s, sh - 0.08f * s, cx + 0.1f * s, sh + 1.05f * s, 0.035f * s, fold);
      Line(im, cx + 0.52f * s, sh - 0.08f * s, cx + 0.04f * s, sh + 0.85f * s, 0.035f * s, fold);
      // The hakama band is drawn only when its top, 2.2 s below the shoulders, lies above bottom;
      // otherwise its height would be zero or negative.
      if (sh + 2.2f * s < bottom) {
        FillRect(im, cx - 1.75f * s, sh + 2.2f * s, 3.5f * s, bottom - sh - 2.2f * s, l.outfit2);
        FillRect(im, cx - 1.75f * s, sh + 2.2f * s, 3.5f * s, 0.08f * s, Dark(l.outfit2, 0.3f));
      }
      break;
    }
    case Who::Heroine: {  // blue robe with gold trim and a red clasp for the cape
      Polygon(im, {cx - 0.34f * s, sh - 0.1f * s, cx, sh + 0.7f * s, cx + 0.34f * s, sh - 0.1f * s}, l.skin);
      Line(im, cx - 0.36f * s, sh - 0.08f * s, cx, sh + 0.74f * s, 0.07f * s, l.trim);
      Line(im, cx + 0.36f * s, sh - 0.08f * s, cx, sh + 0.74f * s, 0.07f * s, l.trim);
      Line(im, cx, sh + 0.74f * s, cx, bottom, 0.06f * s, l.trim);
      Ellipse(im, cx - 0.9f * s, sh + 0.2f * s, 0.16f * s, 0.16f * s, l.trim);
      Ellipse(im, cx + 0.9f * s, sh + 0.2f * s, 0.16f * s, 0.16f * s, l.trim);
      Ellipse(im, cx, sh + 0.95f * s, 0.14f * s, 0.14f * s, Rgb(90, 190, 255));
      break;
    }
    case Who::Dunva:
      Polygon(im, {cx - 0.6f * s, sh - 0.3f * s, cx - 1.0f * s, sh - 0.9f * s, cx - 0.9f * s, sh + 0.5f * s}, l.cape);
      Polygon(im, {cx + 0.6f * s, sh - 0.3f * s, cx + 1.0f * s, sh - 0.9f * s, cx + 0.9f * s, sh + 0.5f * s}, l.cape);
      Line(im, cx - 1.3f * s, sh + 0.5f * s, cx + 1.3f * s, sh + 0.5f * s, 0.08f * s, l.trim);
      break;
    case Who::Ferlin:
      Polygon(im, {cx - 0.4f * s, sh - 0.1f * s, cx - 0.05f * s, sh + 0.6f * s, cx + 0.4f * s, sh - 0.1f * s}, l.trim);
      Line(im, cx - 1.6f * s, sh + 0.4f * s, cx + 1.2f * s, sh + 1.9f * s, 0.12f * s, Rgb(110, 75, 45));
      break;
    case Who::Plisket:
      FillRect(im, cx - 1.95f * s, sh + 1.4f * s, 3.9f * s, 0.25f * s, l.outfit2);
      Polygon(im, {cx - 0.34f * s, sh - 0.1f * s, cx, sh + 0.5f * s, cx + 0.34f * s, sh - 0.1f * s}, Rgb(250, 245, 235));
      break;
  }
}

// close runs from 0 (open) to 1 (shut). Pixels above the lid line are painted as skin, so the eye
// seems covered from the top down. With s = 100, rx = 20 and ry = 23; close = 0.5 puts the lid at
// ey and covers the upper half.
void Eye(Img& im, const Look& l, float ex, float ey, float s, float close, bool left) {
  float rx = 0.2f * s, ry = 0.23f * s;
  float lid = ey - ry + close * 2 * ry;
  // The box is padded by 2 pixels so the soft edge computed below is not cut off.
  float x0 = ex - rx - 2, x1 = ex + rx + 2, y0 = ey - ry - 2, y1 = ey + ry + 2;
  for (int y = (int)y0; y <= (int)y1; ++y)
    for (int x = (int)x0; x <= (int)x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float dx = (px - ex) / rx, dy = (py - ey) / ry;
      float d = std::sqrt(dx * dx + dy * dy);
      // (1 - d) * rx is roughly the distance in pixels inside the horizontal edge. The clamp to
      // 0..1 gives an edge about one pixel wide, and pixels outside the ellipse are skipped.
      float cov = std::min(1.f, std::max(0.f, (1 - d) * rx));
      if (cov <= 0) continue;
      Col c;
      if (py < lid) {
        c = l.skin;
      } else {
        c = Rgb(255, 255, 255);
        // The iris is an ellipse of 0.15 s by 0.2 s, set 0.03 s below the eye centre. It shades
        // from dark at the top to light at the bottom, has a darker rim beyond 0.85 of its radius
        // and a dark pupil in the middle.
        float ix = (px - ex) / (0.15f * s), iy = (py - (ey + 0.03f * s)) / (0.2f * s);
        float id = std::sqrt(ix * ix + iy * iy);
        if (id < 1) {
          float t = (py - (ey - 0.17f * s)) / (0.4f * s);
          c = Mix(Dark(l.eye, 0.55f), Light(l.eye, 0.35f), std::max(0.f, std::min(1.f, t)));
          if (id > 0.85f) c = Dark(l.eye, 0.5f);
          float pd = std::hypot((px - ex) / (0.07f * s), (py - ey - 0.03f * s) / (0.1f * s));
          if (pd < 1) c = Dark(l.eye, 0.8f);
        }
      }
      im.blend(x, y, c, cov);
    }
  // Catch-lights appear only while the eye is less than half closed. They are shifted slightly
  // outward on each eye.
  if (close < 0.5f) {
    float hx = ex + (left ? -0.05f : 0.05f) * s;
    Ellipse(im, hx - 0.05f * s, ey - 0.07f * s, 0.05f * s, 0.06f * s, Rgb(255, 255, 255));
    Ellipse(im, hx + 0.06f * s, ey + 0.09f * s, 0.025f * s, 0.025f * s, Rgb(255, 255, 255, 0.9f));
  }
  // The lash line along the lid.
  Col lash = Rgb(50, 30, 40);
  float w = 0.065f * s;
  float sx = left ? -1 : 1;
  // A nearly shut eye (close above 0.9) is drawn as a single curved lash and the function returns
  // early.
  if (close > 0.9f) {
    Pts p;
    for (int i = 0; i <= 10; ++i) {
      float t = i / 10.f, x = ex - rx * 1.1f + t * 2.2f * rx;
      p.push_back(x);
      p.push_back(ey + 0.05f * s + std::sin(t * 3.14159f) * 0.06f * s);
    }
    for (int i = 10; i >= 0; --i) {
      float t = i / 10.f, x = ex - rx * 1.1f + t * 2.2f * rx;
      p.push_back(x);
      p.push_back(ey + 0.05f * s + std::sin(t * 3.14159f) * 0.06f * s + w * 0.7f);
    }
    Polygon(im, p, lash);
    return;
  }
  // While partly closed the lash follows the lid as a flat line at ly; when fully open (close ==
  // 0) it follows the top arch of the ellipse.
  float ly = std::max(lid, ey - ry);
  Pts p;
  for (int i = 0; i <= 12; ++i) {
    float t = i / 12.f, x = ex - rx * 1.15f + t * 2.3f * rx;
    float arch = std::sqrt(std::max(0.f, 1 - (2 * t - 1) * (2 * t - 1)));
    float y = close > 0 ? ly : ey - ry * arch * 0.95f;
    p.push_back(x);
    p.push_back(y - 1);
  }
  for (int i = 12; i >= 0; --i) {
    float t = i / 12.f, x = ex - rx * 1.15f + t * 2.3f * rx;
    float arch = std::sqrt(std::max(0.f, 1 - (2 * t - 1) * (2 * t - 1)));
    float y = close > 0 ? ly : ey - ry * arch * 0.95f;
    // The thickness grows from 0.6 w to 1.4 w across the eye. For the right eye (sx > 0) it is
    // thickest at t = 1 and for the left eye at t = 0, so both lashes are heavier at the outer
    // corners.
    float th = w * (0.6f + 0.8f * (sx > 0 ? t : 1 - t));
    p.push_back(x);
    p.push_back(y - 1 + th);
  }
  Polygon(im, p, lash);
}

// The crown is drawn first, so the fringe and side locks of every style cover its lower edge. The
// shine and the accessories come last, on top of the hair.
void Bangs(Img& im, Who who, const Look& l, float cx, float cy, float s) {
  Col h = l.hair;
  // Crown.
  Polygon(im, {cx - 1.0f * s, cy - 0.05f * s, cx - 0.95f * s, cy - 0.7f * s, cx - 0.6f * s, cy - 1.08f * s, cx, cy - 1.22f * s,
               cx + 0.6f * s, cy - 1.08f * s, cx + 0.95f * s, cy - 0.7f * s, cx + 1.0f * s, cy - 0.05f * s,
               cx + 0.7f * s, cy - 0.55f * s, cx - 0.7f * s, cy - 0.55f * s}, h);
  if (l.style == 1) {  // blunt fringe
    Polygon(im, {cx - 0.92f * s, cy - 0.75f * s, cx - 0.85f * s, cy - 0.08f * s, cx + 0.85f * s, cy - 0.08f * s, cx + 0.92f * s, cy - 0.75f * s,
                 cx, cy - 1.1f * s}, h);
    for (int sd = -1; sd <= 1; sd += 2)
      Polygon(im, {cx + sd * 0.95f * s, cy - 0.4f * s, cx + sd * 0.7f * s, cy - 0.1f * s, cx + sd * 0.72f * s, cy + 1.0f * s,
                   cx + sd * 0.95f * s, cy + 1.3f * s, cx + sd * 1.08f * s, cy + 0.3f * s}, h);
    for (int i = 0; i < 6; ++i) {  // strands in the fringe
      float x = cx - 0.6f * s + i * 0.24f * s;
      Line(im, x, cy - 0.55f * s, x + 0.03f * s, cy - 0.12f * s, 0.025f * s, Dark(h, 0.35f));
    }
  } else {
    // Short hair (style 2) gets 6 pointed locks and the rest get 7. sin(i * 2.1) staggers the tip
    // heights, and the last term raises tips toward the sides: the outermost lock of 7 (t ≈ 0.93)
    // sits about 0.1 s higher than the middle one.
    int n = l.style == 2 ? 6 : 7;
    for (int i = 0; i < n; ++i) {
      float t = (i + 0.5f) / n;
      float bx = cx - 0.95f * s + t * 1.9f * s;
      float tip = cy - 0.12f * s + 0.14f * s * std::sin(i * 2.1f) - 0.12f * s * std::fabs(t - 0.5f) * 2;
      float lean = (t - 0.5f) * 0.25f * s + (i % 2 ? 0.06f : -0.06f) * s;
      Polygon(im, {bx - 0.22f * s, cy - 0.8f * s, bx + 0.22f * s, cy - 0.8f * s, bx + lean + 0.05f * s, tip, bx + lean - 0.02f * s, tip}, h);
    }
    // Side locks reach 0.55 s below the face centre for short hair and 1.05 s for the others.
    float len = l.style == 2 ? 0.55f : 1.05f;
    for (int sd = -1; sd <= 1; sd += 2)
      Polygon(im, {cx + sd * 1.0f * s, cy - 0.5f * s, cx + sd * 0.72f * s, cy - 0.2f * s, cx + sd * 0.75f * s, cy + len * s,
                   cx + sd * 0.92f * s, cy + (len + 0.25f) * s, cx + sd * 1.08f * s, cy + 0.2f * s}, h);
  }
  // Shine.
  Pts arc;
  // The shine is a thin band between two upper arcs of slightly different radii. The angle runs
  // from 3.6 to 3.6 + 16 * 0.14 = 5.84 radians, over the top of the head, and the band is filled
  // at alpha 0.45.
  for (int i = 0; i <= 16; ++i) {
    float a = 3.6f + i * 0.14f;
    arc.push_back(cx + 0.78f * s * std::cos(a));
    arc.push_back(cy - 0.32f * s + 0.62f * s * std::sin(a));
  }
  for (int i = 16; i >= 0; --i) {
    float a = 3.6f + i * 0.14f;
    arc.push_back(cx + 0.74f * s * std::cos(a));
    arc.push_back(cy - 0.31f * s + 0.59f * s * std::sin(a));
  }
  Col shine = Light(h, 0.5f);
  shine.a = 0.45f;
  Polygon(im, arc, shine);
  // Accessories.
  switch (who) {
    case Who::Heroine:  // red ribbon
      for (int sd = -1; sd <= 1; sd += 2)
        Polygon(im, {cx + 0.62f * s, cy - 0.95f * s, cx + (0.62f + sd * 0.38f) * s, cy - 1.22f * s, cx + (0.62f + sd * 0.34f) * s, cy - 0.7f * s}, l.cape);
      Ellipse(im, cx + 0.62f * s, cy - 0.95f * s, 0.09f * s, 0.09f * s, Dark(l.cape, 0.2f));
      break;
    case Who::Hostri:  // white paper ornament with a red cord
      Polygon(im, {cx - 0.7f * s, cy - 0.95f * s, cx - 0.5f * s, cy - 0.85f * s, cx - 0.55f * s, cy - 0.45f * s, cx - 0.75f * s, cy - 0.55f * s}, Rgb(255, 255, 255));
      Line(im, cx - 0.85f * s, cy - 0.9f * s, cx - 0.45f * s, cy - 0.95f * s, 0.06f * s, l.trim);
      break;
    case Who::Ferlin:  // green bandana
      Polygon(im, {cx - 0.98f * s, cy - 0.62f * s, cx - 0.6f * s, cy - 0.95f * s, cx + 0.6f * s, cy - 0.95f * s, cx + 0.98f * s, cy - 0.62f * s,
                   cx + 0.9f * s, cy - 0.48f * s, cx - 0.9f * s, cy - 0.48f * s}, l.cape);
      break;
    case Who::Dunva:  // gold hair pin
      Line(im, cx + 0.5f * s, cy - 1.0f * s, cx + 0.95f * s, cy - 0.6f * s, 0.06f * s, l.trim);
      Ellipse(im, cx + 0.5f * s, cy - 1.0f * s, 0.1f * s, 0.1f * s, Rgb(240, 80, 120));
      break;
    case Who::Plisket:  // goggles on the forehead
      Line(im, cx - 1.0f * s, cy - 0.7f * s, cx + 1.0f * s, cy - 0.7f * s, 0.12f * s, Rgb(60, 55, 70));
      for (int sd = -1; sd <= 1; sd += 2) {
        Ellipse(im, cx + sd * 0.35f * s, cy - 0.72f * s, 0.24f * s, 0.19f * s, Rgb(120, 110, 130));
        Ellipse(im, cx + sd * 0.35f * s, cy - 0.72f * s, 0.17f * s, 0.13f * s, l.trim);
        Ellipse(im, cx + sd * 0.35f * s - 0.05f * s, cy - 0.76f * s, 0.05f * s, 0.04f * s, Rgb(255, 255, 255));
      }
      break;
  }
}

}  // namespace

// A bottom of zero or less means the target's full height. Every part is drawn on layer, because
// the outline below is built from that layer's alpha.
void DrawBust(Img& im, Who who, float cx, float cy, float s, const BustPose& pose, float bottom) {
  Look l = LookOf(who);
  if (bottom <= 0) bottom = (float)im.h;
  Img layer(im.w, im.h);
  BackHair(layer, l, cx, cy, s, bottom);
  Body(layer, who, l, cx, cy, s, bottom);
  // Face with a pointed chin.
  Ellipse(layer, cx, cy, 0.84f * s, 0.88f * s, l.skin);
  Polygon(layer, {cx - 0.83f * s, cy + 0.05f * s, cx - 0.52f * s, cy + 0.68f * s, cx, cy + 0.98f * s, cx + 0.52f * s, cy + 0.68f * s,
                  cx + 0.83f * s, cy + 0.05f * s}, l.skin);
  // headTilt shifts only the features (cheeks, eyes, brows, nose, mouth); the face outline and the
  // hair stay centred on cx.
  float fx = cx + pose.headTilt * s;
  // Shadow of the fringe on the forehead.
  Ellipse(layer, cx, cy - 0.25f * s, 0.8f * s, 0.22f * s, Rgb(220, 160, 150, 0.35f));
  Ellipse(layer, fx - 0.45f * s, cy + 0.45f * s, 0.16f * s, 0.08f * s, Rgb(255, 130, 140, 0.3f));
  Ellipse(layer, fx + 0.45f * s, cy + 0.45f * s, 0.16f * s, 0.08f * s, Rgb(255, 130, 140, 0.3f));
  Eye(layer, l, fx - 0.36f * s, cy + 0.15f * s, s, pose.eyeClose, true);
  Eye(layer, l, fx + 0.36f * s, cy + 0.15f * s, s, pose.eyeClose, false);
  Col brow = Dark(l.hair, 0.45f);
  Line(layer, fx - 0.52f * s, cy - 0.17f * s, fx - 0.22f * s, cy - 0.2f * s, 0.04f * s, brow);
  Line(layer, fx + 0.52f * s, cy - 0.17f * s, fx + 0.22f * s, cy - 0.2f * s, 0.04f * s, brow);
  Line(layer, fx + 0.03f * s, cy + 0.4f * s, fx + 0.0f * s, cy + 0.45f * s, 0.03f * s, Rgb(210, 150, 140));
  float my = cy + 0.62f * s;
  // mouth 0 is a closed mouth whose thin line bows one way or the other depending on pose.smile.
  // Higher values open an ellipse that grows by 0.012 s per step: mouth 2 at s = 100 gives radii
  // of 7.4 by 3.9.
  if (pose.mouth == 0) {
    Pts p;
    for (int i = 0; i <= 8; ++i) {
      float t = i / 8.f;
      p.push_back(fx - 0.09f * s + t * 0.18f * s);
      p.push_back(my + (pose.smile ? 1 : -1) * 0.025f * s * std::sin(t * 3.14159f));
    }
    for (int i = 8; i >= 0; --i) {
      float t = i / 8.f;
      p.push_back(fx - 0.09f * s + t * 0.18f * s);
      p.push_back(my + (pose.smile ? 1 : -1) * 0.025f * s * std::sin(t * 3.14159f) + 0.025f * s);
    }
    Polygon(layer, p, Rgb(150, 70, 70));
  } else {
    float rx = (0.05f + 0.012f * pose.mouth) * s, ry = (0.015f + 0.012f * pose.mouth) * s;
    Ellipse(layer, fx, my + ry * 0.5f, rx, ry, Rgb(140, 50, 60));
    Ellipse(layer, fx, my + ry * 1.0f, rx * 0.6f, ry * 0.45f, Rgb(240, 130, 140));
  }
  Bangs(layer, who, l, cx, cy, s);
  // A dark contour around the whole figure.
  Mask m(im.w, im.h);
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) m.at(x, y) = layer.at(x, y).a;
  // The outline is s / 45 pixels wide, at least 1: s = 180 gives 4. It is painted onto the target
  // before the layer is blitted over it, so only the rim beyond the figure stays visible.
  int r = std::max(1, (int)(s / 45));
  PaintMask(im, Dilate(m, r), 0, 0, Rgb(40, 25, 45));
  Blit(im, layer, 0, 0);
}

// Draws at four times the requested size and scales down to smooth the edges. For a 64 by 64 icon,
// the canvas is 256 by 256, s is about 92 and the face centre sits at y ≈ 133, a little below the
// middle.
Img BustIcon(Who who, int w, int h) {
  const int k = 4;
  Img big(w * k, h * k);
  float s = h * k * 0.36f;
  DrawBust(big, who, w * k / 2.f, h * k * 0.52f, s);
  return Scaled(big, w, h);
}

}  // namespace uiart
