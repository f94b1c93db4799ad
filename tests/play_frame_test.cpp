#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "app/game_state.h"
#include "app/rng.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "platform/headless/headless.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "play/backdrops.h"
#include "play/draw_number.h"
#include "play/freeze_charge_display.h"
#include "play/hud.h"
#include "play/pause_overlay.h"
#include "play/petals.h"
#include "play/play_clock.h"
#include "play/play_scene.h"
#include "play/shots.h"
#include "play_fixture.h"
#include "stage/stage_format.h"

namespace {

class PlayFrame : public PlayTest {
 public:
  void AddPictures(HeadlessGame& game) override {
    game.assets.Write("gsx/num.png", DigitPictureBytes(90, 60));
    game.assets.Write("gsx/ui1.png", DigitPictureBytes(280, 120));
    game.assets.Write("gsx/ef.png", CodedPictureBytes(800, 620));
    game.assets.Write("gsx/etc1.png", CodedPictureBytes(300, 400));
    game.AddSound("bgm/stage1.wav", 600);
    game.AddSound("bgm/stage5.wav", 600);
  }
};

PlayerRecord& P() { return G.play.PlayerState; }

// A digit drawn from the digit picture: its source x and the green of its tint.
struct Digit {
  int sx;
  int green;
  bool operator==(const Digit&) const = default;
};
Digit DigitAt(int x, int y) {
  const uint32_t p = PixelAt(x, y);
  return {static_cast<int>((p >> 16) & 0xFF) - 1, static_cast<int>((p >> 8) & 0xFF)};
}

TEST_F(PlayFrame, SetUpPlacesTheViewOnThePlayerInsideTheWorld) {
  const struct {
    int type, x, y, cameraX, cameraY, px, py;
  } cases[] = {
      {4, 1500, 1100, 800, -600, 700, 500},
      {4, 100, 100, 0, 0, 100, 100},
      {4, 800, 600, 500, -300, 300, 300},
      {2, 1500, 300, 800, 0, 700, 300},
      {3, 700, 900, 0, -600, 700, 300},
      {1, 700, 500, 0, 0, 700, 500},
  };
  for (const auto& c : cases) {
    NewStage(c.type, c.x, c.y);
    G.app.SceneReady = 0;
    PlayScene(0);
    EXPECT_EQ(G.play.CameraX, c.cameraX) << c.type << " " << c.x << "," << c.y;
    EXPECT_EQ(G.play.CameraY, c.cameraY) << c.type << " " << c.x << "," << c.y;
    EXPECT_EQ(P().x, c.px) << c.type << " " << c.x << "," << c.y;
    EXPECT_EQ(P().y, c.py) << c.type << " " << c.x << "," << c.y;
  }
  EXPECT_EQ(G.app.SceneReady, 1);
  EXPECT_STREQ(HeadlessMusicPath(), "bgm/stage1.wav");
  EXPECT_FALSE(P().idle);  // stage 1 never shows the pose before the first input
}

TEST_F(PlayFrame, SetUpGivesTheOtherCharactersTheirAttackAndPrefillsPetals) {
  NewStage(1, 100, 100);
  G.stage.StageNumber = 45;
  G.play.CurrentCharacter = kHostri;
  P().coinLifeCounter = 40;
  G.app.SceneReady = 0;
  PlayScene(0);
  EXPECT_EQ(P().attackMode, 1);
  EXPECT_TRUE(P().idle);
  EXPECT_EQ(P().coinLifeCounter, 40);  // the main game carries it over
  int active = 0;
  for (const PetalSlot& petal : G.play.petals) active += petal.active;
  EXPECT_EQ(active, 75);
  EXPECT_STREQ(HeadlessMusicPath(), "bgm/stage5.wav");

  NewStage(4, 100, 100);
  G.stage.StageNumber = 45;
  G.save.EffectLevel = 1;  // reduced effects: no petals
  G.app.Scene = Scene::SinglePlay;
  G.app.SceneReady = 0;
  PlayScene(0);
  active = 0;
  for (const PetalSlot& petal : G.play.petals) active += petal.active;
  EXPECT_EQ(active, 0);
  EXPECT_EQ(P().coinLifeCounter, 0);  // single play starts it anew
}

TEST_F(PlayFrame, DrawNumberDigitsAlignmentAndTints) {
  const struct {
    int timer;
    int value, x, style, align;
    bool calm;
    int firstX;
    Digit first;
  } cases[] = {
      {7, 7, 795, 0, NumberAlign::Right, false, 785, {63, 96}},     // orange below 10
      {4, 4, 795, 0, NumberAlign::Right, false, 785, {36, 32}},     // red below 5
      {10, 10, 795, 0, NumberAlign::Right, false, 775, {9, 255}},   // white from 10
      {4, 4, 795, 0, NumberAlign::Right, true, 785, {36, 255}},     // calm numbers stay white
      {4, 305, 100, 4, NumberAlign::Centre, false, 90, {227, 255}}, // small digits, never tinted
      {50, 98, 40, 1, NumberAlign::Left, false, 40, {81, 255}},     // row 1 of the large digits
  };
  for (const auto& c : cases) {
    ClearScreen();
    G.play.sceneTimer = static_cast<int16_t>(c.timer);
    DrawNumber(c.value, c.x, 50, c.style, c.align, c.calm);
    EXPECT_EQ(DigitAt(c.firstX, 50), c.first) << c.value;
    EXPECT_EQ(PixelAt(c.firstX - 1, 50), 0u) << c.value;
  }
  // The rest of the digits of the two-digit and three-digit cases.
  ClearScreen();
  DrawNumber(305, 100, 50, 4, NumberAlign::Centre, false);
  EXPECT_EQ(DigitAt(97, 50).sx, 209);
  EXPECT_EQ(DigitAt(104, 50).sx, 239);
  EXPECT_EQ(PixelAt(104, 50 + 12), 0u);  // small digits are 12 tall
  ClearScreen();
  DrawNumber(98, 40, 50, 1, NumberAlign::Left, false);
  EXPECT_EQ(PixelAt(40, 50) & 0xFF, 12u);  // source row 11 of style 1
  EXPECT_EQ(DigitAt(50, 50).sx, 72);
  // Six digits at most.
  ClearScreen();
  DrawNumber(1000000, 100, 50, 0, NumberAlign::Left, true);
  EXPECT_EQ(PixelAt(100, 50), 0u);
  DrawNumber(999999, 100, 50, 0, NumberAlign::Left, true);
  EXPECT_EQ(DigitAt(150, 50).sx, 81);
}

TEST_F(PlayFrame, HudShowsTheRunClockForTheOtherCharactersInTheMainGame) {
  NewStage(1, 100, 100);
  G.play.sceneTimer = 30;
  G.play.RunClock = {1, 3, 42};
  G.play.CurrentCharacter = kFerlin;
  ClearScreen();
  DrawHud();
  EXPECT_EQ(DigitAt(775, 5).sx, 27);  // time 30, right-aligned at 795
  EXPECT_EQ(DigitAt(785, 5).sx, 0);
  EXPECT_EQ(DigitAt(725, 18).sx, 0);  // hours 01
  EXPECT_EQ(DigitAt(735, 18).sx, 9);
  EXPECT_EQ(DigitAt(750, 18).sx, 0);  // minutes 03
  EXPECT_EQ(DigitAt(760, 18).sx, 27);
  EXPECT_EQ(DigitAt(775, 18).sx, 36);  // seconds 42
  EXPECT_EQ(DigitAt(785, 18).sx, 18);
  // The heroine and single play show only the time.
  G.play.CurrentCharacter = kHeroine;
  ClearScreen();
  DrawHud();
  EXPECT_EQ(PixelAt(750, 18), 0u);
}

TEST_F(PlayFrame, ClockCountsDownOncePerSecondAndTimesOutOneSecondAfterZero) {
  NewStage(1, 100, 100);
  G.play.sceneTimer = 1;
  G.play.RunClock = {0, 0, 59};
  for (int f = 0; f < 59; ++f) PlayClockTick();
  EXPECT_EQ(G.play.sceneTimer, 1);
  PlayClockTick();
  EXPECT_EQ(G.play.sceneTimer, 0);
  EXPECT_EQ(G.play.RunClock.minutes, 1);
  EXPECT_EQ(G.play.RunClock.seconds, 0);
  EXPECT_EQ(P().phase, PlayerPhase::Normal);
  // Paused, the time stands still.
  G.play.Paused = true;
  for (int f = 0; f < 60; ++f) PlayClockTick();
  EXPECT_EQ(G.play.sceneTimer, 0);
  G.play.Paused = false;
  const int quiet = Voice(kSoundMiss);
  for (int f = 0; f < 60; ++f) PlayClockTick();
  EXPECT_EQ(G.play.sceneTimer, 0);
  EXPECT_EQ(G.play.RunClock.seconds, 0);  // no second is counted at 0
  EXPECT_EQ(P().phase, PlayerPhase::Miss);
  EXPECT_EQ(P().sequenceCounter, 0);
  EXPECT_NE(Voice(kSoundMiss), quiet);
}

TEST_F(PlayFrame, PetalsUseHalfTheTableOnOneScreenStagesAndStandStillWhilePaused) {
  NewStage(2, 100, 100);
  for (int i = 0; i < 100; ++i) SpawnPetal(1);
  int active = 0;
  for (const PetalSlot& petal : G.play.petals) active += petal.active;
  EXPECT_EQ(active, 75);
  for (int i = 0; i < 75; ++i) {
    EXPECT_EQ(G.play.petals[i].y, -50);
    G.play.petals[i].speed = 2;
    G.play.petals[i].y = 648;
  }
  G.play.Paused = true;
  UpdatePetals();
  EXPECT_EQ(G.play.petals[0].y, 648);
  G.play.Paused = false;
  UpdatePetals();
  EXPECT_EQ(G.play.petals[0].y, 650);
  EXPECT_TRUE(G.play.petals[0].active);
  UpdatePetals();
  EXPECT_FALSE(G.play.petals[0].active);  // past 650 on a one-screen stage
}

TEST_F(PlayFrame, SpecialGaugeRunsTheFreezeCycleUnlessPaused) {
  NewStage(1, 100, 100);
  G.play.CurrentCharacter = kPlisket;
  P().specialCooldown = 1;
  P().freezeActive = true;
  for (int f = 0; f < 398; ++f) DrawSpecialGauge();
  EXPECT_EQ(P().specialCooldown, 399);
  EXPECT_TRUE(P().freezeActive);
  G.play.Paused = true;
  DrawSpecialGauge();
  EXPECT_EQ(P().specialCooldown, 399);
  G.play.Paused = false;
  DrawSpecialGauge();
  EXPECT_FALSE(P().freezeActive);
  for (int f = 0; f < 800; ++f) DrawSpecialGauge();
  EXPECT_EQ(P().specialCooldown, 0);
  DrawSpecialGauge();
  EXPECT_EQ(P().specialCooldown, 0);  // ready: it waits for the next charge
}

TEST_F(PlayFrame, TimeUpCaptionOnlyOnceTheMissHasCome) {
  NewStage(1, 100, 100);
  G.play.sceneTimer = 0;
  PlayScene(0);
  EXPECT_EQ(PixelAt(320, 250), 0u);
  P().phase = PlayerPhase::Miss;
  P().y = 700;  // out of the way
  PlayScene(0);
  EXPECT_EQ(SourceAt(320, 250), (Source{114, 304}));
}

TEST_F(PlayFrame, PauseKeyOpensAndClosesTheMenuOncePerPress) {
  NewStage(1, 100, 450);
  Place(kWideStrip.first, 0, 500);
  Step();
  Step(0, kPause);
  EXPECT_TRUE(G.play.Paused);
  EXPECT_EQ(G.app.MenuCursor, 0);
  const int y = P().y;
  Step(0, kPause);  // still held
  EXPECT_TRUE(G.play.Paused);
  Step(kPadUp);  // the pause key's latch is still set
  EXPECT_EQ(G.app.MenuCursor, 0);
  Step();
  Step(kPadUp);  // wraps from 0 to 2
  EXPECT_EQ(G.app.MenuCursor, 2);
  Step(kPadUp);  // held: no second move
  EXPECT_EQ(G.app.MenuCursor, 2);
  Step();
  Step(kPadDown);
  EXPECT_EQ(G.app.MenuCursor, 0);
  Step();
  Step(0, kPause);
  EXPECT_FALSE(G.play.Paused);
  EXPECT_EQ(P().y, y);
}

TEST_F(PlayFrame, PauseMenuEntries) {
  constexpr int kAny = -1;
  const struct {
    const char* what;
    int scene;  // where play runs
    int cursor;
    int wantScene;
    int wantReady;  // SceneReady after the choice, or kAny
    int wantPaused;  // 0, 1 or kAny
    bool wantRetry;  // the rest of this frame is skipped
    bool atOrigin;   // the player and the view go back to 0, 0
    bool silent;     // the music stops
  } cases[] = {
      {"main game: resume", Scene::Play, 0, Scene::Play, 1, 0, false, false, false},
      // Retry goes back to the stage card without using a life.
      {"main game: retry", Scene::Play, 1, Scene::StageIntro, 0, kAny, true, false, true},
      {"main game: quit", Scene::Play, 2, Scene::TitleMusic, 0, kAny, false, false, true},
      {"test play: back to the editor", Scene::SinglePlay, 1, Scene::Editor, kAny, kAny, false,
       true, true},
      {"test play: resume", Scene::SinglePlay, 2, Scene::SinglePlay, 1, 0, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewStage(1, 400, 400);
    G.app.Scene = c.scene;
    G.play.CurrentCharacter = kDunva;
    G.play.Lives = 3;
    G.input.KeyLatch = 0;
    G.input.AttackLatch = 0;
    G.play.Paused = true;
    G.app.MenuCursor = c.cursor;
    PlayMusicFile("bgm/stage1.wav", kMusicLoop);
    Step(0, kAttack);
    EXPECT_EQ(G.app.Scene, c.wantScene);
    if (c.wantReady != kAny) {
      EXPECT_EQ(G.app.SceneReady, c.wantReady);
    }
    if (c.wantPaused != kAny) {
      EXPECT_EQ(G.play.Paused, c.wantPaused == 1);
    }
    EXPECT_EQ(G.play.RetryThisFrame, c.wantRetry);
    EXPECT_TRUE(G.input.AttackLatch);  // the deciding press does not attack as well
    EXPECT_EQ(G.play.Lives, 3);
    if (c.atOrigin) {
      EXPECT_EQ(P().x, 0);
      EXPECT_EQ(P().y, 0);
    }
    EXPECT_EQ(HeadlessMusicPath() == nullptr, c.silent);
    if (c.wantScene == Scene::TitleMusic) {
      EXPECT_EQ(G.app.StageChoice, 1);
    }
    G.play.RetryThisFrame = false;
  }
}

TEST_F(PlayFrame, PauseMenuRetryOfAUserStageRebuildsItAtOnce) {
  NewStage(1, 400, 400);
  G.app.Scene = Scene::SinglePlay;
  G.play.PlayingUserStage = true;
  std::memset(&G.stage.EditBuffer, 0, sizeof(G.stage.EditBuffer));
  G.stage.EditBuffer.StageGrid[10 * 80 + 5] = kCodeStart;
  G.stage.EditBuffer.StageGrid[20 * 80 + 5] = kWideStrip.first;
  G.stage.EditBuffer.stageType = 1;
  G.play.CameraX = 300;
  G.play.Paused = true;
  G.app.MenuCursor = 1;
  Step(0, kAttack);
  EXPECT_EQ(G.app.Scene, Scene::SinglePlay);
  EXPECT_EQ(G.app.SceneReady, 0);
  EXPECT_FALSE(G.play.Paused);
  EXPECT_EQ(G.play.CameraX, 0);
  EXPECT_EQ(P().x, 100);
  EXPECT_EQ(P().y, 200);
  EXPECT_EQ(G.stage.StageObjectCount, 1);
}


TEST_F(PlayFrame, EffectLevelTwoShowsTheStageOverBlack) {
  NewStage(1, 100, 700);
  G.stage.StageNumber = 15;  // world 2: BackdropA moves with the view
  assets().Write("bsx/test.png", CodedPictureBytes(1000, 800));
  G.assets.BackdropA = LoadImage("bsx/test.png");
  G.play.CameraX = 300;
  G.play.CameraY = -300;
  PlayScene(0);
  EXPECT_EQ(SourceAt(0, 0), (Source{100, 150}));
  G.save.EffectLevel = 2;
  PlayScene(0);
  EXPECT_EQ(PixelAt(0, 0), 0u);
}

}  // namespace

namespace {

TEST_F(PlayFrame, MainLoopRunsBothPlayScenesAndTheirClock) {
  for (int scene : {Scene::Play, Scene::SinglePlay}) {
    NewStage(1, 100, 450);
    Place(kWideStrip.first, 0, 500);
    G.app.Scene = scene;
    G.app.SceneReady = 0;
    G.play.sceneTimer = 5;
    for (int f = 0; f < 59; ++f) ASSERT_TRUE(game_->Frame());
    EXPECT_EQ(G.play.sceneTimer, 5) << scene;
    ASSERT_TRUE(game_->Frame());  // the 60th tick, the set-up frame's included
    EXPECT_EQ(G.play.sceneTimer, 4) << scene;
    EXPECT_EQ(P().y, 450) << scene;
    game_->Frame(kHeadlessA);  // pause: the clock stops
    for (int f = 0; f < 60; ++f) ASSERT_TRUE(game_->Frame());
    EXPECT_TRUE(G.play.Paused);
    EXPECT_EQ(G.play.sceneTimer, 4) << scene;
  }
}

}  // namespace

namespace {

TEST_F(PlayFrame, DarknessDimsTheStageAndTheSpecialFlashAlternatesRedAndWhite) {
  NewStage(1, 100, 700);
  G.stage.StageNumber = 15;
  assets().Write("bsx/white.png", PngBytes(800, 600, 0xFFFFFFFF));
  G.assets.BackdropA = LoadImage("bsx/white.png");
  const int dimmed[][2] = {{0, 255}, {1, 255 - 168}, {2, 255 - 210}};
  for (const auto& d : dimmed) {
    G.stage.StageDarkness = static_cast<int16_t>(d[0]);
    PlayScene(0);
    EXPECT_NEAR(static_cast<int>(PixelAt(700, 100) & 0xFF), d[1], 2) << "darkness " << d[0];
  }
  G.stage.StageDarkness = 0;
  G.assets.BackdropA = -1;
  const int quiet = Voice(kSoundSpecialFlash);
  const uint32_t colour[] = {0x00C60000, 0x00C6C6C6, 0};  // 51 red, 52 white, 53 nothing
  for (int frame = 51; frame <= 53; ++frame) {
    P().specialFrame = frame;
    PlayScene(0);
    const uint32_t seen = PixelAt(600, 500), want = colour[frame - 51];
    EXPECT_NEAR(static_cast<int>(seen >> 16), static_cast<int>(want >> 16), 2) << frame;
    EXPECT_NEAR(static_cast<int>(seen & 0xFF), static_cast<int>(want & 0xFF), 2) << frame;
    if (frame == 51) {
      EXPECT_NE(Voice(kSoundSpecialFlash), quiet);
    }
  }
}

}  // namespace

namespace {

// A coded picture whose source columns 400..499 are see-through (colour kept),
// so an opaque draw shows them and a transparent one shows what lies behind.
int BandedBackdrop(TempDir& dir, const char* name) {
  const std::vector<uint8_t> bytes = CodedPictureBytes(1000, 900);
  Picture pic;
  EXPECT_TRUE(DecodePicture(bytes.data(), bytes.size(), pic));
  for (int y = 0; y < pic.height; ++y)
    for (int x = 400; x < 500; ++x) pic.pixels[static_cast<size_t>(y) * pic.width + x] &= 0xFFFFFFu;
  EXPECT_TRUE(WritePng(dir.At(name).c_str(), pic.width, pic.height, pic.pixels.data()));
  return LoadImage(name);
}

TEST_F(PlayFrame, BackdropsOfEachWorldFollowTheView) {
  G.assets.BackdropA = BandedBackdrop(assets(), "a.png");
  G.assets.BackdropB = BandedBackdrop(assets(), "b.png");
  G.assets.BackdropMoon = BandedBackdrop(assets(), "moon.png");
  constexpr Source kNone{-1, -1};
  struct Sample {
    int x, y;
    Source seen;
  };
  // View at (300, -600): CameraX/3 = 100, CameraX/6 = 50, CameraY/2 = -300, CameraY/3 = -200.
  const struct {
    const char* name;
    int scene, stage, type, darkness;
    Sample samples[2];
  } cases[] = {
      {"world 1, main game: fixed, opaque", Scene::Play, 5, 4, 0,
       {{0, 0, {40, 30}}, {400, 100, {440, 130}}}},
      {"world 1, single play, one screen tall", Scene::SinglePlay, 5, 2, 0,
       {{0, 0, {100, 30}}, {350, 100, kNone}}},
      {"world 1, single play, vertical", Scene::SinglePlay, 5, 4, 0,
       {{0, 0, {100, 400}}, {350, 100, {450, 500}}}},
      {"world 2", Scene::Play, 15, 4, 0, {{0, 0, {100, 300}}, {350, 100, kNone}}},
      {"world 3: B still behind A", Scene::Play, 25, 4, 0,
       {{0, 0, {100, 200}}, {350, 100, {350, 100}}}},
      {"world 4: the moon of stage 31", Scene::Play, 31, 4, 0,
       {{0, 0, {100, 300}}, {360, 10, {10, 80}}}},
      {"world 4: no moon in the dark", Scene::Play, 31, 4, 1,
       {{0, 0, {100, 300}}, {360, 10, {360, 10}}}},
      {"world 4: the moon of stage 37", Scene::Play, 37, 4, 0,
       {{0, 0, {100, 300}}, {360, 10, {500, 210}}}},
      {"world 5: B over A", Scene::Play, 45, 4, 0, {{0, 0, {0, 0}}, {100, 550, {200, 30}}}},
      {"world 6", Scene::SinglePlay, 51, 4, 0, {{0, 0, {100, 200}}, {350, 100, kNone}}},
      {"stage number 0", Scene::SinglePlay, 0, 4, 0, {{0, 0, {100, 200}}, {350, 100, kNone}}},
  };
  for (const auto& c : cases) {
    NewStage(c.type, 100, 100);
    G.app.Scene = c.scene;
    G.stage.StageNumber = static_cast<int16_t>(c.stage);
    G.stage.StageDarkness = static_cast<int16_t>(c.darkness);
    G.play.CameraX = 300;
    G.play.CameraY = -600;
    G.play.BackdropX = -40;
    G.play.BackdropY = -30;
    ClearScreen();
    DrawBackdrops();
    for (const Sample& s : c.samples) EXPECT_EQ(SourceAt(s.x, s.y), s.seen) << c.name;
  }
  // Dunva sees the moon red; what is drawn after it is not tinted.
  G.play.CurrentCharacter = kDunva;
  G.stage.StageDarkness = 0;
  G.stage.StageNumber = 31;
  ClearScreen();
  DrawBackdrops();
  EXPECT_EQ(PixelAt(360, 10) >> 16 & 0xFF, 11u);
  EXPECT_LT(PixelAt(360, 10) >> 8 & 0xFF, 81u / 3);
  EXPECT_EQ(SourceAt(0, 0), (Source{100, 300}));
}

}  // namespace

namespace {

TEST_F(PlayFrame, PauseOverlayEntriesAndTheLitOneInBothVariants) {
  // Entries at y 210, 260, 310, 54 tall, each over the one above; entry 1 lit.
  constexpr int kRows[5] = {215, 260, 261, 265, 315};
  const struct {
    int scene;
    bool userStage;
    Source seen[5];
  } cases[] = {
      {Scene::Play, false, {{665, 428}, {665, 298}, {665, 299}, {665, 303}, {665, 531}}},
      {Scene::SinglePlay, true, {{665, 428}, {665, 298}, {665, 299}, {665, 303}, {665, 531}}},
      // The editor's test play: its own column, the lit entry one pixel lower.
      {Scene::SinglePlay, false, {{540, 428}, {540, 475}, {540, 298}, {540, 302}, {540, 531}}},
  };
  for (const auto& c : cases) {
    NewStage(1, 100, 100);
    G.app.Scene = c.scene;
    G.play.PlayingUserStage = c.userStage;
    G.play.Paused = true;
    G.app.MenuCursor = 1;
    ClearScreen();
    DrawPauseOverlay();
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(SourceAt(343, kRows[i]), c.seen[i]) << c.scene << " row " << kRows[i];
    }
    EXPECT_EQ(SourceAt(342, 215), (Source{-1, -1}));
  }
}

}  // namespace

