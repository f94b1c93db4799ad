/*
 * Draws the frame with an SDL renderer, into an 800 x 600 target texture or straight into the
 * window depending on into_. Each picture handle gets its textures on first draw, made from the
 * renderer's decoded picture, after which the decoded copy is released and the texture stands for
 * the picture. On every use a texture slot is checked against PictureGeneration, so a handle freed
 * and reused by another load gets fresh textures. Blend, alpha and colour modulation are set on
 * the texture before each copy. Text coverage lives in a small texture cache keyed by the caller's
 * key, replacing the least recently used slot.
 */
#include "platform/sdl/gpu_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/image_codec.h"
#include "platform/platform.h"

namespace {

// Handles at or above this limit get no textures.
constexpr int kMaxHandles = 1024;
constexpr int kTextSlots = 128;

struct PictureTextures {
  SDL_Texture* plain = nullptr;
  // The same picture with every pixel opaque, made only when a picture with
  // transparent pixels is drawn blended but "not transparent".
  SDL_Texture* opaque = nullptr;
  // hasAlpha is true when any pixel's alpha is below 0xFF; bytes sums the pixel bytes of both
  // textures, for TextureBytes.
  bool hasAlpha = false;
  size_t bytes = 0;
  uint64_t generation = 0;  // of the picture the textures were made from
};

struct TextTexture {
  uint64_t key = 0;
  SDL_Texture* texture = nullptr;
  // The clock value of the last draw; unused slots keep 0 and are chosen first for replacement.
  uint64_t lastUse = 0;
};

// Uploads ARGB pixels with a pitch of w * 4; nearest scaling keeps hard pixel edges when scaled or
// rotated. Null when the texture cannot be made.
SDL_Texture* MakeTexture(SDL_Renderer* r, int w, int h, const uint32_t* pixels) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (t == nullptr) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels, w * 4);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

}  // namespace

struct GpuCanvas::Textures {
  PictureTextures pictures[kMaxHandles];
  TextTexture texts[kTextSlots];
  uint64_t clock = 0;
};

GpuCanvas::GpuCanvas(SDL_Renderer* renderer, Into into)
    : renderer_(renderer), into_(into), textures_(std::make_unique<Textures>()) {
  // Window mode makes nothing now. Texture mode makes the target, points the renderer at it and
  // clears it black; when the target cannot be made, Ready() is false.
  if (renderer_ == nullptr || into_ == Into::Window) return;
  if (Target() == nullptr) return;
  Resume();
  Clear();
}

// Made once and kept. Switching the renderer to the new texture tests that it can be a target; the
// previous target is then restored. On failure it is destroyed and null, so the next call tries
// again. Blend none means copying the frame elsewhere replaces pixels rather than blending by its
// alpha.
SDL_Texture* GpuCanvas::Target() {
  if (target_ || renderer_ == nullptr) return target_;
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              kScreenWidth, kScreenHeight);
  if (target_ == nullptr) return nullptr;
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_Texture* const was = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target_) != 0) {
    SDL_DestroyTexture(target_);
    target_ = nullptr;
  }
  SDL_SetRenderTarget(renderer_, was);
  return target_;
}

GpuCanvas::~GpuCanvas() {
  for (int h = 0; h < kMaxHandles; ++h) Forget(h);
  for (TextTexture& t : textures_->texts)
    if (t.texture) SDL_DestroyTexture(t.texture);
  if (target_) {
    // The renderer is pointed back at the window before its target is destroyed.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target_);
  }
}

void GpuCanvas::Resume() {
  if (renderer_ == nullptr) return;
  SDL_SetRenderTarget(renderer_, into_ == Into::Window ? nullptr : Target());
}

bool GpuCanvas::ReadPixels(uint32_t* out) {
  if (into_ == Into::Window || !Target()) return false;
  // Makes the target current, so the read comes from the frame rather than the window.
  Resume();
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out, kScreenWidth * 4) != 0)
    return false;
  // Forces alpha to 0xFF, as the 0xFFRRGGBB form requires.
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) out[i] |= 0xFF000000u;
  return true;
}

int GpuCanvas::TextureCount() const {
  int n = 0;
  for (const PictureTextures& p : textures_->pictures) n += (p.plain != nullptr) + (p.opaque != nullptr);
  return n;
}

size_t GpuCanvas::TextureBytes() const {
  size_t n = 0;
  for (const PictureTextures& p : textures_->pictures) n += p.bytes;
  return n;
}

