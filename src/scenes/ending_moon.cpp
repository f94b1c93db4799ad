// Scene 20: the heroine's ending. She comes home under the moon, the room
// turns into the ending picture, and the two talk through 21 dialogue lines.
#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "assets/player_sheet.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "play/petals.h"
#include "scenes/story_draw.h"
#include "scenes/story_scenes.h"

namespace {

// The phases run in this order. The default case of EndingMoonScene handles kFadeOut.
enum Phase : int { kFadeIn = 1, kArrival, kCrossFade, kFirstTalk, kToCloseUp, kConversation, kFadeOut };
// Idle shows the line at full alpha. Fading out lowers it and then advances the line. Fading in
// raises the new line.
enum TalkState : int { kIdle = 0, kFadingOut = 1, kFadingIn = 2 };

constexpr int kLastTalkLine = 20;
constexpr int kSitX = 260;

namespace ps = player_sheet;

// The pictures of the walk (ps::small::kWalk) and the sit-down
// (ps::heroine::kSitDown) by counter.
struct WalkFrame {
  // Example: walkCounter 10 passes the entries ending at 4 and 8 and lands on {12, 2, 4}, so
  // picture 2 is drawn 4 pixels lower.
  int lastCounter;  // the frame holds up to this walkCounter
  int picture;
  int dy;
};
constexpr WalkFrame kWalk[] = {{4, 0, 0},  {8, 1, 2},  {12, 2, 4}, {16, 3, 2},
                               {20, 4, 0}, {24, 5, 2}, {28, 6, 4}, {33, 7, 2}};

struct SitFrame {
  int lastCounter;
  int picture;
};
// The last entry's huge counter always stops the search in Arrival, so the sit-down holds picture
// 5 however long animCounter runs.
constexpr SitFrame kSit[] = {{5, 0}, {11, 1}, {17, 2}, {23, 3}, {29, 4}, {1 << 30, 5}};

void Sprite(int x, int y, const SheetRect& r) { DrawSheetRect(x, y, r, G.assets.PlayerSheet); }

// The one line of the dialogue picture at MenuCursor, as the strip's state shows it.
void DrawDialogueStrip() {
  SceneState& s = G.scenes;
  int& line = G.app.MenuCursor;
  if (line < 0) line = 0;
  if (line > kLastTalkLine) line = kLastTalkLine;
  auto draw = [&] { DrawImageRect(20, 530, 0, 60 * line, 800, 60, Pic("gsx/end_talk.png"), true, false); };
  auto drawFaded = [&] {
    BlendScope fade(kBlendAlpha, s.talkAlpha);
    draw();
  };
  switch (s.talkState) {
    case kIdle:
      draw();
      s.talkAlpha = 255;
      break;
    case kFadingOut: {
      drawFaded();
      const int before = s.talkAlpha;
      s.talkAlpha -= 20;
      // The test uses the alpha from before this frame's step. From 255 the strip is drawn at 255,
      // 235, ... 35, twelve frames. On the last of these the line advances and fading in starts
      // from 0.
      if (before < 40) {
        line += 1;
        s.talkAlpha = 0;
        s.talkState = kFadingIn;
      }
      break;
    }
    default:
      drawFaded();
      // 0, 20, ..., 240: thirteen frames.
      if (s.talkAlpha > 235) {
        s.talkState = kIdle;
      } else {
        s.talkAlpha += 20;
      }
      break;
  }
}

void NextLine() {
  // A press while a line is still fading is ignored, so one press moves at most one line.
  if (G.scenes.talkState == kIdle) G.scenes.talkState = kFadingOut;
}

void SittingFigure() {
  Sprite(450, 375, ps::heroine::kSittingAdviser);
  Sprite(420, 400, ps::heroine::kTeaTable);
}

void RoomWithFigure() {
  DrawImage(0, 0, Pic("gsx/room2.png"), true);
  SittingFigure();
}

void StepFade(int& fade, int by) {
  // From 0 or 255, steps of 3 land exactly on the other end after 85 frames and then stop.
  if (by < 0 && fade > 0) fade += by;
  if (by > 0 && fade < 255) fade += by;
}

// The heroine's picture in the close-up (ps::heroine::kCloseUp) by her
// counter (fadeA) and variant (fadeB).
int HeroineFrame() {
  const int c = G.scenes.fadeA;
  const bool wide = G.scenes.fadeB == 2;
  // fadeA cycles through 0..100 in kConversation. When fadeB is 2, the wide pictures 3 and 4 are
  // used.
  if ((c >= 10 && c <= 19) || (c >= 30 && c <= 39)) return wide ? 3 : 1;
  if (c >= 20 && c <= 29) return wide ? 4 : 2;
  return 0;
}

// The adviser's picture (ps::heroine::kAdviser).
int PartnerFrame() {
  const int c = G.scenes.figureCounter;
  const int v = G.scenes.figureVariant;
  // Variant 3 uses pictures 5 and 6 across counters 10..49. The other variants pick 1..4 the same
  // way HeroineFrame does.
  if (v == 3) {
    if ((c >= 10 && c <= 19) || (c >= 40 && c <= 49)) return 5;
    if (c >= 20 && c <= 39) return 6;
    return 0;
  }
  if ((c >= 10 && c <= 19) || (c >= 30 && c <= 39)) return v == 2 ? 3 : 1;
  if (c >= 20 && c <= 29) return v == 2 ? 4 : 2;
  return 0;
}

void CloseUpFigures(int heroinePicture, int partnerPicture) {
  Sprite(280, 418, ps::heroine::kCloseUp.At(heroinePicture));
  Sprite(490, 383, ps::heroine::kAdviser.At(partnerPicture));
  Sprite(410, 453, ps::heroine::kTable);
}

void CloseUp(int heroinePicture, int partnerPicture) {
  DrawImage(0, -22, Pic("gsx/room.png"), true);
  CloseUpFigures(heroinePicture, partnerPicture);
  DrawSheetRect(450, 150, hostri1::kPortrait, Pic("gsx/hostri1.png"));
  DrawSheetRect(-130, 150, quenla1::kPortrait, Pic("gsx/quenla1.png"));
  Letterbox();
}

void SetUpEnding() {
  AppState& app = G.app;
  SceneState& s = G.scenes;
  PlayState& play = G.play;
  app.SceneReady = 1;
  s.animCounter = 0;
  app.scenePhase = kFadeIn;
  play.CameraX = 0;
  play.CameraY = 0;
  // She starts off the left edge and walks right during kArrival until she reaches kSitX.
  play.PlayerState.x = -100;
  play.PlayerState.y = 390;
  s.fadeA = 255;
  play.sceneTimer = 0;
  // The petals fall over one screen.
  G.stage.StageType = 1;
  app.MenuCursor = 0;
  s.talkState = kIdle;
  s.talkAlpha = 0;
  DeleteImage(G.assets.BackdropMoon);
  G.assets.BackdropMoon = LoadImage("bsx/moon.png");
}

void Arrival() {
  SceneState& s = G.scenes;
  PlayerRecord& p = G.play.PlayerState;
  RoomWithFigure();
  if (p.x < kSitX) {
    const WalkFrame* f = &kWalk[0];
    while (f->lastCounter < s.walkCounter && f != &kWalk[7]) ++f;
    Sprite(p.x, p.y + f->dy, ps::small::kWalk.At(f->picture));
    p.x += 3;
    s.walkCounter += 1;
    // walkCounter runs 1..33 and wraps, so the eight walk pictures loop.
    if (s.walkCounter == 34) s.walkCounter = 1;
    // The sound plays once, on the frame she first reaches kSitX. From then on the sit-down branch
    // runs.
    if (p.x >= kSitX) PlaySe(kSoundEndingArrival);
  } else {
    const SitFrame* f = &kSit[0];
    while (f->lastCounter < s.animCounter) ++f;
    Sprite(p.x - 45, p.y - 15, ps::heroine::kSitDown.At(f->picture));
    // She slides 2 pixels a frame for the first 32 sit-down frames, 64 pixels in all.
    if (s.animCounter < 32) p.x += 2;
    s.animCounter += 1;
  }
}

}  // namespace

