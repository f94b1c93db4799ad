// The SDL window: the frame is recorded (frame_recorder.h) and, when it
// changed, drawn on the GPU (gpu_canvas.h) into an 800 x 600 texture, shown
// in a resizable window or on the desktop's full screen, scaled sharply and
// letterboxed (window_scale.h), or straight into a window of exactly that
// size; and the message pump, which also latches key taps for the next
// ReadPad.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/asset_files.h"
#include "platform/canvas.h"
#include "platform/frame_recorder.h"
#include "platform/game_folders.h"
#include "platform/image_codec.h"
#include "platform/picture_prefetch.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "platform/sdl/gpu_canvas.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/software_gl.h"
#include "platform/sdl/window_scale.h"

namespace {

// Vsync only where every 17 ms frame finds a display refresh within half a
// frame: on a 60 Hz display it would hold some frames to 33 ms.
constexpr int kVsyncMinHz = 118;

struct Window {
  bool windowed = false;
  std::string title;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<GpuCanvas> canvas;
  // Each frame is recorded, and drawn on the GPU only when it differs from
  // the one on screen or the window asks to be drawn again.
  FrameRecorder recorder;
  uint64_t shownSignature = 0;
  bool showAgain = true;
  SDL_Texture* scaled = nullptr;  // the whole-multiple step of sharp-bilinear
  int scaledMultiple = 0;
  bool closed = false;
  std::string firstPicture;  // decoded ahead while the window is made
};

Window& W() {
  static Window* w = new Window();
  return *w;
}

void SetIconFromAssets(SDL_Window* window) {
  std::vector<uint8_t> bytes;
  Picture icon;
  if (!ReadAssetBytes("icon.png", bytes) || !DecodePicture(bytes.data(), bytes.size(), icon)) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// The name of the GL driver whose context is current on this thread, or "".
std::string CurrentGlDriver() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// The GL driver behind a renderer (its context is current right after it is
// made), or "" when it is no GL renderer.
std::string RendererGlDriver(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
  return CurrentGlDriver();
}

// A GL driver that rasterises on the processor (software_gl.h) draws our
// frames far slower than SDL's own software renderer does (the title menu:
// about 19 against 9 ms of processor a frame), so there the window draws
// with the latter. The driver is asked through a bare context
// made and dropped at once: some 20 ms, where a GL renderer made only to be
// dropped would take 80-130 more compiling its shaders. Returns that
// driver's name, or "" where the GL renderer is to be used, and always when
// the player named a render driver in SDL_RENDER_DRIVER.
std::string SoftwareGlDriver(SDL_Window* window) {
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (chosen != nullptr && *chosen != '\0') return "";
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0) return "";
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) return "";
  const std::string driver = CurrentGlDriver();
  SDL_GL_DeleteContext(context);
  return IsSoftwareGlDriver(driver) ? driver : "";
}

SDL_Renderer* MakeRenderer(SDL_Window* window, Uint32 rflags, const std::string& softwareGl) {
  SDL_Renderer* renderer = nullptr;
  if (!softwareGl.empty()) {
    // Its frames then go to the window straight (shared memory on X11), not
    // through a texture of that same GL driver: the title menu 9 against
    // 13 ms of processor a frame. Read when the window's surface is first
    // made; SDL_FRAMEBUFFER_ACCELERATION still overrides it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, rflags | SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, rflags | SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

// One line at start-up naming the renderer the window draws with.
void LogRenderer(SDL_Renderer* renderer, const std::string& softwareGl) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return;
  const std::string driver = RendererGlDriver(renderer);
  if (driver.empty() && !softwareGl.empty()) {
    std::fprintf(stderr, "tovanic: drawing with SDL's %s renderer (the GL driver, %s, rasterises in software)\n",
                 info.name, softwareGl.c_str());
  } else {
    std::fprintf(stderr, "tovanic: drawing with SDL's %s renderer%s%s\n", info.name,
                 driver.empty() ? "" : " on ", driver.c_str());
  }
}

bool OpenWindow() {
  Window& w = W();
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int multiple = WindowMultiple(usable.w, usable.h);
  SDL_DisplayMode mode{};
  const bool vsync = SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate >= kVsyncMinHz;
  // Made with the GL flag from the start: a renderer that needs it would
  // otherwise destroy the window and make it again.
  // On a high-DPI desktop that sizes windows in points (Wayland, macOS) the
  // window keeps its size on screen and draws at the display's full pixel
  // count: the renderer's output size, which the picture scales to.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!w.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w.window = SDL_CreateWindow(w.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenWidth * multiple, kScreenHeight * multiple, flags);
  if (w.window == nullptr) {
    flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
    w.window = SDL_CreateWindow(w.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kScreenWidth * multiple, kScreenHeight * multiple, flags);
  }
  if (w.window == nullptr) return false;
  SDL_SetWindowMinimumSize(w.window, kScreenWidth / 2, kScreenHeight / 2);
  const Uint32 rflags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  const std::string softwareGl = SoftwareGlDriver(w.window);
  w.renderer = MakeRenderer(w.window, rflags, softwareGl);
  if (w.renderer == nullptr) return false;
  LogRenderer(w.renderer, softwareGl);
  w.canvas = std::make_unique<GpuCanvas>(w.renderer, GpuCanvas::Into::Window);
  if (!w.canvas->Ready()) return false;
  w.recorder.SetTarget(w.canvas.get());
  w.recorder.Begin();
  w.showAgain = true;
  UseCanvas(&w.recorder);
  if (!w.windowed) SDL_ShowCursor(SDL_DISABLE);
  SetIconFromAssets(w.window);
  return true;
}

void CloseWindow() {
  Window& w = W();
  UseCanvas(nullptr);
  w.recorder.SetTarget(nullptr);
  w.recorder.Begin();
  w.canvas.reset();
  if (w.scaled) SDL_DestroyTexture(w.scaled);
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) SDL_DestroyWindow(w.window);
  w.scaled = nullptr;
  w.scaledMultiple = 0;
  w.renderer = nullptr;
  w.window = nullptr;
}

