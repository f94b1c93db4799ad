// Editor and play-interface pictures: the interface sheet with the pause and
// editor panels, the palettes, the settings page, the stage type pictures,
// the name glyphs, the description lines and the HUD digits.
#include <cmath>
#include <string>

#include "assets/sheet_rects.h"
#include "generator.h"
#include "ui_canvas.h"

using namespace uiart;

namespace {

void DialogPanel(Img& im, float x, float y, float w, float h) { MenuPanel(im, x, y, w, h, 12); }

// A hint: white small text, left-aligned in its strip.
void Hint(Img& im, const char* s, const SheetRect& r) { TextLeft(im, s, r.x + 2, r.y, r.h, SmallText(12)); }

void DrawUi1(ArtOutput& out) {
  Img im(800, 610);
  // Editor menu panel: the entry texts land 23 pixels down.
  const SheetRect& menuPanel = ui1::kEditorMenuPanel;
  DialogPanel(im, menuPanel.x + 2, menuPanel.y + 2, menuPanel.w - 4, menuPanel.h - 4);
  TextIn(im, "メニュー", menuPanel.x + 2, menuPanel.y + 3, menuPanel.w - 4, 19, SmallText(13));
  FillRect(im, 14, 21, 160, 1, Rgb(232, 196, 110, 0.6f));
  // Hint strips of the grid page.
  Hint(im, "切替：見た目", ui1::kHints.At(0));
  Hint(im, "切替：ジャンプ力", ui1::kHints.At(1));
  Hint(im, "切替：移動のはば", ui1::kHints.At(2));
  Hint(im, "切替：トゲの向き", ui1::kHints.At(3));
  Hint(im, "残り", ui1::kRemaining);
  Hint(im, "切替：しずくの種類", ui1::kDripKindHint);
  Hint(im, "切替：向き", ui1::kMoreHints.At(1));
  Hint(im, "切替：飛び方", ui1::kMoreHints.At(2));
  Hint(im, "切替：流れる向き", ui1::kMoreHints.At(3));
  Hint(im, "切替：点滅の間隔", ui1::kMoreHints.At(4));
  Hint(im, "切替：ランプの色", ui1::kMoreHints.At(5));
  Hint(im, "切替：大きさ", ui1::kMoreHints.At(6));
  Hint(im, "切替：キャラクター", ui1::kCharacterHint);
  // Small digits.
  for (int d = 0; d <= 9; ++d) {
    const SheetRect r = ui1::SmallDigit(d);
    TextStyle st = SmallText(11);
    st.outlineWidth = 0;
    st.shadow = Rgb(0, 0, 0, 0.8f);
    st.shadowDx = 1;
    st.shadowDy = 1;
    std::string s(1, char('0' + d));
    int w = TextWidth(s, 11);
    Text(im, s, r.x + (r.w - w) / 2, r.y, st);
  }
  // Settings page row labels and the two darkness words.
  const char* rows[5] = {"制限時間", "暗さ", "ワールド", "キャンセル", "決定"};
  for (int r = 0; r < 5; ++r) {
    const SheetRect& l = ui1::kSettingsLabels[r];
    TextLeft(im, rows[r], l.x + 2, l.y, l.h, PlainText(17));
  }
  const SheetRect &on = ui1::kDarknessOn, &off = ui1::kDarknessOff;
  TextIn(im, "あり", on.x, on.y, on.w, on.h, PlainText(18));
  TextIn(im, "なし", off.x, off.y, off.w, off.h, PlainText(18));
  // Pause panel.
  const SheetRect& pause = ui1::kPausePanel;
  DialogPanel(im, pause.x + 2, pause.y + 2, pause.w - 4, pause.h - 4);
  for (int i = 0; i < 3; ++i) {
    Sparkle(im, pause.x + 18, pause.y + 27 + 50 * i, 4, Rgb(255, 220, 150, 0.8f));
  }
  // Slot menu panel.
  const SheetRect& slots = ui1::kSlotMenuPanel;
  DialogPanel(im, slots.x + 2, slots.y + 2, slots.w - 4, slots.h - 4);
  // Dialog panel with its questions and answers.
  const SheetRect& dialog = ui1::kDialogPanel;
  DialogPanel(im, dialog.x + 2, dialog.y + 2, dialog.w - 4, dialog.h - 4);
  const SheetRect &save = ui1::kSaveQuestion, &quit = ui1::kQuitQuestion, &yes = ui1::kYes, &no = ui1::kNo;
  TextIn(im, "この名前で保存しますか？", save.x, save.y, save.w, 33, PlainText(16));
  TextIn(im, "はい", yes.x, yes.y + 1, yes.w, 32, PlainText(19));
  TextIn(im, "いいえ", no.x, no.y + 2, no.w, 32, PlainText(18));
  TextIn(im, "エディタを終了しますか？", quit.x, quit.y, quit.w, quit.h, PlainText(16));
  // Editor menu entries, 30 pixels apart.
  const char* menu[7] = {"ブロック", "敵・アイテム", "ステージ設定", "ステージタイプ", "テストプレイ", "保存する", "エディタ終了"};
  const SheetRect& entries = ui1::kEditorMenuEntries;
  for (int k = 0; k < 7; ++k) TextIn(im, menu[k], entries.x, entries.y + 30 * k, entries.w, 30, PlainText(17));
  SaveUi(out, "gsx/ui1.png", im);
}

// A palette page frame: title, cell frames and the description bar.
void PaletteFrame(Img& im, const char* title, float x, float y, float w, float h) {
  MenuPanel(im, x, y, w, h, 14);
  TextIn(im, title, (int)x, (int)y + 4, (int)w, 30, GoldText(20));
  MenuPanel(im, 100, 527, 600, 35, 8);
}

void Cell(Img& im, float x0, float y0, float x1, float y1) {
  RoundRect(im, x0, y0, x1 - x0, y1 - y0, 6, Rgb(4, 4, 20, 0.85f));
  RoundFrame(im, x0, y0, x1 - x0, y1 - y0, 6, 1.5f, Rgb(150, 150, 220, 0.9f));
}

void DrawUi2(ArtOutput& out) {
  Img im(800, 600);
  PaletteFrame(im, "ブロックパレット", 118, 18, 564, 476);
  for (int c = 0; c < 6; ++c)
    for (int r = 0; r < 5; ++r) Cell(im, 138 + 90 * c, 59 + 85 * r, 212 + 90 * c, 133 + 85 * r);
  SaveUi(out, "gsx/ui2.png", im);
}

void DrawUi3(ArtOutput& out) {
  Img im(800, 600);
  PaletteFrame(im, "敵・アイテムパレット", 130, 60, 540, 430);
  // Two groups: enemies (columns 0..2) and items (columns 3, 4).
  RoundFrame(im, 146, 112, 278, 364, 10, 1, Rgb(255, 140, 140, 0.7f));
  RoundFrame(im, 466, 112, 188, 364, 10, 1, Rgb(140, 220, 255, 0.7f));
  TextIn(im, "敵", 146, 96, 278, 30, SmallText(14));
  TextIn(im, "アイテム", 466, 96, 188, 30, SmallText(14));
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) Cell(im, 158 + 90 * c, 134 + 85 * r, 232 + 90 * c, 208 + 85 * r);
    for (int c = 3; c < 5; ++c) Cell(im, 208 + 90 * c, 134 + 85 * r, 282 + 90 * c, 208 + 85 * r);
  }
  SaveUi(out, "gsx/ui3.png", im);
}

