/*
 * Renders and measures UTF-8 text through SDL_ttf, keeping one opened TTF_Font per pixel size in a
 * cache that fills on first use and is shared by every call. Each public method takes the mutex in
 * Impl before using the cache, because At also switches the one shared font between bold and
 * normal. Draw renders the text in white, converts it to ARGB8888 and plots only its alpha scaled
 * by the caller's colour, so any colour comes from the caller. Characters without a glyph are
 * collected as code points for MissingGlyphs.
 */
#include "art/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <set>

namespace art {

struct Font::Impl {
  std::string path;
  // Opened fonts by pixel size; a failed open is stored as nullptr too, so it is not retried, and
  // the destructor closes only the non-null entries.
  std::map<int, TTF_Font*> sizes;
  std::mutex lock;
  std::set<uint32_t> missing;  // characters asked for that the font lacks

  // Notes every character of `utf8` that the font has no glyph for (it would
  // show as an empty box).
  void NoteMissing(TTF_Font* f, const char* utf8) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
      uint32_t cp = *p;
      // The lead byte gives how many continuation bytes follow: 0xE3 is at least 0xE0, so two
      // follow and its low four bits start the code point.
      int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
      cp &= extra == 3 ? 0x07u : extra == 2 ? 0x0Fu : extra == 1 ? 0x1Fu : 0x7Fu;
      ++p;
      // Continuation bytes are taken only while they have the 10xxxxxx form, so a cut-short
      // sequence stops without swallowing the next character.
      for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i) cp = cp << 6 | (*p++ & 0x3Fu);
      // Spaces and control characters are never recorded.
      if (cp > 0x20 && !TTF_GlyphIsProvided32(f, cp)) missing.insert(cp);
    }
  }

  // One TTF_Font serves both bold and normal requests at a size, so the style is set again on
  // every call.
  TTF_Font* At(int px, bool bold) {
    auto it = sizes.find(px);
    TTF_Font* f = nullptr;
    if (it == sizes.end()) {
      f = TTF_OpenFont(path.c_str(), px);
      sizes[px] = f;
    } else {
      f = it->second;
    }
    if (f != nullptr) TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return f;
  }
};

Font::Font(const std::string& path) {
  // On failure impl_ stays null and ok_ stays false, so every drawing call returns early.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    error_ = TTF_GetError();
    return;
  }
  impl_ = new Impl;
  impl_->path = path;
  // Opening size 16 checks that the file is a loadable font, and that size stays cached.
  TTF_Font* probe = impl_->At(16, false);
  if (probe == nullptr) {
    error_ = TTF_GetError();
    return;
  }
  ok_ = true;
}

Font::~Font() {
  if (impl_ != nullptr) {
    for (auto& [px, f] : impl_->sizes) {
      if (f != nullptr) TTF_CloseFont(f);
    }
    delete impl_;
  }
}

void Font::Measure(const char* utf8, int px, bool bold, int* width, int* height) const {
  int w = 0, h = 0;
  if (ok_) {
    std::lock_guard<std::mutex> guard(impl_->lock);
    TTF_Font* f = impl_->At(px, bold);
    if (f != nullptr) TTF_SizeUTF8(f, utf8, &w, &h);
  }
  if (width != nullptr) *width = w;
  if (height != nullptr) *height = h;
}

int Font::Draw(Canvas& c, int x, int y, const char* utf8, int px, Rgba colour, bool bold,
               bool antialiased) const {
  // Empty or null text draws nothing and reports width 0.
  if (!ok_ || utf8 == nullptr || utf8[0] == '\0') return 0;
  std::lock_guard<std::mutex> guard(impl_->lock);
  TTF_Font* f = impl_->At(px, bold);
  if (f == nullptr) return 0;
  impl_->NoteMissing(f, utf8);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = antialiased ? TTF_RenderUTF8_Blended(f, utf8, white)
                               : TTF_RenderUTF8_Solid(f, utf8, white);
  if (s == nullptr) return 0;
  // Converting puts coverage in the top byte of each 32-bit pixel, whatever format the Blended or
  // Solid call produced.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (argb == nullptr) return 0;
  const int w = argb->w;
  for (int row = 0; row < argb->h; ++row) {
    const uint32_t* src =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                          size_t(row) * size_t(argb->pitch));
    for (int col = 0; col < w; ++col) {
      int a = int(src[col] >> 24);
      if (a == 0) continue;
      // Coverage 128 with colour alpha 200 plots alpha 128 * 200 / 255 = 100.
      c.Plot(x + col, y + row, WithAlpha(colour, a * colour.a / 255));
    }
  }
  SDL_FreeSurface(argb);
  return w;
}

std::string Font::MissingGlyphs() const {
  std::string out;
  if (impl_ == nullptr) return out;
  std::lock_guard<std::mutex> guard(impl_->lock);
  for (uint32_t cp : impl_->missing) {
    char code[16];
    // The set keeps code points ascending; 0x3042 and 0x1F600 give "U+3042 U+1F600".
    std::snprintf(code, sizeof code, "%sU+%04X", out.empty() ? "" : " ", cp);
    out += code;
  }
  return out;
}

int Font::DrawOutlined(Canvas& c, int x, int y, const char* utf8, int px, Rgba fill,
                       Rgba outline, bool bold, bool antialiased) const {
  static constexpr int kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                        {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  // Each Draw takes the lock by itself, and the fill drawn last covers the middle of the eight
  // offset copies.
  for (const auto& d : kAround) Draw(c, x + d[0], y + d[1], utf8, px, outline, bold, antialiased);
  return Draw(c, x, y, utf8, px, fill, bold, antialiased);
}

}  // namespace art
