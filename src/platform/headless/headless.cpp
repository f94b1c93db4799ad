// The headless backend: frames are drawn into memory, input comes from a
// script, the clock is virtual (waiting costs no real time) and audio is
// silent but timed, so music "plays" exactly as long as its WAV file lasts.
#include "platform/headless/headless.h"

#include <string>
#include <vector>

#include "platform/asset_files.h"
#include "platform/data_files.h"
#include "platform/key_map.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "platform/sound_table.h"

namespace {

struct Headless {
  std::string fontPath = "tovanic-font.ttf";
  uint32_t keys = 0;
  bool closeRequested = false;
  bool windowed = false;
  std::string title;
  int64_t clockMs = 0;  // virtual; runs for as long as any test or fuzzer may run
  int musicVolume = 255;
  int lastVoice[256] = {};
};

Headless& H() {
  static Headless* h = new Headless();
  return *h;
}

}  // namespace

void HeadlessConfigure(const char* assetFolder, const char* dataFolder, const char* fontPath) {
  if (assetFolder) SetAssetFolder(assetFolder);
  if (dataFolder) SetDataFolder(dataFolder);
  if (fontPath) H().fontPath = fontPath;
}
void HeadlessSetKeys(uint32_t keys) { H().keys = keys; }
void HeadlessCloseWindow() { H().closeRequested = true; }
bool HeadlessSaveScreenshot(const char* path) { return SaveBackBufferPng(path); }
void HeadlessSetDrawing(bool on) { SetDrawingEnabled(on); }
const uint32_t* HeadlessPixels() { return BackBufferPixels(); }
const char* HeadlessMusicPath() { return MusicClockPath(); }
int HeadlessMusicVolume() { return H().musicVolume; }
int HeadlessSoundVolume(int handle) {
  SoundSlotInfo* s = SoundTableGet(handle);
  return s ? s->volume : -1;
}
int HeadlessLastVoice(int handle) {
  return SoundTableGet(handle) && handle < 256 ? H().lastVoice[handle] - 1 : -1;
}
uint64_t HeadlessFramesPresented() { return PresentedFrames(); }
bool HeadlessWindowed() { return H().windowed; }
const char* HeadlessWindowTitle() { return H().title.c_str(); }

// ---- Window ---------------------------------------------------------------------
void SetWindowed(bool windowed) { H().windowed = windowed; }
void SetWindowTitle(const char* title) { H().title = title ? title : ""; }
void SetLogEnabled(bool) {}
void SetScreenMode(int, int, int, int) {}
void SetWindowIcon(int) {}
void PrefetchImage(const char*) {}  // nothing to overlap with: there is no window to make
int PlatformInit() {
  H().closeRequested = false;
  return RendererInit(H().fontPath.c_str()) ? 0 : -1;
}
void PlatformEnd() {
  StopMusic();
  // The sounds go with the platform, so that the next start has every handle free.
  for (int handle = 1; handle < 256; ++handle) SoundTableFree(handle);
  for (int& voice : H().lastVoice) voice = 0;
  H().windowed = false;  // a new start opens full screen unless told otherwise
  RendererShutdown();
}
int ProcessMessages() { return H().closeRequested ? -1 : 0; }
void PresentFrame() { NoteFramePresented(); }

// ---- Input ------------------------------------------------------------------------
int ReadPad() { return PadBitsOfKeys(H().keys); }
int IsKeyDown(int key) { return key == kKeyEscape && (H().keys & kHeadlessEsc) ? 1 : 0; }

// ---- Time: reading the clock costs a virtual millisecond, so a spin ends. --------
int NowMs() { return static_cast<int>(H().clockMs++ & 0x7FFFFFFF); }
int64_t NowUs() { return H().clockMs++ * 1000; }
void WaitMs(int ms) {
  if (ms > 0) H().clockMs += ms;
}
void SleepMs(int ms) { WaitMs(ms); }
void SleepUs(int64_t us) { WaitMs(static_cast<int>(us / 1000)); }

// ---- Sound -------------------------------------------------------------------------
int LoadSound(const char* path, int voices) {
  std::vector<uint8_t> bytes;
  WavInfo info;
  if (path == nullptr || !ReadAssetBytes(path, bytes) || !ParseWav(bytes.data(), bytes.size(), info))
    return -1;
  return SoundTableCreate(voices, WavLengthFrames(info));
}

void PlaySound(int handle, bool, bool) {
  int voice = SoundTableStartVoice(handle);
  if (voice >= 0 && handle < 256) H().lastVoice[handle] = voice + 1;
}

void SetSoundVolume(int volume, int handle) {
  if (SoundSlotInfo* s = SoundTableGet(handle)) s->volume = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
}

int IsSoundPlaying(int handle) { return SoundTableSounding(handle) ? 1 : 0; }

int PlayMusic(const char* path, int mode) {
  StopMusic();
  std::vector<uint8_t> bytes;
  WavInfo info;
  if (path == nullptr || !ReadAssetBytes(path, bytes) || !ParseWav(bytes.data(), bytes.size(), info))
    return -1;
  MusicClockStart(path, WavLengthFrames(info), mode == kMusicLoop);
  return 0;
}

void StopMusic() { MusicClockStop(); }
int IsMusicPlaying() { return MusicClockPlaying() ? 1 : 0; }
void SetMusicVolume(int volume) { H().musicVolume = volume < 0 ? 0 : (volume > 255 ? 255 : volume); }
