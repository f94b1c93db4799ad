// The GPU canvas: every picture is a texture of an SDL renderer, and the
// frame is drawn into an 800 x 600 target texture that the window then shows
// scaled, or, when the window is exactly 800 x 600, straight into the window.
// Works with any SDL render driver, the "software" one included, so tests can
// compare it with the software canvas without a display.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/canvas.h"

class GpuCanvas final : public Canvas {
 public:
  enum class Into { Texture, Window };
  // Drawing into the target texture makes it at once, and Ready() is false
  // when the renderer cannot; drawing into the window makes it only when
  // first asked for (Target()).
  explicit GpuCanvas(SDL_Renderer* renderer, Into into = Into::Texture);
  ~GpuCanvas() override;
  GpuCanvas(const GpuCanvas&) = delete;
  GpuCanvas& operator=(const GpuCanvas&) = delete;

  bool Ready() const { return renderer_ != nullptr && (into_ == Into::Window || target_ != nullptr); }
  // The frame texture, made on first need; null when the renderer cannot.
  SDL_Texture* Target();
  // Where the next frames are drawn.
  void DrawInto(Into into) { into_ = into; }
  bool IntoWindow() const { return into_ == Into::Window; }
  // Points the renderer back at where the frame is drawn (after the window
  // showed it).
  void Resume();
  // Reads the frame back as 0xFFRRGGBB pixels, kScreenWidth x kScreenHeight.
  bool ReadPixels(uint32_t* out);
  // Makes the picture's texture now, before a frame draws it.
  void Upload(int handle) { TextureOf(handle, true); }
  // Textures held for pictures, and their bytes: what the GPU keeps.
  int TextureCount() const;
  size_t TextureBytes() const;

  void Clear() override;
  void DrawPicture(const PictureDraw& d, const DrawState& s) override;
  void DrawRotated(int handle, int cx, int cy, double scale, double angle, bool transparent,
                   bool mirrored, const DrawState& s) override;
  void FillSpans(const SpanXY* spans, int count, uint32_t color, const DrawState& s) override;
  void PlotPoints(const PointXY* points, int count, uint32_t color, const DrawState& s) override;
  void DrawCoverage(int x, int y, int w, int h, const uint8_t* coverage, uint64_t key,
                    uint32_t color, const DrawState& s) override;
  void Forget(int handle) override;

 private:
  struct Textures;
  SDL_Texture* TextureOf(int handle, bool transparent);
  void Prepare(SDL_Texture* t, bool transparent, const DrawState& s, bool modulate, uint32_t color);
  void ShapeState(uint32_t color, const DrawState& s);

  SDL_Renderer* renderer_;
  Into into_;
  SDL_Texture* target_ = nullptr;
  std::unique_ptr<Textures> textures_;
};