void DrawUi4(ArtOutput& out) {
  Img im(800, 600);
  // Wide enough for the six world icons, which the page sets from x 170 to 690.
  MenuPanel(im, 95, 40, 630, 440, 14);
  TextIn(im, "ステージ設定", 95, 46, 630, 40, GoldText(24));
  FillRect(im, 115, 92, 590, 1, Rgb(232, 196, 110, 0.6f));
  // Value wells of the three rows.
  for (int y : {107, 167}) {
    RoundRect(im, 340, y + 2, 290, 26, 6, Rgb(0, 0, 20, 0.6f));
  }
  RoundRect(im, 156, 268, 548, 88, 10, Rgb(0, 0, 20, 0.5f));
  FillRect(im, 115, 364, 590, 1, Rgb(232, 196, 110, 0.5f));
  MenuPanel(im, 100, 487, 600, 35, 8);
  SaveUi(out, "gsx/ui4.png", im);
}

// One description line per palette cell, 590 x 23, line n at y 23 n.
void Lines(ArtOutput& out, const char* path, const char* const* lines, int n) {
  Img im(590, 23 * n);
  for (int i = 0; i < n; ++i)
    if (lines[i][0]) TextLeft(im, lines[i], 8, 23 * i, 23, SmallText(15));
  SaveUi(out, path, im);
}

