#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>

#include "app/game_state.h"
#include "game_fixture.h"
#include "play/stage_object_draw.h"
#include "play/stage_setup.h"
#include "platform/platform.h"
#include "stage/stage_format.h"
#include "stage_text.h"

namespace {

class StageLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddVersionMarker();
    ASSERT_EQ(game.Start(), 0);
  }
  // Loads `stage` as main stage 3 from the asset folder.
  void LoadMain(const StageBytes& stage) { LoadMainBytes(stage.bytes); }
  void LoadMainBytes(const std::vector<uint8_t>& bytes) {
    game.assets.Write("bin/bin03", bytes);
    G.app.Scene = Scene::StageStart;
    G.stage.StageNumber = 3;
    ResetStage();
    LoadMainStage();
  }
  void LoadEdit(const StageBytes& stage) {
    std::memcpy(&G.stage.EditBuffer, stage.bytes.data(), kStageFileSize);
    G.app.Scene = Scene::SinglePlay;
    ResetStage();
    LoadMainStage();
  }
  void LoadContest(const StageBytes& stage, int forcedStart) {
    game.assets.Write("gsx/12.stg", stage.bytes);
    LoadContestFile("gsx/12.stg", forcedStart);
  }
  int LiveObjects() const {
    int n = 0;
    for (int i = 0; i < G.stage.StageObjectCount; ++i) n += G.stage.StageObjects[i].active == 1;
    return n;
  }
  HeadlessGame game;
};

// Start cells at (10, 0) and (2, 5): column order reaches column 10 last, row
// order reaches row 5 last. Two blocks show the order of the table entries.
TEST_F(StageLoadTest, TraversalOrderDecidesStartAndEntryOrder) {
  StageBytes s;
  s.Set(10, 0, kCodeStart);
  s.Set(2, 5, StartCodeOf(kHostri));
  s.Set(5, 0, kBlock20x20.first);
  s.Set(0, 1, kBlock20x20.first + 1);

  G.play.CurrentCharacter = kPlisket;
  LoadEdit(s);
  EXPECT_EQ(G.play.PlayerState.x, 200);
  EXPECT_EQ(G.play.PlayerState.y, 0);
  EXPECT_EQ(G.play.CurrentCharacter, kHeroine);
  ASSERT_EQ(G.stage.StageObjectCount, 2);
  EXPECT_EQ(G.stage.StageObjects[0].code, kBlock20x20.first + 1);  // column 0 before column 5

  G.play.CurrentCharacter = kPlisket;
  LoadMain(s);
  EXPECT_EQ(G.play.PlayerState.x, 40);
  EXPECT_EQ(G.play.PlayerState.y, 100);
  EXPECT_EQ(G.play.CurrentCharacter, kPlisket);  // main stages never choose the character
  EXPECT_EQ(G.stage.StageObjects[0].code, kBlock20x20.first);  // row 0 before row 1

  LoadContest(s, 0);
  EXPECT_EQ(G.play.PlayerState.x, 40);
  EXPECT_EQ(G.play.PlayerState.y, 100);
  EXPECT_EQ(G.play.CurrentCharacter, kHostri);  // from the last start cell
  EXPECT_EQ(G.stage.StageObjects[0].code, kBlock20x20.first);

  LoadContest(s, StartCodeOf(kDunva));
  EXPECT_EQ(G.play.CurrentCharacter, kDunva);  // whatever the file says
  EXPECT_EQ(G.stage.StageObjectCount, 2);  // the contest loader resets the stage itself
}

// Start codes 174..180 place the player but leave the character as it is.
TEST_F(StageLoadTest, StartCodesWithoutACharacter) {
  StageBytes s;
  s.Set(7, 3, kNamelessStart.first + 2);
  G.play.CurrentCharacter = kHostri;
  LoadContest(s, 0);
  EXPECT_EQ(G.play.PlayerState.x, 140);
  EXPECT_EQ(G.play.PlayerState.y, 60);
  EXPECT_EQ(G.play.CurrentCharacter, kHostri);
  LoadEdit(s);
  EXPECT_EQ(G.play.CurrentCharacter, kHostri);
  EXPECT_EQ(G.stage.StageObjectCount, 0);
  G.play.CurrentCharacter = kPlisket;
  LoadContest(s, StartCodeOf(kHostri));
  EXPECT_EQ(G.play.CurrentCharacter, kHostri);  // forced
}

