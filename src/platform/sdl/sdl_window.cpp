// The SDL window: the 800 x 600 back buffer shown in a window or scaled and
// letterboxed on the desktop's full screen, and the message pump.
#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/asset_files.h"
#include "platform/game_folders.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "platform/sdl/sdl_backend.h"

namespace {

struct Window {
  bool windowed = false;
  std::string title;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool closed = false;
  // The frame last shown. A frame equal to it is not sent again, so a still
  // screen costs next to nothing; a window event asks for a fresh showing.
  std::vector<uint32_t> shown;
  bool showAgain = true;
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

bool OpenWindow() {
  Window& w = W();
  // On a high-DPI desktop that sizes windows in points (Wayland, macOS) the
  // window keeps its size on screen and draws at the display's full pixel
  // count: the renderer's output size, which the logical size scales to.
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (w.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  w.window = SDL_CreateWindow(w.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenWidth, kScreenHeight, flags);
  if (w.window == nullptr) return false;
  // No vsync: the game paces its own 17 ms frames.
  w.renderer = SDL_CreateRenderer(w.window, -1, 0);
  if (w.renderer == nullptr) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  if (w.renderer == nullptr) return false;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Whatever size the window ends up with, the picture keeps its 4:3 shape.
  SDL_RenderSetLogicalSize(w.renderer, kScreenWidth, kScreenHeight);
  w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                kScreenWidth, kScreenHeight);
  if (w.texture == nullptr) return false;
  if (!w.windowed) SDL_ShowCursor(SDL_DISABLE);
  SetIconFromAssets(w.window);
  return true;
}

void CloseWindow() {
  Window& w = W();
  if (w.texture) SDL_DestroyTexture(w.texture);
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) SDL_DestroyWindow(w.window);
  w.texture = nullptr;
  w.renderer = nullptr;
  w.window = nullptr;
  w.shown.clear();
  w.showAgain = true;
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

int PlatformInit() {
  Window& w = W();
  w.closed = false;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return -1;
  std::string folder = GameDataFolder();
  SetAssetFolder(folder.c_str());
  if (!OpenWindow() || !RendererInit((folder + "/" + TOVANIC_FONT_NAME).c_str())) {
    CloseWindow();
    SDL_Quit();
    return -1;
  }
  SdlInputStart();
  SdlAudioStart();
  return 0;
}

void PlatformEnd() {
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
    if (event.type == SDL_WINDOWEVENT) W().showAgain = true;
    SdlInputOnEvent(event);
  }
  return W().closed ? -1 : 0;
}

void PresentFrame() {
  Window& w = W();
  const uint32_t* pixels = BackBufferPixels();
  size_t count = size_t(kScreenWidth) * kScreenHeight;
  bool same = !w.showAgain && w.shown.size() == count &&
              std::memcmp(w.shown.data(), pixels, count * 4) == 0;
  if (w.texture && !same) {
    w.shown.assign(pixels, pixels + count);
    w.showAgain = false;
    SDL_UpdateTexture(w.texture, nullptr, pixels, kScreenWidth * 4);
    SDL_RenderClear(w.renderer);
    SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
    SDL_RenderPresent(w.renderer);
  }
  NoteFramePresented();
}