void DrawMessages(ArtOutput& out) {
  // Block palette: line 5 c + r for column c, row r.
  static const char* m1[30] = {
      // column 0: 20, 23, 26, 30, 66
      "頭突きでこわせるブロック", "魔法でこわせるブロック", "モンスターだけがこわせるブロック",
      "ふつうのブロック（見た目３種類）", "横長のブロック（見た目３種類）",
      // column 1: 33, 36, 39, 4, 1
      "縦長のブロック（20×40）", "縦長のブロック（20×60）", "大きなブロック（40×40）",
      "半分の長さの地面（400ドット）", "画面はばの地面（800ドット）",
      // column 2: 10, 7, 42, 13, 48
      "半分の高さの壁（300ドット）", "画面の高さの壁（600ドット）", "トゲのついたブロック（上・下）",
      "横向きのトゲブロック（左・右）", "ベルトコンベア（右・左）",
      // column 3: 54, 57, 60, 63, 70
      "上下に動く足場（はば３種類）", "左右に動く足場（はば３種類）", "乗るとくずれるブロック",
      "乗るとくずれる横長ブロック", "ジャンプ台（強さ３種類）",
      // column 4: 73, 76, 79, 27, 210
      "すべる氷の床", "すべる横長の氷の床", "はしご（上下キーでのぼる）",
      "点滅するブロック（間隔３種類）", "流れる雲（大きさ４種類）",
      // column 5: 204, 207, 99, 98, 97
      "ただようランプ（色３種類）", "ゆれるランプ（色３種類）", "ゴールの扉（鍵を全部取ると開く）",
      "鍵（ステージ内のすべてを集める）", "スタート地点"};
  Lines(out, "gsx/message1.png", m1, 30);
  // Enemy and item palette: line 4 c + r; lines 20..24 describe the settings rows.
  static const char* m2[25] = {
      // column 0: 101, 103, 123, 107
      "スライム：歩いて段差で引き返す", "小鳥：まっすぐ飛び、壁で折り返す", "タカ：小鳥の倍の速さで飛び回る",
      "イノシシ：段差を下り、ブロックをこわす",
      // column 1: 105, 125, 111, 127
      "魔導士：近づくと火の玉をうつ", "闇の魔導士：火の玉を３発うって消える", "騎士：近づくと突進して剣をふる",
      "大騎士：剣の衝撃波が地をはう",
      // column 2: 109, 113, 115, 119
      "ゴースト：近づくと追いかけてくる", "目玉の柱：追いかけてくる炎をうつ", "しずく：天井から落ちてくる",
      "コウモリ：円や８の字をえがいて飛ぶ",
      // column 3: 86, 80, 81, 82
      "コイン：全部集めるとパーフェクト", "１ＵＰ：残り人数がふえる", "砂時計：残り時間が元にもどる",
      "無敵：しばらく敵に当たっても平気",
      // column 4: 83, 84, 85, 87
      "時間停止：しばらく敵が止まる", "封魔の盾：しばらく敵が弾をうたない", "魔法の杖：攻撃が魔法弾になる",
      "ほうき：攻撃が近接攻撃になる",
      // settings rows 0..4
      "ステージの制限時間を決めます（左右キー）", "ステージを暗くするかどうかを決めます",
      "使うワールドの見た目を選びます", "変更をやめてメニューにもどります", "この設定で決定します"};
  Lines(out, "gsx/message2.png", m2, 25);
}

