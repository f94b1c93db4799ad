// Frames of play: the worst play frame (logic and drawing) and logic-only
// frames. Later play systems (enemies, shots, the title menu, story scenes)
// add their benchmarks here and in their own files; scripts/bench.sh reads
// every benchmark's name against its goal.
#include <benchmark/benchmark.h>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "bench_game.h"
#include "platform/headless/headless.h"

namespace {

// Walks right and jumps now and then, so that the view scrolls and the
// player meets the stage, and keeps the stage going past misses.
uint32_t Walk(int64_t frame) {
  uint32_t keys = (frame / 240) % 2 ? kHeadlessLeft : kHeadlessRight;
  if (frame % 45 < 12) keys |= kHeadlessX;
  return keys;
}

void RunFrames(benchmark::State& state, const std::vector<uint8_t>& stage, int character) {
  PlayBenchStage(stage, character);
  int64_t frame = 0;
  for (auto _ : state) {
    HeadlessSetKeys(Walk(frame++));
    GameFrame();
    if (G.app.Scene != Scene::SinglePlay) {
      state.PauseTiming();
      PlayBenchStage(stage, character);
      state.ResumeTiming();
    }
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Busiest stage with every picture: 2000 objects, darkness 2, both scroll
// directions. Enemies and shots join when they exist.
void BM_PlayFrameBusiest(benchmark::State& state) {
  StartBenchGame(BenchAssets::Built);
  RunFrames(state, BusiestStage(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PlayFrameBusiest)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A typical stage of ours, logic only: no pictures are loaded.
void BM_LogicFrameTypical(benchmark::State& state) {
  StartBenchGame(BenchAssets::None);
  RunFrames(state, OurStage("content/stages/main/01.txt"), 0);
}
BENCHMARK(BM_LogicFrameTypical)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Start-up on the headless backend with the built archives up to the first
// presented frame: everything the real game does before its first frame but
// opening the window.
void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    StartBenchGame(BenchAssets::Built);
    GameFrame();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
