/*
 * Checks how the headless game loads assets: tile sheets and backdrops chosen by world, the
 * stage-to-world bands and stage music paths, the player sheet reloaded per character, sound
 * effects rotating over their voices, and music length, volume and missing-file handling. Each
 * test adds a version marker and the pictures or sounds it needs, starts the game, then calls the
 * loaders and reads the results through G.assets and the headless query functions.
 */
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "scenes/title_music.h"

namespace {

// A game whose archive-free asset folder holds every world's tile sheets
// and backdrops as tiny pictures.
class WorldAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddVersionMarker();
    // Six worlds times every tile sheet name, each stored under csx/<world>/.
    for (int world = 1; world <= 6; ++world)
      for (const char* name : kTileSheetNames)
        game.AddPicture("csx/" + std::to_string(world) + "/" + name, 2, 2);
    for (const char* path : {"bsx/back01_1.jpg", "bsx/back02_1.jpg", "bsx/03_1.png", "bsx/back03_1.jpg",
                             "bsx/04_1.png", "bsx/back04_2.jpg", "bsx/moon.png", "bsx/05_1.png",
                             "bsx/back06_1.jpg"})
      game.AddPicture(path, 2, 2);
    // An assertion in SetUp ends the test before its body when start-up fails.
    ASSERT_EQ(game.Start(), 0);
  }
  HeadlessGame game;
};

TEST_F(WorldAssetsTest, ClearingTheLastStageOfAWorldLoadsTheNextWorld) {
  // Stage 30 is the last of the band 21 to 30, so the world is 3.
  G.stage.StageNumber = 30;
  LoadWorldAssets(1);
  EXPECT_EQ(G.assets.WorldNumber, 3);
  int tiles = G.assets.TileSheets[0];
  // Stage 31 opens the band of world 4, so new tile sheets and backdrops load.
  G.stage.StageNumber = 31;  // stage 30 cleared
  LoadWorldAssets(2);
  EXPECT_EQ(G.assets.WorldNumber, 4);
  EXPECT_NE(G.assets.TileSheets[0], -1);
  EXPECT_NE(G.assets.BackdropMoon, -1);
  tiles = G.assets.TileSheets[0];
  int a = G.assets.BackdropA;
  // Stage 32 is still in world 4, so the handles must stay as they were.
  G.stage.StageNumber = 32;  // stage 31 cleared: nothing reloads
  LoadWorldAssets(2);
  EXPECT_EQ(G.assets.WorldNumber, 4);
  EXPECT_EQ(G.assets.TileSheets[0], tiles);
  EXPECT_EQ(G.assets.BackdropA, a);
}

TEST_F(WorldAssetsTest, WorldSixReplacesOnlyBackdropA) {
  // Stage 45 is in world 5, whose backdrop B and moon are kept for the check below.
  G.stage.StageNumber = 45;
  LoadWorldAssets(1);
  int b = G.assets.BackdropB, moon = G.assets.BackdropMoon;
  int w, h;
  ASSERT_TRUE(GetImageSize(b, &w, &h));
  // Stage 51 is the first stage of world 6.
  G.stage.StageNumber = 51;
  LoadWorldAssets(1);
  EXPECT_EQ(G.assets.WorldNumber, 6);
  EXPECT_EQ(G.assets.BackdropB, b);  // still the picture of world 5
  EXPECT_EQ(G.assets.BackdropMoon, moon);
  EXPECT_TRUE(GetImageSize(G.assets.BackdropA, &w, &h));
}

