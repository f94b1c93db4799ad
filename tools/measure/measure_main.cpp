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
//   tovanic-measure scene NAME SECONDS [EFFECT_LEVEL]
//                                       the named scene ("Options") entered as
//                                       its menu entry would, without a key
//                                       pressed: the game thread's processor
//                                       time per frame and the whole program's
//                                       share of a core
//   tovanic-measure busiest SECONDS [CHARACTER]
//                                       the busiest play (every object entry,
//                                       40 enemies, the 60 shot slots kept
//                                       full, darkness 2) walked through:
//                                       processor time per frame
//   tovanic-measure story SECONDS       each story scene in turn (prologue,
//                                       adviser, both endings, staff roll),
//                                       the decide key tapped every second, for
//                                       SECONDS each or until the scene ends:
//                                       processor time per frame of each
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/input_script.h"
#include "app/main_loop.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "platform/platform.h"
#include "busiest_stage.h"
#include "stage/stage_format.h"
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
  std::vector<double> first, intervals, frameCpu;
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
      if (frames > 60) frameCpu.push_back(cpu - lastCpu);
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
  PrintIntervals("game thread processor per frame", frameCpu);
  std::printf("peak memory %.1f MB\n", StatusKb("VmHWM:") * 1024 / 1e6);
  GameShutdown();
  return 0;
}

// The interval and the game thread's processor time of each frame, noted
// after it ran; the first frame after a (re)start only sets the clock.
struct FrameCosts {
  std::vector<double> intervals, cpu;
  int64_t last = 0;
  double lastCpu = 0;
  void Restart() { last = 0; }
  // Notes the frame that just ended and returns the time it ended.
  int64_t Note() {
    const int64_t now = NowUs();
    const double threadCpu = ThreadCpuMs();
    if (last) {
      intervals.push_back((now - last) / 1000.0);
      cpu.push_back(threadCpu - lastCpu);
    }
    last = now;
    lastCpu = threadCpu;
    return now;
  }
  void Print(const char* indent) const {
    PrintIntervals((std::string(indent) + "frame interval").c_str(), intervals);
    PrintIntervals((std::string(indent) + "game thread processor per frame").c_str(), cpu);
  }
};

// The title menu from its first frame (the logo skipped); its first second
// settles and is left out.
int Title(double seconds, int effectLevel) {
  if (GameStartup() == -1) return 1;
  G.save.EffectLevel = effectLevel;
  EnterScene(Scene::TitleMusic);
  FrameCosts costs;
  int64_t until = 0;
  double cpuFrom = 0;
  for (int frames = 1; GameFrame(); ++frames) {
    const int64_t now = costs.Note();
    if (frames == 60) {
      costs.intervals.clear();
      costs.cpu.clear();
      cpuFrom = CpuMs();
      until = now + static_cast<int64_t>(seconds * 1e6);
    } else if (frames > 60 && now >= until) {
      break;
    }
  }
  costs.Print("title ");
  const std::vector<double>& intervals = costs.intervals;
  if (!intervals.empty()) {
    double wall = 0;
    for (double ms : intervals) wall += ms;
    const double cpu = CpuMs() - cpuFrom;
    std::printf("processor %.3f ms per frame over %zu frames, %.1f%% of a core, effect level %d\n",
                cpu / intervals.size(), intervals.size(), 100 * cpu / wall, effectLevel);
  }
  GameShutdown();
  return 0;
}

// Runs `scene` from its set-up for `seconds` of frames or until it leaves
// for another scene, and prints what each frame cost.
void MeasureScene(int scene, double seconds) {
  FrameCosts costs;
  EnterScene(scene);
  const double wallFrom = NowUs() / 1e3, cpuFrom = CpuMs();
  const int64_t until = NowUs() + static_cast<int64_t>(seconds * 1e6);
  while (GameFrame() && G.app.Scene == scene)
    if (costs.Note() >= until) break;
  const double wallMs = NowUs() / 1e3 - wallFrom;
  std::printf("%s: %zu frames, %.1f%% of a core\n", SceneName(scene), costs.cpu.size(),
              100 * (CpuMs() - cpuFrom) / wallMs);
  costs.Print("  ");
}

