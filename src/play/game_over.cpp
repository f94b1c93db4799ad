#include "play/game_over.h"

#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "assets/player_sheet.h"
#include "assets/sheet_draw.h"
#include "platform/platform.h"
#include "stage/stage_format.h"

namespace {

// Frames the screen stays once the game-over music has ended.
constexpr int kAfterMusicFrames = 80;

}  // namespace

void GameOverScene(int) {
  AppState& app = G.app;
  if (app.SceneReady == 0) {
    app.SceneReady = 1;
    app.MenuCursor = 0;
    PlayMusicFile("bgm/gameover.wav", kMusicOnce);
  }
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  DrawSheetRect(240, 150, etc1::kGameOver, Pic("gsx/etc1.png"));
  const int character = G.play.CurrentCharacter;
  if (character == kDunva || character == kPlisket) {
    DrawSheetRect(330, 320, player_sheet::large::kGameOver, G.assets.PlayerSheet);
  } else {
    DrawSheetRect(330, 320, player_sheet::small::kGameOver, G.assets.PlayerSheet);
  }
  const bool decide = ActionHeld(kActionDecide);
  if (IsMusicPlaying() && !decide) return;
  app.MenuCursor += 1;
  if (!decide && app.MenuCursor <= kAfterMusicFrames) return;
  app.MenuCursor = 0;
  app.StageChoice = 1;
  EnterScene(Scene::TitleMusic);
  // The press that left is still held: the title must not take it as its own.
  if (decide) G.input.KeyLatch = 1;
}
