#include <gtest/gtest.h>

#include <functional>

#include "app/game_state.h"
#include "assets/assets.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "play/stage_object_draw.h"
#include "play/stage_setup.h"
#include "stage/stage_format.h"

namespace {

TEST(StageObjectCreation, FieldsByCode) {
  struct Case {
    int code, w, h, solid, breakKind, timer;
  };
  const Case cases[] = {
      {kWideStrip.first, 800, 20, 1, 0, 0}, {kHalfStrip.first + 1, 400, 20, 1, 0, 0},
      {kTallWall.last, 20, 600, 1, 0, 0}, {kHalfWall.last, 20, 300, 1, 0, 0},
      {kCodeSpikesLeft, 20, 20, 1, 0, 0}, {kSpareSolid1.first, 0, 0, 1, 0, 0},
      {kCodeHeadButtBlock, 20, 20, 1, 1, 0}, {kHeadButtBreak.last, 20, 20, 1, 1, 0},
      {kShotBreak.first + 1, 20, 20, 1, 2, 0}, {kCodeMonsterBlock, 20, 20, 1, 0, 0},
      {kBlock20x40.last, 20, 40, 1, 0, 0}, {kBlock20x60.first, 20, 60, 1, 0, 0},
      {kBlock40x40.last, 40, 40, 1, 0, 0}, {kCodeHiddenSolid, 20, 20, 1, 0, 0},
      {kSpareSolid2.last, 0, 0, 1, 0, 0}, {kConveyorRight.last, 40, 20, 1, 0, 0},
      {kHorizontalPlatform.last, 40, 20, 1, 0, 0}, {kCrumblingSmall.last, 20, 20, 1, 0, 50},
      {kCrumblingWide.last, 40, 20, 1, 0, 50}, {kBlock40x20.last, 40, 20, 1, 0, 0},
      {kCodeSpareSolid3, 0, 0, 1, 0, 0}, {kTrampoline.last, 40, 20, 1, 0, 0},
      {kIceSmall.last, 20, 20, 1, 0, 0}, {kIceWide.last, 40, 20, 1, 0, 0},
      {kCodeLadder, 20, 20, 0, 0, 0}, {kCodeExtraLife, 0, 0, 0, 0, 0},
      {kCodeKey, 0, 0, 0, 0, 0}, {kCodeClosedDoor, 0, 0, 0, 0, 0},
  };
  G = GameState{};
  for (const Case& c : cases) {
    ResetStage();
    CreateStageObject(c.code, 40, 60);
    const StageObject& o = G.stage.StageObjects[0];
    SCOPED_TRACE(c.code);
    EXPECT_EQ(o.active, 1);
    EXPECT_EQ(o.x, 40);
    EXPECT_EQ(o.y, 60);
    EXPECT_EQ(o.hitLeft, 0);
    EXPECT_EQ(o.hitTop, 0);
    EXPECT_EQ(o.hitRight, c.w);
    EXPECT_EQ(o.hitBottom, c.h);
    EXPECT_EQ(o.solid, c.solid);
    EXPECT_EQ(o.breakKind, c.breakKind);
    EXPECT_EQ(o.timer, c.timer);
  }
}

TEST(StageObjectCreation, FullTableAndCoins) {
  G = GameState{};
  ResetStage();
  for (int i = 0; i < 1999; ++i) CreateStageObject(kBlock20x20.first, 0, 0);
  CreateStageObject(kCodeCoin, 20, 20);
  CreateStageObject(kCodeCoin, 40, 20);  // no room
  EXPECT_EQ(G.stage.StageObjectCount, 2000);
  EXPECT_EQ(G.stage.CoinTotal, 1);
  // A freed entry is taken by the next creation.
  G.stage.StageObjects[5].active = 0;
  CreateStageObject(kCodeGoal, 60, 0);
  EXPECT_EQ(G.stage.StageObjects[5].code, kCodeGoal);
}

// Drawing checked through the pixels of the headless back buffer. The tile
// pictures carry a colour per 40 x 22 (or 20 x 20) cell of their sheet, so a
// pixel tells which source rectangle was drawn.
class StageDrawTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kBlack = 0xFF000000u;
  static uint32_t CellColor(int col, int row) { return 0xFF800000u | (col << 8) | row; }

