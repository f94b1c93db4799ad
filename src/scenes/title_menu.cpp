// Scenes 1 and 3: the title music and the title menu.
#include "scenes/title_menu.h"

#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "assets/sheet_draw.h"
#include "platform/draw_scope.h"
#include "platform/platform.h"
#include "stage/stage_format.h"
#include "play/effects.h"
#include "play/stage_setup.h"
#include "save/progress_file.h"
#include "scenes/title_music.h"
#include "stage/stage_load.h"

namespace {

// Entries in menu order. MenuCursor holds one of these, and its value times kEntryPitch places the
// cursor's effects.
enum Entry : int { kStart, kCharacterRun, kUserStages, kContestStages, kOptions, kQuit };
constexpr int kLastEntry = kQuit;
constexpr int kEntryPitch = font12::kTitleEntries.stepY;

constexpr int kMainGameLives = 5;
constexpr int kCharacterRunLives = 9;

// The glow: a layer drawn once, then k - 1 more times added at strength s.
template <typename Draw>
void Glow(int k, int s, Draw draw) {
  // A count of 0 or less draws nothing. For example, k = 20 draws once plain, then 19 more times
  // added.
  if (k <= 0) return;
  draw();
  BlendScope add(kBlendAdd, s);
  for (int i = 1; i < k; ++i) draw();
}

// A decorative glow, or with reduced effects a single pass added at full strength.
template <typename Draw>
void MagicGlow(Draw draw) {
  // A nonzero EffectLevel means reduced effects. Otherwise the glow is five passes: one plain and
  // four added at strength 8.
  if (G.save.EffectLevel != 0) {
    BlendScope add(kBlendAdd, 255);
    draw();
  } else {
    Glow(5, 8, draw);
  }
}

// The glow strength of the title's pulse: 1..19, 20, 19..1 over fadeA 1..39.
int Pulse() {
  const int a = G.scenes.fadeA;
  return a < 20 ? a : 40 - a;
}

// The two copies of each layer start 600 pixels apart along their diagonal, so one follows the
// other across the screen.
void SetUpTitle() {
  ResetStage();
  SceneState& s = G.scenes;
  G.app.SceneReady = 1;
  s.fadeA = 1;
  s.fadeB = 0;
  s.x3 = 450;
  s.y3 = 0;
  s.x4 = 1050;
  s.y4 = -600;
  s.x1 = -500;
  s.y1 = 0;
  s.x2 = -1100;
  s.y2 = 600;
  s.animCounter = 0;
}

// The rising motes drift up and right every other frame.
void DrawDriftingLayer() {
  SceneState& s = G.scenes;
  const int pic = Pic("gsx/magic2.png");
  MagicGlow([&] {
    DrawImage(s.x1, s.y1, pic, true);
    DrawImage(s.x2, s.y2, pic, true);
  });
  // TitleScene toggles animCounter before this call, so the layer moves only on frames where it is
  // 0.
  if (s.animCounter != 0) return;
  s.x1 += 1;
  s.y1 -= 1;
  s.x2 += 1;
  s.y2 -= 1;
  // Past y -900, a copy jumps back to (-799, 299) and drifts up again.
  if (s.y1 < -900) {
    s.x1 = -799;
    s.y1 = 299;
  }
  if (s.y2 < -900) {
    s.x2 = -799;
    s.y2 = 299;
  }
}

// The falling sparkles move down and left every frame.
void DrawFallingLayer() {
  SceneState& s = G.scenes;
  const int pic = Pic("gsx/magic.png");
  MagicGlow([&] {
    DrawImage(s.x3, s.y3, pic, true);
    DrawImage(s.x4, s.y4, pic, true);
  });
  s.x3 -= 1;
  s.y3 += 1;
  s.x4 -= 1;
  s.y4 += 1;
  if (s.y3 > 600) {
    s.x3 = 1049;
    s.y3 = -599;
  }
  if (s.y4 > 600) {
    s.x4 = 1049;
    s.y4 = -599;
  }
}

void DrawHalo() {
  const int pic = Pic("gsx/title2.png");
  if (G.save.EffectLevel != 0) {
    DrawImage(0, 0, pic, true);
  } else {
    Glow(Pulse(), 16, [&] { DrawImage(0, 0, pic, true); });
  }
  SceneState& s = G.scenes;
  // fadeA steps every second frame and wraps from 39 to 1, so the pulse repeats every 78 frames.
  // This runs before DrawEntries, which reads the same pulse.
  s.fadeB += 1;
  if (s.fadeB == 2) {
    s.fadeB = 0;
    s.fadeA += 1;
    if (s.fadeA == 40) s.fadeA = 1;
  }
}

void DrawEntries() {
  const int cursor = G.app.MenuCursor;
  const SheetRect& menu = font12::kTitleMenu;
  DrawSheetRect(menu.x, menu.y, menu, Pic("gsx/font1.png"));
  const SheetRect lit = font12::kTitleEntries.At(cursor);
  Glow(Pulse(), 24, [&] { DrawSheetRect(lit.x, lit.y, lit, Pic("gsx/font2.png")); });

  // The start stage: the units cut at the half-pixel pitch.
  const int choice = G.app.StageChoice;
  // For example, choice 37 draws tens digit 3 and units digit 7.
  const int tens = choice / 10 % 10;
  const int units = choice % 10;
  auto digits = [&](int pic) {
    DrawSheetRect(245, 290, font12::BigDigit(tens), pic);
    DrawSheetRect(265, 290, font12::HalfPitchDigit(units), pic);
  };
  if (cursor == kStart) {
    Glow(Pulse(), 24, [&] { digits(Pic("gsx/font2.png")); });
  } else {
    digits(Pic("gsx/font1.png"));
  }
  if (StageClearState(choice) == kClearedAllCoins) {
    BlendScope faint(kBlendAlpha, 168);
    DrawSheetRect(300, 285, font12::kAllCoinsMark, Pic("gsx/font1.png"));
  }
}

// The held left or right on the start entry: a step at once, the next after
// kRepeatDelay frames, then one a frame.
void RepeatStep(void (*step)()) {
  if (!HeldRepeatActs(false)) return;
  // The change sound plays on every repeat that acts, even when the step leaves the choice where
  // it is.
  PlaySe(kSoundChange);
  step();
}

// Lower stage: from 1 to 50 only once stage 50 has been cleared.
void StepDown() {
  int& choice = G.app.StageChoice;
  if (choice > 1) {
    choice -= 1;
  } else if (StageClearState(kMainStages) != kNotCleared) {
    choice = kMainStages;
  }
}

// Higher stage: never past a stage that has not been cleared.
void StepUp() {
  int& choice = G.app.StageChoice;
  // The choice cannot rise past a stage not yet cleared. From kMainStages it wraps to 1.
  if (StageClearState(choice) == kNotCleared) return;
  choice = choice >= kMainStages ? 1 : choice + 1;
}

void MoveCursor(int by) {
  AppState& app = G.app;
  PlaySe(kSoundCursor);
  // The caller keeps the cursor within kStart..kLastEntry. Three effects then spawn beside the new
  // entry, at its row's y.
  app.MenuCursor += by;
  const int y = kEntryPitch * app.MenuCursor;
  SpawnEffect(2, 80, y + 310, 0, 0);
  SpawnEffect(3, 80, y + 325, 0, 0);
  SpawnEffect(4, 80, y + 300, 0, 0);
}

void StartCharacterRun() {
  PlayState& play = G.play;
  // The run flags and clock are reset before the check, so a refused start leaves them cleared
  // too.
  play.PlayingUserStage = false;
  play.PlayingContestStage = false;
  play.PlayerState.coinLifeCounter = 0;
  play.RunClock = {};
  if (!AllMainStagesPerfect()) {
    PlaySe(kSoundCancel);
    return;
  }
  AppState& app = G.app;
  // With the saved choice flag set, the player picks a character. Otherwise the run starts at
  // stage 1 as ferlin with kCharacterRunLives.
  if (G.save.progress[ProgressOffset::CharacterChoiceFlag] == 1) {
    PlaySe(kSoundDecide);
    EnterScene(Scene::CharacterSelect);
    app.MenuCursor = 0;
    app.StageChoice = 1;
    return;
  }
  PlaySe(kSoundDecide);
  BeginMainRun(1, kFerlin, kCharacterRunLives);
  app.StageChoice = 0;
  EnterScene(Scene::StageIntro);
}

void ChooseEntry() {
  AppState& app = G.app;
  switch (app.MenuCursor) {
    case kStart: {
      PlaySe(kSoundDecide);
      const int stage = app.StageChoice;
      BeginMainRun(stage, kHeroine, kMainGameLives);
      app.StageChoice = 0;
      // Only stage 1 goes through the prologue first. Any other stage goes straight to its intro.
      EnterScene(stage == 1 ? Scene::Prologue : Scene::StageIntro);
      app.MenuCursor = 0;
      break;
    }
    case kCharacterRun:
      StartCharacterRun();
      break;
    case kUserStages:
      PlaySe(kSoundDecide);
      G.play.PlayingUserStage = false;
      G.play.PlayingContestStage = false;
      StopMusic();
      EnterScene(Scene::UserStageList);
      app.MenuCursor = 0;
      break;
    case kContestStages:
      PlaySe(kSoundDecide);
      app.MenuCursor = 0;
      EnterScene(Scene::ExtraMenu);
      break;
    case kOptions:
      PlaySe(kSoundDecide);
      app.MenuCursor = 0;
      G.scenes.OptionsGlow = 0;
      // The options screen has no set-up of its own.
      SwitchScene(Scene::Options);
      break;
    default:
      PlaySe(kSoundDecide);
      app.QuitRequest = true;
      break;
  }
}

void HandleInput(int pad) {
  AppState& app = G.app;
  InputState& in = G.input;
  // Left and right change the stage only on the start entry. On other entries they fall through to
  // the tests below.
  if ((pad & kPadLeft) && app.MenuCursor == kStart) {
    RepeatStep(StepDown);
  } else if ((pad & kPadRight) && app.MenuCursor == kStart) {
    RepeatStep(StepUp);
  } else if (pad & kPadUp) {
    // Up and down are latched, so a held key moves the cursor only once. The latch clears only in
    // the last branch, when none of these keys is held.
    if (!in.KeyLatch && app.MenuCursor > 0) MoveCursor(-1);
    in.KeyLatch = 1;
  } else if (pad & kPadDown) {
    if (!in.KeyLatch && app.MenuCursor < kLastEntry) MoveCursor(1);
    in.KeyLatch = 1;
  } else if (ActionHeld(kActionDecide)) {
    if (!in.KeyLatch) {
      in.KeyLatch = 1;
      ChooseEntry();
    }
  } else {
    in.KeyLatch = 0;
    // Clearing the repeat makes the next left or right step act at once again.
    ResetRepeat();
  }
}

}  // namespace