// Digits and HUD icons: four styles of 9 x 11 digits, then the icons.
void DrawNum(ArtOutput& out) {
  Img im(90, 55);
  const Col tops[4] = {Rgb(255, 255, 255), Rgb(255, 240, 140), Rgb(170, 240, 255), Rgb(255, 190, 220)};
  const Col bots[4] = {Rgb(200, 210, 240), Rgb(255, 170, 40), Rgb(80, 170, 255), Rgb(240, 110, 160)};
  for (int s = 0; s < 4; ++s)
    for (int d = 0; d <= 9; ++d) {
      TextStyle st;
      st.size = 11;
      st.bold = true;
      st.top = tops[s];
      st.bottom = bots[s];
      st.outline = Rgb(10, 10, 30);
      st.outlineWidth = 1;
      std::string t(1, char('0' + d));
      int w = TextWidth(t, 11, 0, true);
      const SheetRect r = num::Digit(d, s);
      Text(im, t, r.x + (r.w - w) / 2, r.y, st);
    }
  // Clock icon and coin icon, each drawn round its centre.
  const float clockX = num::kClockIcon.x + num::kClockIcon.w / 2.f;
  const float clockY = num::kClockIcon.y + num::kClockIcon.h / 2.f;
  Ellipse(im, clockX, clockY, 4.2f, 4.2f, Rgb(20, 20, 40));
  Ellipse(im, clockX, clockY, 3.2f, 3.2f, Rgb(240, 240, 255));
  Line(im, clockX, clockY, clockX, clockY - 2.5f, 1, Rgb(20, 20, 60));
  Line(im, clockX, clockY, clockX + 1.8f, clockY, 1, Rgb(20, 20, 60));
  const float coinX = num::kCoinIcon.x + num::kCoinIcon.w / 2.f;
  const float coinY = num::kCoinIcon.y + num::kCoinIcon.h / 2.f;
  Ellipse(im, coinX, coinY, 4.2f, 4.6f, Rgb(120, 70, 0));
  Ellipse(im, coinX, coinY, 3.2f, 3.6f, Rgb(255, 210, 60));
  FillRect(im, coinX - 0.5f, coinY - 2, 1, 4, Rgb(170, 110, 0));
  SaveUi(out, "gsx/num.png", im);
}

