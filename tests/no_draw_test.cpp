// A logic-only run (every drawing call returning at once) must play exactly
// like a run that draws: same state after every frame, on every sample stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "stage_start.h"
#include "state_dump.h"

namespace {

bool ArchivesBuilt() { return std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn"); }

// A scripted fight: walking both ways, jumps, attacks and specials.
struct Span {
  int frames;
  uint32_t keys;
};
constexpr uint32_t kRight = kHeadlessRight, kLeft = kHeadlessLeft;
constexpr uint32_t kJump = kHeadlessX, kAttack = kHeadlessZ, kSpecial = kHeadlessC;
constexpr Span kFight[] = {
    {10, 0},      {20, kRight},         {6, kRight | kJump}, {6, kAttack},   {4, 0},
    {6, kAttack}, {8, kSpecial},        {12, kLeft},         {6, kLeft | kJump}, {10, kAttack},
    {20, kRight | kAttack}, {8, kJump}, {8, kSpecial},       {4, kHeadlessDown}, {6, kHeadlessUp},
    {16, kRight | kJump},
};

// The dump (objects included) after every frame of the fight, from the state
// the game had just after start-up.
std::vector<std::string> Play(HeadlessGame& game, const GameState& started, const std::string& stage,
                              int character, bool drawing) {
  std::vector<std::string> states;
  G = started;
  HeadlessSetDrawing(drawing);
  std::string error;
  EXPECT_TRUE(StartStageFilePlay(stage.c_str(), character, error)) << error;
  long frame = 0;
  for (const Span& s : kFight) {
    for (int i = 0; i < s.frames; ++i) {
      game.Frame(s.keys);
      states.push_back(DumpState(++frame, true) + " rng " + std::to_string(G.rng.state));
    }
  }
  HeadlessSetDrawing(true);
  return states;
}

// Every stage, each with one character in turn, so that every character
// plays; one test per character keeps each run short under the sanitizers.
class NoDrawRun : public ::testing::TestWithParam<int> {};

TEST_P(NoDrawRun, PlaysExactlyLikeARunThatDraws) {
  if (!ArchivesBuilt()) GTEST_SKIP() << "the asset archives are not built";
  HeadlessGame game;
  HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
  ASSERT_EQ(game.Start(), 0);
  const auto started = std::make_unique<GameState>(G);
  std::vector<std::string> stages;
  for (const auto& entry : std::filesystem::directory_iterator(TOVANIC_SOURCE_DIR "/content/stages/main"))
    if (entry.path().extension() == ".txt") stages.push_back(entry.path().string());
  std::sort(stages.begin(), stages.end());
  const int character = GetParam();
  for (size_t i = character; i < stages.size(); i += 5) {
    SCOPED_TRACE(stages[i] + " character " + std::to_string(character));
    const std::vector<std::string> drawn = Play(game, *started, stages[i], character, true);
    const std::vector<std::string> logic = Play(game, *started, stages[i], character, false);
    ASSERT_EQ(drawn.size(), logic.size());
    for (size_t f = 0; f < drawn.size(); ++f) ASSERT_EQ(drawn[f], logic[f]) << "frame " << f + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(EachCharacter, NoDrawRun, ::testing::Range(0, 5));

TEST(NoDraw, TouchesNoPixel) {
  if (!ArchivesBuilt()) GTEST_SKIP() << "the asset archives are not built";
  HeadlessGame game;
  HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
  ASSERT_EQ(game.Start(), 0);
  std::string error;
  ASSERT_TRUE(StartStageFilePlay(TOVANIC_SOURCE_DIR "/content/stages/main/gimmick-lamps.txt", 0, error));
  for (int i = 0; i < 3; ++i) game.Frame();
  const std::vector<uint32_t> before(HeadlessPixels(), HeadlessPixels() + kScreenWidth * kScreenHeight);
  HeadlessSetDrawing(false);
  for (int i = 0; i < 3; ++i) game.Frame(kHeadlessRight);
  const std::vector<uint32_t> after(HeadlessPixels(), HeadlessPixels() + kScreenWidth * kScreenHeight);
  HeadlessSetDrawing(true);
  EXPECT_TRUE(before == after);
  EXPECT_GT(std::count_if(before.begin(), before.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; }),
            1000);
}

}  // namespace