void BeginMainRun(int stage, int character, int lives) {
  PlayState& play = G.play;
  play.PlayingUserStage = false;
  play.PlayingContestStage = false;
  play.CurrentCharacter = character;
  play.Lives = lives;
  StopMusic();
  G.stage.StageNumber = stage;
  LoadWorldAssets(1);
  LoadPlayerSheet(character);
}

void PrefetchTitlePictures() {
  // In the order the title's first frame draws them.
  constexpr ImageRef kPictures[] = {"gsx/title.png", "gsx/magic2.png", "gsx/title2.png",
                                    "gsx/font1.png", "gsx/font2.png",  "gsx/magic.png",
                                    "gsx/title3.png"};
  for (const ImageRef& picture : kPictures) PrefetchImage(kImagePaths[picture.slot]);
}

void TitleMusicScene(int) {
  StartTitleMusic();
  EnterScene(Scene::Title);
  G.app.scenePhase = 0;
  // Effects left over from earlier scenes are switched off before the title first draws.
  for (EffectSlot& e : G.play.effects) e.active = 0;
}

void TitleScene(int pad) {
  if (G.app.SceneReady == 0) SetUpTitle();
  DrawImage(0, 0, Pic("gsx/title.png"), false);
  DrawSheetRect(70, 570, ef::kCredit, Pic("gsx/ef.png"));
  G.scenes.animCounter = G.scenes.animCounter == 0 ? 1 : 0;
  DrawDriftingLayer();
  DrawHalo();
  UpdateEffects();
  DrawEntries();
  DrawFallingLayer();
  // The logo is drawn after the falling sparkles, so it sits above every layer. Input is read only
  // after the frame is drawn.
  DrawSheetRect(0, 0, title3::kLogo, Pic("gsx/title3.png"));
  HandleInput(pad);
  // A choice of 0, as left by a started run, is put back to stage 1.
  if (G.app.StageChoice == 0) G.app.StageChoice = 1;
}