TEST(WorldOfStage, Bands) {
  // Bands of ten stages: 10 or below, negatives included, gives world 1, 11 to 20 gives world 2,
  // and so on up to 51 and above, so 99 still gives world 6.
  const int stages[] = {-3, 1, 10, 11, 20, 21, 30, 31, 40, 41, 50, 51, 99};
  const int worlds[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
  for (size_t i = 0; i < std::size(stages); ++i) EXPECT_EQ(WorldOfStage(stages[i]), worlds[i]) << stages[i];
  // Stage 50 uses world 5's numbered track, while stage 51 switches to a differently named file.
  EXPECT_STREQ(StageMusicPath(50), "bgm/stage5.wav");
  EXPECT_STREQ(StageMusicPath(51), "bgm/stage_ki.wav");
  EXPECT_STREQ(StageMusicPath(1), "bgm/stage1.wav");
}

TEST(Assets, CharacterSheetsReloadIntoPlayerSheet) {
  HeadlessGame game;
  game.AddVersionMarker();
  game.AddPicture("gsx/m01.png", 10, 10);
  game.AddPicture("gsx/dunva.png", 30, 20);
  ASSERT_EQ(game.Start(), 0);
  int w = 0, h = 0;
  ASSERT_TRUE(GetImageSize(Pic("gsx/m01.png"), &w, &h));
  EXPECT_EQ(w, 10);
  // Character 3 reloads the slot from dunva.png, whose width is 30; character 0 goes back to
  // m01.png, width 10.
  LoadPlayerSheet(3);
  ASSERT_TRUE(GetImageSize(G.assets.PlayerSheet, &w, &h));
  EXPECT_EQ(w, 30);
  LoadPlayerSheet(0);
  ASSERT_TRUE(GetImageSize(G.assets.PlayerSheet, &w, &h));
  EXPECT_EQ(w, 10);
  LoadPlayerSheet(1);  // no such file here: the slot is empty, drawing it does nothing
  EXPECT_EQ(G.assets.PlayerSheet, -1);
  DrawImage(0, 0, G.assets.PlayerSheet, true);
}

TEST(Sounds, FourthStartRestartsTheOldestVoice) {
  HeadlessGame game;
  game.AddVersionMarker();
  // Only one effect file exists, lasting 30 frames.
  game.AddSound("se/01.wav", 30);
  ASSERT_EQ(game.Start(), 0);
  int h = SoundHandle(kSoundJump);
  ASSERT_GT(h, 0);
  EXPECT_EQ(G.assets.SoundSlots[14], 0);  // the two empty slots
  EXPECT_EQ(G.assets.SoundSlots[19], 0);
  // A file that did not load leaves a handle of -1.
  EXPECT_EQ(SoundHandle(kSoundLand), -1);
  PlaySe(kSoundLand);  // a slot that failed to load plays nothing
  // Four starts of one sound use voices 0, 1, 2 and then 0 again, so the fourth reuses the oldest
  // of three.
  int voices[4];
  for (int& v : voices) {
    PlaySe(kSoundJump);
    v = HeadlessLastVoice(h);
  }
  EXPECT_EQ(voices[0], 0);
  EXPECT_EQ(voices[1], 1);
  EXPECT_EQ(voices[2], 2);
  EXPECT_EQ(voices[3], 0);
  EXPECT_EQ(IsSoundPlaying(h), 1);
  G.app.Scene = 2;
  // 31 frames outlast the 30-frame sound.
  for (int i = 0; i < 31; ++i) game.Frame();
  EXPECT_EQ(IsSoundPlaying(h), 0);
  EXPECT_EQ(HeadlessSoundVolume(h), 100);  // SoundVolume applied at start-up
}

TEST(Music, PlaysForTheLengthOfItsFile) {
  HeadlessGame game;
  game.AddVersionMarker();
  game.AddSound("bgm/clear.wav", 20);
  ASSERT_EQ(game.Start(), 0);
  G.app.Scene = 2;
  // A volume of 0 must still reach the music player.
  G.assets.MusicVolume = 0;
  PlayMusicFile("bgm/clear.wav", kMusicOnce);
  EXPECT_EQ(HeadlessMusicVolume(), 0);
  int frames = 0;
  // The 100-frame cap ends the loop if the music never stops.
  while (IsMusicPlaying() && frames < 100) {
    game.Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 20);  // silent, yet still played to its end
  PlayMusicFile("bgm/clear.wav", kMusicLoop);
  // 50 frames is over twice the 20-frame file, so only looping keeps it playing.
  for (int i = 0; i < 50; ++i) game.Frame();
  EXPECT_EQ(IsMusicPlaying(), 1);
  EXPECT_STREQ(HeadlessMusicPath(), "bgm/clear.wav");
  StopMusic();
  EXPECT_EQ(IsMusicPlaying(), 0);
}

TEST(Music, AMissingTitleMusicIsAFileErrorAndNowhereElse) {
  HeadlessGame game;
  game.AddVersionMarker();
  ASSERT_EQ(game.Start(), 0);
  G.app.Scene = Scene::Play;
  G.assets.MusicVolume = 60;
  // Outside the title music scene a missing file only returns false, and the volume of 60 is still
  // applied.
  EXPECT_FALSE(PlayMusicFile("bgm/stage1.wav", kMusicLoop));
  EXPECT_FALSE(G.app.FileErrorPending);
  EXPECT_EQ(HeadlessMusicVolume(), 60);
  G.app.Scene = Scene::TitleMusic;
  // In the title music scene the same kind of failure raises the file error flag.
  StartTitleMusic();
  EXPECT_TRUE(G.app.FileErrorPending);
}

}  // namespace
