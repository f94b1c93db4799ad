// The stage card, the miss and clear sequences and the game-over screen.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "assets/assets.h"
#include "flow_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/stage_card.h"
#include "play/stage_flow.h"
#include "play_fixture.h"

namespace {

class StageCardTest : public FlowTest {
 public:
  void Prepare(HeadlessGame& g) override {
    g.assets.Write("gsx/name.png", CodedPictureBytes(800, 600));
  }
  // Shows the card of main stage `number` with the given time and key count.
  void ShowCard(int number, int time, int keys) {
    StageBytes s;
    s.SetTime(time);
    s.Set(20, 40, kCodeStart);  // start at world (400, 800)
    s.Set(5, 5, kCodeGoal);
    s.Set(30, 10, kCodeGoal);  // the later goal door in table order
    for (int k = 0; k < keys; ++k) s.Set(k, 50, kCodeKey);
    char path[32];
    std::snprintf(path, sizeof path, "bin/bin%02d", number);
    assets().Write(path, s.bytes);
    G.stage.StageNumber = number;
    Enter(Scene::StageIntro);
    Frame();
  }
};

struct CardCase {
  int stage, time, keys;
  std::vector<std::pair<int, int>> digits;  // (x, digit) on each line, in line order
  std::vector<std::pair<int, int>> timeDigits;
  std::vector<std::pair<int, int>> keyDigits;
};

TEST_F(StageCardTest, NumbersTakeTheirDigitPlaces) {
  const CardCase cases[] = {
      {7, 9, 4, {{395, 7}}, {{400, 9}}, {{400, 4}}},
      {23, 90, 12, {{385, 2}, {405, 3}}, {{400, 9}, {420, 0}}, {{390, 1}, {410, 2}}},
      {7, 150, 12, {{395, 7}}, {{400, 1}, {420, 5}, {440, 0}}, {{390, 1}, {410, 2}}},
  };
  for (const CardCase& c : cases) {
    ShowCard(c.stage, c.time, c.keys);
    // The trace label joins stage and time, so stage 7 with time 150 reads 7150; the stage alone
    // would repeat, since stage 7 is shown twice.
    SCOPED_TRACE(c.stage * 1000 + c.time);
    // Each digit is expected from source (26 * digit, 548). For example, digit 3 reads from (78,
    // 548), the same source the three lives use further down.
    for (auto [x, d] : c.digits) EXPECT_EQ(SourceAt(x, 70), (Source{26 * d, 548})) << x;
    for (auto [x, d] : c.timeDigits) EXPECT_EQ(SourceAt(x, 140), (Source{26 * d, 548})) << x;
    for (auto [x, d] : c.keyDigits) EXPECT_EQ(SourceAt(x, 210), (Source{26 * d, 548})) << x;
  }
  // Words around the numbers.
  EXPECT_EQ(SourceAt(300, 70), (Source{494, 548}));
  EXPECT_EQ(SourceAt(440, 70), (Source{598, 548}));
  EXPECT_EQ(SourceAt(270, 140), (Source{676, 574}));
  EXPECT_EQ(SourceAt(440, 210), (Source{754, 548}));
}

TEST_F(StageCardTest, MapDotsMarkTheStartAndTheLastGoalDoor) {
  ShowCard(7, 90, 4);
  // The start cell (20, 40) lies at world (400, 800), and the dot is that position divided by 8:
  // (50, 100).
  EXPECT_EQ(G.flow.IntroStartDot.x, 50);
  EXPECT_EQ(G.flow.IntroStartDot.y, 100);
  // Both pixels checked lie 303 right of and 287 below their dot's coordinates.
  EXPECT_EQ(PixelAt(353, 387), 0xFF0000u);
  // The goal dot follows the later door, at cell (30, 10), world (600, 200): 600 / 8 = 75 and 200
  // / 8 = 25. The door at cell (5, 5) would give 12 and 12.
  EXPECT_EQ(G.flow.IntroGoalDot.x, 75);
  EXPECT_EQ(G.flow.IntroGoalDot.y, 25);
  EXPECT_EQ(PixelAt(378, 312), 0xFFFF00u);
  // A stage without a goal door keeps the previous goal dot.
  StageBytes bare;
  bare.Set(1, 1, kCodeStart);
  assets().Write("bin/bin08", bare.bytes);
  G.stage.StageNumber = 8;
  Enter(Scene::StageIntro);
  Frame();
  EXPECT_EQ(G.flow.IntroGoalDot.x, 75);
  // Cell (1, 1) is world (20, 20), and 20 / 8 leaves 2 after integer division.
  EXPECT_EQ(G.flow.IntroStartDot.x, 2);
}

TEST_F(StageCardTest, StaysFor152FramesWhateverIsPressed) {
  ShowCard(7, 90, 4);
  // Entering the card loads the stage, so its time and key count are already set.
  EXPECT_EQ(G.stage.TimeLimit, 90);
  EXPECT_EQ(G.stage.KeyTotal, 4);
  // ShowCard has run one card frame already, so holding every button still yields kStageCardFrames
  // - 1 more frames before the scene changes.
  EXPECT_EQ(RunWhileScene(Scene::StageIntro, 400, kHeadlessZ | kHeadlessX | kHeadlessA),
            kStageCardFrames - 1);
  EXPECT_EQ(G.app.Scene, Scene::StageStart);
  EXPECT_EQ(G.app.SceneReady, 0);
  EXPECT_EQ(G.app.MenuCursor, 0);
}

TEST_F(StageCardTest, LivesAboveNineShowTwoDigits) {
  G.play.Lives = 12;
  ShowCard(7, 90, 4);
  // With 12 lives, digit 1 reads from x 26 at screen x 405 and digit 2 from x 52 at 425. A single
  // digit also starts at 405.
  EXPECT_EQ(SourceAt(405, 490), (Source{26, 548}));
  EXPECT_EQ(SourceAt(425, 490), (Source{52, 548}));
  G.play.Lives = 3;
  ShowCard(7, 90, 4);
  EXPECT_EQ(SourceAt(405, 490), (Source{78, 548}));
}

class MissAndClearTest : public FlowTest {
 public:
  // A floor under the start, in scene 7 or 16, ready for play.
  void Prepare(HeadlessGame& g) override {
    // Stage 7 gets a wide floor strip on row 29 under the start at (5, 25). The 8 and 12 pixel
    // pictures make SheetWidth tell the two sheets apart.
    StageBytes s;
    s.SetTime(90);
    s.Set(0, 29, kWideStrip.first);  // the floor
    s.Set(5, 25, kCodeStart);
    g.assets.Write("bin/bin07", s.bytes);
    g.AddPicture("gsx/m01.png", 8, 8);
    g.AddPicture("gsx/dunva.png", 12, 12);
  }
  // The width of the sheet in PlayerSheet: 8 for the heroine's, 12 for dunva's.
  static int SheetWidth() {
    int w = 0, h = 0;
    GetImageSize(G.assets.PlayerSheet, &w, &h);
    return w;
  }
  void PlayStage7(int lives) {
    G.play.Lives = lives;
    G.stage.StageNumber = 7;
    Enter(Scene::StageIntro);
    // From a fresh Enter the card lasts the full kStageCardFrames frames, and StageStart lasts one
    // frame.
    ASSERT_EQ(RunWhileScene(Scene::StageIntro, 200), kStageCardFrames);
    ASSERT_EQ(RunWhileScene(Scene::StageStart, 2), 1);
    ASSERT_EQ(G.app.Scene, Scene::Play);
    // Thirty frames let the player settle. The fallFrames check ensures each miss begins with the
    // player not falling.
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_EQ(G.play.PlayerState.fallFrames, 0);
  }
  static void Miss() {
    // This sets the state as if the miss has just happened: phase Miss with its counter at 0.
    G.play.PlayerState.phase = PlayerPhase::Miss;
    G.play.PlayerState.sequenceCounter = 0;
  }
  // The last frame of a fade: the counter one step short of its end.
  static void EndOfMissFade() {
    G.play.PlayerState.phase = PlayerPhase::Miss;
    G.play.PlayerState.sequenceCounter = kMissFadeStart + kFadeFull - 1;
  }
  static void EndOfClearFade(int coinsTaken, int coinTotal) {
    G.play.PlayerState.phase = PlayerPhase::Cleared;
    // The tests rely on a single ClearFade call after this to end the clear sequence.
    G.play.PlayerState.sequenceCounter = kFadeFull - 2;
    // ClearFade compares coinsTaken with CoinTotal to choose the clear state it saves.
    G.play.PlayerState.coinsTaken = static_cast<int16_t>(coinsTaken);
    G.stage.CoinTotal = static_cast<int16_t>(coinTotal);
  }
};

TEST_F(MissAndClearTest, AMissAtRestChangesTheScene252FramesLater) {
  PlayStage7(2);
  Miss();
  // With 2 lives, the miss costs one life, returns to the stage card and leaves no music playing.
  EXPECT_EQ(RunWhileScene(Scene::Play, 400), 252);
  EXPECT_EQ(G.app.Scene, Scene::StageIntro);
  EXPECT_EQ(G.app.SceneReady, 0);
  EXPECT_EQ(G.play.Lives, 1);
  EXPECT_EQ(HeadlessMusicPath(), nullptr);

  PlayStage7(1);
  Miss();
  // With 1 life, the same 252 frames end at GameOver and 0 lives.
  EXPECT_EQ(RunWhileScene(Scene::Play, 400), 252);
  EXPECT_EQ(G.app.Scene, Scene::GameOver);
  EXPECT_EQ(G.play.Lives, 0);
}

TEST_F(MissAndClearTest, TheScreenDarkensFromCounter150) {
  PlayStage7(3);
  Miss();
  // 125 frames after the miss the counter is 150: still nothing drawn over play.
  for (int i = 0; i < 125; ++i) Frame();
  EXPECT_EQ(G.play.PlayerState.sequenceCounter, 150);
  for (int i = 0; i < 120; ++i) Frame();
  // Counter 390: the fade is at 240 of 255.
  EXPECT_LT(PixelAt(400, 300) & 0xFF, 0x10u);
}

struct Origin {
  // Each origin gives the single-play flags to set, and the scene and SceneReady value expected
  // after the sequence ends.
  int scene;
  bool user, contest;
  int next;
  int sceneReady;
};

// A user stage returns to UserStageList with SceneReady 0. A contest stage returns to
// ContestSelect with 1, and any other stage returns to Editor with 1.
constexpr Origin kOrigins[] = {
    {Scene::SinglePlay, true, false, Scene::UserStageList, 0},
    {Scene::SinglePlay, false, true, Scene::ContestSelect, 1},
    {Scene::SinglePlay, false, false, Scene::Editor, 1},
};

TEST_F(MissAndClearTest, MissesOfSinglePlayReturnWhereTheyStartedAndCostNothing) {
  // The save is written and read back first, so the last check shows that no miss wrote it.
  data().Write("data.dat", Progress(1, 0, 0));
  const auto before = data().Read("data.dat");
  for (const Origin& o : kOrigins) {
    SCOPED_TRACE(o.next);
    G.app.Scene = o.scene;
    G.app.SceneReady = 1;
    G.play.PlayingUserStage = o.user;
    G.play.PlayingContestStage = o.contest;
    G.play.Lives = 3;
    G.play.PlayerState.x = 123;
    G.play.CameraX = 50;
    // Music is started so the check after the fade can show that it stops, or, for a contest, is
    // replaced by the opening tune.
    PlayMusic("bgm/stage1.wav", kMusicLoop);
    // Another sheet is loaded first, so an 8 wide sheet afterwards shows the fade loaded the
    // heroine's sheet again.
    LoadPlayerSheet(3);
    EndOfMissFade();
    MissFade();
    // Back in the editor or the user list the heroine's sheet is loaded again.
    EXPECT_EQ(SheetWidth(), o.contest ? 12 : 8);
    EXPECT_EQ(G.app.Scene, o.next);
    EXPECT_EQ(G.app.SceneReady, o.sceneReady);
    EXPECT_FALSE(G.play.PlayingUserStage);
    EXPECT_FALSE(G.play.PlayingContestStage);
    EXPECT_EQ(G.play.Lives, 3);
    const char* music = HeadlessMusicPath();
    if (o.contest) {
      ASSERT_NE(music, nullptr);
      EXPECT_STREQ(music, "bgm/openning.wav");
    } else {
      EXPECT_EQ(music, nullptr);
    }
    // Only the return to the editor resets the player's x and the camera.
    if (o.next == Scene::Editor) {
      EXPECT_EQ(G.play.PlayerState.x, 0);
      EXPECT_EQ(G.play.CameraX, 0);
    }
  }
  EXPECT_EQ(data().Read("data.dat"), before);
}

TEST_F(MissAndClearTest, ClearsOfSinglePlayReturnAndOnlyContestStagesAreWritten) {
  data().Write("data.dat", Progress(1, 0, 0));
  G.save.ContestProgressIndex = 145;  // contest stage 95
  for (const Origin& o : kOrigins) {
    SCOPED_TRACE(o.next);
    // The save is read again for each origin, because the contest clear writes it.
    const auto before = data().Read("data.dat");
    G.app.Scene = o.scene;
    G.app.SceneReady = 1;
    G.play.PlayingUserStage = o.user;
    G.play.PlayingContestStage = o.contest;
    LoadPlayerSheet(3);
    EndOfClearFade(5, 5);
    ClearFade();
    EXPECT_EQ(SheetWidth(), o.contest ? 12 : 8);
    EXPECT_EQ(G.app.Scene, o.next);
    EXPECT_EQ(G.app.SceneReady, o.sceneReady);
    EXPECT_FALSE(G.play.PlayingUserStage);
    EXPECT_FALSE(G.play.PlayingContestStage);
    if (!o.contest) {
      EXPECT_EQ(data().Read("data.dat"), before);
    }
  }
  // The contest clear with 5 of 5 coins stores 2 at ContestProgressIndex.
  EXPECT_EQ(data().Read("data.dat")[145], 2);
}

TEST_F(MissAndClearTest, AContestStageClearedWithoutEveryCoinNeverLowersItsState) {
  G.save.ContestProgressIndex = 101;
  // Each tuple is (stored state, coins taken of 3, state expected). A partial clear stores 1, a
  // full clear stores 2, and a state of 2 stays 2 after a partial clear.
  for (auto [before, coins, after] : {std::tuple{0, 1, 1}, {2, 1, 2}, {1, 3, 2}}) {
    G.save.progress[101] = static_cast<uint8_t>(before);
    G.app.Scene = Scene::SinglePlay;
    G.play.PlayingContestStage = true;
    EndOfClearFade(coins, 3);
    ClearFade();
    EXPECT_EQ(data().Read("data.dat")[101], after) << before << " " << coins;
  }
}

TEST_F(MissAndClearTest, ClearStateOfAMainStage) {
  struct Case {
    int before, coins, total, after;
  };
  // First clear with 3 of 5 coins; a later one keeps 2; no coins at all; every coin.
  const Case cases[] = {{0, 3, 5, 1}, {2, 3, 5, 2}, {0, 0, 0, 2}, {1, 5, 5, 2}};
  for (const Case& c : cases) {
    G.save.progress[12] = static_cast<uint8_t>(c.before);
    G.app.Scene = Scene::Play;
    G.stage.StageNumber = 12;
    G.play.Lives = 4;
    EndOfClearFade(c.coins, c.total);
    ClearFade();
    EXPECT_EQ(data().Read("data.dat")[12], c.after) << c.before << " " << c.coins;
    // A main-stage clear moves on to the next stage's card and keeps the lives.
    EXPECT_EQ(G.stage.StageNumber, 13);
    EXPECT_EQ(G.app.Scene, Scene::StageIntro);
    EXPECT_EQ(G.app.SceneReady, 0);
    EXPECT_EQ(G.play.Lives, 4);
  }
}

TEST_F(MissAndClearTest, ClearingStage10LoadsTheSecondWorldBeforeTheCard) {
  G.app.Scene = Scene::Play;
  G.stage.StageNumber = 10;
  EndOfClearFade(0, 0);
  ClearFade();
  EXPECT_EQ(G.stage.StageNumber, 11);
  EXPECT_EQ(G.assets.WorldNumber, 2);
  // Within a world nothing is reloaded.
  G.assets.WorldNumber = 7;
  EndOfClearFade(0, 0);
  ClearFade();
  EXPECT_EQ(G.assets.WorldNumber, 7);
}

TEST_F(MissAndClearTest, ClearingStage50LeadsToTheEndingOfTheCharacter) {
  for (auto [character, ending] : {std::pair{0, Scene::EndingMoon}, {2, Scene::EndingCast}}) {
    data().Write("data.dat", Progress(1, 0, 0));
    // These bytes are zeroed in memory so that reading 1 afterwards shows the clear at stage 50
    // set them.
    G.save.progress[70] = G.save.progress[71] = 0;
    G.app.Scene = Scene::Play;
    G.stage.StageNumber = 50;
    G.play.CurrentCharacter = character;
    // One coin of two gives stage 50 the partial state 1.
    EndOfClearFade(1, 2);
    ClearFade();
    EXPECT_EQ(G.app.Scene, ending);
    EXPECT_EQ(G.app.SceneReady, 0);
    const auto bytes = data().Read("data.dat");
    EXPECT_EQ(bytes[50], 1);
    EXPECT_EQ(bytes[70], 1);
    EXPECT_EQ(bytes[71], 1);
  }
}

class GameOverTest : public FlowTest {};

TEST_F(GameOverTest, StaysUntilTheMusicHasEndedAnd81FramesMore) {
  Enter(Scene::GameOver);
  // The game-over screen waits for the short tune and 81 frames more, then goes to the title music
  // with stage choice 1 and the cursor on the first item.
  EXPECT_EQ(RunWhileScene(Scene::GameOver, 500), kShortMusicFrames + 81);
  EXPECT_EQ(G.app.Scene, Scene::TitleMusic);
  EXPECT_EQ(G.app.StageChoice, 1);
  EXPECT_EQ(G.app.MenuCursor, 0);
}

TEST_F(GameOverTest, ActionOneHeldLeavesAtOnceAndIsNotTakenByTheTitle) {
  Enter(Scene::GameOver);
  // Holding Z ends the screen after one frame.
  EXPECT_EQ(RunWhileScene(Scene::GameOver, 5, kHeadlessZ), 1);
  EXPECT_EQ(G.app.Scene, Scene::TitleMusic);
  // Still held: the title comes up and does not start a game.
  for (int i = 0; i < 10; ++i) Frame(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::Title);
}

}  // namespace
