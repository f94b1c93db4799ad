// The prologue, the adviser, both endings with the best-time table, and the staff roll.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <set>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/stage_start.h"
#include "flow_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "save/best_times.h"
#include "scenes/story_scenes.h"

namespace {

class StoryTest : public FlowTest {
 public:
  // The two texts drawn in full colour by one advice frame ("" for none).
  std::pair<std::string, std::string> AdviceFrame(uint32_t keys = 0) {
    SetTextRecording(true);
    Frame(keys);
    std::pair<std::string, std::string> lines;
    for (const TextRecord& t : RecordedTexts()) {
      if (t.y == 473) lines.first = t.text;
      if (t.y == 505) lines.second = t.text;
    }
    SetTextRecording(false);
    return lines;
  }
};

std::string FirstChars(const char* text, int n) { return std::string(text, TypedBytes(text, n)); }

TEST_F(StoryTest, AdviceTypesOneCharacterEveryFiveFramesLineByLine) {
  G.stage.StageNumber = 4;
  Enter(Scene::StageAdvice);
  const char* line1 = AdviceLine(4, 0);
  const char* line2 = AdviceLine(4, 1);
  const int n1 = CharacterCount(line1);
  ASSERT_EQ(n1, 21);
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(AdviceFrame().first, "") << f;
  EXPECT_EQ(AdviceFrame().first, FirstChars(line1, 1));
  for (int f = 6; f < 5 * n1; ++f) AdviceFrame();
  auto [a, b] = AdviceFrame();  // frame 5 * n1: the last character of line 1
  EXPECT_EQ(a, line1);
  EXPECT_EQ(b, "");
  EXPECT_EQ(G.scenes.typeState, 2);
  for (int f = 1; f < 5; ++f) EXPECT_EQ(AdviceFrame().second, "");
  EXPECT_EQ(AdviceFrame().second, FirstChars(line2, 1));
  EXPECT_STREQ(HeadlessMusicPath(), "bgm/ishtar.wav");
}

TEST_F(StoryTest, AdviceDecideShowsBothLinesThenASecondPressStartsTheStage) {
  G.stage.StageNumber = 1;
  Enter(Scene::StageAdvice);
  for (int f = 0; f < 12; ++f) AdviceFrame();
  AdviceFrame(kHeadlessZ);
  auto [a, b] = AdviceFrame(kHeadlessZ);  // still the same press
  EXPECT_EQ(a, AdviceLine(1, 0));
  EXPECT_EQ(b, AdviceLine(1, 1));
  EXPECT_EQ(G.app.Scene, Scene::StageAdvice);
  AdviceFrame();
  AdviceFrame(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::Play);
  EXPECT_EQ(G.app.SceneReady, 0);
}

TEST_F(StoryTest, AdviceWithoutASecondLineWaitsWithTheFirstWhole) {
  G.stage.StageNumber = 2;
  Enter(Scene::StageAdvice);
  const int n1 = CharacterCount(AdviceLine(2, 0));
  for (int f = 0; f < 5 * n1 + 1; ++f) AdviceFrame();
  EXPECT_EQ(G.scenes.typeState, 3);
  EXPECT_EQ(AdviceFrame().first, AdviceLine(2, 0));
}

TEST(Advice, StagesWithWordsAreExactlyThoseTheStageStartSendsToTheAdviser) {
  for (int stage = 0; stage <= 51; ++stage) {
    EXPECT_EQ(AdviceLine(stage, 0)[0] != '\0', StageHasAdvice(stage)) << stage;
    EXPECT_LE(CharacterCount(AdviceLine(stage, 0)), 39);
    EXPECT_LE(CharacterCount(AdviceLine(stage, 1)), 39);
  }
}

// Every character the adviser says has a glyph in the bundled font, so none
// shows as an empty box.
TEST(Advice, EveryCharacterHasAGlyphInTheBundledFont) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(TOVANIC_RUN_DIR "/tovanic-font.ttf", 16);
  ASSERT_NE(font, nullptr);
  for (int stage = 1; stage <= 50; ++stage) {
    for (int line = 0; line < 2; ++line) {
      const char* text = AdviceLine(stage, line);
      for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        uint32_t cp = *p;
        int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
        cp &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
        ++p;
        for (int i = 0; i < extra; ++i) cp = cp << 6 | (*p++ & 0x3F);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "stage " << stage << " U+" << std::hex << cp;
      }
    }
  }
  TTF_CloseFont(font);
}