void EndingMoonScene(int) {
  AppState& app = G.app;
  SceneState& s = G.scenes;
  int16_t& timer = G.play.sceneTimer;
  if (app.SceneReady == 0) SetUpEnding();
  DrawImage(400, 30, G.assets.BackdropMoon, true);
  SpawnPetal(1);
  UpdatePetals();

  // Presses count once; only the two talking phases act on them.
  bool pressed = false;
  // KeyLatch clears only on release, so holding decide gives a single press.
  if (!ActionHeld(kActionDecide)) {
    G.input.KeyLatch = 0;
  } else if (!G.input.KeyLatch) {
    G.input.KeyLatch = 1;
    pressed = true;
  }

  switch (app.scenePhase) {
    case kFadeIn:
      RoomWithFigure();
      timer += 1;
      if (s.fadeA > 0) {
        FadeBox(s.fadeA);
        s.fadeA -= 3;
      }
      // fadeA reaches 0 after 85 frames. The room then stays in full view until the timer passes
      // 150.
      if (timer > 150) {
        app.scenePhase = kArrival;
        s.walkCounter = 1;
        timer = 0;
        s.animCounter = 0;
      }
      break;
    case kArrival:
      Arrival();
      timer += 1;
      if (timer > 300) {
        app.scenePhase = kCrossFade;
        s.fadeA = 255;
        s.fadeB = 0;
        timer = 0;
      }
      break;
    case kCrossFade:
      // The room pictures fade out with fadeA while the room and the ending picture fade in with
      // fadeB. Both fades finish at frame 85 of the 120.
      DrawFaded(0, 0, Pic("gsx/room.png"), s.fadeA);
      DrawFaded(0, 0, Pic("gsx/room2.png"), s.fadeA);
      DrawFaded(0, 0, Pic("gsx/room.png"), s.fadeB);
      DrawFaded(0, 0, Pic("gsx/ending.png"), s.fadeB);
      Letterbox();
      StepFade(s.fadeA, -3);
      StepFade(s.fadeB, 3);
      timer += 1;
      if (timer > 120) {
        app.scenePhase = kFirstTalk;
        timer = 0;
        s.fadeA = 255;
        s.fadeB = 0;
        s.figureCounter = 0;
        s.figureVariant = 0;
        s.talkState = kFadingIn;
        PlayMusicFile("bgm/end.wav", kMusicLoop);
      }
      break;
    case kFirstTalk:
      DrawImage(0, 0, Pic("gsx/room.png"), true);
      DrawImage(0, 0, Pic("gsx/ending.png"), true);
      Letterbox();
      DrawDialogueStrip();
      if (!pressed) break;
      if (app.MenuCursor != 1) {
        NextLine();
      } else {
        app.scenePhase = kToCloseUp;
        if (s.talkState == kIdle) {
          s.talkState = kFadingIn;
          s.talkAlpha = 0;
        }
      }
      break;
    case kToCloseUp:
      DrawFaded(0, 0, Pic("gsx/room.png"), s.fadeA);
      DrawFaded(0, 0, Pic("gsx/ending.png"), s.fadeA);
      {
        BlendScope fade(kBlendAlpha, s.fadeB);
        DrawImage(0, -22, Pic("gsx/room.png"), true);
        CloseUpFigures(0, 0);
      }
      Letterbox();
      StepFade(s.fadeA, -3);
      StepFade(s.fadeB, 3);
      timer += 1;
      if (timer > 120) {
        app.scenePhase = kConversation;
        app.MenuCursor += 1;
        s.fadeA = 0;
        s.fadeB = 0;
        s.figureCounter = 0;
        s.figureVariant = 0;
        timer = 0;
      }
      break;
    case kConversation:
      CloseUp(HeroineFrame(), PartnerFrame());
      // fadeA and figureCounter serve here as the two characters' animation counters, cycling
      // every 101 and 71 frames.
      if (++s.fadeA > 100) {
        s.fadeA = 0;
        s.fadeB = (s.fadeB + 1) % 3;
      }
      if (++s.figureCounter > 70) {
        s.figureCounter = 0;
        s.figureVariant = (s.figureVariant + 1) % 4;
      }
      DrawDialogueStrip();
      if (!pressed) break;
      // A press on the last line, 20, starts the fade-out instead of advancing.
      if (app.MenuCursor != kLastTalkLine) {
        NextLine();
      } else {
        app.scenePhase = kFadeOut;
        s.fadeB = 0;
      }
      break;
    default:
      CloseUp(0, 0);
      FadeBox(s.fadeB);
      // Rising from 0 in steps of 2, fadeB passes 254 after 128 frames, which starts the staff
      // roll.
      s.fadeB += 2;
      if (s.fadeB > 254) EnterScene(Scene::StaffRoll);
      break;
  }
}