namespace {

// What the course of play is made of after one frame.
struct PlayTrace {
  uint64_t rng;
  int x, y, phase, standingOn, cameraX, cameraY, walkFrame;
  bool operator==(const PlayTrace&) const = default;
};

}  // namespace

// Petals, the jitter of a crumbling block, plisket's firing poses and the
// scattered passes of a seal blast (more of them with every effect on) draw
// from the decoration generator, so a run (and every input replay) plays the
// same at every effect level.
TEST_F(PlayFrame, PlayIsTheSameAtEveryEffectLevel) {
  const auto start = std::make_unique<GameState>(G);
  auto run = [&](int effects) {
    G = *start;
    NewStage(kStageBothWays, 300, 300);
    G.stage.StageNumber = 45;
    G.play.CurrentCharacter = kPlisket;
    G.save.EffectLevel = effects;
    Place(kHalfStrip.first, 0, 600);
    Place(kCrumblingSmall.first, 300, 580);
    G.stage.StageObjects[1].timer = 40;  // already crumbling
    SeedRandom(G.rng, 11);
    SeedRandom(G.decorRng, 11);
    G.app.SceneReady = 0;
    PlayScene(0);
    std::vector<PlayTrace> trace;
    for (int frame = 0; frame < 240; ++frame) {
      P().attackFrame = 1;  // firing, which picks a pose at random
      for (auto& flag : G.input.ActionFlags) flag = 0;
      G.input.ActionFlags[kActionJump - 1] = frame % 60 < 20;
      // A seal blast far from the player now and then.
      if (frame % 50 == 0) SpawnShot(kShotSealBlast, 0, 600 + G.play.CameraX, 100 - G.play.CameraY, 0);
      PlayScene(frame < 120 ? kPadRight : kPadLeft);
      const PlayerRecord& p = P();
      trace.push_back({G.rng.state, p.x, p.y, p.phase, p.standingOn, G.play.CameraX,
                       G.play.CameraY, p.walkFrame});
    }
    return trace;
  };
  const std::vector<PlayTrace> full = run(0);
  const uint64_t decorAfterFull = G.decorRng.state;
  const std::vector<PlayTrace> plain = run(2);
  ASSERT_EQ(full.size(), plain.size());
  for (size_t i = 0; i < full.size(); ++i) ASSERT_EQ(full[i], plain[i]) << "frame " << i;
  EXPECT_NE(decorAfterFull, 11u);  // the decorations did draw with every effect on
}
