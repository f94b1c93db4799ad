// The general sheets: effects and captions (ef), the story box and captions
// (etc1), editor range markers, result digits and icons (cursor), the window
// icon and the archive's version marker.
#include <cmath>
#include <string>

#include "assets/sheet_rects.h"
#include "generator.h"
#include "portrait.h"
#include "ui_canvas.h"

using namespace uiart;

namespace {

using Pts = std::vector<float>;

// Builds a 24-point outline of an 11 by 6.5 ellipse whose radius dips by up to a quarter where
// cos(t) nears 1, cutting a notch at the +x tip, and rotates each point by ang about (cx, cy).
void Petal(Img& im, float cx, float cy, float ang, Col c) {
  Pts p;
  for (int i = 0; i < 24; ++i) {
    float t = i / 24.f * 6.2832f;
    float r = 1.0f - 0.25f * std::pow(std::max(0.f, std::cos(t)), 12.f);  // a notch at the tip
    float x = 11.f * r * std::cos(t), y = 6.5f * std::sin(t);
    p.push_back(cx + x * std::cos(ang) - y * std::sin(ang));
    p.push_back(cy + x * std::sin(ang) + y * std::cos(ang));
  }
  Polygon(im, p, c);
  // A short vein along the petal's axis, from 6 behind the centre to 4 ahead, in the colour
  // halfway to white.
  Line(im, cx - 6 * std::cos(ang), cy - 6 * std::sin(ang), cx + 4 * std::cos(ang), cy + 4 * std::sin(ang), 1.2f,
       Mix(c, Rgb(255, 255, 255), 0.5f));
}

void Comet(Img& im, float hx, float hy, int frame) {  // magic shot head at (hx, hy), tail to the left
  for (int i = 0; i < 40; ++i) {
    float t = i / 40.f;
    // Tail points trail up to 115 pixels left; the wave's amplitude grows toward the tail end and
    // its phase moves 2.1 radians per frame, so consecutive frames ripple.
    float x = hx - t * 115, y = hy + std::sin(t * 9 + frame * 2.1f) * 6 * t;
    Glow(im, x, y, 22 * (1 - t) + 4, Rgb(200, 90, 255, 0.22f * (1 - t)), true);
  }
  Glow(im, hx, hy, 34, Rgb(170, 110, 255, 0.8f), true);
  Glow(im, hx, hy, 18, Rgb(255, 200, 255, 1.f), true);
  Ellipse(im, hx, hy, 7, 7, Rgb(255, 255, 255));
  for (int i = 0; i < 6; ++i) {
    // Hash of (i, frame, n) places the trailing sparkles, giving each frame its own fixed scatter
    // behind the head.
    float x = hx - 10 - Hash(i, frame, 3) * 95, y = hy + (Hash(i, frame, 4) - 0.5f) * 34;
    Sparkle(im, x, y, 4 + 4 * Hash(i, frame, 5), Rgb(255, 230, 255, 0.9f));
  }
  // The head's sparkle grows 4 pixels per frame.
  Sparkle(im, hx, hy, 16 + 4 * frame, Rgb(255, 255, 255, 0.9f));
}

void DrawEf(ArtOutput& out) {
  Img im(800, 600);
  // Barrier bubble, round the centre of its rectangle.
  const SheetRect& bubble = ef::kBarrier;
  const int bx = bubble.x + bubble.w / 2, by = bubble.y + bubble.h / 2;
  Glow(im, bx, by, 33, Rgb(120, 220, 255, 0.35f));
  Ring(im, bx, by, 30, 3, Rgb(170, 240, 255, 0.85f));
  Ring(im, bx, by, 26, 1.5f, Rgb(255, 255, 255, 0.35f));
  Ellipse(im, bx - 10, by - 13, 8, 5, Rgb(255, 255, 255, 0.7f));
  // Petals, each drawn round the centre of its rectangle.
  const float petalAngles[3] = {0.5f, -0.4f, 1.1f};
  const Col petalColours[3] = {Rgb(255, 170, 200), Rgb(255, 215, 230), Rgb(240, 225, 255)};
  for (int i = 0; i < 3; ++i) {
    const SheetRect& r = ef::kPetals[i];
    Petal(im, r.x + r.w / 2.f, r.y + r.h / 2.f, petalAngles[i], petalColours[i]);
  }
  // Halo, round the centre of its rectangle.
  const SheetRect& halo = ef::kHalo;
  const float hx = halo.x + halo.w / 2.f, hy = halo.y + halo.h / 2.f;
  Glow(im, hx, hy, 50, Rgb(255, 230, 140, 0.55f));
  Ring(im, hx, hy, 38, 3, Rgb(255, 240, 180, 0.8f));
  for (int i = 0; i < 8; ++i) {
    // 0.785 radians is close to a quarter of pi, spacing eight sparkles evenly round the halo, 44
    // pixels out.
    float a = i * 0.785f;
    Sparkle(im, hx + 44 * std::cos(a), hy + 44 * std::sin(a), 5, Rgb(255, 250, 210, 0.9f));
  }
  // Maker logo: drawn on white, centred in its rectangle.
  {
    const SheetRect& logo = ef::kMakerLogo;
    TextStyle st;
    st.size = 46;
    st.bold = true;
    st.top = Rgb(40, 90, 110);
    st.bottom = Rgb(20, 50, 70);
    int tw = TextWidth("Harrowfen", st.size, 0, true);
    // Centres the emblem, a 12-pixel gap and the title together within a 379-pixel span; 62 is the
    // width kept for the emblem, whose centre is at left + 31, and the title starts at left + 74.
    // For a title 200 wide, left is logo.x + 52.5.
    float left = logo.x + (379 - (62 + 12 + tw)) / 2.f;
    float ex = left + 31, ey = logo.y + logo.h / 2;
    Ellipse(im, ex, ey, 30, 30, Rgb(30, 70, 90));
    Ellipse(im, ex, ey, 26, 26, Rgb(240, 246, 240));
    // A heron standing in the reeds.
    Polygon(im, {ex - 10, ey + 18, ex - 6, ey - 2, ex + 4, ey - 6, ex + 10, ey - 2, ex + 2, ey + 4, ex - 4, ey + 18}, Rgb(30, 70, 90));
    Line(im, ex + 4, ey - 6, ex + 2, ey - 16, 2.5f, Rgb(30, 70, 90));
    Ellipse(im, ex + 3, ey - 17, 3.5f, 3, Rgb(30, 70, 90));
    Line(im, ex + 5, ey - 17, ex + 14, ey - 15, 1.6f, Rgb(200, 120, 40));
    // Four reeds spaced 9 apart, each reaching 3 pixels higher than the one before and leaning
    // slightly differently.
    for (int i = 0; i < 4; ++i) Line(im, ex - 18 + 9 * i, ey + 22, ex - 20 + 9 * i + 3 * (i % 2), ey + 6 - 3 * i, 1.6f, Rgb(70, 140, 90));
    int tx = (int)(left + 74);
    Text(im, "Harrowfen", tx, logo.y, st);
    TextStyle sub;
    sub.size = 13;
    sub.top = sub.bottom = Rgb(90, 120, 130);
    sub.spacing = 3;
    Text(im, "ハロウフェン ゲームワークス", tx + 4, logo.y + 50, sub);
  }
  // Magic shot frames, the head 125 in and 40 down.
  for (int f = 0; f < ef::kMagicShot.count; ++f) {
    const SheetRect r = ef::kMagicShot.At(f);
    Comet(im, r.x + 125, r.y + 40, f);
  }
  // Headings over the menu pages.
  const SheetRect& users = ef::kUserStagesHeading;
  TextIn(im, "ユーザーステージ", users.x, users.y, users.w, users.h, GoldText(30));
  const SheetRect& options = ef::kOptionsHeading;
  TextFit(im, "オプション", options.x, options.y, options.w, options.h, GoldText(28));
  const SheetRect& keys = ef::kKeysHeading;
  TextIn(im, "キー設定", keys.x, keys.y, keys.w, keys.h, GoldText(28));
  const SheetRect& loading = ef::kRetryCaption;
  TextIn(im, "読み込み中…", loading.x, loading.y, loading.w, loading.h, PlainText(24));
  // Shock wave: a rising crescent of light.
  for (int f = 0; f < ef::kShockWave.count; ++f) {
    const SheetRect r = ef::kShockWave.At(f);
    // Per frame the crescent's top rises 4 pixels and its outer points widen 2 each side; a
    // brighter inner polygon sits inside the outer one.
    float x = r.x + 36, top = r.y + 14 - 4 * f, bot = r.y + 102;
    Pts p = {x - 4, bot, x - 14 - 2 * f, top + 40, x - 2, top, x + 8, top + 30, x + 14 + 2 * f, bot};
    Polygon(im, p, Rgb(120, 200, 255, 0.5f));
    Polygon(im, {x - 1, bot, x - 7, top + 45, x + 1, top + 14, x + 6, top + 42, x + 8, bot}, Rgb(230, 250, 255, 0.9f));
    Glow(im, x, bot - 10, 30, Rgb(140, 210, 255, 0.5f), true);
  }
  // Muzzle flashes.
  for (int f = 0; f < ef::kMuzzle.count; ++f) {
    const SheetRect r = ef::kMuzzle.At(f);
    float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    // Glow and sparkle both grow 5 pixels a frame.
    Glow(im, cx, cy, 14 + 5 * f, Rgb(255, 220, 120, 0.9f), true);
    Sparkle(im, cx, cy, 12 + 5 * f, Rgb(255, 250, 220));
  }
  // Fireball.
  for (int f = 0; f < ef::kFireball.count; ++f) {
    const SheetRect r = ef::kFireball.At(f);
    float cx = r.x + 22, cy = r.y + r.h / 2;
    Glow(im, cx, cy, 22, Rgb(255, 120, 30, 0.8f), true);
    // The fireball stretches one pixel wider per frame; four embers trail left 3 apart, jittered
    // by Hash.
    Ellipse(im, cx, cy, 10 + f, 9, Rgb(255, 150, 40));
    Ellipse(im, cx + 2, cy - 1, 6, 5, Rgb(255, 240, 170));
    for (int i = 0; i < 4; ++i)
      Ellipse(im, cx - 8 - 3 * i + Hash(i, f, 9) * 4, cy + (Hash(i, f, 8) - 0.5f) * 10, 3, 3, Rgb(255, 200, 80, 0.7f));
  }
  // Credit line of the title screen.
  const SheetRect& credit = ef::kCredit;
  TextIn(im, "© 2026 Harrowfen", credit.x, credit.y, credit.w, credit.h, SmallText(15));
  // Captions: every key taken and every coin taken.
  {
    // Starts from the gold style and replaces every colour with cyan shades, so the key caption
    // differs from the gold coin caption.
    TextStyle k = GoldText(15);
    k.top = Rgb(220, 255, 255);
    k.bottom = Rgb(90, 220, 255);
    k.glow = Rgb(90, 200, 255, 0.7f);
    k.outline = Rgb(0, 40, 90);
    const SheetRect &keys = ef::kKeysCaption, &coins = ef::kCoinsCaption;
    TextIn(im, "扉が開いた！", keys.x, keys.y, keys.w, keys.h, k);
    TextIn(im, "コイン制覇！", coins.x, coins.y, coins.w, coins.h, GoldText(15));
  }
  // Pause menu entries of the editor's test play and of every other play,
  // normal and lit under the cursor; the words fill all but the last two rows.
  const char* ed[3] = {"やり直す", "エディタへ", "つづける"};
  const char* pl[3] = {"つづける", "リトライ", "タイトルへ"};
  for (int c = 0; c < 2; ++c) {
    const bool editor = c == 0;
    for (int i = 0; i < 3; ++i) {
      const char* s = editor ? ed[i] : pl[i];
      // Each entry has a plain rectangle and a lit one; the lit one gets a rounded highlight inset
      // 4 each side and 9 down, 34 tall, under gold text.
      const SheetRect n = ef::PauseEntry(editor, i, false);
      const SheetRect h = ef::PauseEntry(editor, i, true);
      TextIn(im, s, n.x, n.y, n.w, n.h - 2, PlainText(20));
      RoundRectGrad(im, h.x + 4, h.y + 9, h.w - 8, 34, 12, Rgb(255, 200, 90, 0.4f), Rgb(200, 100, 20, 0.25f));
      RoundFrame(im, h.x + 4, h.y + 9, h.w - 8, 34, 12, 1.2f, Rgb(255, 230, 160, 0.8f));
      TextIn(im, s, h.x, h.y, h.w, h.h - 2, GoldText(20));
    }
  }
  SaveUi(out, "gsx/ef.png", im);
}

// A world icon: a small scene in a rounded frame with the world's number.
void WorldIcon(Img& out, int k, float ox, float oy) {
  // The scene is drawn at the origin of a 70 x 65 scratch image and blitted at (ox, oy); k indexes
  // the six sky colours, so it must lie in 0..5, and any k past 4 draws the sky scene.
  Img im(70, 65);
  const float x = 0, y = 0;
  // Meadow, forest, cave, night castle, ruins, sky.
  const Col skyT[6] = {Rgb(110, 180, 250), Rgb(90, 140, 110), Rgb(60, 50, 80), Rgb(20, 24, 70), Rgb(250, 200, 170), Rgb(120, 190, 255)};
  const Col skyB[6] = {Rgb(200, 240, 255), Rgb(170, 210, 160), Rgb(110, 100, 140), Rgb(60, 60, 130), Rgb(255, 235, 215), Rgb(230, 245, 255)};
  RoundRectGrad(im, x + 3, y + 3, 64, 59, 8, skyT[k], skyB[k]);
  switch (k) {
    case 0:
      Ellipse(im, x + 20, y + 54, 30, 14, Rgb(88, 192, 64));
      Ellipse(im, x + 54, y + 56, 28, 14, Rgb(70, 160, 50));
      FillRect(im, x, y + 56, 70, 9, Rgb(154, 100, 56));
      break;
    case 1:
      for (int i = 0; i < 4; ++i) {
        float tx = x + 12 + 16 * i, ty = y + 14 + 6 * (i % 2);
        FillRect(im, tx - 2, ty + 30, 4, 12, Rgb(120, 82, 50));
        Polygon(im, {tx, ty, tx + 11, ty + 32, tx - 11, ty + 32}, i % 2 ? Rgb(40, 110, 50) : Rgb(60, 154, 64));
      }
      FillRect(im, x, y + 54, 70, 11, Rgb(106, 74, 52));
      break;
    case 2:
      Polygon(im, {x, y, x + 70, y, x + 60, y + 14, x + 44, y + 8, x + 30, y + 18, x + 14, y + 10, x, y + 16}, Rgb(92, 84, 112));
      FillRect(im, x, y + 52, 70, 13, Rgb(92, 84, 112));
      for (int i = 0; i < 3; ++i) {
        float cx = x + 18 + 17 * i, h = 14 + 6 * (i % 2);
        Polygon(im, {cx - 5, y + 53, cx, y + 53 - h, cx + 5, y + 53}, Rgb(136, 88, 192));
        Polygon(im, {cx - 1, y + 53, cx, y + 53 - h + 3, cx + 2, y + 53}, Rgb(200, 170, 255));
      }
      break;
    case 3:
      Ellipse(im, x + 50, y + 17, 9, 9, Rgb(255, 250, 210));
      FillRect(im, x + 12, y + 34, 40, 22, Rgb(70, 80, 122));
      FillRect(im, x + 24, y + 22, 16, 14, Rgb(70, 80, 122));
      for (int i = 0; i < 5; ++i) FillRect(im, x + 12 + 9 * i, y + 30, 5, 5, Rgb(70, 80, 122));
      RoundRect(im, x + 29, y + 26, 5, 7, 2, Rgb(240, 200, 80));
      FillRect(im, x, y + 55, 70, 10, Rgb(40, 46, 80));
      break;
    case 4:
      for (int i = 0; i < 3; ++i) FillRect(im, x + 12 + 20 * i, y + 22 + 6 * (i % 2), 9, 34, Rgb(212, 204, 188));
      FillRect(im, x + 8, y + 18, 30, 6, Rgb(192, 154, 100));
      FillRect(im, x, y + 55, 70, 10, Rgb(180, 138, 90));
      for (int i = 0; i < 6; ++i) Ellipse(im, x + 10 + 10 * i, y + 10 + 7 * (i % 3), 3, 2, Rgb(248, 144, 184));
      break;
    default:
      for (int i = 0; i < 4; ++i) Ellipse(im, x + 12 + 16 * i, y + 50 - 4 * (i % 2), 14, 9, Rgb(255, 255, 255));
      FillRect(im, x + 26, y + 18, 18, 26, Rgb(220, 220, 236));
      Polygon(im, {x + 22, y + 18, x + 35, y + 8, x + 48, y + 18}, Rgb(216, 176, 88));
      Sparkle(im, x + 54, y + 14, 6, Rgb(255, 244, 160));
      break;
  }
  // Clip the scene to the rounded frame.
  Img clip(70, 65);
  RoundRect(clip, 3, 3, 64, 59, 8, Rgb(255, 255, 255));
  // Multiplying by the mask's alpha clears whatever scenery spills outside the rounded rectangle;
  // the frame and number, drawn afterwards, are not clipped.
  for (int j = 0; j < 65; ++j)
    for (int i = 0; i < 70; ++i) im.at(i, j).a *= clip.at(i, j).a;
  RoundFrame(im, x + 3, y + 3, 64, 59, 8, 2, Rgb(232, 196, 110));
  // The dark disc centred at (14, 50) sits under the 18 x 18 number box starting at (5, 41), whose
  // centre is the same point.
  Ellipse(im, x + 14, y + 50, 9, 9, Rgb(20, 20, 50, 0.9f));
  TextIn(im, std::to_string(k + 1), (int)x + 5, (int)y + 41, 18, 18, SmallText(14));
  Blit(out, im, (int)ox, (int)oy);
}

void DrawEtc1(ArtOutput& out) {
  Img im(800, 600);
  // The adviser's message box, seen from y 400 of the screen.
  const SheetRect& box = etc1::kAdviceBox;
  // The panel starts 44 down, and the name tab spanning 28 to 60 straddles its top edge.
  Panel(im, box.x + 14, box.y + 44, box.w - 28, 168, Rgb(250, 246, 236), Rgb(226, 220, 206),
        Rgb(180, 60, 70), 14);
  RoundRect(im, box.x + 40, box.y + 28, 130, 32, 10, Rgb(180, 40, 55));
  RoundFrame(im, box.x + 40, box.y + 28, 130, 32, 10, 1.5f, Rgb(255, 220, 200));
  TextIn(im, "ホストリ", box.x + 40, box.y + 28, 130, 32, SmallText(18));
  // Rank marks I, II, III.
  const char* rk[3] = {"Ⅰ", "Ⅱ", "Ⅲ"};
  const Col mc[3] = {Rgb(255, 210, 70), Rgb(210, 215, 230), Rgb(220, 140, 80)};
  for (int i = 0; i < etc1::kRankMarks.count; ++i) {
    const SheetRect r = etc1::kRankMarks.At(i);
    float y = r.y;
    // The darker rounded rectangle is one pixel larger on every side than the gradient over it,
    // leaving a dark rim; mc is indexed by i, so kRankMarks.count must not exceed 3.
    RoundRect(im, r.x + 10, y + 3, 40, 28, 10, Mix(mc[i], Rgb(60, 30, 0), 0.35f));
    RoundRectGrad(im, r.x + 11, y + 4, 38, 26, 9, Mix(mc[i], Rgb(255, 255, 255), 0.4f), mc[i]);
    TextStyle st = SmallText(20);
    st.top = st.bottom = Rgb(70, 40, 20);
    st.outline = Rgb(255, 255, 240, 0.8f);
    TextIn(im, rk[i], r.x, r.y + 1, r.w, r.h, st);
  }
  // Padlock.
  {
    const SheetRect& p = etc1::kPadlock;
    // The lower half of the shackle ring is covered by the body drawn next, which starts at the
    // ring's centre height.
    Ring(im, p.x + 14.5f, p.y + 16, 8, 3.5f, Rgb(160, 160, 175));
    RoundRectGrad(im, p.x + 2, p.y + 16, 25, 19, 4, Rgb(255, 214, 90), Rgb(190, 120, 20));
    Ellipse(im, p.x + 14.5f, p.y + 24, 3, 3, Rgb(60, 30, 0));
    FillRect(im, p.x + 13.5f, p.y + 25, 2, 6, Rgb(60, 30, 0));
  }
  // Legend words of the stage card map.
  TextLeft(im, "スタート", etc1::kStartWord.x + 1, etc1::kStartWord.y, etc1::kStartWord.h, SmallText(13));
  TextLeft(im, "ゴール", etc1::kGoalWord.x + 1, etc1::kGoalWord.y, etc1::kGoalWord.h, SmallText(13));
  // Time up.
  {
    const SheetRect& r = etc1::kTimeUp;
    TextStyle st = GoldText(30);
    st.top = Rgb(255, 240, 200);
    st.bottom = Rgb(255, 90, 40);
    st.glow = Rgb(255, 60, 30, 0.6f);
    TextIn(im, "タイムアップ", r.x, r.y, r.w, r.h, st);
  }
  // Game over.
  {
    const SheetRect& r = etc1::kGameOver;
    TextStyle st = GoldText(42);
    st.top = Rgb(255, 200, 220);
    st.bottom = Rgb(190, 30, 80);
    st.outline = Rgb(40, 0, 20);
    st.glow = Rgb(200, 40, 90, 0.6f);
    TextIn(im, "ゲームオーバー", r.x, r.y, r.w, r.h, st);
  }
  // Result caption with a well for the run time.
  const SheetRect& result = etc1::kResultCaption;
  Panel(im, result.x + 2, result.y + 2, result.w - 4, result.h - 4, Rgb(40, 44, 110, 0.92f),
        Rgb(14, 14, 48, 0.92f), Rgb(232, 196, 110), 12);
  TextIn(im, "クリアタイム", result.x + 2, result.y + 2, 140, result.h - 4, GoldText(20));
  // The dark well for the time starts at 140, right after the label's 140-pixel box.
  RoundRect(im, result.x + 140, result.y + 14, 150, 38, 8, Rgb(0, 0, 16, 0.8f));
  // Burst flash frames; the largest ring with its rays (r + 8) and glow
  // stays 3 pixels inside its frame.
  for (int f = 0; f < etc1::kBurstFlash.count; ++f) {
    const SheetRect at = etc1::kBurstFlash.At(f);
    // The radius grows 6 a frame while ring width and alphas fall; rays span r - 6 to r + 8 and
    // turn 0.2 radians per frame. For frame 3, r is 28 and the glow and rays reach 36.
    float cx = at.x + at.w / 2, cy = at.y + at.h / 2, r = 10 + 6 * f;
    Glow(im, cx, cy, r + 8, Rgb(255, 240, 200, 0.9f - 0.12f * f), true);
    Ring(im, cx, cy, r, 4 - 0.5f * f, Rgb(255, 255, 255, 1 - 0.15f * f));
    for (int i = 0; i < 8; ++i) {
      float a = i * 0.785f + f * 0.2f;
      Line(im, cx + (r - 6) * std::cos(a), cy + (r - 6) * std::sin(a), cx + (r + 8) * std::cos(a), cy + (r + 8) * std::sin(a), 2,
           Rgb(255, 250, 210, 0.9f - 0.15f * f));
    }
  }
  // World icons.
  for (int k = 0; k < etc1::kWorldIcons.count; ++k) {
    const SheetRect r = etc1::kWorldIcons.At(k);
    WorldIcon(im, k, float(r.x), float(r.y));
  }
  SaveUi(out, "gsx/etc1.png", im);
}

// Dashed line for the editor's range markers.
void Dashed(Img& im, float x0, float y0, float x1, float y1, Col c) {
  float len = std::hypot(x1 - x0, y1 - y0);
  // One segment per 8 pixels of length, at least 1; only even segments are drawn, so the line
  // starts with a dash and alternates. A 100-pixel line gives n = 12 and six dashes of about 8.3
  // pixels.
  int n = std::max(1, (int)(len / 8));
  for (int i = 0; i < n; i += 1) {
    if (i % 2) continue;
    float a = i / (float)n, b = std::min(1.f, (i + 1) / (float)n);
    Line(im, x0 + (x1 - x0) * a, y0 + (y1 - y0) * a, x0 + (x1 - x0) * b, y0 + (y1 - y0) * b, 2, c);
  }
}

void DrawCursor(ArtOutput& out) {
  Img im(800, 600);
  Col mk = Rgb(120, 255, 220, 0.9f);
  // Conveyor arrows: carrying right, then left.
  const SheetRect& right = cursor::kConveyorRight;
  const SheetRect& left = cursor::kConveyorLeft;
  for (int i = 0; i < 2; ++i) {
    // Two arrowheads 16 apart per direction; the right conveyor's triangles point to +x, the left
    // one's to -x.
    float x = right.x + 7 + 16 * i, y = right.y + 13;
    Polygon(im, {x, y - 7, x + 12, y, x, y + 7}, mk);
    float x2 = left.x + 40 - 16 * i, y2 = left.y + 15;
    Polygon(im, {x2, y2 - 7, x2 - 12, y2, x2, y2 + 7}, mk);
  }
  // Vertical platform reach, one a look: the platform sits 148 down.
  const float legs[3] = {40, 120, 240};
  for (int k = 0; k < 3; ++k) {
    const SheetRect& r = cursor::kVerticalReach[k];
    float x = r.x + 13, mid = r.y + 158;
    // The span is the leg plus 10 at each end, centred on mid, with outward arrowheads; for the 40
    // leg it runs from mid - 30 to mid + 30.
    float top = mid - legs[k] / 2 - 10, bot = mid + legs[k] / 2 + 10;
    Dashed(im, x, top, x, bot, mk);
    Polygon(im, {x - 6, top + 6, x, top - 3, x + 6, top + 6}, mk);
    Polygon(im, {x - 6, bot - 6, x, bot + 3, x + 6, bot - 6}, mk);
  }
  // Horizontal platform reach, one a look: the platform is 139 in.
  for (int k = 0; k < 3; ++k) {
    const SheetRect& reach = cursor::kHorizontalReach[k];
    float y = reach.y + 12, mid = reach.x + 159;
    // Here the margin is 20 at each end: for the 120 leg the span is mid - 80 to mid + 80.
    float l = mid - legs[k] / 2 - 20, r = mid + legs[k] / 2 + 20;
    Dashed(im, l, y, r, y, mk);
    Polygon(im, {l + 6, y - 6, l - 3, y, l + 6, y + 6}, mk);
    Polygon(im, {r - 6, y - 6, r + 3, y, r - 6, y + 6}, mk);
  }
  // Trampoline height, one a look: the trampoline is 130 down.
  const float th[3] = {70, 100, 128};
  for (int k = 0; k < 3; ++k) {
    const SheetRect& r = cursor::kTrampolineHeight[k];
    float x = r.x + 23, base = r.y + 128, top = base - th[k];
    // The dash stops 6 short of the top so the arrowhead, whose tip is at top, caps it.
    Dashed(im, x, base, x, top + 6, mk);
    Polygon(im, {x - 8, top + 10, x, top, x + 8, top + 10}, mk);
  }
  // Circler paths: a circle and a figure of eight.
  {
    float cx = cursor::kCirclerLoop.x + 65, cy = cursor::kCirclerLoop.y + 75, r = 62;
    // 48 steps round the circle with every other one drawn give 24 dashes.
    for (int i = 0; i < 48; i += 2) {
      float a = i / 48.f * 6.2832f, b = (i + 1) / 48.f * 6.2832f;
      Line(im, cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b), 2, mk);
    }
    float ex = cursor::kCirclerEight.x + 120, ey = cursor::kCirclerEight.y + 75;
    for (int i = 0; i < 72; i += 2) {
      float a = i / 72.f * 6.2832f, b = (i + 1) / 72.f * 6.2832f;
      // x = 110 sin a, y = 60 sin 2a traces a figure of eight 220 wide and 120 tall; 36 of its 72
      // steps are drawn.
      Line(im, ex + 110 * std::sin(a), ey + 60 * std::sin(2 * a), ex + 110 * std::sin(b), ey + 60 * std::sin(2 * b), 2, mk);
    }
  }
  // Digits: the dark set and the light set, each with its colon.
  for (int set = 0; set < 2; ++set) {
    const cursor::DigitSet& at = set == 0 ? cursor::kDarkDigits : cursor::kLightDigits;
    TextStyle st;
    st.size = 20;
    st.bold = true;
    if (set == 0) {
      st.top = Rgb(40, 40, 90);
      st.bottom = Rgb(20, 20, 50);
      st.outline = Rgb(255, 255, 255, 0.9f);
    } else {
      st.top = Rgb(255, 255, 255);
      st.bottom = Rgb(255, 220, 150);
      st.outline = Rgb(30, 20, 60);
    }
    st.outlineWidth = 1;
    // d runs to 10 inclusive: the ten digits, then the colon; each glyph is centred using its
    // width at the same size and weight as st.
    for (int d = 0; d <= 10; ++d) {
      std::string s = d < 10 ? std::string(1, char('0' + d)) : ":";
      const SheetRect r = d < 10 ? at.digits.At(d) : at.colon;
      int w = TextWidth(s, 20, 0, true);
      Text(im, s, r.x + (r.w - w) / 2, r.y + 1, st);
    }
  }
  const SheetRect& heading = cursor::kCharacterSelectHeading;
  TextIn(im, "キャラクター選択", heading.x, heading.y, heading.w, heading.h, GoldText(30));
  // Character icons of the best times table, and the empty entry's.
  const Who who[5] = {Who::Heroine, Who::Ferlin, Who::Hostri, Who::Dunva, Who::Plisket};
  for (int i = 0; i < 5; ++i) {
    const SheetRect& r = cursor::kCharacterIcons[i];
    RoundRect(im, r.x + 1, r.y + 1, r.w - 2, r.h - 2, 8, Rgb(20, 20, 60, 0.8f));
    RoundFrame(im, r.x + 1, r.y + 1, r.w - 2, r.h - 2, 8, 1, Rgb(232, 196, 110));
    Img icon = BustIcon(who[i], 40, 33);
    // BustIcon is 40 x 33 but only its top 32 rows are copied, centred horizontally and 2 down.
    CopyRect(im, icon, 0, 0, 40, 32, r.x + (r.w - 40) / 2, r.y + 2);
  }
  const SheetRect& empty = cursor::kEmptyIcon;
  RoundRect(im, empty.x + 1, empty.y + 1, empty.w - 2, empty.h - 2, 8, Rgb(20, 20, 60, 0.6f));
  TextIn(im, "ー ー ー", empty.x, empty.y, empty.w, empty.h, SmallText(13));
  SaveUi(out, "gsx/cursor.png", im);
}

