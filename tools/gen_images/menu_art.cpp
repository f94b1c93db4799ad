// Menu pictures: the lettering of the title menu and the option screens, the
// shared menu background, the contest panels and the key configuration.
#include <cmath>
#include <string>

#include "assets/sheet_rects.h"
#include "generator.h"
#include "scenes/contest_credits.h"
#include "ui_canvas.h"

using namespace uiart;

namespace {

// The digit strip shared by font1 and font2: each digit centred where its
// 25-pixel and its 25.5-pixel cut overlap, so both hold it. The digits are
// condensed: the slot list sets two-digit numbers 12 pixels apart.
void DigitStrip(Img& im, const TextStyle& st) {
  for (int d = 0; d <= 9; ++d) {
    std::string s(1, char('0' + d));
    Img tmp(40, 40);
    int w = TextWidth(s, st.size, 0, st.bold);
    Text(tmp, s, (40 - w) / 2, (40 - st.size) / 2 - 1, st);
    Img thin = Scaled(tmp, 28, 40);
    // Centred where the two cuts overlap: [x + d / 2, x + 25).
    const SheetRect a = font12::BigDigit(d), b = font12::HalfPitchDigit(d);
    int cx = a.x + (b.x - a.x + a.w) / 2;
    Blit(im, thin, cx - 14, a.y + (a.h - 40) / 2);
  }
}

void ClearMark(Img& im, int x, int y) {  // a gold star medal: every coin taken
  Glow(im, x + 26.f, y + 24.f, 26, Rgb(255, 220, 120, 0.7f));
  std::vector<float> star;
  for (int i = 0; i < 10; ++i) {
    float a = -1.5708f + i * 0.6283f, r = (i % 2) ? 9.f : 21.f;
    star.push_back(x + 26 + r * std::cos(a));
    star.push_back(y + 25 + r * std::sin(a));
  }
  std::vector<float> big = star;
  for (size_t i = 0; i < big.size(); i += 2) {
    big[i] = x + 26 + (big[i] - x - 26) * 1.15f;
    big[i + 1] = y + 25 + (big[i + 1] - y - 25) * 1.15f;
  }
  Polygon(im, big, Rgb(110, 50, 0));
  Polygon(im, star, Rgb(255, 214, 60));
  std::vector<float> hi;
  for (size_t i = 0; i < star.size(); i += 2) {
    hi.push_back(x + 26 + (star[i] - x - 26) * 0.55f);
    hi.push_back(y + 22 + (star[i + 1] - y - 25) * 0.55f);
  }
  Polygon(im, hi, Rgb(255, 250, 200));
}

const char* kTitleEntries[6] = {"ゲームスタート", "キャラクターモード", "ユーザーステージ",
                                "コンテストステージ", "オプション", "ゲーム終了"};
const char* kSlotEntries[4] = {"プレイする", "新しく作る", "編集する", "もどる"};

void DrawFont12(ArtOutput& out) {
  for (int hi = 0; hi < 2; ++hi) {
    Img im(640, 600);
    TextStyle st = hi ? GoldText(20) : PlainText(20);
    // Title menu entries, their text 9 pixels in from the entry's left.
    for (int k = 0; k < font12::kTitleEntries.count; ++k) {
      const SheetRect e = font12::kTitleEntries.At(k);
      TextLeft(im, kTitleEntries[k], e.x + 9, e.y, e.h, st);
    }
    // User stage slot menu entries, and their unavailable look in font1.
    TextStyle se = hi ? GoldText(20) : PlainText(20);
    for (int i = 0; i < font12::kSlotEntries.count; ++i) {
      const SheetRect r = font12::kSlotEntries.At(i);
      TextIn(im, kSlotEntries[i], r.x, r.y, r.w, r.h, se);
    }
    if (!hi) {
      for (int i = 0; i < font12::kSlotEntriesUnavailable.count; ++i) {
        const SheetRect r = font12::kSlotEntriesUnavailable.At(i);
        TextIn(im, kSlotEntries[i], r.x, r.y, r.w, r.h, DimText(20));
      }
      ClearMark(im, font12::kAllCoinsMark.x, font12::kAllCoinsMark.y);
    }
    // The stage type page's back button: lit in font1 (under the cursor), plain in font2.
    {
      const SheetRect& b = font12::kBackButton;
      if (!hi) RoundRect(im, b.x + 2, b.y + 4, b.w - 4, b.h - 8, 10, Rgb(200, 140, 40, 0.35f));
      RoundFrame(im, b.x + 2, b.y + 4, b.w - 4, b.h - 8, 10, 1.5f, hi ? Rgb(150, 150, 220) : Rgb(255, 230, 150));
      TextIn(im, "もどる", b.x, b.y, b.w, b.h, hi ? PlainText(18) : GoldText(18));
    }
    TextStyle ds = hi ? GoldText(28) : PlainText(28);
    ds.bold = true;
    DigitStrip(im, ds);
    SaveUi(out, hi ? "gsx/font2.png" : "gsx/font1.png", im);
  }
}

// Stage type names for the editor's type page, at the places they are drawn.
void DrawFont34(ArtOutput& out) {
  const char* names[4] = {"固定画面", "横スクロール", "縦スクロール", "全方向スクロール"};
  const int xs[4] = {183, 505, 183, 505}, ys[4] = {234, 234, 458, 458};
  for (int hi = 0; hi < 2; ++hi) {
    Img im(640, 520);
    for (int k = 0; k < 4; ++k) {
      TextStyle st = hi ? GoldText(k == 3 ? 15 : 17) : PlainText(k == 3 ? 15 : 17);
      st.bold = true;
      TextIn(im, names[k], xs[k], ys[k] + 8, 130, 45, st);
    }
    SaveUi(out, hi ? "gsx/font4.png" : "gsx/font3.png", im);
  }
}

// The background of every menu page: indigo night, a faint magic circle and
// a gold-edged heading band.
void DrawOriSele(ArtOutput& out) {
  Img im(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      float t = y / 600.f;
      float n = Fbm(x / 140.f, y / 140.f, 11, 4);
      Col c = Mix(Rgb(22, 20, 64), Rgb(8, 10, 30), t);
      c = Mix(c, Rgb(60, 40, 110), n * 0.35f);
      im.at(x, y) = c;
    }
  // Magic circle, centred low.
  Col line = Rgb(150, 140, 255, 0.16f);
  Ring(im, 400, 330, 250, 2, line);
  Ring(im, 400, 330, 232, 1, line);
  Ring(im, 400, 330, 150, 1.5f, line);
  for (int i = 0; i < 6; ++i) {
    float a = i * 1.0472f, b = a + 2.0944f;
    Line(im, 400 + 232 * std::cos(a), 330 + 232 * std::sin(a), 400 + 232 * std::cos(b), 330 + 232 * std::sin(b), 1.2f, line);
  }
  for (int i = 0; i < 24; ++i) {
    float a = i * 0.2618f;
    Ellipse(im, 400 + 241 * std::cos(a), 330 + 241 * std::sin(a), 3, 3, Rgb(170, 160, 255, 0.22f));
  }
  // Stars.
  for (int i = 0; i < 140; ++i) {
    float x = Hash(i, 1, 5) * 800, y = Hash(i, 2, 5) * 600, s = Hash(i, 3, 5);
    if (s > 0.93f) Sparkle(im, x, y, 5 + s * 4, Rgb(220, 220, 255, 0.7f));
    else Ellipse(im, x, y, 0.8f + s, 0.8f + s, Rgb(220, 225, 255, 0.25f + s * 0.5f));
  }
  // Heading band and frame.
  VGradient(im, 0, 0, 800, 72, Rgb(6, 6, 24, 0.85f), Rgb(30, 26, 80, 0.6f));
  FillRect(im, 0, 72, 800, 2, Rgb(232, 196, 110));
  FillRect(im, 0, 75, 800, 1, Rgb(232, 196, 110, 0.4f));
  FillRect(im, 0, 592, 800, 1, Rgb(232, 196, 110, 0.5f));
  VGradient(im, 0, 593, 800, 7, Rgb(20, 16, 50), Rgb(6, 6, 20));
  RoundFrame(im, 6, 6, 788, 588, 12, 1.5f, Rgb(232, 196, 110, 0.45f));
  for (int cx : {22, 778})
    for (int cy : {22, 578}) {
      Sparkle(im, cx, cy, 9, Rgb(255, 220, 140, 0.9f));
    }
  SaveUi(out, "gsx/ori_sele.png", im);
}

// Options rows, window mode, effect levels, arrows and explanations.
void DrawAll01(ArtOutput& out) {
  Img im(720, 710);
  const char* labels[6] = {"BGM音量", "効果音量", "画面モード", "キー設定", "エフェクト", "もどる"};
  for (int r = 0; r < 6; ++r) {
    const SheetRect plain = all01::Label(r, false), lit = all01::Label(r, true);
    if (r == 5) {  // the back button, also used by the character page
      TextIn(im, labels[r], plain.x, plain.y, plain.w, plain.h, PlainText(24));
      TextIn(im, labels[r], lit.x, lit.y + 2, lit.w, 40, GoldText(24));
      continue;
    }
    TextLeft(im, labels[r], plain.x + 16, plain.y, plain.h, PlainText(24));
    TextLeft(im, labels[r], lit.x + 16, lit.y, lit.h, GoldText(24));
  }
  // Volume arrows, drawn beside the value (their tops stay clear of the back label).
  {
    const SheetRect& a = all01::kArrowLeft;
    const SheetRect& b = all01::kArrowRight;
    std::vector<float> l = {a.x + 6.f, a.y + 33.f, a.x + 24.f, a.y + 20.f, a.x + 24.f, a.y + 46.f};
    std::vector<float> r = {b.x + 28.f, b.y + 31.f, b.x + 10.f, b.y + 18.f, b.x + 10.f, b.y + 44.f};
    for (auto* p : {&l, &r}) {
      Glow(im, ((*p)[0] + (*p)[2]) / 2, ((*p)[1] + (*p)[3] + (*p)[5] - (*p)[3]) / 2, 16, Rgb(255, 200, 90, 0.6f));
      Polygon(im, *p, Rgb(255, 214, 90));
    }
  }
  // Window mode: both words dim, both lit, then each word on its own.
  {
    struct Row {
      int x, y;
      TextStyle (*style)(int);
    };
    const SheetRect alone = all01::WindowMode(false);
    const Row rows[3] = {{all01::kWindowModes.x, all01::kWindowModes.y, DimText},
                         {all01::kWindowModesLit.x, all01::kWindowModesLit.y, GoldText},
                         {alone.x, alone.y, PlainText}};
    const char* word[2] = {"ウィンドウ", "フルスクリーン"};
    const int size[2] = {19, 16};
    for (const Row& r : rows)
      for (int full = 0; full < 2; ++full)
        TextIn(im, word[full], r.x + (full ? all01::kFullScreenDx : 0), r.y, alone.w, alone.h,
               r.style(size[full]));
  }
  // Effect levels.
  const char* lv[3] = {"高", "中", "低"};
  for (int k = 0; k < 3; ++k) {
    const SheetRect dim = all01::kEffectLevels.At(k), chosen = all01::kEffectLevelsChosen.At(k),
                    lit = all01::kEffectLevelsLit.At(k);
    TextIn(im, lv[k], dim.x + 10, dim.y, 50, dim.h, DimText(24));
    TextIn(im, lv[k], chosen.x + 10, chosen.y, 50, chosen.h, PlainText(24));
    TextIn(im, lv[k], lit.x + 10, lit.y, 50, lit.h, GoldText(24));
  }
  // Drawn at x 490 beside the full-screen choice, which reaches x 513: the
  // words keep to the right part of the note.
  const SheetRect& note = all01::kWindowNote;
  TextLeft(im, "次回の起動から有効になります", note.x + 28, note.y + 2, 32, SmallText(15));
  const char* ex[3] = {"すべての演出を表示します", "演出を少しひかえめにします", "演出を最小限にします"};
  for (int k = 0; k < 3; ++k) {
    const SheetRect n = all01::kEffectNotes.At(k);
    TextLeft(im, ex[k], n.x + 6, n.y, n.h, SmallText(16));
  }
  SaveUi(out, "gsx/all_01.png", im);
}

// Key configuration labels and the button field.
void DrawKeyLabels(ArtOutput& out) {
  Img im(570, 440);
  const char* rows[5] = {"決定・攻撃", "キャンセル・ジャンプ", "スペシャル", "ポーズ・切替", "（未使用）"};
  for (int r = 0; r <= keys01::kUnusedLabel; ++r) {
    const SheetRect plain = keys01::Label(r, false), lit = keys01::Label(r, true);
    TextLeft(im, rows[r], plain.x + 10, plain.y, 52, PlainText(20));
    TextLeft(im, rows[r], lit.x + 10, lit.y, 52, GoldText(20));
  }
  const char* words[2] = {"この設定で決定", "キャンセル"};
  for (int k = 0; k < 2; ++k)
    for (int hi = 0; hi < 2; ++hi) {
      const SheetRect r = keys01::Label(keys01::kConfirmLabel + k, hi);
      TextIn(im, words[k], r.x, r.y + 1, r.w, 51, hi ? GoldText(20) : PlainText(20));
    }
  // The field after the button number.
  for (int hi = 0; hi < 2; ++hi) {
    const SheetRect field = keys01::Field(hi);
    int x = field.x;
    RoundRectGrad(im, x + 2, field.y + 8, 150, 37, 8, hi ? Rgb(120, 80, 20, 0.8f) : Rgb(30, 34, 90, 0.8f),
                  hi ? Rgb(60, 30, 0, 0.8f) : Rgb(10, 12, 40, 0.8f));
    RoundFrame(im, x + 2, field.y + 8, 150, 37, 8, 1.5f, hi ? Rgb(255, 210, 110) : Rgb(150, 150, 210));
    TextLeft(im, "番ボタン", x + 14, field.y + 8, 37, hi ? GoldText(18) : PlainText(18));
  }
  SaveUi(out, "gsx/01.png", im);
}

// Contest menus: heading, group panels, stage panels, info frames.
void DrawUser(ArtOutput& out) {
  Img im(800, 600);
  TextStyle head = GoldText(30);
  const SheetRect& heading = user_pages::kHeading;
  TextIn(im, "コンテスト", heading.x, heading.y, heading.w, heading.h, head);
  // Group panel.
  const SheetRect& group = user_pages::kGroupPanel;
  Panel(im, group.x + 4, group.y + 4, group.w - 8, group.h - 8, Rgb(60, 56, 140, 0.92f),
        Rgb(20, 18, 60, 0.92f), Rgb(232, 196, 110), 12);
  for (int i = 0; i < 5; ++i) Sparkle(im, group.x + 24 + 37 * i, group.y + 112, 3, Rgb(255, 230, 160, 0.6f));
  // Group labels: right-aligned so they meet the word strip placed after them.
  struct G { const char* s; int right; };
  const G groups[4] = {{"招待", 103}, {"投稿", 93}, {"連作", 106}, {"特別", 98}};
  for (int k = 0; k < 4; ++k) {
    const G& g = groups[k];
    const SheetRect& at = user_pages::kGroupLabels[k];
    TextStyle st = GoldText(28);
    int w = TextWidth(g.s, 28, 0, true);
    Text(im, g.s, at.x + g.right - w, at.y + (at.h - 28) / 2, st);
  }
  TextStyle ws = PlainText(26);
  Text(im, "ステージ", 660, 202 + 8, ws);
  // The back button's underlay: the contest pages draw it 35 pixels left of
  // and 20 below the button's cell, so the word stands on a glowing ledge
  // whose middle is 104 pixels in.
  Ellipse(im, 571, 117, 68, 10, Rgb(255, 190, 100, 0.3f));
  Ellipse(im, 571, 117, 58, 5, Rgb(255, 214, 140, 0.75f));
  Ellipse(im, 571, 116, 40, 2, Rgb(255, 248, 220, 0.9f));
  Sparkle(im, 509, 117, 5, Rgb(255, 230, 160, 0.9f));
  Sparkle(im, 633, 117, 5, Rgb(255, 230, 160, 0.9f));
  // Page indicators.
  for (int p = 0; p < user_pages::kPageIndicators.count; ++p) {
    const SheetRect r = user_pages::kPageIndicators.At(p);
    RoundRect(im, r.x + 2, r.y + 2, r.w - 4, r.h - 4, 8, Rgb(20, 20, 60, 0.8f));
    RoundFrame(im, r.x + 2, r.y + 2, r.w - 4, r.h - 4, 8, 1, Rgb(200, 180, 120));
    TextIn(im, p ? "◀ ２／２ページ" : "１／２ページ ▶", r.x + 2, r.y + 2, r.w - 4, r.h - 4, SmallText(14));
  }
  // Stage panel.
  const SheetRect& stage = user_pages::kStagePanel;
  Panel(im, stage.x + 2, stage.y + 2, stage.w - 4, stage.h - 4, Rgb(50, 50, 130, 0.9f),
        Rgb(18, 18, 56, 0.9f), Rgb(200, 180, 120), 10);
  // Info frames.
  for (const SheetRect& f : {user_pages::kInfoFrame, user_pages::kTallInfoFrame})
    Panel(im, f.x + 2, f.y + 2, f.w - 4, f.h - 4, Rgb(16, 16, 48, 0.88f), Rgb(8, 8, 28, 0.88f), Rgb(180, 170, 230),
          10);
  // Hint strip.
  const SheetRect& hint = user_pages::kHint;
  TextIn(im, "方向キーで選ぶ　決定ボタンで決める　キャンセルで戻る", hint.x, hint.y, hint.w, hint.h, SmallText(17));
  SaveUi(out, "gsx/user.png", im);
}

// Titles of the 32 contest stages, one 300 x 30 strip each, in the list's order.
void DrawUserName(ArtOutput& out) {
  Img im(300, 960);
  for (int k = 0; k < 32; ++k) TextIn(im, kContestCredits[k].title, 0, 30 * k, 300, 30, PlainText(19));
  SaveUi(out, "gsx/user_name.png", im);
}

// Character names for the character page: the name, then a line about each.
void DrawCharName(ArtOutput& out) {
  Img im(400, 400);
  const char* names[4] = {"フェルリン", "ホストリ", "ダンヴァ", "プリスケット"};
  for (int k = 0; k < 4; ++k) TextIn(im, names[k], 0, 50 * k, 400, 50, GoldText(32));
  const char* lines[4] = {"", "封印をしかけて一気に爆破する", "マントで空をすべる力持ち",
                          "連射と凍結チャージで戦う"};
  for (int k = 1; k < 4; ++k) TextIn(im, lines[k], 0, 200 + 50 * k, 400, 50, PlainText(19));
  SaveUi(out, "gsx/char_name.png", im);
}

void DrawMenus(ArtOutput& out) {
  SetFont(&out.font());
  DrawFont12(out);
  DrawFont34(out);
  DrawOriSele(out);
  DrawAll01(out);
  DrawKeyLabels(out);
  DrawUser(out);
  DrawUserName(out);
  DrawCharName(out);
}

ArtGenerator reg("ui_menus", &DrawMenus);

}  // namespace
