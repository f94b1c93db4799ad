// The options screen and the key configuration, driven by keys, with
// setting.dat read back byte by byte.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_state.h"
#include "assets/assets.h"
#include "flow_fixture.h"
#include "platform/headless/headless.h"
#include "play_fixture.h"
#include "scenes/options_menus.h"

namespace {

// A setting.dat whose uninterpreted bytes hold a pattern that must survive.
std::vector<uint8_t> Settings(std::vector<uint8_t> map, int music, int sound, int full, int effects) {
  std::vector<uint8_t> b(100);
  for (int i = 0; i < 100; ++i) b[i] = static_cast<uint8_t>(0xA0 + i);
  for (int k = 0; k < 8; ++k) b[1 + k] = map[k];
  b[13] = static_cast<uint8_t>(music);
  b[14] = static_cast<uint8_t>(sound);
  b[15] = static_cast<uint8_t>(full);
  b[16] = static_cast<uint8_t>(effects);
  return b;
}
const std::vector<uint8_t> kDefaultMap = {1, 2, 3, 4, 5, 6, 7, 8};

class OptionsTest : public FlowTest {
 public:
  void Prepare(HeadlessGame& g) override { g.data.Write("setting.dat", before); }
  std::vector<uint8_t> before = Settings(kDefaultMap, 100, 100, 0, 0);

  void Press(uint32_t keys) {
    Frame(keys);
    Frame();
  }
  void PressTimes(uint32_t keys, int times) {
    for (int i = 0; i < times; ++i) Press(keys);
  }
  // From the title's options entry, with the title music playing.
  void OpenOptions() {
    Enter(Scene::TitleMusic);
    Frame();
    G.app.MenuCursor = 4;
    Press(kHeadlessZ);
    ASSERT_EQ(G.app.Scene, Scene::Options);
    ASSERT_EQ(G.app.MenuCursor, 0);
  }
  static int PreviewVolume() { return HeadlessSoundVolume(SoundHandle(kSoundCursor)); }
  static int OtherSoundVolume() { return HeadlessSoundVolume(SoundHandle(kSoundDecide)); }
};

TEST_F(OptionsTest, MusicVolumeWrapsBothWaysAndAppliesAtOnce) {
  OpenOptions();
  Press(kHeadlessLeft);
  EXPECT_EQ(G.assets.MusicVolume, 90);
  EXPECT_EQ(HeadlessMusicVolume(), 90);
  PressTimes(kHeadlessLeft, 9);
  EXPECT_EQ(G.assets.MusicVolume, 0);
  EXPECT_EQ(HeadlessMusicVolume(), 0);
  // From 0 down wraps to 100, heard at the platform's full 255 until the next music starts.
  Press(kHeadlessLeft);
  EXPECT_EQ(G.assets.MusicVolume, 100);
  EXPECT_EQ(HeadlessMusicVolume(), 255);
  Press(kHeadlessRight);
  EXPECT_EQ(G.assets.MusicVolume, 0);
  EXPECT_EQ(HeadlessMusicVolume(), 0);
  Press(kHeadlessRight);
  EXPECT_EQ(G.assets.MusicVolume, 10);
  EXPECT_EQ(HeadlessMusicVolume(), 10);
}

TEST_F(OptionsTest, SoundVolumeChangesOnlyThePreviewUntilTheScreenIsLeft) {
  OpenOptions();
  Press(kHeadlessDown);
  const int others = OtherSoundVolume();
  Press(kHeadlessRight);  // 100 wraps to 0: the preview is silent
  EXPECT_EQ(G.assets.SoundVolume, 0);
  EXPECT_EQ(PreviewVolume(), 0);
  Press(kHeadlessLeft);  // 0 wraps to 100 at 255
  EXPECT_EQ(G.assets.SoundVolume, 100);
  EXPECT_EQ(PreviewVolume(), 255);
  Press(kHeadlessLeft);
  EXPECT_EQ(G.assets.SoundVolume, 90);
  EXPECT_EQ(PreviewVolume(), 90);
  EXPECT_EQ(OtherSoundVolume(), others);
  Press(kHeadlessX);
  EXPECT_EQ(OtherSoundVolume(), 90);
  EXPECT_EQ(PreviewVolume(), 90);
}

TEST_F(OptionsTest, WindowModeAndEffectLevelStopAtTheirEndsSilently) {
  OpenOptions();
  PressTimes(kHeadlessDown, 2);
  struct Step {
    uint32_t key;
    int value;
    bool sound;
  };
  auto run = [&](const std::vector<Step>& steps, const int& value) {
    for (const Step& s : steps) {
      const int voice = PlayTest::Voice(kSoundCursor);
      Press(s.key);
      EXPECT_EQ(value, s.value);
      EXPECT_EQ(PlayTest::Voice(kSoundCursor) != voice, s.sound);
    }
  };
  run({{kHeadlessLeft, 0, false}, {kHeadlessRight, 1, true}, {kHeadlessRight, 1, false}, {kHeadlessLeft, 0, true}},
      G.save.FullScreen);
  PressTimes(kHeadlessDown, 2);
  ASSERT_EQ(G.app.MenuCursor, 4);
  run({{kHeadlessLeft, 0, false}, {kHeadlessRight, 1, true}, {kHeadlessRight, 2, true},
       {kHeadlessRight, 2, false}, {kHeadlessLeft, 1, true}},
      G.save.EffectLevel);
  // The window mode is only saved: the window stays as it was opened.
  Press(kHeadlessUp);
  Press(kHeadlessUp);
  Press(kHeadlessRight);
  EXPECT_TRUE(HeadlessWindowed());
}

TEST_F(OptionsTest, UpAndDownSkipTheMissingRowFiveAndStopAtTheEnds) {
  OpenOptions();
  std::vector<int> rows;
  for (int i = 0; i < 7; ++i) {
    Press(kHeadlessDown);
    rows.push_back(G.app.MenuCursor);
  }
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 6, 6, 6}));
  rows.clear();
  for (int i = 0; i < 7; ++i) {
    const int voice = PlayTest::Voice(kSoundCursor);
    Press(kHeadlessUp);
    EXPECT_NE(PlayTest::Voice(kSoundCursor), voice);  // every press sounds
    rows.push_back(G.app.MenuCursor);
  }
  EXPECT_EQ(rows, (std::vector<int>{4, 3, 2, 1, 0, 0, 0}));
}

