// Drawing: a title-like frame of 40 full-screen additive layers at the peak
// of their glow, which is what the title menu with every effect draws.
#include <benchmark/benchmark.h>

#include "app/game_state.h"
#include "assets/assets.h"
#include "bench_game.h"
#include "platform/platform.h"

namespace {

void BM_TitleLikeAdditiveFrame(benchmark::State& state) {
  StartBenchGame(BenchAssets::Built);
  // The largest backdrop the game has: a full 800 x 600 picture or more.
  const int layer = LoadImage("bsx/back01_1.jpg");
  if (layer < 0) {
    state.SkipWithError("no backdrop picture");
    return;
  }
  const int layers = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ClearScreen();
    SetBlendMode(kBlendNone, 255);
    DrawImage(0, 0, layer, false);
    for (int i = 0; i < layers; ++i) {
      SetBlendMode(kBlendAdd, 255);
      DrawImage(-(i % 7), -(i % 5), layer, true);
    }
    SetBlendMode(kBlendNone, 255);
    PresentFrame();
  }
  DeleteImage(layer);
}
BENCHMARK(BM_TitleLikeAdditiveFrame)->Arg(40)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
