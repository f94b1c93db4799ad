// Frames of play: the worst play frame (logic and drawing, and its logic
// alone) and logic-only frames of a typical stage. scripts/bench.sh reads
// every benchmark's name against its goal.
#include <benchmark/benchmark.h>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "bench_game.h"
#include "busiest_stage.h"
#include "platform/headless/headless.h"
#include "play/play_state.h"

namespace {

// Walks right and left and jumps now and then, so that the view scrolls and
// the player meets the stage, and keeps the stage going past misses.
uint32_t Walk(int64_t frame) {
  uint32_t keys = WalkDirection(frame) == WalkKey::Left ? kHeadlessLeft : kHeadlessRight;
  if (WalkJumps(frame)) keys |= kHeadlessX;
  return keys;
}

// With `crowded`, the shot slots are filled again before every frame and an
// enemy knocked out and gone is brought back as the stage made it.
void RunFrames(benchmark::State& state, const std::vector<uint8_t>& stage, int character, bool crowded = false) {
  PlayBenchStage(stage, character);
  Crowd crowd;
  crowd.Start();
  int64_t frame = 0;
  double enemies = 0, shots = 0;
  for (auto _ : state) {
    if (crowded) crowd.Fill(frame);
    HeadlessSetKeys(Walk(frame++));
    GameFrame();
    for (const EnemySlot& e : G.play.enemies) enemies += e.state != 0;
    for (const ShotSlot& s : G.play.shots) shots += s.active != 0;
    if (G.app.Scene != Scene::SinglePlay) {
      state.PauseTiming();
      PlayBenchStage(stage, character);
      crowd.Start();
      state.ResumeTiming();
    }
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Entries in use after each frame, on average.
  state.counters["enemies"] = benchmark::Counter(enemies, benchmark::Counter::kAvgIterations);
  state.counters["shots"] = benchmark::Counter(shots, benchmark::Counter::kAvgIterations);
}

// Busiest stage with every picture: 2000 objects, darkness 2, both scroll
// directions, the 40 enemy slots and the 60 shot slots kept full. Arguments: the character, and 1 to draw (0: the same
// frames as logic only, as tovanic-sim --no-draw runs them).
void BM_PlayFrameBusiest(benchmark::State& state) {
  StartBenchGame(BenchAssets::Built);
  HeadlessSetDrawing(state.range(1) != 0);
  RunFrames(state, BusiestStage(), static_cast<int>(state.range(0)), true);
  HeadlessSetDrawing(true);
}
BENCHMARK(BM_PlayFrameBusiest)
    ->ArgsProduct({{0, 4}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// A typical stage of ours, logic only, as tovanic-sim --no-draw plays it:
// every picture loaded, every drawing call returning at once.
void BM_LogicFrameTypical(benchmark::State& state) {
  StartBenchGame(BenchAssets::Built);
  HeadlessSetDrawing(false);
  RunFrames(state, OurStage("content/stages/main/01.txt"), 0);
  HeadlessSetDrawing(true);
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
