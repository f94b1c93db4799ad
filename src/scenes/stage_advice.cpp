// Scene 8: the adviser speaks before certain main stages. Her two lines are
// typed one character every five frames; decide shows them whole, and once
// they are whole, starts the stage.
#include <cstring>

#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "scenes/story_scenes.h"

namespace {

// One stage's two lines. An empty second line finishes the moment typing reaches it, since its
// character count is 0.
struct Advice {
  int stage;
  const char* line1;
  const char* line2;
};

// Every other stage has no advice.
constexpr Advice kAdvice[] = {
    {1, "あんたも、お宝の正体が魔導アイテムだとわかると目が無いわねぇ。", "せめて生きて帰ってくるのよ。"},
    {2, "うまくジャンプを活用するのよ。", ""},
    {3, "あんたの石頭なら、頭突きで壊せる床があるんじゃない？", ""},
    {4, "その塔は特殊な結界が張られているみたいね。", "あんたのいつもの魔力は無いものと思ったほうがいいわ。"},
    {5, "とにかくモンスターには当たっちゃだめよ。", "そういうルールなんだから。"},
    {11, "とりあえず序盤はクリアね。ここまではみんな来れるのよ。", ""},
    {15, "モンスターにしか壊せないブロックがあるから注意よ。", ""},
    {21, "かなり内部に入り込んできたわね。", "ここからはトラップも難しくなってくるから注意しなさい。"},
    {28, "うまくモンスターを誘導させないと、ここの突破は厳しいわ。", ""},
    {31, "魔の３ステージを越えるとはやるわねぇ。", "これからも頑張りなさい。"},
    {41, "ここから先は、冗談抜きにきついステージばかりよ。", "くれぐれも落ちないようにね。"},
    {50, "とうとう来たわね。", "あんたの物欲には恐れ入ったわ・・・"},
};

enum TypeState : int { kTypingLine1 = 1, kTypingLine2 = 2, kBothShown = 3 };
// Frames per typed character. typeTick counts up to this and adds one character, and it is reset
// only after the frame's drawing.
constexpr int kTypeInterval = 5;
// A shown line holds at most this many characters (79 bytes of double-byte text).
constexpr int kMaxLineChars = 39;

// blinkCounter runs 0..185 and wraps. The eyes show open for 150 frames, blink over the next 35,
// and are left undrawn on frame 185 alone.
constexpr int kBlinkCycle = 186;

// The eyes' picture (of hostri1::kEyes) by blinkCounter; -1 draws no eyes.
int EyesPicture(int blink) {
  if (blink < 150) return 0;
  if (blink >= 185) return -1;
  // Closing over 150..169, opening over 170..184, five frames a picture.
  constexpr int kPictures[7] = {1, 2, 3, 4, 3, 2, 1};
  // Example: blink 172 gives (172 - 150) / 5 = 4, which is picture 3, partway through opening.
  return kPictures[(blink - 150) / 5];
}

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

void DrawLine(const char* text, int bytes, int y) {
  char shown[256];
  // Longer text is cut to 255 bytes so the terminator still fits in the 256-byte buffer.
  if (bytes > static_cast<int>(sizeof shown) - 1) bytes = sizeof shown - 1;
  std::memcpy(shown, text, static_cast<size_t>(bytes));
  shown[bytes] = '\0';
  {
    // A faint copy one pixel lower serves as a shadow. The blend lasts only for this block, so the
    // main text at y draws outside it.
    BlendScope shadow(kBlendAlpha, 96);
    DrawText(100, y + 1, MakeColor(0, 0, 128), "%s", shown);
  }
  DrawText(100, y, MakeColor(0, 0, 128), "%s", shown);
}

void SetUpAdvice() {
  SceneState& s = G.scenes;
  G.app.SceneReady = 1;
  s.typeTick = 0;
  s.typeCount = 0;
  s.typeState = kTypingLine1;
  s.blinkCounter = 0;
  s.mouthCounter = 0;
  s.mouthFrame = 0;
  PlayMusicFile("bgm/ishtar.wav", kMusicLoop);
}

void DrawAdviser() {
  SceneState& s = G.scenes;
  const int pic = Pic("gsx/hostri1.png");
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  DrawSheetRect(350, 0, hostri1::kPortrait, pic);
  const int eyes = EyesPicture(s.blinkCounter);
  if (eyes >= 0) DrawSheetRect(428, 0, hostri1::kEyes.At(eyes), pic);
  s.blinkCounter += 1;
  if (s.blinkCounter == kBlinkCycle) s.blinkCounter = 0;
  // Once both lines are whole, the mouth holds picture 0, so she stops talking.
  const int mouth = s.typeState == kBothShown ? 0 : s.mouthFrame;
  DrawSheetRect(535, 166, hostri1::kMouths.At(mouth), pic);
  s.mouthCounter += 1;
  // A new random mouth picture is chosen every sixth frame: the counter climbs 1..6 and resets at
  // 6.
  if (s.mouthCounter > 5) {
    s.mouthCounter = 0;
    s.mouthFrame = RandInt(3);
  }
}

// Advances the typing and draws the message box with the lines as far as typed.
void TypeLines() {
  SceneState& s = G.scenes;
  s.typeTick += 1;
  // typeCount gains one character on the frame the tick reaches the interval. The tick is cleared
  // only at the end of this function, so both tests see the same value.
  if (s.typeTick == kTypeInterval) s.typeCount += 1;
  const int stage = G.stage.StageNumber;
  const char* line1 = AdviceLine(stage, 0);
  const char* line2 = AdviceLine(stage, 1);
  // Defaults for kBothShown: each line whole, up to kMaxLineChars characters.
  int shown1 = TypedBytes(line1, kMaxLineChars);
  int shown2 = TypedBytes(line2, kMaxLineChars);
  if (s.typeState == kTypingLine1) {
    shown1 = TypedBytes(line1, s.typeCount);
    shown2 = 0;
    if (s.typeCount >= CharacterCount(line1)) {
      s.typeState = kTypingLine2;
      s.typeCount = 0;
    }
  } else if (s.typeState == kTypingLine2) {
    shown2 = TypedBytes(line2, s.typeCount);
    if (s.typeCount >= CharacterCount(line2)) {
      s.typeState = kBothShown;
      s.typeCount = 0;
    }
  }
  DrawSheetRect(0, 400, etc1::kAdviceBox, Pic("gsx/etc1.png"));
  DrawLine(line1, shown1, 473);
  DrawLine(line2, shown2, 505);
  if (s.typeTick == kTypeInterval) s.typeTick = 0;
}

}  // namespace