// The game's icon, the heroine's face in a gold ring, `size` pixels square.
// Small sizes are the 64-pixel icon scaled down, larger ones drawn anew.
Img GameIcon(int size) {
  // Sizes under 64 reuse the 64-pixel drawing scaled down; 64 itself takes the drawing path, so
  // the recursion goes one level deep.
  if (size < 64) return Scaled(GameIcon(64), size, size);
  const float k = size / 64.f, c = size / 2.f;
  // All measures scale with k = size / 64: for 128, k is 2, the gold disc has radius 62, the navy
  // one 56, and the face is 112 square at offset 8.
  const int faceSize = 56 * size / 64, offset = 4 * size / 64;
  Img icon(size, size);
  Ellipse(icon, c, c, 31 * k, 31 * k, Rgb(232, 196, 110));
  Ellipse(icon, c, c, 28 * k, 28 * k, Rgb(28, 30, 90));
  Img face = BustIcon(Who::Heroine, faceSize, faceSize);
  Img round(size, size);
  // Face pixels are copied only inside a circle of 27.5 k around the icon centre, measured from
  // pixel centres, so the face sits within the navy disc and the rest of round stays empty.
  for (int y = 0; y < faceSize; ++y)
    for (int x = 0; x < faceSize; ++x)
      if (std::hypot(x + offset - c + 0.5f, y + offset - c + 0.5f) < 27.5f * k)
        round.at(x + offset, y + offset) = face.at(x, y);
  Blit(icon, round, 0, 0);
  return icon;
}

void DrawIconAndMarker(ArtOutput& out) {
  // The window's icon, and the desktop's icons at the usual theme sizes
  // (outside the archives: installed as they are).
  out.Save("icon.png", ToCanvas(GameIcon(64)));
  // Sizes 16 to 48 are scaled from the 64 icon; 64 and up are drawn at their size.
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    out.Save("icons/" + std::to_string(size) + ".png", ToCanvas(GameIcon(size)));
  // Version marker: a small picture that is never shown.
  Img mark(16, 16);
  VGradient(mark, 0, 0, 16, 16, Rgb(40, 44, 110), Rgb(14, 14, 48));
  Sparkle(mark, 8, 8, 6, Rgb(255, 220, 140));
  SaveUi(out, "gsx/check5.jpg", mark);
}

void DrawSheets(ArtOutput& out) {
  // The font is set first because every sheet below draws text.
  SetFont(&out.font());
  DrawEf(out);
  DrawEtc1(out);
  DrawCursor(out);
  DrawIconAndMarker(out);
}

// A namespace-scope object, constructed during static initialisation, pairing the name ui_sheets
// with DrawSheets.
ArtGenerator reg("ui_sheets", &DrawSheets);

}  // namespace