TEST_F(StoryTest, PrologueWaitsForItsMusicThenFadesIntoTheCard) {
  Enter(Scene::Prologue);
  // The music lasts kShortMusicFrames; decide changes nothing.
  const int frames = RunWhileScene(Scene::Prologue, 200, kHeadlessZ);
  // 26 fade frames (levels 0..250) after the music.
  EXPECT_EQ(frames, kShortMusicFrames + 26);
  EXPECT_EQ(G.app.Scene, Scene::StageIntro);
  EXPECT_EQ(G.app.SceneReady, 0);
  // The heroine climbed half a pixel a frame.
  EXPECT_EQ(G.play.PlayerState.y, 430 - frames / 2);
}

class BestTimesTest : public FlowTest {
 public:
  void SetEntry(int i, int who, int h, int m, int s) {
    uint8_t* e = &G.save.progress[80 + 4 * i];
    e[0] = static_cast<uint8_t>(who);
    e[1] = static_cast<uint8_t>(h);
    e[2] = static_cast<uint8_t>(m);
    e[3] = static_cast<uint8_t>(s);
  }
  std::vector<int> Entry(int i) {
    const uint8_t* e = &G.save.progress[80 + 4 * i];
    return {e[0], e[1], e[2], e[3]};
  }
};

TEST_F(BestTimesTest, ARunIntoAnEmptyTableBecomesTheFirstEntry) {
  // Start-up set all twelve bytes to 0; the ending empties them first.
  EmptyZeroBestTimes();
  InsertBestTime(3, 1, 2, 3);
  EXPECT_EQ(Entry(0), (std::vector<int>{3, 1, 2, 3}));
  EXPECT_EQ(Entry(1), (std::vector<int>{99, 99, 99, 99}));
  EXPECT_EQ(Entry(2), (std::vector<int>{99, 99, 99, 99}));
}

TEST_F(BestTimesTest, ARunRanksBelowAnEqualTimeAndAboveSlowerOnes) {
  SetEntry(0, 1, 0, 50, 0);
  SetEntry(1, 2, 1, 0, 0);
  SetEntry(2, 4, 2, 0, 0);
  InsertBestTime(3, 1, 0, 0);  // equal to entry 2
  EXPECT_EQ(Entry(1), (std::vector<int>{2, 1, 0, 0}));
  EXPECT_EQ(Entry(2), (std::vector<int>{3, 1, 0, 0}));
  InsertBestTime(4, 0, 40, 0);
  EXPECT_EQ(Entry(0), (std::vector<int>{4, 0, 40, 0}));
  EXPECT_EQ(Entry(1), (std::vector<int>{1, 0, 50, 0}));
  EXPECT_EQ(Entry(2), (std::vector<int>{2, 1, 0, 0}));
  InsertBestTime(1, 5, 0, 0);  // slower than all three: left out
  EXPECT_EQ(Entry(2), (std::vector<int>{2, 1, 0, 0}));
}

TEST_F(BestTimesTest, TheCastEndingWritesTheTableAndMovesOnAfterItsResults) {
  SetEntry(0, 2, 1, 0, 0);
  SetEntry(1, 1, 3, 0, 0);
  SetEntry(2, 3, 0, 0, 0);  // stored as all zero: empty
  G.play.CurrentCharacter = kPlisket;
  G.play.RunClock = {2, 30, 15};
  Enter(Scene::EndingCast);
  Frame();
  const auto bytes = data().Read("data.dat");
  ASSERT_EQ(bytes.size(), 150u);
  EXPECT_EQ(std::vector<int>(bytes.begin() + 80, bytes.begin() + 92),
            (std::vector<int>{2, 1, 0, 0, 4, 2, 30, 15, 1, 3, 0, 0}));
  // Fade in, then 151 frames of results before decide counts.
  EXPECT_EQ(RunWhileScene(Scene::EndingCast, 300, 0), -1);
  EXPECT_EQ(G.app.scenePhase, 2);
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.scenePhase, 3);
  EXPECT_EQ(RunWhileScene(Scene::EndingCast, 200), 128);
  EXPECT_EQ(G.app.Scene, Scene::StaffRoll);
}

// The cast ending with plain pictures of distinct colours: the ending picture,
// the petals' sheet, and the table's pictures.
class CastEndingLooks : public BestTimesTest {
 public:
  static constexpr uint32_t kPicture = 0xFF204060, kPetal = 0xFFFF00FF;
  void Prepare(HeadlessGame& game) override {
    game.AddPicture("gsx/end_plisket.png", 800, 600, kPicture);
    game.AddPicture("gsx/ef.png", 800, 600, kPetal);
    game.AddPicture("gsx/cursor.png", 800, 600, 0xFF00FF00);
    game.AddPicture("gsx/etc1.png", 800, 600, 0xFF00FF00);
  }
  int PetalPixels() const {
    int n = 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) n += HeadlessPixels()[i] == kPetal;
    return n;
  }
};

