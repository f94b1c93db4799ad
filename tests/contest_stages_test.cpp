// The 32 contest stages are in the built picture archive, each loads as a
// playable stage built for the character it is played with, and the list's
// credits hold the comment lines each stage's entry shows.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/game_state.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/stage_setup.h"
#include "scenes/contest_credits.h"
#include "stage/stage_format.h"

namespace {

// The files in the order of the title strips, and the character each is
// played with (the list forces dunva, plisket, hostri and ferlin on some; the
// others start with the heroine from their own start cell).
struct ContestFile {
  int stage;
  int character;
};
constexpr ContestFile kFiles[32] = {
    {11, kHeroine}, {12, kDunva},   {13, kPlisket}, {14, kHeroine}, {15, kHeroine}, {21, kHeroine},
    {22, kHeroine}, {23, kHeroine}, {24, kHeroine}, {25, kHeroine}, {31, kHeroine}, {32, kHeroine},
    {33, kHeroine}, {34, kHeroine}, {35, kHeroine}, {36, kHeroine}, {37, kHeroine}, {38, kHeroine},
    {39, kHeroine}, {40, kHeroine}, {41, kHeroine}, {42, kHeroine}, {43, kHeroine}, {91, kHostri},
    {92, kPlisket}, {93, kDunva},   {94, kDunva},   {95, kHeroine}, {96, kPlisket}, {97, kHostri},
    {98, kFerlin},  {99, kFerlin}};

TEST(ContestStages, EveryFileIsInTheArchiveAndLoadsAsItsCharactersStage) {
  if (!std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn")) GTEST_SKIP() << "the asset archives are not built";
  HeadlessGame game;
  HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
  ASSERT_EQ(game.Start(), 0);
  for (const ContestFile& f : kFiles) {
    const std::string path = "gsx/" + std::to_string(f.stage) + ".stg";
    SCOPED_TRACE(path);
    // The list reads some of them whole into the edit buffer: they must fit.
    const long size = AssetSize(path.c_str());
    ASSERT_GT(size, kGridCells);
    EXPECT_LE(size, long(sizeof G.stage.EditBuffer));

    G.play.CurrentCharacter = f.character == kHeroine ? kFerlin : kHeroine;
    LoadContestFile(path.c_str(), 0);  // the file's own start cell decides
    EXPECT_EQ(G.play.CurrentCharacter, f.character);
    EXPECT_GE(G.stage.StageType, 1);
    EXPECT_LE(G.stage.StageType, 4);
    EXPECT_GE(G.stage.WorldSet, 1);
    EXPECT_LE(G.stage.WorldSet, 6);
    EXPECT_GE(G.stage.TimeLimit, 60);
    EXPECT_GE(G.stage.KeyTotal, 1);
    EXPECT_GE(G.stage.CoinTotal, 1);
    int doors = 0;
    for (int i = 0; i < G.stage.StageObjectCount; ++i) doors += G.stage.StageObjects[i].code == kCodeGoal;
    EXPECT_EQ(doors, 1);
  }
}

// Comment lines per stage and page as the list lays them out; one page when
// the second count is 0.
TEST(ContestStages, CreditsHoldEachEntrysLines) {
  constexpr int kLines[32][2] = {{5, 5}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {1, 0}, {1, 0}, {1, 0},
                                 {3, 0}, {2, 0}, {3, 1}, {3, 0}, {3, 2}, {3, 2}, {3, 2}, {3, 2},
                                 {3, 2}, {2, 0}, {2, 1}, {3, 2}, {3, 2}, {3, 1}, {3, 2}, {2, 0},
                                 {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0}};
  for (int k = 0; k < 32; ++k) {
    const ContestCredit& c = kContestCredits[k];
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(c.stage, kFiles[k].stage);
    EXPECT_GT(std::strlen(c.title), 0u);
    if (k >= 23) {
      EXPECT_STREQ(c.creator, "Harrowfen");
    } else if (k >= 10) {
      EXPECT_STREQ(c.creator, kContestCredits[10].creator);  // the series' one maker
    }
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(c.lines[p], kLines[k][p]);
      for (int i = 0; i < 5; ++i) {
        const bool used = i < c.lines[p];
        EXPECT_EQ(c.page[p][i] != nullptr && *c.page[p][i] != 0, used) << "page " << p << " line " << i;
      }
    }
  }
  // Groups 1 and 2: a maker of its own for each stage.
  for (int a = 0; a < 10; ++a)
    for (int b = a + 1; b < 10; ++b) EXPECT_STRNE(kContestCredits[a].creator, kContestCredits[b].creator);
}

}  // namespace
