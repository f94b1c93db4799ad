// tovanic-measure: figures of the real game in its real window.
//
//   tovanic-measure startup LAUNCH_NS [IDLE_SECONDS]
//                                       time from LAUNCH_NS (CLOCK_REALTIME in
//                                       nanoseconds, taken just before the
//                                       program was started) to the first frame
//                                       shown, and the peak memory after idling
//                                       (3 s unless told)
//   tovanic-measure pacing SECONDS [STAGE_FILE [DARKNESS]]
//                                       frame intervals of the running game
//   tovanic-measure title SECONDS [EFFECT_LEVEL]
//                                       frame intervals of the title menu and
//                                       the processor time per frame, at effect
//                                       level 0 (all effects) unless told
//   tovanic-measure layers COUNT SECONDS
//                                       time to draw and show a frame of COUNT
//                                       full-screen additive layers
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "stage_start.h"

namespace {

int64_t RealtimeNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return int64_t{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

// Processor time used so far, user and system, in ms: on a busy machine it
// tells the program's own work from the time spent waiting for a core.
double CpuMs(int who = RUSAGE_SELF) {
  rusage u{};
  getrusage(who, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Processor time of the calling thread alone, in ms.
double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long StatusKb(const char* field) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long kb = -1;
  const size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, field, n) == 0) kb = std::atol(line + n + 1);
  std::fclose(f);
  return kb;
}

void PrintIntervals(const char* what, std::vector<double> ms) {
  if (ms.empty()) return;
  double sum = 0;
  for (double v : ms) sum += v;
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
  std::printf("%s: n %zu mean %.3f ms p50 %.3f p95 %.3f p99 %.3f max %.3f\n", what, ms.size(),
              sum / ms.size(), at(0.5), at(0.95), at(0.99), ms.back());
}

int Startup(int64_t launchNs, double idleSeconds) {
  if (GameStartup() == -1) return 1;
  if (ProcessMessages() != 0) return 1;
  GameFrame();
  const double firstMs = (RealtimeNs() - launchNs) / 1e6;
  const double cpuMs = CpuMs();
  // The game's own thread alone: the way to the first frame, without the
  // work done beside it on other threads.
  const double gameThreadMs = CpuMs(RUSAGE_THREAD);
  const int64_t until = NowUs() + static_cast<int64_t>(idleSeconds * 1e6);
  while (NowUs() < until && GameFrame()) {
  }
  std::printf("first frame %.1f ms (%.1f ms of processor, %.1f on the game's thread), peak memory %.1f MB, "
              "resident %.1f MB\n",
              firstMs, cpuMs, gameThreadMs,
              StatusKb("VmHWM:") * 1024 / 1e6, StatusKb("VmRSS:") * 1024 / 1e6);
  GameShutdown();
  return 0;
}

int Pacing(double seconds, const char* stage, int darkness) {
  if (GameStartup() == -1) return 1;
  if (stage) {
    std::string error;
    if (!StartStageFilePlay(stage, -1, error)) {
      std::fprintf(stderr, "tovanic-measure: %s\n", error.c_str());
      return 2;
    }
  }
  std::vector<double> first, intervals;
  int64_t last = 0;
  double lastCpu = ThreadCpuMs();
  const int64_t until = NowUs() + static_cast<int64_t>(seconds * 1e6) + 1000000;
  int frames = 0;
  while (GameFrame()) {
    if (stage && darkness) G.stage.StageDarkness = static_cast<int16_t>(darkness);
    const int64_t now = NowUs();
    // The first second (the window's first frames) is reported apart from
    // the steady frames after it.
    const double cpu = ThreadCpuMs();
    if (last) {
      const double ms = (now - last) / 1000.0;
      (++frames > 60 ? intervals : first).push_back(ms);
      // What the game's own thread worked tells a slow frame from a busy machine.
      if (ms > 25)
        std::printf("long frame %d: %.1f ms, %.1f ms of processor (scene %d)\n", frames, ms, cpu - lastCpu,
                    static_cast<int>(G.app.Scene));
    }
    last = now;
    lastCpu = cpu;
    if (now >= until) break;
  }
  PrintIntervals("first second", first);
  PrintIntervals("frame interval", intervals);
  std::printf("peak memory %.1f MB\n", StatusKb("VmHWM:") * 1024 / 1e6);
  GameShutdown();
  return 0;
}

// The title menu from its first frame (the logo skipped); its first second
// settles and is left out.
int Title(double seconds, int effectLevel) {
  if (GameStartup() == -1) return 1;
  G.save.EffectLevel = effectLevel;
  EnterScene(Scene::TitleMusic);
  std::vector<double> intervals;
  int64_t last = 0, until = 0;
  double cpuFrom = 0;
  for (int frames = 1; GameFrame(); ++frames) {
    const int64_t now = NowUs();
    if (frames == 60) {
      cpuFrom = CpuMs();
      until = now + static_cast<int64_t>(seconds * 1e6);
    } else if (frames > 60) {
      intervals.push_back((now - last) / 1000.0);
      if (now >= until) break;
    }
    last = now;
  }
  PrintIntervals("title frame interval", intervals);
  if (!intervals.empty())
    std::printf("processor %.3f ms per frame over %zu frames, effect level %d\n",
                (CpuMs() - cpuFrom) / intervals.size(), intervals.size(), effectLevel);
  GameShutdown();
  return 0;
}

int Layers(int count, double seconds) {
  if (GameStartup() == -1) return 1;
  const int pictures[4] = {Pic("gsx/title.png"), Pic("gsx/title2.png"), Pic("gsx/magic.png"),
                           Pic("gsx/sky.jpg")};
  std::vector<double> same, mixed;
  const int64_t until = NowUs() + static_cast<int64_t>(seconds * 1e6);
  for (int frame = 0; NowUs() < until; ++frame) {
    // One frame of `count` passes of one picture at one level, then one of
    // `count` layers of four pictures, which cannot be merged.
    for (int kind = 0; kind < 2; ++kind) {
      const int64_t start = NowUs();
      ClearScreen();
      SetBlendMode(kBlendAdd, 24);
      for (int i = 0; i < count; ++i) DrawImage(0, 0, pictures[kind == 0 ? 0 : i % 4], true);
      SetBlendMode(kBlendNone, 255);
      PresentFrame();
      const double ms = (NowUs() - start) / 1000.0;
      if (frame >= 5) (kind == 0 ? same : mixed).push_back(ms);
      if (ProcessMessages() != 0) break;
    }
  }
  PrintIntervals("one picture, one level", same);
  PrintIntervals("four pictures", mixed);
  GameShutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "startup" && (argc == 3 || argc == 4))
    return Startup(std::atoll(argv[2]), argc == 4 ? std::atof(argv[3]) : 3.0);
  if (mode == "pacing" && argc >= 3)
    return Pacing(std::atof(argv[2]), argc > 3 ? argv[3] : nullptr, argc > 4 ? std::atoi(argv[4]) : 0);
  if (mode == "layers" && argc == 4) return Layers(std::atoi(argv[2]), std::atof(argv[3]));
  if (mode == "title" && (argc == 3 || argc == 4))
    return Title(std::atof(argv[2]), argc == 4 ? std::atoi(argv[3]) : 0);
  std::fputs("usage: tovanic-measure startup LAUNCH_NS [IDLE_SECONDS] | pacing SECONDS [STAGE [DARKNESS]] | "
             "title SECONDS [EFFECT_LEVEL] | layers COUNT SECONDS\n", stderr);
  return 2;
}