  void Sheet(const std::string& path, int w, int h, int cellW, int cellH) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = CellColor(x / cellW, y / cellH);
    TempDir dir;
    ASSERT_TRUE(WritePng(dir.At("p.png").c_str(), w, h, px.data()));
    game.assets.Write(path, dir.Read("p.png"));
  }
  void SetUp() override {
    game.AddVersionMarker();
    Sheet("csx/1/30.png", 60, 20, 20, 20);
    Sheet("csx/1/27.png", 60, 20, 20, 20);
    Sheet("csx/1/60.png", 80, 20, 20, 20);
    Sheet("csx/1/48.png", 200, 20, 20, 20);  // each 40-wide frame has two halves
    Sheet("csx/1/70.png", 440, 462, 40, 22);
    Sheet("gsx/ch02.png", 250, 60, 10, 60);
    Sheet("gsx/cursor.png", 500, 500, 500, 500);
    ASSERT_EQ(game.Start(), 0);
    LoadTileSet(1);
    ResetStage();
    G.app.Scene = Scene::Play;
  }
  uint32_t Pixel(int x, int y) const { return HeadlessPixels()[y * kScreenWidth + x]; }
  // One play frame of the object pass on a cleared screen.
  void Frame() {
    ClearScreen();
    DrawStageObjects();
  }
  HeadlessGame game;
};

TEST_F(StageDrawTest, ConveyorShowsFiveFramesOfThreeAndMirrorsTheRightCarrier) {
  CreateStageObject(kConveyorRight.first, 100, 100);  // carries right: mirrored
  CreateStageObject(kConveyorLeft.first, 200, 100);  // carries left
  for (int call = 0; call < 16; ++call) {
    Frame();
    const int f = call % 15 / 3;
    SCOPED_TRACE(call);
    EXPECT_EQ(Pixel(101, 101), CellColor(2 * f + 1, 0));
    EXPECT_EQ(Pixel(201, 101), CellColor(2 * f, 0));
  }
  G.play.Paused = true;
  const int anim = G.stage.StageObjects[0].anim;
  Frame();
  EXPECT_EQ(G.stage.StageObjects[0].anim, anim);
}

// The 49 pictures of a bounce, as source x (kR the resting top, kRLow the
// same from row 440, kNone nothing drawn), then the resting picture.
TEST_F(StageDrawTest, TrampolineBounceIsAlwaysTheSame49Frames) {
  constexpr int kR = -1, kRLow = -2, kNone = -3;
  const int sequence[49] = {120, 200, 280, 360,   kR,  400, 320, 240, 160, 120, 200, 280, 360,
                            400, 320, 240, 200,   280, 360, kRLow, 400, 320, 240, 200, 280, kR,
                            400, 320, 280, 360,   kR,  400, 320, 280, 360, kR,  400, kNone, 360,
                            kR,  400, 360, kR,    400, 360, kR,  400, 360, kR};
  CreateStageObject(kTrampoline.first + 1, 100, 100);
  StageObject& t = G.stage.StageObjects[0];
  t.state = 25;  // the player's landing
  t.anim = t.frame = 0;
  for (int call = 0; call < 49; ++call) {
    Frame();
    SCOPED_TRACE(call + 1);
    const int v = sequence[call];
    uint32_t want = kBlack;
    if (v == kR) want = CellColor(1, 0);
    if (v == kRLow) want = CellColor(1, 20);
    if (v >= 0) want = CellColor(v / 40, 1);
    EXPECT_EQ(Pixel(101, 101), want);
    if (v != kNone) {
      EXPECT_NE(Pixel(101, 121), kBlack);  // bounce frames are 22 high
    }
  }
  EXPECT_EQ(t.state, 0);
  Frame();
  EXPECT_EQ(Pixel(101, 101), CellColor(1, 0));
  EXPECT_EQ(Pixel(101, 121), kBlack);  // the resting picture is 20 high
}