// The name glyphs and the save screen's keyboard pieces.
void DrawName(ArtOutput& out) {
  Img im(800, 600);
  // Key frames, normal and under the cursor.
  for (int i = 0; i < names::kKeys.count; ++i) {
    float x = names::kKeys.At(i).x;
    const int y = names::kKeys.y, lit = names::kKeysLit.y;
    RoundRectGrad(im, x + 2, y + 2, 36, 35, 6, Rgb(44, 46, 110, 0.95f), Rgb(16, 16, 50, 0.95f));
    RoundFrame(im, x + 2, y + 2, 36, 35, 6, 1.2f, Rgb(150, 150, 220));
    RoundRectGrad(im, x + 1, lit + 1, 38, 37, 7, Rgb(200, 140, 40, 0.95f), Rgb(100, 50, 0, 0.95f));
    RoundFrame(im, x + 1, lit + 1, 38, 37, 7, 2, Rgb(255, 230, 150));
  }
  // Bars: normal and under the cursor.
  Panel(im, 250, names::kBar.y + 4, 300, 52, Rgb(44, 46, 110, 0.95f), Rgb(16, 16, 50, 0.95f),
        Rgb(150, 150, 220), 14);
  Panel(im, 250, names::kBarLit.y + 4, 300, 52, Rgb(210, 150, 50, 0.95f), Rgb(110, 55, 0, 0.95f),
        Rgb(255, 230, 150), 14);
  // Name panel.
  const SheetRect& panel = names::kNamePanel;
  MenuPanel(im, panel.x + 2, panel.y + 2, panel.w - 4, panel.h - 4, 10);
  // Glyphs: 0..25 letters on row y 574, 26.. on row y 548.
  auto inCell = [&](const SheetRect& r, const std::string& s, TextStyle st) {
    int w = TextWidth(s, st.size, 0, st.bold);
    Text(im, s, r.x + (r.w - w) / 2, r.y + (r.h - st.size) / 2, st);
  };
  auto glyph = [&](int g, const std::string& s, TextStyle st) { inCell(names::Glyph(g), s, st); };
  TextStyle gs = PlainText(20);
  gs.outlineWidth = 1;
  gs.bold = true;
  for (int g = 0; g < 26; ++g) glyph(g, std::string(1, char('A' + g)), gs);
  for (int d = 0; d < 10; ++d) glyph(26 + d, std::string(1, char('0' + d)), gs);
  glyph(36, "!", gs);
  glyph(37, "?", gs);
  // The two words of the keyboard's bars, one glyph each, drawn 50 apart.
  glyph(39, "決", gs);
  glyph(40, "定", gs);
  glyph(41, "戻", gs);
  glyph(42, "る", gs);
  // Arrows of the settings page.
  for (int k = 0; k < 2; ++k) {
    float x = (k == 0 ? names::kLeftArrow : names::kRightArrow).x;
    std::vector<float> p = k == 0 ? std::vector<float>{x + 6, 561, x + 20, 552, x + 20, 570}
                                  : std::vector<float>{x + 20, 561, x + 6, 552, x + 6, 570};
    Polygon(im, p, Rgb(255, 214, 90));
  }
  // Stage card lettering: words cut into the glyph cells at the pitch they are drawn.
  auto word = [&](const char* s, int size, int width, const names::CardGlyph* cells, int n, int spacing = 0) {
    const int left = cells[0].x;
    Img tmp(width + 8, 26);
    TextStyle st = PlainText(size);
    st.outlineWidth = 1;
    st.shadow = Rgb(0, 0, 0, 0);
    st.spacing = spacing;
    int w = TextWidth(s, size, spacing, true);
    Text(tmp, s, 4 + (width - w) / 2, (26 - size) / 2, st);
    for (int i = 0; i < n; ++i) {
      int from = cells[i].x - left, to = i + 1 < n ? cells[i + 1].x - left : width + 8;
      CopyRect(im, tmp, from + 4, 0, std::min(26, to - from), 26, cells[i].src.x, cells[i].src.y);
    }
  };
  // Each word's cells up to the colon: "ステージ" over screen x 300..358,
  // "制限時間" and "カギの数" over 270..356.
  word("ステージ", 18, 58, names::kCardStageWords, 3, -3);
  word("制限時間", 19, 84, names::kCardTimeWords, 4);
  word("カギの数", 19, 84, names::kCardKeyWords, 4);
  TextStyle cs = PlainText(19);
  cs.outlineWidth = 1;
  inCell(names::kCardColon.src, "：", cs);
  inCell(names::kCardKeyTail.src, "個", cs);
  inCell(names::kCardLivesWord.src, "×", cs);
  // After the stage number: a small gold diamond.
  const SheetRect& d = names::kCardStageTail.src;
  Polygon(im, {d.x + 13.f, d.y + 6.f, d.x + 19.f, d.y + 13.f, d.x + 13.f, d.y + 20.f, d.x + 7.f, d.y + 13.f},
          Rgb(255, 210, 90));
  SaveUi(out, "gsx/name.png", im);
}

