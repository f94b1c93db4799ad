// Runs the game's screens on the built archives and checks every picture
// rectangle they draw: it must lie inside its picture and show something.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "app/game_state.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "play/stage_object_draw.h"
#include "stage_start.h"

namespace {

bool ArchivesBuilt() { return std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn"); }

// Problems found among the recorded draws, one line each.
std::string Problems(const std::vector<DrawRecord>& records) {
  std::ostringstream out;
  for (const DrawRecord& d : records) {
    if (d.outside || d.blank)
      out << d.path << " (" << d.sx << ", " << d.sy << ", " << d.w << ", " << d.h << ")"
          << (d.outside ? " reaches outside the picture" : " is fully transparent") << "\n";
  }
  return out.str();
}

class PictureCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ArchivesBuilt()) GTEST_SKIP() << "the asset archives are not built";
    HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
    ASSERT_EQ(game.Start(), 0);
    ASSERT_NE(G.app.Scene, Scene::VersionError) << "the archives lack the version marker";
  }
  void TearDown() override { SetDrawRecording(false); }

  void PlayStage(const std::string& file, int character, const char* script) {
    std::string error;
    ASSERT_TRUE(StartStageFilePlay(file.c_str(), character, error)) << error;
    // Script: pairs of frame counts and held keys.
    std::istringstream in(script);
    int frames;
    unsigned keys;
    while (in >> frames >> std::hex >> keys >> std::dec)
      for (int i = 0; i < frames; ++i) ASSERT_TRUE(game.Frame(keys));
  }

  HeadlessGame game;
};

TEST_F(PictureCoverage, EveryCellCodeOutsidePlay) {
  SetDrawRecording(true);
  for (int code = 1; code <= 255; ++code) {
    ClearScreen();
    DrawStageCell(Scene::Editor, code, 200, 200, 0, 1);
  }
  EXPECT_EQ(Problems(RecordedDraws()), "");
  EXPECT_GT(RecordedDraws().size(), 30u);  // distinct rectangles across the codes
}

TEST_F(PictureCoverage, SampleStagesWithEveryCharacter) {
  std::set<std::string> pictures;
  std::string problems;
  // Every named sample stage and the first stage of each world (one tile set
  // each) with the heroine; the other characters on two of them. The numbered
  // stages are all played through by the replay tests.
  const auto chosen = [](const std::string& name, int character) {
    const bool numbered = name.size() == 2 && std::isdigit(static_cast<unsigned char>(name[0])) &&
                          std::isdigit(static_cast<unsigned char>(name[1]));
    if (character != 0) return name == "03" || name == "04";
    return !numbered || name[1] == '1';
  };
  for (int character = 0; character <= 4; ++character) {
    for (const auto& entry : std::filesystem::directory_iterator(TOVANIC_SOURCE_DIR "/content/stages/main")) {
      if (entry.path().extension() != ".txt") continue;
      const std::string name = entry.path().stem().string();
      if (!chosen(name, character)) continue;
      SCOPED_TRACE(entry.path().filename().string() + " character " + std::to_string(character));
      SetDrawRecording(true);
      // Stand, walk right, jump, walk left, climb, pause and resume.
      PlayStage(entry.path().string(), character,
                "30 0 40 8 1 28 30 8 40 4 20 1 10 0 1 80 20 0 1 80 10 0");
      for (const DrawRecord& d : RecordedDraws()) pictures.insert(d.path);
      problems += Problems(RecordedDraws());
    }
  }
  EXPECT_EQ(problems, "");
  for (const char* path : {"gsx/m01.png", "gsx/ferlin.png", "gsx/hostri.png", "gsx/dunva.png",
                           "gsx/plisket.png", "gsx/num.png"})
    EXPECT_TRUE(pictures.count(path)) << path << " was never drawn";
}

}  // namespace