TEST_F(StageLoadTest, StartCellsCreateNothingAndNoStartKeepsPosition) {
  StageBytes s;
  s.Set(5, 10, kCodeStart);
  LoadEdit(s);
  EXPECT_EQ(G.play.PlayerState.x, 100);
  EXPECT_EQ(G.play.PlayerState.y, 200);
  EXPECT_EQ(G.stage.StageObjectCount, 0);

  StageBytes empty;
  G.play.PlayerState.x = 123;
  LoadMain(empty);
  EXPECT_EQ(G.play.PlayerState.x, 123);  // unchanged outside the EditBuffer path
  LoadEdit(empty);
  EXPECT_EQ(G.play.PlayerState.x, 0);
}

TEST_F(StageLoadTest, ObjectTableKeepsTheFirst2000InTraversalOrder) {
  StageBytes s;
  for (int i = 0; i < 2001; ++i) s.bytes[i] = kBlock20x20.first;
  LoadMain(s);
  EXPECT_EQ(G.stage.StageObjectCount, 2000);
  const StageObject& last = G.stage.StageObjects[1999];
  EXPECT_EQ(last.x, 1999 % 80 * 20);
  EXPECT_EQ(last.y, 1999 / 80 * 20);

  // Column order: the cell dropped is the last one met column by column,
  // (79, 24), while (0, 25), the one dropped in row order, is kept.
  LoadEdit(s);
  EXPECT_EQ(G.stage.StageObjectCount, 2000);
  bool keptRow25 = false, keptLast = false;
  for (const StageObject& o : G.stage.StageObjects) {
    keptRow25 |= o.x == 0 && o.y == 500;
    keptLast |= o.x == 1580 && o.y == 480;
  }
  EXPECT_TRUE(keptRow25);
  EXPECT_FALSE(keptLast);
}

TEST_F(StageLoadTest, KeysAndCoinsAreCounted) {
  StageBytes s;
  for (int i = 0; i < 21; ++i) s.Set(i, 3, kCodeKey);
  for (int i = 0; i < 3; ++i) s.Set(i, 4, kCodeCoin);
  LoadMain(s);
  EXPECT_EQ(G.stage.KeyTotal, 21);
  EXPECT_EQ(G.stage.CoinTotal, 3);
  EXPECT_EQ(G.stage.StageObjectCount, 24);

  // Keys past a full table still count, though they found no entry.
  StageBytes full;
  for (int i = 0; i < 2000; ++i) full.bytes[i] = kBlock20x20.first;
  for (int i = 0; i < 3; ++i) full.Set(i, 50, kCodeKey);
  LoadMain(full);
  EXPECT_EQ(G.stage.KeyTotal, 3);
  EXPECT_EQ(G.stage.StageObjectCount, 2000);

  ResetStage();
  EXPECT_EQ(G.stage.KeyTotal, 0);
  EXPECT_EQ(G.stage.CoinTotal, 0);
  EXPECT_EQ(G.stage.StageObjectCount, 0);
  EXPECT_EQ(LiveObjects(), 0);
}

