#include "scenes/character_select.h"

#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "scenes/title_menu.h"
#include "stage/stage_format.h"

namespace {

constexpr int kColumns = 4;  // ferlin, hostri, dunva, plisket
constexpr int kBackRow = 1;
constexpr int kBackLabel = 5;  // of the options page's labels
constexpr int kRunLives = 9;
constexpr int kCharacterRunEntry = 1;  // the title's entry this page was reached from

// Each column's portrait in "gsx/title3.png" and the lines of its name in
// "gsx/char_name.png" (400 x 50 strips; ferlin's name has one line).
struct Portrait {
  SheetRect src;  // of title3::kPortraits
  int x, y;
  int nameSy, lineSy;  // lineSy 0: no second line
};
constexpr Portrait kPortraits[kColumns] = {
    {title3::kPortraits[0], 80, 150, 0, 0},
    {title3::kPortraits[1], 230, 150, 50, 250},
    {title3::kPortraits[2], 400, 180, 100, 300},
    {title3::kPortraits[3], 565, 152, 150, 350},
};

void Draw() {
  const SceneState& s = G.scenes;
  DrawImage(0, 0, Pic("gsx/ori_sele.png"), true);
  DrawSheetRect(255, 30, cursor::kCharacterSelectHeading, Pic("gsx/cursor.png"));
  for (int c = 0; c < kColumns; ++c) {
    const Portrait& p = kPortraits[c];
    const bool lit = s.characterRow == 0 && s.characterColumn == c;
    const TintScope dim(!lit, 128, 128, 128);
    DrawSheetRect(p.x, p.y, p.src, Pic("gsx/title3.png"));
  }
  if (s.characterRow == 0 && s.characterColumn >= 0 && s.characterColumn < kColumns) {
    const Portrait& p = kPortraits[s.characterColumn];
    const int names = Pic("gsx/char_name.png");
    DrawImageRect(200, 350, 0, p.nameSy, 400, 50, names, true, false);
    if (p.lineSy != 0) DrawImageRect(195, 390, 0, p.lineSy, 400, 50, names, true, false);
  }
  const int all = Pic("gsx/all_01.png");
  DrawSheetRect(360, 468, all01::Label(kBackLabel, false), all);
  if (s.characterRow == kBackRow) DrawSheetRect(356, 468, all01::Label(kBackLabel, true), all);
}

void BackToTitle() {
  AppState& app = G.app;
  PlaySe(kSoundDecide);
  app.MenuCursor = kCharacterRunEntry;
  app.StageChoice = 1;
  app.scenePhase = 0;
  for (EffectSlot& e : G.play.effects) e.active = 0;
  EnterScene(Scene::Title);
}

// The run of the 50 main stages with the chosen character, from stage 1 with
// nine lives and the run clock at zero.
void StartRun(int column) {
  G.play.RunClock = {};
  PlaySe(kSoundDecide);
  BeginMainRun(1, kFerlin + column, kRunLives);
  G.app.StageChoice = 0;
  EnterScene(Scene::StageIntro);
}

// Moves `value` by `by` within 0..last; the cursor sound only when it moves.
void Step(int& value, int by, int last) {
  const int next = value + by;
  if (next < 0 || next > last) return;
  value = next;
  PlaySe(kSoundCursor);
}

void HandleInput(int pad) {
  SceneState& s = G.scenes;
  enum { kLeft, kRight, kUp, kDown, kDecide };
  const bool held[] = {(pad & kPadLeft) != 0, (pad & kPadRight) != 0, (pad & kPadUp) != 0,
                       (pad & kPadDown) != 0, ActionHeld(kActionDecide)};
  switch (LatchedPress(held, 5)) {
    case kLeft:
      Step(s.characterColumn, -1, kColumns - 1);
      break;
    case kRight:
      Step(s.characterColumn, 1, kColumns - 1);
      break;
    case kUp:
      Step(s.characterRow, -1, kBackRow);
      break;
    case kDown:
      Step(s.characterRow, 1, kBackRow);
      break;
    case kDecide:
      if (s.characterRow == kBackRow) {
        BackToTitle();
      } else if (s.characterColumn >= 0 && s.characterColumn < kColumns) {
        StartRun(s.characterColumn);
      }
      break;
    default:
      break;
  }
}

}  // namespace

void CharacterSelectScene(int pad) {
  if (G.app.SceneReady == 0) {
    G.scenes.characterColumn = 0;
    G.scenes.characterRow = 0;
    G.app.SceneReady = 1;
  }
  Draw();
  HandleInput(pad);
}