// Stages not in kAdvice, and line numbers other than 0 and 1, give an empty string, which draws
// nothing and types in no time.
const char* AdviceLine(int stage, int line) {
  for (const Advice& a : kAdvice) {
    if (a.stage == stage) return line == 0 ? a.line1 : (line == 1 ? a.line2 : "");
  }
  return "";
}

int CharacterCount(const char* text) {
  int count = 0;
  for (const char* p = text; *p; ++p)
    if (!IsContinuationByte(static_cast<unsigned char>(*p))) ++count;
  return count;
}

// Counts lead bytes and stops at the lead byte of character count + 1. For three-byte characters,
// count 2 gives 6 and count 0 gives 0.
int TypedBytes(const char* text, int count) {
  int bytes = 0;
  int chars = 0;
  while (text[bytes] != '\0') {
    if (!IsContinuationByte(static_cast<unsigned char>(text[bytes]))) {
      if (chars == count) break;
      ++chars;
    }
    ++bytes;
  }
  return bytes;
}

void StageAdviceScene(int) {
  if (G.app.SceneReady == 0) SetUpAdvice();
  DrawAdviser();
  TypeLines();
  InputState& in = G.input;
  // Releasing decide clears the latch so the next press counts. A held key acts only on its first
  // frame.
  if (!ActionHeld(kActionDecide)) {
    in.KeyLatch = 0;
    return;
  }
  if (in.KeyLatch) return;
  in.KeyLatch = 1;
  // The first press shows both lines whole. Only a press while they are already whole starts the
  // stage.
  if (G.scenes.typeState == kBothShown) {
    EnterScene(Scene::Play);
  } else {
    G.scenes.typeState = kBothShown;
  }
}