TEST_F(StageLoadTest, TrailerValuesAndTheirRanges) {
  struct Case {
    uint8_t type, h, t, u, dark, world;
    int16_t wantType, wantTime, wantDark, wantWorld;
  };
  const Case cases[] = {
      {2, 0, 5, 0, 1, 3, 2, 50, 1, 3},
      {4, 9, 9, 9, 2, 6, 4, 999, 2, 6},
      {0, 0, 0, 0, 3, 0, 1, 0, 3, 0},           // type 0 plays as a single screen
      {9, 255, 255, 255, 0, 200, 1, 999, 0, 0},  // digits past 9 stop at 999 seconds
      {1, 0, 0, 12, 0, 7, 1, 12, 0, 0},
  };
  for (const Case& c : cases) {
    StageBytes s;
    s.bytes[kOffsetStageType] = c.type;
    s.bytes[kOffsetTimeHundreds] = c.h;
    s.bytes[kOffsetTimeTens] = c.t;
    s.bytes[kOffsetTimeUnits] = c.u;
    s.bytes[kOffsetDarkness] = c.dark;
    s.bytes[kOffsetWorldSet] = c.world;
    for (bool edit : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << " edit " << edit);
      edit ? LoadEdit(s) : LoadMain(s);
      EXPECT_EQ(G.stage.StageType, c.wantType);
      EXPECT_EQ(G.stage.TimeLimit, c.wantTime);
      EXPECT_EQ(G.play.sceneTimer, c.wantTime);
      EXPECT_EQ(G.stage.StageDarkness, c.wantDark);
      EXPECT_EQ(G.stage.WorldSet, c.wantWorld);
    }
  }
}

TEST_F(StageLoadTest, ShortMissingAndLongFilesLeaveNothingOfThePreviousStage) {
  StageBytes busy;
  for (int i = 0; i < 100; ++i) busy.bytes[i] = kBlock20x20.first;
  busy.bytes[kOffsetTimeUnits] = 9;
  LoadMain(busy);
  ASSERT_EQ(G.stage.StageObjectCount, 100);

  std::vector<uint8_t> shortFile(50, 0);
  shortFile[0] = 31;
  LoadMainBytes(shortFile);
  EXPECT_EQ(G.stage.StageObjectCount, 1);
  EXPECT_EQ(G.stage.TimeLimit, 0);
  EXPECT_EQ(G.stage.StageType, 1);

  G.stage.StageNumber = 44;  // no such file
  ResetStage();
  LoadMainStage();
  EXPECT_EQ(G.stage.StageObjectCount, 0);

  // A file past the 10000-byte buffer is read only as far as the buffer goes.
  std::vector<uint8_t> longFile(30000, 0xAB);
  for (int i = 0; i < kGridCells; ++i) longFile[i] = 0;
  longFile[0] = 30;
  longFile[kOffsetStageType] = 3;
  longFile[kOffsetTimeHundreds] = 1;
  longFile[kOffsetTimeTens] = 0;
  longFile[kOffsetTimeUnits] = 0;
  LoadMainBytes(longFile);
  EXPECT_EQ(G.stage.StageObjectCount, 1);
  EXPECT_EQ(G.stage.StageType, 3);
  EXPECT_EQ(G.stage.TimeLimit, 100);
}

// Random bytes in every path, then a few frames of drawing: every entry is a
// placed-object code and every walk stays inside the table.
TEST_F(StageLoadTest, GarbledStagesLoadAndDraw) {
  std::mt19937 rng(7);
  for (int round = 0; round < 6; ++round) {
    StageBytes s;
    for (uint8_t& b : s.bytes) b = uint8_t(rng());
    G.play.CurrentCharacter = round % 2;
    if (round % 3 == 0) LoadMain(s);
    if (round % 3 == 1) LoadEdit(s);
    if (round % 3 == 2) LoadContest(s, 0);
    ASSERT_LE(G.stage.StageObjectCount, kStageObjectCapacity);
    for (int i = 0; i < G.stage.StageObjectCount; ++i) {
      const StageObject& o = G.stage.StageObjects[i];
      if (o.active) {
        EXPECT_TRUE(kObjectCodes.Has(o.code) && o.code != kCodeStart) << o.code;
      }
    }
    EXPECT_GE(G.stage.StageType, 1);
    EXPECT_LE(G.stage.StageType, 4);
    // The play pass over such a table neither adds entries nor revives one.
    const int count = G.stage.StageObjectCount;
    const int live = LiveObjects();
    G.app.Scene = Scene::Play;
    for (int frame = 0; frame < 3; ++frame) DrawStageObjects();
    EXPECT_EQ(G.stage.StageObjectCount, count);
    EXPECT_LE(LiveObjects(), live);
  }
}