// The stage type pictures: a map of the world with the part the view covers.
void DrawStageType(ArtOutput& out) {
  Img im(680, 475);
  RoundRect(im, 2, 4, 220, 50, 10, Rgb(20, 20, 60, 0.9f));
  RoundFrame(im, 2, 4, 220, 50, 10, 1.5f, Rgb(232, 196, 110));
  TextIn(im, "ステージタイプ", 2, 4, 220, 50, GoldText(22));
  // Each panel lies inside both the editor page's rectangle and the stage card's.
  const int ox[4] = {120, 454, 120, 454}, oy[4] = {75, 75, 300, 300};
  const int pw[4] = {222, 221, 222, 221}, ph[4] = {174, 174, 171, 171};
  for (int t = 0; t < 4; ++t) {
    float x = ox[t], y = oy[t];
    Panel(im, x, y, pw[t] - 2, ph[t] - 3, Rgb(40, 44, 110), Rgb(14, 14, 48), Rgb(232, 196, 110), 10);
    float mx = x + 18, my = y + 17;  // map window 200 x 150
    FillRect(im, mx, my, 200, 150, Rgb(10, 12, 30));
    for (int i = 0; i <= 8; ++i) FillRect(im, mx + 25 * i - (i == 8), my, 1, 150, Rgb(40, 44, 80));
    for (int j = 0; j <= 6; ++j) FillRect(im, mx, my + 25 * j - (j == 6), 200, 1, Rgb(40, 44, 80));
    float aw = (t == 1 || t == 3) ? 200 : 100, ah = (t >= 2) ? 150 : 75;
    VGradient(im, mx, my, aw, ah, Rgb(70, 110, 200), Rgb(40, 70, 150));
    // A little terrain inside the playable area.
    for (int k = 0; k < (int)(aw / 12); ++k) {
      float bx = mx + 4 + k * 12, by = my + ah - 8 - 6 * std::floor(Hash(k, t, 3) * 3);
      FillRect(im, bx, by, 10, my + ah - by, Rgb(120, 190, 120));
    }
    FillRect(im, mx + 10, my + ah * 0.45f, 30, 4, Rgb(200, 170, 120));
    RoundFrame(im, mx, my, 100, 75, 2, 2, Rgb(255, 255, 255, 0.95f));  // the first screen
    Col ar = Rgb(255, 214, 90);
    if (t == 1 || t == 3)
      Polygon(im, {mx + 112, my + 30, mx + 132, my + 38, mx + 112, my + 46}, ar);
    if (t >= 2)
      Polygon(im, {mx + 42, my + 85, mx + 50, my + 105, mx + 58, my + 85}, ar);
    if (t == 3)
      Polygon(im, {mx + 110, my + 85, mx + 128, my + 103, mx + 104, my + 99}, ar);
    RoundFrame(im, mx - 1, my - 1, 202, 152, 2, 1, Rgb(150, 150, 220));
    // The map reaches the panel's right edge; its gold border goes over the map
    // there, or the panel would show no right side.
    RoundFrame(im, x, y, pw[t] - 2, ph[t] - 3, 10, 2.f, Rgb(232, 196, 110));
  }
  SaveUi(out, "gsx/stage_type.png", im);
}

void DrawEditorArt(ArtOutput& out) {
  SetFont(&out.font());
  DrawUi1(out);
  DrawUi2(out);
  DrawUi3(out);
  DrawUi4(out);
  DrawMessages(out);
  DrawNum(out);
  DrawName(out);
  DrawStageType(out);
}

ArtGenerator reg("ui_editor", &DrawEditorArt);

}  // namespace
