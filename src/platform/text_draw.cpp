// DrawText with %d and %s placeholders, drawn with SDL_ttf. Rendered strings
// are cached, since menus draw the same lines every frame.
#include "platform/text_draw.h"

#include <SDL_ttf.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/renderer.h"

namespace {

constexpr int kCacheSize = 96;

struct CachedText {
  int size = 0;
  std::string text;
  int w = 0, h = 0;
  std::vector<uint8_t> coverage;
  uint64_t lastUse = 0;
  uint64_t key = 0;  // new for every string rendered
};

struct TextState {
  std::string fontPath;
  bool ready = false;
  int fontSize = 16;
  // Indexed by size 1..128; each size is opened on first use and kept until TextShutdown.
  TTF_Font* fonts[129] = {};
  CachedText cache[kCacheSize];
  uint64_t clock = 0;
  uint64_t keys = 0;
};

TextState& T() {
  static TextState* t = new TextState();
  return *t;
}

TTF_Font* FontOfSize(int size) {
  TextState& t = T();
  if (!t.ready || size < 1 || size > 128) return nullptr;
  if (t.fonts[size] == nullptr) t.fonts[size] = TTF_OpenFont(t.fontPath.c_str(), size);
  return t.fonts[size];
}

// Looks for a hit by size and text while tracking the least recently used slot, which a miss
// overwrites; slots never filled have lastUse 0, so they are taken before any used slot.
const CachedText* Render(const std::string& text, int size) {
  TextState& t = T();
  ++t.clock;
  CachedText* oldest = &t.cache[0];
  for (auto& c : t.cache) {
    if (c.size == size && c.text == text) {
      c.lastUse = t.clock;
      return &c;
    }
    if (c.lastUse < oldest->lastUse) oldest = &c;
  }
  TTF_Font* font = FontOfSize(size);
  if (font == nullptr) return nullptr;
  SDL_Surface* surf = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (surf == nullptr) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surf);
  if (argb == nullptr) return nullptr;
  CachedText& c = *oldest;
  c.size = size;
  c.text = text;
  c.w = argb->w;
  c.h = argb->h;
  c.coverage.assign(static_cast<size_t>(c.w) * c.h, 0);
  SDL_LockSurface(argb);
  for (int y = 0; y < c.h; ++y) {
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    // Only the alpha byte of each ARGB8888 pixel is kept; the text is rendered white, so its
    // colour is applied later by DrawTextCoverage.
    for (int x = 0; x < c.w; ++x) c.coverage[y * c.w + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  c.lastUse = t.clock;
  // A new key on each render lets the drawer tell a reused slot's new mask from the one it
  // replaced.
  c.key = ++t.keys;
  return &c;
}

}  // namespace

bool TextInit(const char* fontPath) {
  TextState& t = T();
  if (t.ready) return true;
  // TTF_Init is called only when SDL_ttf is not already initialised.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
  t.fontPath = fontPath ? fontPath : "";
  t.ready = true;
  return true;
}

void TextShutdown() {
  TextState& t = T();
  for (auto& f : t.fonts) {
    if (f) TTF_CloseFont(f);
    f = nullptr;
  }
  for (auto& c : t.cache) c = CachedText();
  if (t.ready) TTF_Quit();
  t.ready = false;
}

void SetFontSize(int pixels) { T().fontSize = pixels; }
void SetFontThickness(int) {}

void DrawText(int x, int y, uint32_t color, const char* format, ...) {
  if (format == nullptr || !DrawingEnabled()) return;
  char buffer[1024];
  va_list args;
  va_start(args, format);
  // Output longer than 1023 characters is cut short.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (buffer[0] == '\0') return;
  RecordText(x, y, color, buffer);
  const CachedText* c = Render(buffer, T().fontSize);
  if (c == nullptr) return;
  DrawTextCoverage(x, y, c->w, c->h, c->coverage.data(), c->key, color);
}
