// Scene 22: the staff roll. Panels rise in, hold and rise out over a rising
// sky; the last one stays until decide or the end of the music, then the
// screen fades to white and the title follows.
#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "stage/stage_format.h"
#include "save/progress_file.h"
#include "scenes/story_draw.h"
#include "scenes/story_scenes.h"

namespace {

// scenePhase holds one of these. Panels runs until a final panel's hold ends, Wait then keeps that
// panel on screen, and ToWhite leaves for the title.
enum Phase : int { kFadeIn = 0, kPanels, kWait, kToWhite };
// Each panel goes through these states in turn. During the hold, staffPanelAlpha serves as a frame
// count.
enum PanelState : int { kRiseIn = 0, kHold, kRiseOut };

constexpr int kFadeInFrames = 400;
constexpr int kSkyStart = 250;  // panel frames before the sky starts to rise
constexpr int kLastRegularPanel = 9;
constexpr int kPerfectPanel = 10;  // the heroine with every stage cleared with all coins
constexpr int kCharacterPanel = 11;

// A single main stage below kClearedAllCoins gives false.
bool EveryStagePerfect() {
  for (int n = 1; n <= kMainStages; ++n)
    if (StageClearState(n) < kClearedAllCoins) return false;
  return true;
}

// sceneTimer is the panel index in this scene.
void DrawPanel(int alpha) {
  const int index = G.play.sceneTimer;
  SceneState& s = G.scenes;
  BlendScope fade(alpha < 255 ? kBlendAlpha : kBlendNone, alpha);
  // Each panel is a 400 x 100 band of the sheet, taken at 100 * index down (panel 10 starts at
  // source y 1000). It is drawn at y 300 minus its rise.
  DrawImageRect(200, 300 - s.staffPanelY, 0, 100 * index, 400, 100, Pic("gsx/staff_roll.png"), true,
                false);
}

void RunPanels() {
  AppState& app = G.app;
  SceneState& s = G.scenes;
  int16_t& index = G.play.sceneTimer;
  s.staffFrames += 1;
  // After 250 frames the sky rises one pixel every third frame, and it stops once skyOffset
  // reaches -600.
  if (s.staffFrames > kSkyStart && s.staffFrames % 3 == 0 && s.skyOffset >= -599) s.skyOffset -= 1;
  switch (s.staffPanelState) {
    case kRiseIn:
      s.staffPanelY += 1;
      s.staffPanelAlpha += 5;
      DrawPanel(s.staffPanelAlpha);
      // Alpha climbs by 5 from 0 and reaches 250 after 50 frames, while the panel rises 50 pixels.
      if (s.staffPanelAlpha >= 250) {
        s.staffPanelState = kHold;
        s.staffPanelAlpha = 0;
      }
      break;
    case kHold:
      s.staffPanelAlpha += 1;
      DrawPanel(255);
      // The counter restarts at 0 and must pass 200, so a hold lasts 201 frames.
      if (s.staffPanelAlpha > 200) {
        s.staffPanelState = kRiseOut;
        s.staffPanelAlpha = 255;
        // From index 9 on (9, 10 or 11), the end of the hold stops the roll. That panel never
        // rises out, and Wait keeps drawing it at full alpha.
        if (index >= kLastRegularPanel) app.scenePhase = kWait;
      }
      break;
    default:
      s.staffPanelY += 1;
      s.staffPanelAlpha -= 5;
      DrawPanel(s.staffPanelAlpha);
      // From 255, five per frame, this ends after 50 frames with alpha at 5.
      if (s.staffPanelAlpha > 5) break;
      s.staffSlot += 1;
      s.staffPanelState = kRiseIn;
      s.staffPanelAlpha = 0;
      s.staffPanelY = 0;
      index += 1;
      // After panel 8, the next slot shows panel 9 for the heroine, panel 10 if she has every
      // stage perfect, and panel 11 for any other character.
      if (index == kLastRegularPanel) {
        if (G.play.CurrentCharacter != kHeroine) {
          index = kCharacterPanel;
        } else if (EveryStagePerfect()) {
          index = kPerfectPanel;
        }
      }
      // A tenth panel that finishes rising out also ends the roll.
      if (s.staffSlot == 10) {
        app.scenePhase = kWait;
        s.staffSlot = 0;
      }
      break;
  }
}

// It sets SceneReady itself, so it runs once per entry.
void SetUpStaffRoll() {
  AppState& app = G.app;
  SceneState& s = G.scenes;
  app.SceneReady = 1;
  app.scenePhase = kFadeIn;
  G.play.sceneTimer = 0;
  s.fadeA = 255;
  s.skyOffset = 0;
  s.staffFrames = 0;
  s.staffPanelAlpha = 0;
  s.staffPanelY = 0;
  s.staffSlot = 0;
  s.staffPanelState = kRiseIn;
  PlayMusicFile("bgm/staff.wav", kMusicOnce);
}

}  // namespace

void StaffRollScene(int) {
  AppState& app = G.app;
  SceneState& s = G.scenes;
  if (app.SceneReady == 0) SetUpStaffRoll();
  // The white fill shows wherever the moving sky picture does not cover the screen.
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(255, 255, 255), true);
  DrawImage(0, s.skyOffset, Pic("gsx/sky.jpg"), false);
  switch (app.scenePhase) {
    case kFadeIn:
      G.play.sceneTimer += 1;
      // The fade drops by 3 from 255 and is gone after 85 frames, but the phase lasts until the
      // counter passes 400.
      if (s.fadeA > 0) {
        FadeBox(s.fadeA);
        s.fadeA -= 3;
      }
      if (G.play.sceneTimer > kFadeInFrames) {
        G.play.sceneTimer = 0;
        app.scenePhase = kPanels;
      }
      break;
    case kPanels:
      RunPanels();
      break;
    case kWait:
      DrawPanel(255);
      // Either a decide press or the music ending starts the fade to white.
      if (ActionHeld(kActionDecide) || !IsMusicPlaying()) {
        app.scenePhase = kToWhite;
        s.fadeA = 0;
        // The press that ends the roll must not also choose on the title.
        if (ActionHeld(kActionDecide)) G.input.KeyLatch = 1;
      }
      break;
    default:
      DrawPanel(255);
      // fadeA climbs one step per frame from 0, so the fade to white takes 255 frames before the
      // title music scene.
      FadeBox(s.fadeA, true);
      s.fadeA += 1;
      if (s.fadeA >= 255) {
        EnterScene(Scene::TitleMusic);
        app.MenuCursor = 0;
        app.StageChoice = 1;
        app.scenePhase = 0;
      }
      break;
  }
}
