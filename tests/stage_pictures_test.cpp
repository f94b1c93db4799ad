// The stage pictures made by tovanic-gen-images: every tile sheet of every
// world, every backdrop, decoration and gimmick sheet is written, decodes
// with the game's own decoder and has the size its layout table gives (the
// rectangles the game reads lie inside it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../tools/gen_images/stage_layout.h"
#include "assets/catalogue.h"
#include "game_fixture.h"
#include "platform/image_codec.h"

#ifdef TOVANIC_GEN_IMAGES

namespace {

class StagePicturesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = new TempDir;
    std::string cmd = std::string("'") + TOVANIC_GEN_IMAGES + "' '" + out_->path() + "' '" +
                      TOVANIC_FONT_PATH + "'";
    for (const char* g : {"tiles-world1", "tiles-world2", "tiles-world3", "tiles-world4",
                          "tiles-world5", "tiles-world6", "backdrop-meadow", "backdrop-forest",
                          "backdrop-cave-wall", "backdrop-cave-rocks", "backdrop-night-sky",
                          "backdrop-moon", "backdrop-castle", "backdrop-ruins", "backdrop-sky",
                          "decor-wheels", "decor-tall-tree", "decor-ruins", "gimmick-glow",
                          "gimmick-light", "gimmick-lamps-clouds", "gimmick-doors-markers",
                          "gimmick-life-icons"}) {
      cmd += std::string(" --only ") + g;
    }
    cmd += " > /dev/null";
    status_ = std::system(cmd.c_str());
  }
  static void TearDownTestSuite() {
    delete out_;
    out_ = nullptr;
  }

  // Decodes one written picture and checks its size.
  static void ExpectPicture(const std::string& path, int width, int height) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(out_->Exists(path));
    const std::vector<uint8_t> bytes = out_->Read(path);
    Picture pic;
    ASSERT_TRUE(DecodePicture(bytes.data(), bytes.size(), pic));
    EXPECT_EQ(pic.width, width);
    EXPECT_EQ(pic.height, height);
    // A picture with nothing in it is a drawing fault.
    bool anything = false;
    for (uint32_t p : pic.pixels) anything = anything || (p >> 24) != 0;
    EXPECT_TRUE(anything);
  }

  static TempDir* out_;
  static int status_;
};

TempDir* StagePicturesTest::out_ = nullptr;
int StagePicturesTest::status_ = -1;

TEST_F(StagePicturesTest, EveryWorldHasEveryTileSheetAtItsSize) {
  ASSERT_EQ(status_, 0);
  // The layout table names the sheets in the catalogue's slot order.
  ASSERT_EQ(std::size(tiles::kSheetSizes), size_t(kTileSheetCount));
  for (int i = 0; i < kTileSheetCount; ++i) {
    EXPECT_STREQ(tiles::kSheetSizes[i].name, kTileSheetNames[i]);
  }
  for (int world = 1; world <= kWorldCount; ++world) {
    for (const SheetSize& s : tiles::kSheetSizes) {
      ExpectPicture("csx/" + std::to_string(world) + "/" + s.name, s.width, s.height);
    }
  }
}

TEST_F(StagePicturesTest, BackdropsDecorationsAndGimmickSheetsHaveTheirSizes) {
  ASSERT_EQ(status_, 0);
  for (const SheetSize& s : kBackdropSizes) ExpectPicture(s.name, s.width, s.height);
  for (const SheetSize& s : kStageSheetSizes) ExpectPicture(s.name, s.width, s.height);
}

}  // namespace

#else

// Reported as skipped rather than left out, so a build without the picture
// generator shows that these checks did not run.
TEST(StagePictures, NeedsThePictureGenerator) { GTEST_SKIP() << "built without tovanic-gen-images"; }

#endif
