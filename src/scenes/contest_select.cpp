// Scene 51: the stages of one contest group, each with its title panel and
// its clear mark, and the creator and comment of the stage under the cursor.
#include <cstdio>

#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/stage_setup.h"
#include "save/progress_file.h"
#include "scenes/contest_menus.h"
#include "scenes/contest_credits.h"
#include "stage/contest_stages.h"
#include "stage/stage_load.h"

namespace {

// How a group lays out its list.
struct GroupLook {
  SheetRect heading;  // of "gsx/user.png", drawn at (headingX, 10)
  int headingX;
  SheetRect frame;  // the info frame of "gsx/user.png", drawn at (40, frameY)
  int frameY;
  int firstY, rowPitch;               // stage rows; 0 pitch: the three fixed rows below
  int backY;                          // the back button
  int textY;                          // the creator line (and the back button's text)
  int pageIndicatorY;                 // for stages with two pages of comment
};
constexpr GroupLook kLooks[kContestGroups] = {
    {user_pages::kGroupLabels[0], 275, user_pages::kTallInfoFrame, 436, 115, 0, 270, 495, 442},
    {user_pages::kGroupLabels[1], 285, user_pages::kInfoFrame, 480, 115, 0, 270, 495, 0},
    {user_pages::kGroupLabels[2], 270, user_pages::kInfoFrame, 485, 65, 60, 430, 500, 487},
    {user_pages::kGroupLabels[3], 280, user_pages::kInfoFrame, 480, 115, 60, 355, 495, 0},
};
// The credits follow the table's order, stage by stage.
static_assert([] {
  for (int k = 0; k < kContestStageCount; ++k)
    if (kContestCredits[k].stage != kContestStages[k].number) return false;
  return true;
}());

constexpr int kFixedRowY[3] = {115, 192, 266};  // groups 1 and 2
constexpr int kColumnX[2] = {40, 424};
constexpr int kFirstStageTextY = 457;           // stage 11, the one with the tall frame
constexpr int kLinePitch = 22;
constexpr int kContestCommentLines = 5;  // at most, on one page

const GroupLook& Look() {
  const int g = G.scenes.ContestGroup;
  return kLooks[g >= 1 && g <= kContestGroups ? g - 1 : 0];
}

int Group() {
  const int g = G.scenes.ContestGroup;
  return g >= 1 && g <= kContestGroups ? g : 1;
}

int RowY(int row) {
  const GroupLook& look = Look();
  if (look.rowPitch == 0) return kFixedRowY[row < 3 ? row : 2];
  return look.firstY + look.rowPitch * row;
}

// The comment page: MenuCursor, which the pause menu also uses, so any value
// but 1 reads as the first page.
int Page() { return G.app.MenuCursor == 1 ? 1 : 0; }

const ContestStage* StageUnderCursor() {
  const SceneState& s = G.scenes;
  return ContestStageAt(Group(), s.listColumn, s.listRow);
}

void DrawStages() {
  const SceneState& s = G.scenes;
  const int user = Pic("gsx/user.png");
  const int titles = Pic("gsx/user_name.png");
  for (const ContestStage& stage : kContestStages) {
    if (stage.group != Group()) continue;
    const int x = kColumnX[stage.column];
    const int y = RowY(stage.row);
    const bool selected = stage.column == s.listColumn && stage.row == s.listRow;
    {
      // Entries other than the chosen one are dimmed.
      BlendScope dim(selected ? kBlendNone : kBlendAlpha, 128);
      DrawSheetRect(x, y, user_pages::kStagePanel, user);
      DrawImageRect(x, y + 13, 0, 30 * ContestTitleStrip(stage), 300, 30, titles, true, false);
    }
    if (G.save.progress[stage.progressIndex] == kClearedAllCoins)
      DrawSheetRect(x - 19, y + 5, font12::kAllCoinsMark, Pic("gsx/font1.png"));
  }
}

void DrawBackButton(bool selected) {
  const int b = Look().backY;
  if (selected) {
    DrawSheetRect(512, b + 20, user_pages::kBackPlate, Pic("gsx/user.png"));
    DrawSheetRect(547, b, font12::kBackWord, Pic("gsx/font1.png"));
    return;
  }
  BlendScope faint(kBlendAlpha, 196);
  DrawSheetRect(547, b, font12::kBackWord, Pic("gsx/font2.png"));
}

void DrawInfo(const ContestStage* stage) {
  const uint32_t white = MakeColor(255, 255, 255);
  if (stage == nullptr) {
    DrawText(70, Look().textY, white, "前の画面へ戻ります");
    return;
  }
  const int k = ContestTitleStrip(*stage);
  const ContestCredit& credit = kContestCredits[k];
  const int t = k == 0 ? kFirstStageTextY : Look().textY;
  DrawText(70, t, MakeColor(255, 128, 128), "製作者：%s", credit.creator);
  // A stage with one page shows the same lines on both.
  const bool twoPages = credit.lines[1] > 0;
  const int page = twoPages ? Page() : 0;
  for (int i = 0; i < credit.lines[page] && i < kContestCommentLines; ++i)
    DrawText(70, t + kLinePitch + kLinePitch * i, white, "%s", credit.page[page][i]);
  if (twoPages && Look().pageIndicatorY != 0)
    DrawSheetRect(590, Look().pageIndicatorY, user_pages::kPageIndicators.At(Page() == 0 ? 0 : 1),
                  Pic("gsx/user.png"));
}

void Draw() {
  const GroupLook& look = Look();
  const int user = Pic("gsx/user.png");
  DrawImage(0, 0, Pic("gsx/ori_sele.png"), true);
  DrawSheetRect(look.headingX, 10, look.heading, user);
  DrawSheetRect(380, 10, user_pages::kContestWord, user);
  DrawSheetRect(40, look.frameY, look.frame, user);
  DrawStages();
  const ContestStage* stage = StageUnderCursor();
  DrawBackButton(stage == nullptr);
  DrawInfo(stage);
}

void BackToGroupMenu() {
  SceneState& s = G.scenes;
  PlaySe(kSoundCancel);
  // The group menu keeps its state, with its cursor on this group's panel.
  s.groupColumn = (Group() - 1) % 2;
  s.groupRow = (Group() - 1) / 2;
  SwitchScene(Scene::ExtraMenu);
}

void MoveCursor(int press) {
  SceneState& s = G.scenes;
  enum { kUp, kDown, kLeft, kRight };
  PlaySe(kSoundChange);
  if (press == kUp && s.listRow > 0) s.listRow -= 1;
  if (press == kDown && s.listRow < ContestLastRow(Group())) s.listRow += 1;
  if (press == kLeft && s.listColumn > 0) s.listColumn -= 1;
  if (press == kRight && s.listColumn < 1) s.listColumn += 1;
  G.app.MenuCursor = 0;
}

void HandleInput(int pad) {
  const ContestStage* stage = StageUnderCursor();
  const bool decide = ActionHeld(kActionDecide);
  enum { kBack, kPage, kPlay, kUp, kDown, kLeft, kRight };
  const bool held[] = {ActionHeld(kActionCancel) || (decide && stage == nullptr),
                       ActionHeld(kActionSpecial),
                       decide,
                       (pad & kPadUp) != 0,
                       (pad & kPadDown) != 0,
                       (pad & kPadLeft) != 0,
                       (pad & kPadRight) != 0};
  const int press = LatchedPress(held, 7);
  switch (press) {
    case kBack:
      BackToGroupMenu();
      break;
    case kPage:
      G.app.MenuCursor = Page() == 0 ? 1 : 0;
      break;
    case kPlay:
      PlaySe(kSoundDecide);
      PlayContestStage(ContestTitleStrip(*stage));
      break;
    case -1:
      break;
    default:
      MoveCursor(press - kUp);
      break;
  }
}

}  // namespace

void PlayContestStage(int k) {
  if (k < 0 || k >= kContestStageCount) return;
  const ContestStage& stage = kContestStages[k];
  EnterScene(Scene::SinglePlay);
  G.save.ContestProgressIndex = stage.progressIndex;
  StageState& s = G.stage;
  if (stage.load == ContestLoad::Buffer) {
    // The file is read whole into the EditBuffer, as far as the record goes.
    ReadArchiveFile(stage.file, &s.EditBuffer, sizeof s.EditBuffer);
    ResetStage();
    LoadMainStage();
  } else {
    std::snprintf(s.ContestFileName, sizeof s.ContestFileName, "%s", stage.file);
    LoadContestFile(s.ContestFileName, stage.forcedStart);
  }
  // A world set 1..6 plays under its world's first stage number.
  if (const int first = WorldFirstStage(s.WorldSet); first != 0) s.StageNumber = first;
  LoadWorldAssets(1);
  G.app.MenuCursor = 0;
  G.play.PlayingContestStage = true;
}

void ContestSelectScene(int pad) {
  if (G.app.SceneReady == 0) {
    G.app.SceneReady = 1;
    G.scenes.listColumn = 0;
    G.scenes.listRow = 0;
  }
  Draw();
  HandleInput(pad);
}
