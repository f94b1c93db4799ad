/*
 * Shows the stage card before each main-game stage, one call per frame. On the first frame,
 * SceneReady is 0, so the stage is reset and loaded, and the map dots for the player start and the
 * goal are stored in G.flow. Every frame then clears the screen to black and draws the number
 * lines, the map, and the character with the lives count, all read from G. MenuCursor counts the
 * frames shown and hands over to Scene::StageStart when the count runs out.
 */
#include "play/stage_card.h"

#include "app/game_state.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/player_sheet.h"
#include "assets/sheet_draw.h"
#include "platform/platform.h"
#include "play/stage_setup.h"
#include "stage/stage_format.h"
#include "stage/stage_load.h"

namespace {

// The lettering of "gsx/name.png": the words of each line left of its number
// (all at the line's y), and the digits.
using names::CardGlyph;

constexpr int kStageLineY = 70;
constexpr int kTimeLineY = 140;
constexpr int kKeyLineY = 210;
constexpr int kLivesY = 490;

// "gsx/stage_type.png" by StageType 1..4 (stage_type::kCardPictures), drawn
// at (285, 270); 0 draws nothing.

// The map window inside the stage-type picture: one pixel per 8 world pixels.
constexpr int kMapX = 303;
constexpr int kMapY = 287;
constexpr int kDotRadius = 3;

struct CharacterPicture {
  SheetRect src;
  int x, y;
};
// From PlayerSheet, by CurrentCharacter: the heroine, ferlin, hostri, dunva, plisket.
constexpr SheetRect kSmallStanding = player_sheet::small::kStand.At(1);
// The heroine, ferlin and hostri share the small standing picture at one spot. Dunva and plisket
// use their own pictures, 25 pixels further left and 20 higher.
constexpr CharacterPicture kCardCharacters[5] = {
    {kSmallStanding, 340, 480},
    {kSmallStanding, 340, 480},
    {kSmallStanding, 340, 480},
    {player_sheet::dunva::kStand.At(0), 315, 460},
    {player_sheet::plisket::kStand.At(0), 315, 460},
};

void Glyph(const CardGlyph& g, int y) { DrawSheetRect(g.x, y, g.src, Pic("gsx/name.png")); }

template <int N>
void Glyphs(const CardGlyph (&glyphs)[N], int y) {
  for (const CardGlyph& g : glyphs) Glyph(g, y);
}

// Only the last digit of value is drawn, so callers pass value / 10 for the tens digit and the
// whole value for the units digit. For 47, Digit(4) is drawn, then Digit(47) draws 7.
void Digit(int value, int x, int y) {
  Glyph({names::Digit(value % 10), x}, y);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Setting SceneReady makes this run only once per card. MenuCursor restarts at 0 here. ResetStage
// must come before the load so that objects and the key total start empty. If several goals exist,
// the last one in table order gives the dot. If there is none, IntroGoalDot keeps its old value. A
// player at (1600, 480) gives the dot (200, 60), which is drawn at (503, 347).
void LoadCardStage() {
  AppState& app = G.app;
  app.MenuCursor = 0;
  app.SceneReady = 1;
  ResetStage();
  LoadMainStage();
  FlowState& flow = G.flow;
  flow.IntroStartDot = {G.play.PlayerState.x / 8, G.play.PlayerState.y / 8};
  const StageState& stage = G.stage;
  for (int i = 0; i < stage.StageObjectCount; ++i) {
    const StageObject& o = stage.StageObjects[i];
    if (o.code == kCodeGoal) flow.IntroGoalDot = {o.x / 8, o.y / 8};
  }
}

void DrawNumberLines() {
  const int stage = Clamp(G.stage.StageNumber, 0, 99);
  Glyphs(names::kCardStageWords, kStageLineY);
  // A two-digit stage number puts its tens 10 pixels left of where a single digit goes. Stage 23
  // draws 2 at x 385 and 3 at x 405.
  if (stage < 10) {
    Digit(stage, 395, kStageLineY);
  } else {
    Digit(stage / 10, 385, kStageLineY);
    Digit(stage, 405, kStageLineY);
  }
  Glyph(names::kCardStageTail, kStageLineY);

  const int time = Clamp(G.play.sceneTimer, 0, 999);
  Glyphs(names::kCardTimeWords, kTimeLineY);
  // The time takes up to three digits, 20 pixels apart from x 400. For 125, the digits 1, 2 and 5
  // are drawn at x 400, 420 and 440.
  if (time < 10) {
    Digit(time, 400, kTimeLineY);
  } else if (time < 100) {
    Digit(time / 10, 400, kTimeLineY);
    Digit(time, 420, kTimeLineY);
  } else {
    Digit(time / 100, 400, kTimeLineY);
    Digit(time / 10, 420, kTimeLineY);
    Digit(time, 440, kTimeLineY);
  }

  // A key count above 99 shows as 99: the line has room for two digits.
  const int keys = Clamp(G.stage.KeyTotal, 0, 99);
  Glyphs(names::kCardKeyWords, kKeyLineY);
  if (keys < 10) {
    Digit(keys, 400, kKeyLineY);
  } else {
    Digit(keys / 10, 390, kKeyLineY);
    Digit(keys, 410, kKeyLineY);
  }
  Glyph(names::kCardKeyTail, kKeyLineY);
}

void DrawMap() {
  const int type = G.stage.StageType;
  // A type outside 1..4 draws no picture, but the dots and legend are still drawn.
  if (type >= 1 && type <= 4) {
    DrawSheetRect(285, 270, stage_type::kCardPictures[type - 1], Pic("gsx/stage_type.png"));
  }
  const uint32_t red = MakeColor(255, 0, 0);
  const uint32_t yellow = MakeColor(255, 255, 0);
  const FlowState& flow = G.flow;
  DrawCircle(kMapX + flow.IntroStartDot.x, kMapY + flow.IntroStartDot.y, kDotRadius, red, true);
  DrawCircle(kMapX + flow.IntroGoalDot.x, kMapY + flow.IntroGoalDot.y, kDotRadius, yellow, true);
  // The legend: start, goal.
  DrawCircle(320, 450, kDotRadius, red, true);
  DrawSheetRect(330, 440, etc1::kStartWord, Pic("gsx/etc1.png"));
  DrawCircle(415, 450, kDotRadius, yellow, true);
  DrawSheetRect(425, 440, etc1::kGoalWord, Pic("gsx/etc1.png"));
}

void DrawCharacterAndLives() {
  // A character outside kHeroine..kPlisket is pulled to the nearer end of that range before it
  // indexes kCardCharacters.
  const int character = Clamp(G.play.CurrentCharacter, kHeroine, kPlisket);
  const CharacterPicture& c = kCardCharacters[character];
  DrawSheetRect(c.x, c.y, c.src, G.assets.PlayerSheet);
  Glyph(names::kCardLivesWord, kLivesY);
  // Coins can give more than 9 lives: then two digits, the tens where the one digit goes.
  const int lives = Clamp(G.play.Lives, 0, 99);
  if (lives < 10) {
    Digit(lives, 405, kLivesY);
  } else {
    Digit(lives / 10, 405, kLivesY);
    Digit(lives, 425, kLivesY);
  }
}

}  // namespace

void StageIntroScene(int) {
  if (G.app.SceneReady == 0) LoadCardStage();
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  DrawNumberLines();
  DrawMap();
  DrawCharacterAndLives();
  AppState& app = G.app;
  // The set-up frame counts too: the load sets MenuCursor to 0 and this step makes it 1. The card
  // therefore lasts exactly kStageCardFrames calls. MenuCursor is then reset to 0 for the next
  // scene.
  app.MenuCursor += 1;
  if (app.MenuCursor >= kStageCardFrames) {
    EnterScene(Scene::StageStart);
    app.MenuCursor = 0;
  }
}