int SceneOfName(const std::string& name) {
  for (int scene = 0; scene < Scene::kCount; ++scene)
    if (SceneName(scene) && name == SceneName(scene)) return scene;
  return -1;
}

int Still(const std::string& name, double seconds, int effectLevel) {
  const int scene = SceneOfName(name);
  if (scene < 0) {
    std::fprintf(stderr, "tovanic-measure: no scene named %s\n", name.c_str());
    return 2;
  }
  if (GameStartup() == -1) return 1;
  G.save.EffectLevel = effectLevel;
  MeasureScene(scene, seconds);
  GameShutdown();
  return 0;
}

int Story(double seconds) {
  if (GameStartup() == -1) return 1;
  // The decide key tapped for five frames in every sixty moves talk on.
  std::vector<InputSpan> taps;
  for (int i = 0; i < 600; ++i) {
    taps.push_back({55, 0});
    taps.push_back({5, kScriptZ});
  }
  struct StoryScene {
    int scene, stage, character;
  };
  constexpr StoryScene kStory[] = {{Scene::Prologue, 1, kHeroine},
                                   {Scene::StageAdvice, 2, kHeroine},
                                   {Scene::EndingMoon, 50, kHeroine},
                                   {Scene::EndingCast, 50, kFerlin},
                                   {Scene::StaffRoll, 50, kHeroine}};
  for (const StoryScene& s : kStory) {
    G.stage.StageNumber = s.stage;
    G.play.CurrentCharacter = s.character;
    UseInputScript(taps);
    MeasureScene(s.scene, seconds);
  }
  GameShutdown();
  return 0;
}

int Busiest(double seconds, int character) {
  if (GameStartup() == -1) return 1;
  const std::vector<uint8_t> stage = BusiestStage();
  std::vector<uint32_t> keys;
  for (int64_t frame = 0; frame < 60 * 600; ++frame)
    keys.push_back((WalkDirection(frame) == WalkKey::Left ? kScriptLeft : kScriptRight) |
                   (WalkJumps(frame) ? kScriptX : 0));
  std::vector<InputSpan> walk;
  std::string error;
  ParseInputScript(FormatInputScript(keys), walk, error);
  StartStageBytesPlay(stage, character);
  GameFrame();  // the set-up frame
  UseInputScript(walk);
  Crowd crowd;
  crowd.Start();
  FrameCosts costs;
  double enemies = 0, shots = 0;
  const int64_t until = NowUs() + static_cast<int64_t>(seconds * 1e6);
  for (int64_t frame = 0;; ++frame) {
    crowd.Fill(frame);
    if (!GameFrame()) break;
    // A miss or the clock ends the stage: it starts again, crowded again.
    if (G.app.Scene != Scene::SinglePlay) {
      StartStageBytesPlay(stage, character);
      GameFrame();
      crowd.Start();
      costs.Restart();
      continue;
    }
    for (const EnemySlot& e : G.play.enemies) enemies += e.state != 0;
    for (const ShotSlot& s : G.play.shots) shots += s.active != 0;
    if (costs.Note() >= until) break;
  }
  const double frames = std::max<size_t>(1, costs.cpu.size());
  std::printf("busiest play, character %d: %.0f enemies, %.0f shots in flight on average\n", character,
              enemies / frames, shots / frames);
  costs.Print("");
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
  if (mode == "scene" && (argc == 4 || argc == 5))
    return Still(argv[2], std::atof(argv[3]), argc == 5 ? std::atoi(argv[4]) : 0);
  if (mode == "story" && argc == 3) return Story(std::atof(argv[2]));
  if (mode == "busiest" && (argc == 3 || argc == 4))
    return Busiest(std::atof(argv[2]), argc == 4 ? std::atoi(argv[3]) : kHeroine);
  std::fputs("usage: tovanic-measure startup LAUNCH_NS [IDLE_SECONDS] | pacing SECONDS [STAGE [DARKNESS]] | "
             "title SECONDS [EFFECT_LEVEL] | layers COUNT SECONDS | scene NAME SECONDS [EFFECT_LEVEL] | "
             "story SECONDS | busiest SECONDS [CHARACTER]\n", stderr);
  return 2;
}