// A transparent draw, or a picture with no alpha, uses plain. A non-transparent draw of a picture
// with alpha needs the opaque copy; since the decoded picture was released when plain was made,
// making the opaque one later decodes the file again. If a texture cannot be made, null is
// returned and the next call retries.
SDL_Texture* GpuCanvas::TextureOf(int handle, bool transparent) {
  if (handle <= 0 || handle >= kMaxHandles) return nullptr;
  PictureTextures& p = textures_->pictures[handle];
  // A handle reused by a new load has a new generation, so stale textures are dropped.
  if (p.generation != PictureGeneration(handle)) Forget(handle);
  // Only known once plain exists, since hasAlpha is set with it.
  const bool wantOpaque = !transparent && p.plain && p.hasAlpha;
  if (p.plain && !wantOpaque) return p.plain;
  if (wantOpaque && p.opaque) return p.opaque;
  const Picture* pic = DecodedPicture(handle);
  if (pic == nullptr) return nullptr;
  const size_t bytes = pic->pixels.size() * 4;
  if (p.plain == nullptr) {
    p.generation = PictureGeneration(handle);
    p.hasAlpha = std::any_of(pic->pixels.begin(), pic->pixels.end(),
                             [](uint32_t px) { return (px >> 24) != 0xFF; });
    p.plain = MakeTexture(renderer_, pic->width, pic->height, pic->pixels.data());
    if (p.plain) p.bytes += bytes;
  }
  if (!transparent && p.hasAlpha && p.opaque == nullptr) {
    std::vector<uint32_t> solid(pic->pixels);
    for (uint32_t& px : solid) px |= 0xFF000000u;
    p.opaque = MakeTexture(renderer_, pic->width, pic->height, solid.data());
    if (p.opaque) p.bytes += bytes;
  }
  // The texture is the picture from now on; no decoded copy is kept.
  ReleaseDecoded(handle);
  return (!transparent && p.hasAlpha) ? p.opaque : p.plain;
}