TEST_F(OptionsTest, LeavingByBackOrCancelSavesTheSettingsAndReturnsToTheOptionsEntry) {
  for (const uint32_t leave : {kHeadlessZ, kHeadlessX}) {
    SCOPED_TRACE(leave);
    data().Write("setting.dat", before);
    OpenOptions();
    Press(kHeadlessLeft);  // music 90
    Press(kHeadlessDown);
    PressTimes(kHeadlessLeft, 2);  // sound 80
    Press(kHeadlessDown);
    Press(kHeadlessRight);  // full screen
    PressTimes(kHeadlessDown, 2);
    PressTimes(kHeadlessRight, 2);  // effects 2
    if (leave == kHeadlessZ) Press(kHeadlessDown);
    const SoundRef expected = leave == kHeadlessZ ? kSoundDecide : kSoundCancel;
    const int sound = PlayTest::Voice(expected);
    Frame(leave);
    EXPECT_NE(PlayTest::Voice(expected), sound);
    EXPECT_EQ(G.app.Scene, Scene::Title);
    EXPECT_EQ(G.app.SceneReady, 0);
    EXPECT_EQ(G.app.MenuCursor, 4);
    EXPECT_EQ(data().Read("setting.dat"), Settings(kDefaultMap, 90, 80, 1, 2));
    Frame();
    G.assets.MusicVolume = G.assets.SoundVolume = 100;
    G.save.FullScreen = G.save.EffectLevel = 0;
  }
}

// A hand-made setting.dat may hold values off the options' scale: the steps
// bring them into range instead of running past either end.
class OddSettingsTest : public OptionsTest {
 public:
  void Prepare(HeadlessGame& g) override {
    before = Settings(kDefaultMap, 35, 255, 7, 0);
    OptionsTest::Prepare(g);
  }
};

