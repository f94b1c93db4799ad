// Scene 50: the four contest groups as panels in a 2 x 2 grid, and the way
// back to the title below them.
#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "scenes/contest_menus.h"
#include "stage/contest_stages.h"

namespace {

// Rows 0 and 1 hold the panels and row 2 is the back button alone, so groupRow runs 0..2 while
// groupColumn runs 0..1.
constexpr int kBackRow = 2;

struct GroupPanel {
  int x, y;               // the panel
  int labelX, labelY;     // where the group's label goes
  int wordX, wordY;       // the common word strip under the label
};
// Indexed by group in reading order: top-left, top-right, bottom-left, bottom-right.
constexpr GroupPanel kPanels[kContestGroups] = {
    {143, 121, 184, 140, 184, 182},
    {448, 121, 493, 140, 493, 182},
    {143, 315, 187, 334, 184, 376},
    {448, 315, 490, 334, 490, 376},
};

void DrawPanels() {
  const SceneState& s = G.scenes;
  const int user = Pic("gsx/user.png");
  for (int g = 0; g < kContestGroups; ++g) {
    const GroupPanel& p = kPanels[g];
    // Panel g sits at row g / 2 and column g % 2; for example, g = 2 is row 1, column 0, the lower
    // left.
    const bool selected = s.groupRow == g / 2 && s.groupColumn == g % 2;
    // Declared inside the loop so that each panel gets its own setting: the unselected ones at
    // alpha 128, the selected one unblended.
    BlendScope dim(selected ? kBlendNone : kBlendAlpha, 128);
    DrawSheetRect(p.x, p.y, user_pages::kGroupPanel, user);
    DrawSheetRect(p.labelX, p.labelY, user_pages::kGroupLabels[g], user);
    DrawSheetRect(p.wordX, p.wordY, user_pages::kContestWord, user);
  }
}

void DrawBackButton() {
  if (G.scenes.groupRow == kBackRow) {
    DrawSheetRect(333, 500, user_pages::kBackPlate, Pic("gsx/user.png"));
    DrawSheetRect(368, 480, font12::kBackWord, Pic("gsx/font1.png"));
    return;
  }
  // Unselected, the back word has no plate and comes from the other font sheet at alpha 168.
  BlendScope faint(kBlendAlpha, 168);
  DrawSheetRect(368, 480, font12::kBackWord, Pic("gsx/font2.png"));
}

// Shared by cancel and by deciding on the back row. It restores the font size 16 and thickness 2,
// because this scene's set-up changed them to 14.
void LeaveToTitle() {
  AppState& app = G.app;
  PlaySe(kSoundCancel);
  app.MenuCursor = 3;  // the title's contest entry
  app.StageChoice = 1;
  app.scenePhase = 0;
  SetFontSize(16);
  SetFontThickness(2);
  EnterScene(Scene::Title);
}

void HandleInput(int pad) {
  SceneState& s = G.scenes;
  enum { kUp, kDown, kLeft, kRight, kCancel, kDecide };
  const bool held[] = {(pad & kPadUp) != 0,    (pad & kPadDown) != 0,
                       (pad & kPadLeft) != 0,  (pad & kPadRight) != 0,
                       ActionHeld(kActionCancel), ActionHeld(kActionDecide)};
  // The held array must stay in the enum's order, because the returned index is matched against
  // those names.
  const int press = LatchedPress(held, 6);
  switch (press) {
    case kUp:
    case kDown:
    case kLeft:
    case kRight:
      // Every press sounds, even one against an edge.
      PlaySe(kSoundChange);
      if (press == kUp && s.groupRow > 0) s.groupRow -= 1;
      if (press == kDown && s.groupRow < kBackRow) s.groupRow += 1;
      if (press == kLeft && s.groupColumn > 0) s.groupColumn -= 1;
      // Left and right still move groupColumn while the back row is selected, so going up from it
      // lands on the column last set.
      if (press == kRight && s.groupColumn < 1) s.groupColumn += 1;
      break;
    case kCancel:
      LeaveToTitle();
      break;
    case kDecide:
      if (s.groupRow == kBackRow) {
        LeaveToTitle();
        break;
      }
      PlaySe(kSoundDecide);
      // Groups are numbered 1..4 row by row; for example, row 1, column 1 gives 1 + 1 + 2 = 4.
      s.ContestGroup = static_cast<int16_t>(1 + s.groupColumn + 2 * s.groupRow);
      EnterScene(Scene::ContestSelect);
      break;
    default:
      break;
  }
}

}  // namespace

void ExtraMenuScene(int pad) {
  SceneState& s = G.scenes;
  // Runs only while SceneReady is 0, and puts the cursor on the top-left group.
  if (G.app.SceneReady == 0) {
    G.app.SceneReady = 1;
    s.groupColumn = 0;
    s.groupRow = 0;
    SetFontSize(14);
    SetFontThickness(2);
  }
  DrawImage(0, 0, Pic("gsx/ori_sele.png"), true);
  DrawSheetRect(290, 18, user_pages::kHeading, Pic("gsx/user.png"));
  DrawPanels();
  DrawBackButton();
  DrawSheetRect(126, 550, user_pages::kHint, Pic("gsx/user.png"));
  HandleInput(pad);
}