TEST_F(StageDrawTest, CrumblingBlockShakesOnlyUnderThePlayer) {
  CreateStageObject(kCrumblingSmall.first + 1, 100, 100);
  StageObject& b = G.stage.StageObjects[0];
  Frame();
  EXPECT_EQ(Pixel(100, 100), CellColor(1, 0));  // intact
  b.timer = 49;
  G.play.PlayerState.standingOn = 9999;
  Frame();
  EXPECT_EQ(Pixel(98, 98), CellColor(2, 0));  // the next picture, 2 up and left
  EXPECT_EQ(Pixel(118, 118), kBlack);
  G.play.PlayerState.standingOn = 0;
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    Frame();
    moved |= Pixel(98, 98) != CellColor(2, 0);
  }
  EXPECT_TRUE(moved);
}

TEST_F(StageDrawTest, CameraCullingAndPlayOnlyRules) {
  CreateStageObject(kBlock20x20.first, 100, 100);
  CreateStageObject(kBlinkingBlock.first, 200, 100);
  G.stage.StageObjects[1].solid = 0;  // blinked out
  G.play.CameraX = 120;               // the block is at screen x -20: culled
  Frame();
  EXPECT_EQ(Pixel(0, 100), kBlack);
  G.play.CameraX = 119;  // x -19: drawn
  Frame();
  EXPECT_EQ(Pixel(0, 100), CellColor(0, 0));
  EXPECT_EQ(Pixel(82, 100), kBlack);  // no blinking block in play while not solid

  // The editor scrolls in cells and shows what play hides.
  G.play.CameraX = 2;
  G.play.CameraY = 1;
  ClearScreen();
  DrawStageCell(Scene::Editor, kBlinkingBlock.first, 200, 100, 0, 0);
  DrawStageCell(Scene::Editor, kCodeStart, 300, 100, 0, 0);
  DrawStageCell(Scene::Editor, kBlock20x20.first, 500, 500, 0, 1);
  EXPECT_EQ(Pixel(160, 80), CellColor(0, 0));
  EXPECT_EQ(Pixel(260, 80), CellColor(10, 0));  // start marker (100, 0, 30, 50) of ch02
  EXPECT_EQ(Pixel(500, 500), CellColor(0, 0));  // noCamera: a screen position

  // During play the start marker draws nothing and noCamera is ignored.
  G.play.CameraX = 0;
  G.play.CameraY = -100;
  ClearScreen();
  DrawStageCell(Scene::Play, kCodeStart, 300, 100, 0, 0);
  DrawStageCell(Scene::Play, kBlock20x20.first, 500, 500, 0, 1);
  EXPECT_EQ(Pixel(300, 100), kBlack);
  EXPECT_EQ(Pixel(500, 400), CellColor(0, 0));
}

// In the editor a range label is drawn over the object's picture, except for
// the trampolines, whose label lies under it.
TEST_F(StageDrawTest, EditorRangeLabelsAndTheirOrder) {
  const uint32_t label = CellColor(0, 0);  // the whole of "gsx/cursor.png"
  ClearScreen();
  DrawStageCell(Scene::Editor, kConveyorRight.first, 100, 300, 0, 0);
  DrawStageCell(Scene::Editor, kTrampoline.first + 1, 300, 300, 0, 0);
  EXPECT_EQ(Pixel(101, 301), label);
  EXPECT_EQ(Pixel(301, 301), CellColor(1, 0));  // the trampoline at rest, on top
  EXPECT_EQ(Pixel(298, 171), label);            // the label reaches 130 px up

  // No labels outside the editor.
  ClearScreen();
  DrawStageCell(Scene::Play, kTrampoline.first + 1, 300, 300, 0, 0);
  EXPECT_EQ(Pixel(298, 171), kBlack);
}

}  // namespace
