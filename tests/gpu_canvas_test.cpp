// The GPU canvas draws what the software canvas draws: the same frames of
// play are drawn through both (the GPU one on SDL's software render driver,
// so no display is needed) and compared pixel by pixel within rounding.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "assets/assets.h"
#include "game_fixture.h"
#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "platform/sdl/gpu_canvas.h"
#include "stage_start.h"

namespace {

// Compare's result: how many pixels are off, the average channel error over the whole screen, and
// where the first off pixel lies (-1 while there is none).
struct Difference {
  int differing = 0;  // pixels where a channel is off by more than the tolerance
  double meanError = 0;
  int firstX = -1, firstY = -1;
};

// Each pixel's three low bytes are compared. The worst channel decides whether the pixel counts as
// differing, while every channel's error goes into the sum. The mean divides that sum by three
// channels per pixel. The first differing index is turned back into a position: an index of
// kScreenWidth + 3 gives (3, 1).
Difference Compare(const uint32_t* a, const uint32_t* b) {
  constexpr int kTolerance = 24;
  Difference d;
  double sum = 0;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const int e = std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF));
      worst = std::max(worst, e);
      sum += e;
    }
    if (worst > kTolerance) {
      // The post-increment is still 0 only on the first differing pixel, so only that one records
      // its position.
      if (d.differing++ == 0) {
        d.firstX = i % kScreenWidth;
        d.firstY = i / kScreenWidth;
      }
    }
  }
  d.meanError = sum / (3.0 * kScreenWidth * kScreenHeight);
  return d;
}

