// Screens of a sample stage of each type, compared with stored pictures.
// Set TOVANIC_UPDATE_GOLDEN=1 to store the current screens instead, after a
// deliberate change to the art or the drawing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/game_state.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "stage_start.h"

namespace {

// One sample stage to load, the stage type it must report once loaded, and the file name of its
// stored screen under tests/golden.
struct GoldenCase {
  const char* stage;  // content/stages/main/<stage>.txt
  int type;
  const char* golden;
};

constexpr GoldenCase kGoldenCases[] = {
    {"screen-type1", 1, "stage_type1.png"},
    {"screen-type2", 2, "stage_type2.png"},
    {"screen-type3", 3, "stage_type3.png"},
    {"screen-type4", 4, "stage_type4.png"},
};

TEST(GoldenScreens, AStageOfEachType) {
  if (!std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn")) GTEST_SKIP() << "the asset archives are not built";
  // Only the variable's presence is tested, so any value, even an empty one, switches to storing
  // screens.
  const bool update = std::getenv("TOVANIC_UPDATE_GOLDEN") != nullptr;
  for (const GoldenCase& c : kGoldenCases) {
    SCOPED_TRACE(c.stage);
    HeadlessGame game;
    HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
    ASSERT_EQ(game.Start(), 0);
    std::string error;
    const std::string file = std::string(TOVANIC_SOURCE_DIR "/content/stages/main/") + c.stage + ".txt";
    ASSERT_TRUE(StartStageFilePlay(file.c_str(), -1, error)) << error;
    // Thirty idle frames, then fifteen holding right, so the stored screen shows the stage after
    // the player has moved. A false return from Frame stops the case.
    for (int i = 0; i < 45; ++i) ASSERT_TRUE(game.Frame(i < 30 ? 0u : uint32_t{kHeadlessRight}));
    EXPECT_EQ(G.stage.StageType, c.type);

    const std::string golden = std::string(TOVANIC_SOURCE_DIR "/tests/golden/") + c.golden;
    // Storing replaces the picture with the current pixels and skips the comparison for this
    // stage.
    if (update) {
      std::filesystem::create_directories(TOVANIC_SOURCE_DIR "/tests/golden");
      ASSERT_TRUE(WritePng(golden.c_str(), kScreenWidth, kScreenHeight, HeadlessPixels()));
      continue;
    }
    std::vector<uint8_t> stored;
    {
      std::FILE* f = std::fopen(golden.c_str(), "rb");
      ASSERT_NE(f, nullptr) << golden << " is missing";
      uint8_t buf[65536];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) stored.insert(stored.end(), buf, buf + n);
      std::fclose(f);
    }
    Picture expected;
    ASSERT_TRUE(DecodePicture(stored.data(), stored.size(), expected));
    ASSERT_EQ(expected.width, kScreenWidth);
    ASSERT_EQ(expected.height, kScreenHeight);
    // A few pixels may differ by rounding; anything more is a changed screen.
    const uint32_t* px = HeadlessPixels();
    int differing = 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
      const uint32_t a = px[i], b = expected.pixels[i];
      // Only the three low bytes of each pixel word are compared, so the top byte never counts. A
      // pixel counts once, however many of its channels are more than 8 apart.
      for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8) {
          ++differing;
          break;
        }
      }
    }
    // The limit is one pixel in 500 of the screen, by integer division.
    EXPECT_LE(differing, kScreenWidth * kScreenHeight / 500)
        << "the screen differs from " << golden << " in " << differing << " pixels";
  }
}

}  // namespace