TEST_F(CastEndingLooks, PetalsFallInFrontOfTheEndingPicture) {
  G.play.CurrentCharacter = 4;
  Enter(Scene::EndingCast);
  for (int i = 0; i < 160; ++i) Frame();
  EXPECT_EQ(G.app.scenePhase, 2);  // faded in: the results over picture and petals
  EXPECT_GT(PetalPixels(), 0);
}

TEST_F(CastEndingLooks, EveryCharactersIconInTheTableStaysOnScreen) {
  G.play.CurrentCharacter = 4;
  G.play.RunClock = {50, 0, 0};  // slower than every entry but the empty one
  std::set<int> widths;
  for (const std::vector<int>& who : {std::vector<int>{0, 3, 4}, std::vector<int>{1, 2, 99}}) {
    for (int i = 0; i < 3; ++i) SetEntry(i, who[i], 1, i, 0);
    Enter(Scene::EndingCast);
    ASSERT_EQ(RunWhileScene(Scene::EndingCast, 100), -1);
    ASSERT_EQ(G.app.scenePhase, 2);
    SetDrawRecording(true);
    Frame();
    for (const DrawRecord& d : RecordedDraws()) {
      if (d.path != "gsx/cursor.png" || d.sx != 710) continue;
      widths.insert(d.w);
      EXPECT_LE(d.x + d.w, kScreenWidth) << "icon at source y " << d.sy;
      // Clear of the time's last digit (x 690, 12 wide); the narrow icons where they always stood.
      EXPECT_GE(d.x, 702) << "icon at source y " << d.sy;
      if (d.w == 71) {
        EXPECT_EQ(d.x, 720);
      }
    }
    SetDrawRecording(false);
  }
  EXPECT_EQ(widths, (std::set<int>{71, 90}));
}

TEST_F(StoryTest, TheHeroinesEndingTalksLineByLineAndHeldDecideCountsOnce) {
  G.play.CurrentCharacter = kHeroine;
  Enter(Scene::EndingMoon);
  // Fade in 151 frames, arrival 301, cross-fade 121.
  EXPECT_EQ(RunWhileScene(Scene::EndingMoon, 151 + 301 + 121, kHeadlessZ), -1);
  EXPECT_EQ(G.app.scenePhase, 4);
  EXPECT_STREQ(HeadlessMusicPath(), "bgm/end.wav");
  for (int i = 0; i < 13; ++i) Frame();  // line 0 fades in
  EXPECT_EQ(G.scenes.talkState, 0);
  for (int i = 0; i < 40; ++i) Frame(kHeadlessZ);  // one long press: one line
  EXPECT_EQ(G.app.MenuCursor, 1);
  EXPECT_EQ(G.scenes.talkState, 0);
  Frame();
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.scenePhase, 5);
  for (int i = 0; i < 121; ++i) Frame();
  EXPECT_EQ(G.app.scenePhase, 6);
  EXPECT_EQ(G.app.MenuCursor, 2);
  for (int line = 2; line < 20; ++line) {
    for (int i = 0; i < 30; ++i) Frame();
    Frame(kHeadlessZ);
    Frame(kHeadlessZ);  // a second frame of the press during the fade is ignored
  }
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(G.app.MenuCursor, 20);
  Frame(kHeadlessZ);
  EXPECT_EQ(G.app.scenePhase, 7);
  EXPECT_EQ(RunWhileScene(Scene::EndingMoon, 200), 128);
  EXPECT_EQ(G.app.Scene, Scene::StaffRoll);
}

TEST_F(StoryTest, StaffRollEndsOnItsLastPanelThenFadesToTheTitle) {
  struct Case {
    int character;
    bool perfect;
    int lastPanel;
  };
  for (const Case& c : {Case{0, false, 9}, Case{0, true, 10}, Case{3, false, 11}}) {
    for (int n = 1; n <= 50; ++n) G.save.progress[n] = c.perfect ? 2 : 1;
    G.play.CurrentCharacter = c.character;
    Enter(Scene::StaffRoll);
    // 401 frames of fade-in, nine panels of 301 frames, the last one's 251.
    EXPECT_EQ(RunWhileScene(Scene::StaffRoll, 401 + 9 * 301 + 250), -1);
    EXPECT_EQ(G.app.scenePhase, 1);
    Frame();
    EXPECT_EQ(G.app.scenePhase, 2);
    EXPECT_EQ(G.play.sceneTimer, c.lastPanel);
    // The music ended long ago: the white fade starts at once.
    Frame();
    EXPECT_EQ(G.app.scenePhase, 3);
    EXPECT_EQ(RunWhileScene(Scene::StaffRoll, 300), 255);
    EXPECT_EQ(G.app.Scene, Scene::TitleMusic);
    EXPECT_EQ(G.app.StageChoice, 1);
  }
}

}  // namespace