// A stage made only of start cells starts at once: the player's sheet is
// decoded once for the character chosen last, not once per start cell, and
// the end state is that of the last start cell.
TEST_F(StageLoadTest, AStageOfStartCellsLoadsTheSheetOnce) {
  game.AddPicture("gsx/hostri.png", 640, 480);
  game.AddPicture("gsx/dunva.png", 320, 240);
  StageBytes s;
  for (int i = 0; i < kGridCells; ++i) s.bytes[i] = StartCodeOf(kHostri);
  s.Set(79, 59, StartCodeOf(kDunva));  // the last cell met in either order
  const auto started = std::chrono::steady_clock::now();
  LoadContest(s, 0);
  LoadEdit(s);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_LT(took, std::chrono::seconds(2));
  // Column by column, (79, 59) is the last cell met: dunva, from its sheet.
  EXPECT_EQ(G.play.CurrentCharacter, kDunva);
  EXPECT_EQ(G.play.PlayerState.x, 79 * 20);
  EXPECT_EQ(G.play.PlayerState.y, 59 * 20);
  int w = 0, h = 0;
  ASSERT_TRUE(GetImageSize(G.assets.PlayerSheet, &w, &h));
  EXPECT_EQ(w, 320);
  s.Set(79, 59, StartCodeOf(kHostri));
  LoadEdit(s);
  EXPECT_EQ(G.play.CurrentCharacter, kHostri);
  ASSERT_TRUE(GetImageSize(G.assets.PlayerSheet, &w, &h));
  EXPECT_EQ(w, 640);
}

// The magic and the broom are created inactive for the other characters; the
// freed entry is taken again, yet the count never passes the table.
TEST_F(StageLoadTest, HeroineItemsForOtherCharacters) {
  StageBytes s;
  for (int i = 0; i < kGridCells; ++i) s.bytes[i] = i % 2 ? kCodeMagic : kCodeBroom;
  s.Set(0, 0, kBlock20x20.first);
  G.play.CurrentCharacter = kFerlin;
  LoadMain(s);
  EXPECT_EQ(G.stage.StageObjectCount, kStageObjectCapacity);
  EXPECT_EQ(LiveObjects(), 1);
  G.app.Scene = Scene::Play;
  DrawStageObjects();
  EXPECT_EQ(LiveObjects(), 1);  // the play pass leaves freed entries freed

  G.play.CurrentCharacter = kHeroine;
  LoadMain(s);
  EXPECT_EQ(LiveObjects(), kStageObjectCapacity);
}

// The repository's main stages: each loads with its start inside the
// playfield, keys, and a goal door standing on something solid.
TEST_F(StageLoadTest, RepositoryMainStagesArePlayableShapes) {
  const auto dir = std::filesystem::path(TOVANIC_SOURCE_DIR) / "content/stages/main";
  if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no stages";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().string());
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(ReadStageFile(entry.path().c_str(), bytes, error)) << error;
    G.play.PlayerState.x = G.play.PlayerState.y = -1;
    LoadMainBytes(bytes);
    const int width = G.stage.StageType == 2 || G.stage.StageType == 4 ? 1600 : 800;
    const int height = G.stage.StageType >= 3 ? 1200 : 600;
    EXPECT_EQ(G.stage.StageType, bytes[kOffsetStageType]);
    EXPECT_GE(G.play.PlayerState.x, 0);
    EXPECT_LT(G.play.PlayerState.x, width);
    EXPECT_GE(G.play.PlayerState.y, 0);
    EXPECT_LT(G.play.PlayerState.y, height);
    EXPECT_GE(G.stage.KeyTotal, 1);
    EXPECT_GT(G.stage.TimeLimit, 0);
    int goals = 0;
    for (int i = 0; i < G.stage.StageObjectCount; ++i) {
      const StageObject& door = G.stage.StageObjects[i];
      if (door.code != kCodeGoal) continue;
      ++goals;
      bool standing = false;
      for (int j = 0; j < G.stage.StageObjectCount; ++j) {
        const StageObject& o = G.stage.StageObjects[j];
        standing |= o.solid && o.y == door.y + 60 && o.x < door.x + 40 && door.x < o.x + o.hitRight;
      }
      EXPECT_TRUE(standing);
    }
    EXPECT_EQ(goals, 1);
  }
}

}  // namespace
