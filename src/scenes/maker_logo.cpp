// Scene 0: the maker's logo fades in on white, holds and fades out.
#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "scenes/title_menu.h"

namespace {

// MenuCursor is the fade position, scenePhase the frame clock (both step by 2).
constexpr int kFadeInEnd = 254;     // fully visible from here
constexpr int kFadeOutStart = 500;  // a second press jumps here
constexpr int kFadeEnd = 755;
constexpr int kSkipClock = 600;
constexpr int kLeaveClock = 850;
// The title's pictures are decoded ahead from here (a quarter second in),
// not during the first frames, which the window's start keeps busy.
constexpr int kPrefetchClock = 30;

}  // namespace

void MakerLogoScene(int) {
  AppState& app = G.app;
  if (app.SceneReady == 0) {
    app.SceneReady = 1;
    app.MenuCursor = 0;
    app.scenePhase = 0;
  }
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(255, 255, 255), true);
  app.scenePhase += 2;
  if (app.scenePhase == kPrefetchClock) PrefetchTitlePictures();
  if (app.MenuCursor < kFadeEnd) app.MenuCursor += 2;
  const int level = app.MenuCursor < kFadeInEnd ? app.MenuCursor : kFadeEnd - app.MenuCursor;
  {
    BlendScope fade(kBlendAlpha, level);
    DrawSheetRect(209, 250, ef::kMakerLogo, Pic(kMakerLogoSheet));
  }

  const bool press = ActionHeld(kActionDecide);
  if (press && !G.input.KeyLatch) {
    G.input.KeyLatch = 1;
    if (app.MenuCursor < kFadeInEnd) {
      app.MenuCursor = kFadeInEnd;
    } else if (app.scenePhase < kSkipClock) {
      if (app.scenePhase < kPrefetchClock) PrefetchTitlePictures();
      app.scenePhase = kSkipClock;
      app.MenuCursor = kFadeOutStart;
      return;
    }
  } else if (!press) {
    G.input.KeyLatch = 0;
  }
  if (app.scenePhase > kLeaveClock) {
    EnterScene(Scene::TitleMusic);
    app.MenuCursor = 0;
    app.scenePhase = 0;
  }
}
