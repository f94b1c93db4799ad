/*
 * Tests of the saved player files. Each test starts a HeadlessGame over its own data folder, often
 * after writing setting.dat or data.dat into it first. It then checks both the state loaded into G
 * and the bytes that start-up or a save leaves on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_state.h"
#include "game_fixture.h"
#include "platform/data_files.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "save/progress_file.h"
#include "save/settings_file.h"

namespace {

// With no files, start-up takes defaults: windowed, both volumes 100, and button i mapped to i +
// 1. It creates data.dat only, as 150 zeros with the marker at byte 69 set to 1.
TEST(SavedFiles, FirstStartWithNoFiles) {
  HeadlessGame game;
  game.AddVersionMarker();
  ASSERT_EQ(game.Start(), 0);
  EXPECT_TRUE(HeadlessWindowed());
  EXPECT_EQ(G.assets.MusicVolume, 100);
  EXPECT_EQ(G.assets.SoundVolume, 100);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(G.input.ButtonMap[i], i + 1);
  EXPECT_EQ(G.save.EffectLevel, 0);
  EXPECT_FALSE(game.data.Exists("setting.dat"));
  std::vector<uint8_t> progress = game.data.Read("data.dat");
  ASSERT_EQ(progress.size(), 150u);
  for (size_t i = 0; i < progress.size(); ++i) EXPECT_EQ(progress[i], i == 69 ? 1 : 0) << "byte " << i;
}

TEST(SavedFiles, SettingsAreReadFromTheirOffsetsAndWrittenBackWhole) {
  HeadlessGame game;
  game.AddVersionMarker();
  std::vector<uint8_t> settings(100);
  // Every byte is filled with its own value so the rewrite below can show that unread offsets are
  // carried through. Offsets 1 to 8 are the button map, 13 music volume, 14 sound volume, 15 full
  // screen, and 16 effect level.
  for (int i = 0; i < 100; ++i) settings[i] = static_cast<uint8_t>(200 - i);  // carried-through bytes
  const uint8_t map[8] = {3, 2, 1, 4, 5, 0, 7, 8};
  for (int i = 0; i < 8; ++i) settings[1 + i] = map[i];
  settings[13] = 40;
  settings[14] = 70;
  settings[15] = 1;
  settings[16] = 2;
  game.data.Write("setting.dat", settings);
  ASSERT_EQ(game.Start(), 0);
  EXPECT_FALSE(HeadlessWindowed());  // full screen
  for (int i = 0; i < 8; ++i) EXPECT_EQ(G.input.ButtonMap[i], map[i]);
  EXPECT_EQ(G.assets.MusicVolume, 40);
  EXPECT_EQ(G.assets.SoundVolume, 70);
  EXPECT_EQ(G.save.FullScreen, 1);
  EXPECT_EQ(G.save.EffectLevel, 2);

  G.assets.MusicVolume = 90;
  G.input.ButtonMap[0] = 6;
  int before = NowMs();
  WriteSettings();
  EXPECT_GE(NowMs() - before, 500);  // leaving the options waits half a second
  std::vector<uint8_t> written = game.data.Read("setting.dat");
  // The expected file is the original with only the two changed settings patched in, so
  // WriteSettings writes all 100 bytes back.
  settings[13] = 90;
  settings[1] = 6;
  EXPECT_EQ(written, settings);
}

TEST(SavedFiles, ShortSettingsFileFillsOnlyWhatItHolds) {
  HeadlessGame game;
  game.AddVersionMarker();
  // Offsets 1 to 3 reach buttons 0 to 2. Every offset past the file's end reads as zero instead of
  // taking a default, so music volume is 0 and full screen is off.
  game.data.Write("setting.dat", {0, 8, 7, 6});
  ASSERT_EQ(game.Start(), 0);
  EXPECT_EQ(G.input.ButtonMap[0], 8);
  EXPECT_EQ(G.input.ButtonMap[2], 6);
  EXPECT_EQ(G.input.ButtonMap[3], 0);  // past the end: zero, so that button does nothing
  EXPECT_EQ(G.assets.MusicVolume, 0);
  EXPECT_TRUE(HeadlessWindowed());
}

TEST(SavedFiles, StartUpUpkeepOfTheUnlockFlags) {
  struct Case {
    const char* name;
    bool allPerfect;
    uint8_t finalFlag, marker;
    uint8_t wantFinal, wantChoice;
    bool bestTimesKept;
  };
  const Case cases[] = {
      {"every stage perfect", true, 0, 1, 1, 1, true},
      {"final stage cleared earlier", false, 1, 1, 1, 1, true},
      {"nothing unlocked", false, 0, 1, 0, 0, true},
      {"first start with old best times", false, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessGame game;
    game.AddVersionMarker();
    // Bytes 1 to 50 are main-stage clear states, where 2 is perfect, and 80 to 91 are best times.
    // With all fifty at 2, start-up sets 70 and 71. Otherwise they stay set only if 70 was already
    // 1. A zero marker at 69 counts as a first start and zeroes the best times.
    std::vector<uint8_t> progress(150, 0);
    for (int n = 1; n <= 50; ++n) progress[n] = 2;
    if (!c.allPerfect) progress[37] = 1;
    progress[69] = c.marker;
    progress[70] = c.finalFlag;
    for (int i = 80; i < 92; ++i) progress[i] = 9;
    progress[60] = 123;  // not interpreted, carried through
    game.data.Write("data.dat", progress);
    ASSERT_EQ(game.Start(), 0);
    std::vector<uint8_t> after = game.data.Read("data.dat");
    ASSERT_EQ(after.size(), 150u);
    EXPECT_EQ(after[69], 1);
    EXPECT_EQ(after[70], c.wantFinal);
    EXPECT_EQ(after[71], c.wantChoice);
    EXPECT_EQ(after[80], c.bestTimesKept ? 9 : 0);
    EXPECT_EQ(after[91], c.bestTimesKept ? 9 : 0);
    EXPECT_EQ(after[60], 123);
  }
}

TEST(SavedFiles, ClearStatesNeverGoDown) {
  HeadlessGame game;
  game.AddVersionMarker();
  ASSERT_EQ(game.Start(), 0);
  G.save.progress[7] = 2;
  G.save.progress[9] = 2;
  // A clear only ever raises a state. Stage 7 stays 2 after a plain clear, and stage 3 goes from 0
  // to 1. Byte 70 changes only when stage 50 is cleared.
  RecordMainStageClear(7, false);
  RecordMainStageClear(8, true);
  RecordMainStageClear(3, false);
  std::vector<uint8_t> after = game.data.Read("data.dat");
  EXPECT_EQ(after[7], 2);
  EXPECT_EQ(after[8], 2);
  EXPECT_EQ(after[9], 2);
  EXPECT_EQ(after[3], 1);
  EXPECT_EQ(after[70], 0);
  RecordMainStageClear(50, false);
  after = game.data.Read("data.dat");
  EXPECT_EQ(after[50], 1);
  EXPECT_EQ(after[70], 1);
  EXPECT_EQ(after[71], 1);

  // The contest mapping is not one fixed shift: 11 gives 101, but 95 gives 145. Id 16 has no slot
  // and gives -1. Recording at 69 must leave the marker alone.
  EXPECT_EQ(ContestProgressOffset(95), 145);
  EXPECT_EQ(ContestProgressOffset(11), 101);
  EXPECT_EQ(ContestProgressOffset(43), 133);
  EXPECT_EQ(ContestProgressOffset(16), -1);
  RecordContestClear(ContestProgressOffset(95), true);
  RecordContestClear(ContestProgressOffset(12), false);
  RecordContestClear(69, true);  // not a contest offset: ignored
  after = game.data.Read("data.dat");
  EXPECT_EQ(after[145], 2);
  EXPECT_EQ(after[102], 1);
  EXPECT_EQ(after[69], 1);
}

TEST(SavedFiles, PlayerFilesAreBesideTheProgramUnlessToldOtherwise) {
  // setting.dat is read before the platform starts, so the default must
  // already be the program's folder.
  const std::string configured = DataFolder();
  // Passing nullptr restores the default folder. The configured folder is put back afterwards so
  // later tests keep their own.
  SetDataFolder(nullptr);
  EXPECT_EQ(std::filesystem::path(DataFolder()),
            std::filesystem::read_symlink("/proc/self/exe").parent_path());
  SetDataFolder(configured.c_str());
}

TEST(SavedFiles, AnInterruptedWriteLeavesTheOldFileIntact) {
  HeadlessGame game;
  game.AddVersionMarker();
  ASSERT_EQ(game.Start(), 0);
  std::vector<uint8_t> before = game.data.Read("data.dat");
  // The temporary file cannot be written: the write fails before the rename.
  std::filesystem::create_directory(game.data.At("data.dat.tmp"));
  G.save.progress[5] = 2;
  EXPECT_FALSE(WriteDataFile("data.dat", G.save.progress, kProgressSize));
  EXPECT_EQ(game.data.Read("data.dat"), before);
  std::filesystem::remove(game.data.At("data.dat.tmp"));
  EXPECT_TRUE(WriteDataFile("data.dat", G.save.progress, kProgressSize));
  EXPECT_EQ(game.data.Read("data.dat")[5], 2);
  EXPECT_FALSE(game.data.Exists("data.dat.tmp"));
}

}  // namespace
