// Start-up in its fixed order, then one frame of at least 17 ms at a time.
#include "app/main_loop.h"

#include <ctime>

#include "app/game_state.h"
#include "app/input.h"
#include "app/input_script.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/music.h"
#include "platform/platform.h"
#include "play/play_clock.h"
#include "play/stage_setup.h"
#include "save/progress_file.h"
#include "save/settings_file.h"
#include "scenes/title_menu.h"
#include "stage/stage_format.h"

namespace {

// Frames are paced on a microsecond clock from fixed deadlines: each frame
// starts exactly 17 ms after the one before, so the wait's own overshoot does
// not add up frame after frame. A frame that runs past its deadline is not
// caught up: the next one starts when it ends.
constexpr int64_t kFrameUs = 17000;
// The wait sleeps until this much of the frame is left and spins only the
// rest (a sleep wakes some tens of microseconds late), so an idle game does
// not keep a core busy.
constexpr int64_t kSpinUs = 300;

int64_t g_frameStartUs = 0;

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
  g_frameStartUs = 0;
  const uint64_t seed = g_seedSet ? g_seed : static_cast<uint64_t>(std::time(nullptr));
  SeedRandom(G.rng, seed);
  SeedRandom(G.decorRng, seed);

  G.assets.MusicVolume = 100;
  G.assets.SoundVolume = 100;
  SetDefaultButtonMap();

  ReadSettings();

  if (G.save.FullScreen == 0) SetWindowed(true);
  SetWindowTitle(kWindowTitle);
  SetLogEnabled(false);
  SetScreenMode(kScreenWidth, kScreenHeight, 32, 60);
  SetWindowIcon(kIconResource);

  // Archive access is set up before the platform starts (it only names where
  // assets are found), so that the maker logo's sheet can be decoded while
  // the window is made.
  EnableArchives(true);
  SetArchiveExtension("akn");
  SetArchiveKey(TOVANIC_ARCHIVE_KEY);
  PrefetchImage(kMakerLogoSheet);

  G.app.SceneReady = 0;
  if (PlatformInit() == -1) return -1;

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
  const uint32_t scripted = NextScriptedKeys();
  if (IsKeyDown(kKeyEscape) || (scripted & kScriptEsc) || app.QuitRequest) return false;

  ClearScreen();
  app.FrameStart = NowMs();
  if (g_frameStartUs == 0) g_frameStartUs = NowUs();
  ReadInput(scripted);

  if (SceneHandler handler = SceneHandlerOf(app.Scene)) handler(G.input.PadBits);
  if (app.FileErrorPending) SwitchScene(Scene::FileError);
  // Lets the block-break sound start again, at most once in the next frame.
  G.play.BreakSoundPlayed = false;

  PresentFrame();
  if (!ActionHeld(kActionAttack)) G.input.AttackLatch = 0;

  const int64_t deadline = g_frameStartUs + kFrameUs;
  int64_t now = NowUs();
  const bool late = now >= deadline;
  while (now < deadline) {
    const int64_t left = deadline - now;
    if (left > kSpinUs) SleepUs(left - kSpinUs);
    now = NowUs();
  }
  g_frameStartUs = late ? now : deadline;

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