TEST_F(OddSettingsTest, StepsBringVolumesAndWindowModeIntoRange) {
  OpenOptions();
  std::vector<int> music;
  for (int i = 0; i < 5; ++i) {
    Press(kHeadlessLeft);
    music.push_back(G.assets.MusicVolume);
  }
  EXPECT_EQ(music, (std::vector<int>{25, 15, 5, 0, 100}));
  Press(kHeadlessDown);
  Press(kHeadlessRight);  // 255 is past the top: it wraps to 0
  EXPECT_EQ(G.assets.SoundVolume, 0);
  G.assets.SoundVolume = 95;
  Press(kHeadlessRight);
  EXPECT_EQ(G.assets.SoundVolume, 100);
  Press(kHeadlessDown);
  const int voice = PlayTest::Voice(kSoundCursor);
  Press(kHeadlessLeft);  // any value but 0 is full screen
  EXPECT_EQ(G.save.FullScreen, 0);
  EXPECT_NE(PlayTest::Voice(kSoundCursor), voice);
}

TEST_F(OptionsTest, KeyConfigurationSwapsConfirmSavesAndCancelDrops) {
  OpenOptions();
  PressTimes(kHeadlessDown, 3);
  Press(kHeadlessZ);
  ASSERT_EQ(G.app.Scene, Scene::KeyConfig);
  Frame();
  ASSERT_EQ(G.app.MenuCursor, 0);
  // Button 3 (C) on action 1's row: button 1 takes button 3's old action.
  const int keyIn = PlayTest::Voice(kSoundKeyIn);
  Press(kHeadlessC);
  EXPECT_NE(PlayTest::Voice(kSoundKeyIn), keyIn);
  const int swapped[8] = {3, 2, 1, 4, 5, 6, 7, 8};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(G.scenes.ButtonMapEdit[i], swapped[i]) << i;
  // Cancel (row 9): the map and the file stay as they were.
  PressTimes(kHeadlessDown, 9);
  Press(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::Options);
  EXPECT_EQ(G.app.MenuCursor, 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(G.input.ButtonMap[i], i + 1);
  EXPECT_EQ(data().Read("setting.dat"), before);
  // Again, and confirm (row 8): the map is taken and saved at once.
  PressTimes(kHeadlessDown, 3);
  Press(kHeadlessZ);
  Frame();
  Press(kHeadlessC);
  PressTimes(kHeadlessDown, 8);
  Press(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::Options);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(G.input.ButtonMap[i], swapped[i]) << i;
  EXPECT_EQ(data().Read("setting.dat"), Settings({3, 2, 1, 4, 5, 6, 7, 8}, 100, 100, 0, 0));
  // Now C decides and Z no longer does.
  Press(kHeadlessZ);
  EXPECT_EQ(G.app.Scene, Scene::Options);
  PressTimes(kHeadlessDown, 3);
  Press(kHeadlessC);
  EXPECT_EQ(G.app.Scene, Scene::KeyConfig);
}

TEST_F(OptionsTest, ButtonsFiveToEightAreAssignedSilently) {
  OpenOptions();
  PressTimes(kHeadlessDown, 3);
  Press(kHeadlessZ);
  Frame();
  Press(kHeadlessDown);  // action 2
  const int keyIn = PlayTest::Voice(kSoundKeyIn);
  Press(kHeadlessD);  // button 6
  EXPECT_EQ(PlayTest::Voice(kSoundKeyIn), keyIn);
  const int expected[8] = {1, 6, 3, 4, 5, 2, 7, 8};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(G.scenes.ButtonMapEdit[i], expected[i]) << i;
}

TEST(AssignButton, KeepsAPermutationAndFillsAMissingAction) {
  int map[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  AssignButton(map, 3, 1);
  EXPECT_EQ(std::vector<int>(map, map + 8), (std::vector<int>{3, 2, 1, 4, 5, 6, 7, 8}));
  AssignButton(map, 3, 1);  // already there: nothing changes
  EXPECT_EQ(std::vector<int>(map, map + 8), (std::vector<int>{3, 2, 1, 4, 5, 6, 7, 8}));
  int broken[8] = {0, 2, 3, 4, 5, 6, 7, 8};  // a file without action 1
  AssignButton(broken, 8, 1);
  EXPECT_EQ(std::vector<int>(broken, broken + 8), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 1}));
}

}  // namespace
