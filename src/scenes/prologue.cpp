// Scene 4: the prologue before stage 1. The heroine climbs while the music
// plays; then the picture fades to black and the stage card follows.
#include "scenes/story_scenes.h"

#include "app/game_state.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "assets/player_sheet.h"
#include "assets/sheet_draw.h"
#include "platform/platform.h"
#include "scenes/story_draw.h"

namespace {

constexpr int kClimbFrames = 40;  // eight pictures of five frames
constexpr int kFadeStep = 10;
constexpr int kFadeDone = 245;

}  // namespace

void PrologueScene(int) {
  AppState& app = G.app;
  SceneState& s = G.scenes;
  PlayerRecord& p = G.play.PlayerState;
  if (app.SceneReady == 0) {
    app.SceneReady = 1;
    s.animCounter = 0;
    s.prologueFade = 0;
    p.x = 380;
    p.y = 430;
    PlayMusicFile("bgm/start.wav", kMusicOnce);
  }
  DrawImage(0, 0, Pic("gsx/op.png"), false);
  DrawSheetRect(p.x, p.y, player_sheet::small::kWalkAway.At(s.animCounter / 5), G.assets.PlayerSheet);
  s.animCounter += 1;
  if (s.animCounter == kClimbFrames) s.animCounter = 0;
  if (s.animCounter % 2 == 0) p.y -= 1;
  if (IsMusicPlaying()) return;
  FadeBox(s.prologueFade);
  // The last fade level drawn is 250, one frame after it was reached.
  if (s.prologueFade > kFadeDone) {
    s.animCounter = 0;
    s.prologueFade = 0;
    EnterScene(Scene::StageIntro);
    return;
  }
  s.prologueFade += kFadeStep;
}
