// The built archives hold every picture, sound and music file the game loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_state.h"
#include "assets/catalogue.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

TEST(CatalogueArchives, EveryAssetPathLoads) {
  // The test is skipped unless the archives have been built into the run folder.
  if (!std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn")) GTEST_SKIP() << "the asset archives are not built";
  HeadlessGame game;
  // Assets and font come from the run folder; saved data goes to the fixture's temporary folder.
  HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
  ASSERT_EQ(game.Start(), 0);

  // Every picture path: the image table, six worlds of tile sheets, character sheets, ending
  // pictures and backdrops.
  std::vector<std::string> pictures(std::begin(kImagePaths), std::end(kImagePaths));
  for (int world = 1; world <= 6; ++world)
    for (const char* name : kTileSheetNames) pictures.push_back("csx/" + std::to_string(world) + "/" + name);
  for (const char* p : kCharacterSheets) pictures.push_back(p);
  for (const char* p : kEndingPictures) pictures.push_back(p);
  for (const char* p : {"bsx/back02_1.jpg", "bsx/03_1.png", "bsx/back03_1.jpg", "bsx/04_1.png",
                        "bsx/back04_2.jpg", "bsx/moon.png", "bsx/05_1.png", "bsx/back06_1.jpg"})
    pictures.push_back(p);
  for (const std::string& path : pictures) {
    int handle = LoadImage(path.c_str());
    EXPECT_GT(handle, 0) << path << " does not load";
    // Each image is deleted after the check, so handles do not pile up over the whole list.
    DeleteImage(handle);
  }
  for (const char* path : kSoundPaths) {
    // The sound table has empty entries, which are skipped.
    if (path == nullptr) continue;
    int handle = LoadSound(path, 3);
    EXPECT_GT(handle, 0) << path << " does not load";
  }
  for (const char* path : kMusicPaths) {
    // Each music file must start and report playing; the last one is stopped at the end.
    EXPECT_EQ(PlayMusic(path, kMusicOnce), 0) << path << " does not play";
    EXPECT_EQ(IsMusicPlaying(), 1) << path;
  }
  StopMusic();
}

}  // namespace
