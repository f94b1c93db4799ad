// The GPU canvas: every picture is a texture of an SDL renderer, and the
// frame is drawn into an 800 x 600 target texture that the window then shows
// scaled. Works with any SDL render driver, the "software" one included, so
// tests can compare it with the software canvas without a display.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/canvas.h"

class GpuCanvas final : public Canvas {
 public:
  // Makes the target texture; Ready() is false when the renderer cannot.
  explicit GpuCanvas(SDL_Renderer* renderer);
  ~GpuCanvas() override;
  GpuCanvas(const GpuCanvas&) = delete;
  GpuCanvas& operator=(const GpuCanvas&) = delete;

  bool Ready() const { return target_ != nullptr; }
  SDL_Texture* Target() const { return target_; }
  // Points the renderer back at the frame's texture (after the window showed it).
  void Resume();
  // Reads the frame back as 0xFFRRGGBB pixels, kScreenWidth x kScreenHeight.
  bool ReadPixels(uint32_t* out);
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
  SDL_Texture* target_ = nullptr;
  std::unique_ptr<Textures> textures_;
};
