// The gimmick sample stages can be cleared: each script of tests/stage_clears
// (the simulator's input form) walks a character through its stage to the
// open door, with the real platforms, blinking and crumbling blocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "game_fixture.h"
#include "app/input_script.h"
#include "platform/headless/headless.h"
#include "stage_start.h"

namespace {

bool ArchivesBuilt() { return std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn"); }

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

constexpr const char* kStages[] = {"gimmick-hazards", "gimmick-platforms", "gimmick-tower",
                                   "gimmick-lamps", "gimmick-items"};

TEST(GimmickStages, EachCanBeClearedByItsScript) {
  if (!ArchivesBuilt()) GTEST_SKIP() << "the asset archives are not built";
  HeadlessGame game;
  HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
  ASSERT_EQ(game.Start(), 0);
  const auto started = std::make_unique<GameState>(G);
  HeadlessSetDrawing(false);  // logic only: the clears do not depend on drawing
  for (const char* name : kStages) {
    for (int character = 0; character <= 4; ++character) {
      SCOPED_TRACE(std::string(name) + " character " + std::to_string(character));
      std::vector<InputSpan> script;
      std::string error;
      ASSERT_TRUE(ParseInputScript(ReadText(TOVANIC_SOURCE_DIR "/tests/stage_clears/" + std::string(name) + ".in"),
                                   script, error))
          << error;
      G = *started;
      const std::string stage = TOVANIC_SOURCE_DIR "/content/stages/main/" + std::string(name) + ".txt";
      ASSERT_TRUE(StartStageFilePlay(stage.c_str(), character, error)) << error;
      long frames = 0;
      for (const InputSpan& s : script) frames += s.frames;
      int phase = PlayerPhase::Normal;
      for (long f = 1; f <= frames + 10 && phase == PlayerPhase::Normal; ++f) {
        game.Frame(KeysAtFrame(script, f));
        phase = G.play.PlayerState.phase;
      }
      EXPECT_EQ(phase, PlayerPhase::GoalReached);
      EXPECT_EQ(G.play.PlayerState.keysTaken, G.stage.KeyTotal);
    }
  }
  HeadlessSetDrawing(true);
}

}  // namespace
