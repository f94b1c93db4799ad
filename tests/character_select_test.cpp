// The character page: reached from the title once everything is cleared,
// its dimming and names, its latch, and the start of each character's run.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "flow_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play_fixture.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

class CharacterSelectTest : public FlowTest {
 public:
  // White portraits and names, so dimming shows in the pixels; character
  // sheets of telling widths.
  void Prepare(HeadlessGame& g) override {
    g.data.Write("data.dat", Progress(1, 50, 2, 1));
    g.AddPicture("gsx/title3.png", 520, 600, kWhite);
    g.AddPicture("gsx/char_name.png", 400, 400, kWhite);
    const char* sheets[] = {"gsx/m01.png", "gsx/ferlin.png", "gsx/hostri.png", "gsx/dunva.png",
                            "gsx/plisket.png"};
    for (int c = 0; c < 5; ++c) g.AddPicture(sheets[c], 10 + c, 4);
  }
  void Press(uint32_t keys) {
    Frame(keys);
    Frame();
  }
  // From the title's character-run entry.
  void OpenPage() {
    Enter(Scene::TitleMusic);
    Frame();
    Frame();
    G.app.MenuCursor = 1;
    Press(kHeadlessZ);
    ASSERT_EQ(G.app.Scene, Scene::CharacterSelect);
  }
  // Brightness (red channel) of each portrait's middle.
  static std::vector<int> Portraits() {
    std::vector<int> out;
    for (auto [x, y] : {std::pair{137, 240}, {295, 240}, {457, 255}, {628, 240}})
      out.push_back(static_cast<int>(PixelAt(x, y) >> 16 & 0xFF));
    return out;
  }
  static bool NameShown() { return PixelAt(400, 375) == 0xFFFFFF; }
};

TEST_F(CharacterSelectTest, OnlyThePortraitUnderTheCursorIsLitAndNamed) {
  OpenPage();
  EXPECT_EQ(Portraits(), (std::vector<int>{255, 128, 128, 128}));
  EXPECT_TRUE(NameShown());
  Press(kHeadlessRight);
  Press(kHeadlessRight);
  EXPECT_EQ(Portraits(), (std::vector<int>{128, 128, 255, 128}));
  // Down to the back button: all four dimmed, no name.
  Press(kHeadlessDown);
  EXPECT_EQ(Portraits(), (std::vector<int>{128, 128, 128, 128}));
  EXPECT_FALSE(NameShown());
}

TEST_F(CharacterSelectTest, APressThatMovesNothingIsSilentButStillLatched) {
  OpenPage();
  const int voice = PlayTest::Voice(kSoundCursor);
  Frame(kHeadlessLeft);
  EXPECT_EQ(PlayTest::Voice(kSoundCursor), voice);
  Frame(kHeadlessLeft | kHeadlessRight);  // right while left is still held: ignored
  EXPECT_EQ(G.scenes.characterColumn, 0);
  Frame(kHeadlessRight);
  EXPECT_EQ(G.scenes.characterColumn, 0);
  Frame();
  Frame(kHeadlessRight);
  EXPECT_EQ(G.scenes.characterColumn, 1);
  EXPECT_NE(PlayTest::Voice(kSoundCursor), voice);
}

TEST_F(CharacterSelectTest, EachCharacterStartsStageOneWithNineLivesAndTheClockAtZero) {
  for (int column = 0; column < 4; ++column) {
    SCOPED_TRACE(column);
    OpenPage();
    for (int i = 0; i < column; ++i) Press(kHeadlessRight);
    G.play.Lives = 2;
    G.play.RunClock.minutes = 7;
    G.play.PlayingContestStage = true;
    Frame(kHeadlessZ);
    EXPECT_EQ(G.app.Scene, Scene::StageIntro);
    EXPECT_EQ(G.app.SceneReady, 0);
    EXPECT_EQ(G.play.CurrentCharacter, column + 1);
    EXPECT_EQ(G.play.Lives, 9);
    EXPECT_EQ(G.play.RunClock.hours + G.play.RunClock.minutes + G.play.RunClock.seconds, 0);
    EXPECT_EQ(G.stage.StageNumber, 1);
    EXPECT_EQ(G.app.StageChoice, 0);
    EXPECT_FALSE(G.play.PlayingContestStage);
    EXPECT_FALSE(G.play.PlayingUserStage);
    EXPECT_EQ(HeadlessMusicPath(), nullptr);
    int w = 0, h = 0;
    GetImageSize(G.assets.PlayerSheet, &w, &h);
    EXPECT_EQ(w, 11 + column);
    Frame();
  }
}

TEST_F(CharacterSelectTest, TheBackButtonReturnsToTheCharacterRunEntry) {
  OpenPage();
  Press(kHeadlessDown);
  Press(kHeadlessDown);  // no further
  EXPECT_EQ(G.scenes.characterRow, 1);
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::Title);
  EXPECT_EQ(G.app.SceneReady, 0);
  EXPECT_EQ(G.app.MenuCursor, 1);
  EXPECT_EQ(G.app.StageChoice, 1);
  ASSERT_NE(HeadlessMusicPath(), nullptr);
  Frame(kHeadlessZ);  // still held: the title does not take it
  EXPECT_EQ(G.app.Scene, Scene::Title);
}

}  // namespace