// The frame texture repeated to a whole multiple, for the smoothing step.
SDL_Texture* ScaledFrame(int multiple) {
  Window& w = W();
  if (w.scaled && w.scaledMultiple == multiple) return w.scaled;
  if (w.scaled) SDL_DestroyTexture(w.scaled);
  w.scaled = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               kScreenWidth * multiple, kScreenHeight * multiple);
  w.scaledMultiple = w.scaled ? multiple : 0;
  if (w.scaled) {
    SDL_SetTextureBlendMode(w.scaled, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(w.scaled, SDL_ScaleModeLinear);
  }
  return w.scaled;
}

}  // namespace

void SetWindowed(bool windowed) { W().windowed = windowed; }

void SetWindowTitle(const char* title) {
  W().title = title ? title : "";
  if (W().window) SDL_SetWindowTitle(W().window, W().title.c_str());
}

void SetLogEnabled(bool) {}
void SetScreenMode(int, int, int, int) {}
void SetWindowIcon(int) {}  // the icon is the asset folder's icon.png

void PrefetchImage(const char* path) {
  if (path == nullptr) return;
  // Before PlatformInit the asset folder is not known yet: the decode starts
  // there, with the window.
  if (W().window == nullptr) {
    W().firstPicture = path;
  } else {
    StartPictureDecode(path);
  }
}

int PlatformInit() {
  Window& w = W();
  w.closed = false;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return -1;
  std::string folder = GameDataFolder();
  SetAssetFolder(folder.c_str());
  // Hints are set before the sound thread starts, which reads them.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SdlInputStart();
  // The sound device opens, and the first picture is decoded, on threads of
  // their own while the window is made.
  SdlAudioStart();
  if (!w.firstPicture.empty()) StartPictureDecode(w.firstPicture.c_str());
  w.firstPicture.clear();
  if (!OpenWindow() || !RendererInit((folder + "/" + TOVANIC_FONT_NAME).c_str())) {
    DropDecodedPictures();
    SdlAudioStop();
    SdlInputStop();
    CloseWindow();
    SDL_Quit();
    return -1;
  }
  return 0;
}

void PlatformEnd() {
  DropDecodedPictures();
  SdlAudioStop();
  SdlInputStop();
  RendererShutdown();
  CloseWindow();
  SDL_Quit();
  W().windowed = false;  // a new start opens full screen unless told otherwise
}

int ProcessMessages() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) W().closed = true;
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET)
      W().showAgain = true;
    SdlInputOnEvent(event);
  }
  return W().closed ? -1 : 0;
}

void PresentFrame() {
  Window& w = W();
  FlushDraws();
  if (w.canvas && (w.showAgain || w.recorder.Signature() != w.shownSignature)) {
    w.shownSignature = w.recorder.Signature();
    w.showAgain = false;
    // The window's size in pixels: SDL reports the target texture's instead
    // while one is set.
    SDL_SetRenderTarget(w.renderer, nullptr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(w.renderer, &ow, &oh);
    const FrameFit fit = FitFrame(ow, oh);
    // A window of exactly the frame's size is drawn straight into, without
    // the frame texture and the copy of it: a whole-screen pass less each
    // frame. Every other size draws the frame texture scaled.
    SDL_Texture* frame = nullptr;
    if (ow != kScreenWidth || oh != kScreenHeight) frame = w.canvas->Target();
    w.canvas->DrawInto(frame ? GpuCanvas::Into::Texture : GpuCanvas::Into::Window);
    w.canvas->Resume();
    // The window's buffer holds nothing known after a present.
    if (frame == nullptr) w.canvas->Clear();
    w.recorder.Replay(*w.canvas);
    if (frame) {
      SDL_Texture* scaled = fit.smooth && fit.multiple >= 1 ? ScaledFrame(fit.multiple) : nullptr;
      SDL_SetTextureScaleMode(frame, fit.smooth && scaled == nullptr ? SDL_ScaleModeLinear
                                                                     : SDL_ScaleModeNearest);
      if (scaled) {
        SDL_SetRenderTarget(w.renderer, scaled);
        SDL_RenderCopy(w.renderer, frame, nullptr, nullptr);
        frame = scaled;
      }
      SDL_SetRenderTarget(w.renderer, nullptr);
      SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
      SDL_RenderClear(w.renderer);
      const SDL_Rect dst{fit.x, fit.y, fit.w, fit.h};
      SDL_RenderCopy(w.renderer, frame, nullptr, &dst);
    }
    SDL_RenderPresent(w.renderer);
  }
  // A picture decoded ahead becomes a texture after a frame is shown, one a
  // frame, rather than all in the frame that first draws them.
  if (w.canvas) {
    if (const int handle = DecodedAheadHandle()) {
      w.canvas->Upload(handle);
      DropDecodedAhead(handle);  // when the texture was there already
    }
  }
  w.recorder.Begin();
  NoteFramePresented();
}