// Draws the same frame through the software canvas and through a GpuCanvas. The GpuCanvas sits on
// SDL's software renderer, which draws into an ARGB8888 surface of screen size, so its pixel words
// can be set against the software ones.
class TwoCanvases : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    gpu_ = std::make_unique<GpuCanvas>(renderer_);
    ASSERT_TRUE(gpu_->Ready());
  }
  // Drawing is switched back to the software canvas before the GpuCanvas is destroyed. The
  // renderer is destroyed before the surface it draws into.
  void TearDown() override {
    UseCanvas(nullptr);
    gpu_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  // Runs `frame` once on each canvas from the same game state and compares.
  void ExpectSame(const char* what, const std::function<void()>& frame) {
    SCOPED_TRACE(what);
    // Frame changes the game state, so the state is saved and restored to give both canvases the
    // same starting point.
    const GameState before = G;
    UseCanvas(nullptr);
    frame();
    // The software frame is copied out before the second run draws anything.
    std::vector<uint32_t> soft(HeadlessPixels(), HeadlessPixels() + kScreenWidth * kScreenHeight);
    G = before;
    UseCanvas(gpu_.get());
    frame();
    // The flush comes before reading back, so the pixels read hold everything the frame drew.
    FlushDraws();
    std::vector<uint32_t> gpu(kScreenWidth * kScreenHeight);
    ASSERT_TRUE(gpu_->ReadPixels(gpu.data()));
    // The software canvas is put back before comparing, so that a failed assertion does not leave
    // the GpuCanvas selected for later drawing.
    UseCanvas(nullptr);
    const Difference d = Compare(soft.data(), gpu.data());
    // Two limits apply: few pixels may be clearly off, and the average error over the whole screen
    // must stay small.
    EXPECT_LE(d.differing, kScreenWidth * kScreenHeight / 500)
        << "first at (" << d.firstX << ", " << d.firstY << ")";
    // A full-screen translucent overlay may round every pixel one level apart.
    EXPECT_LT(d.meanError, 1.5);
    // TOVANIC_CANVAS_SHOTS=folder keeps both pictures for a look.
    if (const char* folder = std::getenv("TOVANIC_CANVAS_SHOTS")) {
      // Each pair of pictures is named after `what`, with a -software and a -gpu suffix.
      const std::string base = std::string(folder) + "/" + what;
      WritePng((base + "-software.png").c_str(), kScreenWidth, kScreenHeight, soft.data());
      WritePng((base + "-gpu.png").c_str(), kScreenWidth, kScreenHeight, gpu.data());
    }
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<GpuCanvas> gpu_;
};

TEST_F(TwoCanvases, PlayFramesOfEveryStageTypeDarknessAndPause) {
  if (!std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn")) GTEST_SKIP() << "the asset archives are not built";
  struct Case {
    const char* stage;
    const char* what;
    int darkness;
    bool paused;
  };
  const Case cases[] = {{"screen-type1", "type1", 0, false}, {"screen-type2", "type2", 0, false},
                        {"screen-type3", "type3", 0, false}, {"screen-type4", "type4", 0, false},
                        {"screen-type1", "dark", 2, false},  {"screen-type2", "pause", 0, true}};
  for (const Case& c : cases) {
    HeadlessGame game;
    HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
    ASSERT_EQ(game.Start(), 0);
    std::string error;
    const std::string file = std::string(TOVANIC_SOURCE_DIR "/content/stages/main/") + c.stage + ".txt";
    ASSERT_TRUE(StartStageFilePlay(file.c_str(), -1, error)) << error;
    // Forty warm-up frames, ten of them holding right, draw on the software canvas before the
    // compared frame.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(game.Frame(i < 30 ? 0u : uint32_t{kHeadlessRight}));
    // Darkness and pause are set only after the warm-up, so only the compared frame shows them.
    if (c.darkness) G.stage.StageDarkness = static_cast<int16_t>(c.darkness);
    if (c.paused) G.play.Paused = true;
    ExpectSame(c.what, [&] { game.Frame(kHeadlessRight); });
  }
}

TEST_F(TwoCanvases, BlendLevelsBrightnessShapesRotationAndText) {
  if (!std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn")) GTEST_SKIP() << "the asset archives are not built";
  HeadlessGame game;
  HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
  ASSERT_EQ(game.Start(), 0);
  const int sky = G.assets.BackdropB;
  const int sheet = Pic("gsx/ef.png");
  const int player = G.assets.PlayerSheet;
  const int star = Pic("gsx/star.png");
  ExpectSame("blends", [&] {
    SetBlendMode(kBlendNone, 255);
    SetDrawBright(255, 255, 255);
    ClearScreen();
    DrawImage(0, 0, sky, false);
    const int modes[] = {kBlendNone, kBlendAlpha, kBlendAdd};
    for (int m = 0; m < 3; ++m) {
      // Four levels per mode lay out columns by level / 64. For example, 0 gives x 20, 64 gives
      // 210, 200 gives 590 and 256 gives 780. Each mode's row lies 150 below the previous one.
      for (int level : {0, 64, 200, 256}) {
        SetBlendMode(modes[m], level);
        SetDrawBright(255, level / 2, 128);
        const int x = 20 + (level / 64) * 190, y = 20 + m * 150;
        DrawImageRect(x, y, 0, 0, 180, 140, sheet, true, m == 1);
        DrawImageRect(x + 30, y + 30, 0, 0, 30, 50, player, level == 64, true);
        DrawBox(x, y + 100, x + 60, y + 130, MakeColor(200, 100, 50), true);
        DrawBox(x + 70, y + 100, x + 130, y + 130, MakeColor(50, 100, 200), false);
        DrawCircle(x + 150, y + 110, 20, MakeColor(250, 250, 0), m != 2);
        DrawLine(x, y, x + 170, y + 90, MakeColor(0, 255, 128), 1 + m * 2);
        DrawText(x + 5, y + 5, MakeColor(255, 255, 255), "Tovanic %d ステージ", level);
      }
    }
    // Many equal additive passes, as glows are drawn.
    SetBlendMode(kBlendAdd, 12);
    SetDrawBright(255, 255, 255);
    // Thirty additive passes at level 12 build up on the same spot, so rounding differences
    // between the canvases add up there.
    for (int i = 0; i < 30; ++i) DrawImageRect(600, 450, 0, 0, 180, 140, sheet, true, false);
    SetBlendMode(kBlendNone, 255);
    // Turned pictures, as effects are: only their edges may sample differently.
    DrawImageRotated(700, 100, 1.5, 3.141592 / 6, star, true, true);
    DrawImageRotated(700, 250, 1.0, 3.141592 / 2, star, true, false);
    SetBlendMode(kBlendAdd, 200);
    DrawImageRotated(620, 250, 2.0, -1.0, star, true, false);
    SetBlendMode(kBlendNone, 255);
    PresentFrame();
  });
  // Blend mode and brightness are global drawing state, so they are reset to neutral for the
  // drawing that follows.
  SetBlendMode(kBlendNone, 255);
  SetDrawBright(255, 255, 255);
}

TEST_F(TwoCanvases, APictureReplacedWhileTheOtherCanvasDrawsIsNotShownStale) {
  if (!std::filesystem::exists(TOVANIC_RUN_DIR "/gsx.akn")) GTEST_SKIP() << "the asset archives are not built";
  HeadlessGame game;
  HeadlessConfigure(TOVANIC_RUN_DIR, game.data.path().c_str(), TOVANIC_RUN_DIR "/tovanic-font.ttf");
  ASSERT_EQ(game.Start(), 0);
  const int star = LoadImage("gsx/star.png");
  // The star is drawn through the GpuCanvas and flushed, so that canvas has already drawn from
  // this handle before it is deleted.
  UseCanvas(gpu_.get());
  DrawImage(0, 0, star, true);
  FlushDraws();
  UseCanvas(nullptr);
  DeleteImage(star);
  const int life = LoadImage("gsx/1up.png");
  // The test depends on the handle being reused. Otherwise it would not show whether the GpuCanvas
  // picks up the new picture.
  ASSERT_EQ(life, star);  // the freed handle is given out again
  // The GpuCanvas must show the new picture under the reused handle, as the software canvas does.
  ExpectSame("replaced", [&] {
    SetBlendMode(kBlendNone, 255);
    ClearScreen();
    DrawImage(0, 0, life, true);
  });
}

}  // namespace
