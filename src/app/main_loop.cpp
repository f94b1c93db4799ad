// Start-up in its fixed order, then one frame of at least 17 ms at a time.
#include "app/main_loop.h"

#include <ctime>

#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "platform/platform.h"
#include "play/play_clock.h"
#include "play/stage_setup.h"
#include "save/progress_file.h"
#include "save/settings_file.h"
#include "stage/stage_format.h"

namespace {

constexpr int kFrameMs = 17;
// The pacing wait sleeps while more than this much of the frame is left and
// spins only the rest, so an idle game does not keep a core busy.
constexpr int kSpinMs = 1;

constexpr const char* kWindowTitle = "Tovanic　～Tovanic～   ver1.6.0";
constexpr int kIconResource = 101;

uint64_t g_seed = 0;
bool g_seedSet = false;

}  // namespace

void SetStartupSeed(uint64_t seed) {
  g_seed = seed;
  g_seedSet = true;
}

int GameStartup() {
  G = GameState{};
  SeedRandom(G.rng, g_seedSet ? g_seed : static_cast<uint64_t>(std::time(nullptr)));

  G.assets.MusicVolume = 100;
  G.assets.SoundVolume = 100;
  SetDefaultButtonMap();

  ReadSettings();

  if (G.save.FullScreen == 0) SetWindowed(true);
  SetWindowTitle(kWindowTitle);
  SetLogEnabled(false);
  SetScreenMode(kScreenWidth, kScreenHeight, 32, 60);
  SetWindowIcon(kIconResource);

  G.app.SceneReady = 0;
  if (PlatformInit() == -1) return -1;

  EnableArchives(true);
  SetArchiveExtension("akn");
  SetArchiveKey(TOVANIC_ARCHIVE_KEY);

  ReadProgress();
  ProgressUpkeep();
  WriteProgress();

  G.stage.StageNumber = 1;
  G.assets.WorldNumber = 1;
  G.play.Lives = 5;
  G.play.CurrentCharacter = kHeroine;
  G.input.KeyLatch = 0;
  G.input.AttackLatch = 0;
  ResetStage();

  LoadAllImages();
  LoadAllSounds();
  ApplySoundVolume();

  SetFontSize(16);
  SetFontThickness(2);

  EnterScene(Pic("gsx/check5.jpg") == -1 ? Scene::VersionError : Scene::MakerLogo);
  G.app.scenePhase = 0;
  G.app.MenuCursor = 0;
  G.app.StageChoice = 1;
  SetDrawTarget(kBackBuffer);
  G.app.FileErrorPending = false;
  return 0;
}

bool GameFrame() {
  AppState& app = G.app;
  if (IsKeyDown(kKeyEscape) || app.QuitRequest) return false;

  ClearScreen();
  app.FrameStart = NowMs();
  ReadInput();

  if (SceneHandler handler = SceneHandlerOf(app.Scene)) handler(G.input.PadBits);
  if (app.FileErrorPending) SwitchScene(Scene::FileError);
  // Lets the block-break sound start again, at most once in the next frame.
  G.play.BreakSoundPlayed = false;

  PresentFrame();
  if (!ActionHeld(kActionAttack)) G.input.AttackLatch = 0;

  for (;;) {
    int elapsed = (NowMs() - app.FrameStart) & 0x7FFFFFFF;
    if (elapsed >= kFrameMs) break;
    if (kFrameMs - elapsed > kSpinMs) SleepMs(kFrameMs - elapsed - kSpinMs);
  }

  if ((app.Scene == Scene::Play || app.Scene == Scene::SinglePlay) && app.SceneReady == 1) {
    PlayClockTick();
  }
  G.play.RetryThisFrame = false;
  return ProcessMessages() == 0;
}

void GameShutdown() { PlatformEnd(); }

int RunGame() {
  if (GameStartup() == -1) return -1;
  if (ProcessMessages() == 0) {
    while (GameFrame()) {
    }
  }
  GameShutdown();
  return 0;
}