// Add uses the level as alpha over additive blending; alpha blends with the level; none blends by
// pixel alpha when transparent and copies outright otherwise. modulate tints by brightness;
// without it the colour's RGB tints a white coverage texture to the text colour.
void GpuCanvas::Prepare(SDL_Texture* t, bool transparent, const DrawState& s, bool modulate,
                        uint32_t color) {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  int alpha = 255;
  if (s.blendMode == kBlendAdd) {
    mode = SDL_BLENDMODE_ADD;
    alpha = s.blendLevel;
  } else if (s.blendMode == kBlendAlpha) {
    alpha = s.blendLevel;
  } else if (!transparent) {
    mode = SDL_BLENDMODE_NONE;
  }
  SDL_SetTextureBlendMode(t, mode);
  SDL_SetTextureAlphaMod(t, static_cast<Uint8>(alpha));
  if (modulate) {
    SDL_SetTextureColorMod(t, static_cast<Uint8>(s.brightR), static_cast<Uint8>(s.brightG),
                           static_cast<Uint8>(s.brightB));
  } else {
    SDL_SetTextureColorMod(t, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
  }
}

void GpuCanvas::Clear() {
  if (!renderer_) return;
  // Blend none, so the clear writes opaque black whatever was set before.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void GpuCanvas::DrawPicture(const PictureDraw& d, const DrawState& s) {
  SDL_Texture* t = TextureOf(d.handle, d.transparent);
  if (t == nullptr) return;
  Prepare(t, d.transparent, s, true, 0);
  // The source rectangle is already clipped to the picture by the caller; the flip mirrors it
  // within dst.
  const SDL_Rect src{d.sx, d.sy, d.w, d.h};
  const SDL_Rect dst{d.x, d.y, d.w, d.h};
  if (d.mirrored) {
    SDL_RenderCopyEx(renderer_, t, &src, &dst, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
  } else {
    SDL_RenderCopy(renderer_, t, &src, &dst);
  }
}

void GpuCanvas::DrawRotated(int handle, int cx, int cy, double scale, double angle, bool transparent,
                            bool mirrored, const DrawState& s) {
  int w = 0, h = 0;
  SDL_Texture* t = TextureOf(handle, transparent);
  if (t == nullptr || !PictureSize(handle, &w, &h)) return;
  Prepare(t, transparent, s, true, 0);
  // For w 40 at scale 1.5, dw is 60 and dst starts at cx - 30.
  const float dw = static_cast<float>(w * scale), dh = static_cast<float>(h * scale);
  const SDL_FRect dst{cx - dw / 2, cy - dh / 2, dw, dh};
  // Rotating about the middle of dst turns the picture about (cx, cy); the angle comes in radians
  // and SDL takes degrees.
  const SDL_FPoint centre{dw / 2, dh / 2};
  SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle * 180.0 / M_PI, &centre,
                    mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void GpuCanvas::ShapeState(uint32_t color, const DrawState& s) {
  // Alpha blending at full level is drawn as a plain copy, which gives the same pixels.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  int alpha = 255;
  if (s.blendMode == kBlendAdd) {
    mode = SDL_BLENDMODE_ADD;
    alpha = s.blendLevel;
  } else if (s.blendMode == kBlendAlpha && s.blendLevel < 255) {
    mode = SDL_BLENDMODE_BLEND;
    alpha = s.blendLevel;
  }
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderDrawColor(renderer_, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF,
                         static_cast<Uint8>(alpha));
}

void GpuCanvas::FillSpans(const SpanXY* spans, int count, uint32_t color, const DrawState& s) {
  // A blended draw at level 0 changes nothing.
  if (count <= 0 || (s.blendMode != kBlendNone && s.blendLevel == 0)) return;
  ShapeState(color, s);
  std::vector<SDL_Rect> rects;
  rects.reserve(static_cast<size_t>(count));
  // Rows of equal extent one under another become one rectangle.
  for (int i = 0; i < count; ++i) {
    const SpanXY& sp = spans[i];
    // Spans are clipped to the screen here.
    const int x1 = std::max(sp.x1, 0), x2 = std::min(sp.x2, kScreenWidth);
    if (x1 >= x2 || sp.y < 0 || sp.y >= kScreenHeight) continue;
    if (!rects.empty()) {
      SDL_Rect& last = rects.back();
      // Only the previous rectangle is extended, so spans must come top to bottom; {10, 20, 5} and
      // {10, 20, 6} become {10, 5, 10, 2}.
      if (last.x == x1 && last.w == x2 - x1 && last.y + last.h == sp.y) {
        ++last.h;
        continue;
      }
    }
    rects.push_back(SDL_Rect{x1, sp.y, x2 - x1, 1});
  }
  if (!rects.empty()) SDL_RenderFillRects(renderer_, rects.data(), static_cast<int>(rects.size()));
}

void GpuCanvas::PlotPoints(const PointXY* points, int count, uint32_t color, const DrawState& s) {
  if (count <= 0 || (s.blendMode != kBlendNone && s.blendLevel == 0)) return;
  ShapeState(color, s);
  std::vector<SDL_Point> pts;
  pts.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) pts.push_back(SDL_Point{points[i].x, points[i].y});
  // Points are not clipped here; the caller passes on-screen points.
  SDL_RenderDrawPoints(renderer_, pts.data(), count);
}

void GpuCanvas::DrawCoverage(int x, int y, int w, int h, const uint8_t* coverage, uint64_t key,
                             uint32_t color, const DrawState& s) {
  if (w <= 0 || h <= 0) return;
  Textures& tx = *textures_;
  ++tx.clock;
  TextTexture* slot = nullptr;
  TextTexture* oldest = &tx.texts[0];
  // Looks for a slot holding this key while tracking the least recently used one passed so far;
  // with no match every slot is seen.
  for (TextTexture& t : tx.texts) {
    if (t.key == key && t.texture) {
      slot = &t;
      break;
    }
    if (t.lastUse < oldest->lastUse) oldest = &t;
  }
  if (slot == nullptr) {
    slot = oldest;
    if (slot->texture) SDL_DestroyTexture(slot->texture);
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    // Coverage becomes alpha over white, so Prepare's colour mod gives the text its colour.
    for (size_t i = 0; i < px.size(); ++i) px[i] = (uint32_t(coverage[i]) << 24) | 0xFFFFFFu;
    slot->texture = MakeTexture(renderer_, w, h, px.data());
    slot->key = key;
    // The key is set even on failure, but lookup also requires a texture, so the slot is not
    // matched later.
    if (slot->texture == nullptr) return;
  }
  slot->lastUse = tx.clock;
  Prepare(slot->texture, true, s, false, color);
  const SDL_Rect dst{x, y, w, h};
  SDL_RenderCopy(renderer_, slot->texture, nullptr, &dst);
}

void GpuCanvas::Forget(int handle) {
  if (handle <= 0 || handle >= kMaxHandles) return;
  PictureTextures& p = textures_->pictures[handle];
  if (p.plain) SDL_DestroyTexture(p.plain);
  if (p.opaque) SDL_DestroyTexture(p.opaque);
  // Resets the slot, generation included, so the next TextureOf makes new textures.
  p = PictureTextures{};
}
