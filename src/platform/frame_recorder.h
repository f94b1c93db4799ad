// Platform-internal: a canvas that keeps a frame's drawing as a list instead
// of drawing it, with a signature of everything in it. The window records
// each frame, and draws and shows it only when it differs from the frame
// already on screen: a still menu or a paused game then costs next to
// nothing, which matters most where the GPU is emulated in software.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

class FrameRecorder final : public Canvas {
 public:
  // Forgets the frame recorded so far.
  void Begin();
  // The canvas frames are replayed on, told when a picture is deleted.
  void SetTarget(Canvas* target) { target_ = target; }
  // Draws the recorded frame on `target`.
  void Replay(Canvas& target) const;
  // Equal for two frames whose drawing is the same, call for call.
  uint64_t Signature() const { return hash_; }
  size_t Size() const { return commands_.size(); }

  void Clear() override;
  void DrawPicture(const PictureDraw& d, const DrawState& s) override;
  void DrawRotated(int handle, int cx, int cy, double scale, double angle, bool transparent,
                   bool mirrored, const DrawState& s) override;
  void FillSpans(const SpanXY* spans, int count, uint32_t color, const DrawState& s) override;
  void PlotPoints(const PointXY* points, int count, uint32_t color, const DrawState& s) override;
  void DrawCoverage(int x, int y, int w, int h, const uint8_t* coverage, uint64_t key,
                    uint32_t color, const DrawState& s) override;
  void Forget(int handle) override {
    if (target_) target_->Forget(handle);
  }

 private:
  enum class Kind : uint8_t { Clear, Picture, Rotated, Spans, Points, Coverage };
  struct Command {
    Kind kind;
    DrawState state;
    PictureDraw picture;  // Picture; Rotated uses handle, transparent, mirrored
    int x = 0, y = 0, w = 0, h = 0;  // Rotated centre; Coverage place and size
    double scale = 0, angle = 0;
    uint32_t color = 0;
    uint64_t key = 0;  // Coverage: the text; Picture, Rotated: the picture's generation
    size_t from = 0, count = 0;  // into spans_, points_ or coverage_
  };
  void Mix(const void* data, size_t size);
  Command& Add(Kind kind, const DrawState& s);

  std::vector<Command> commands_;
  std::vector<SpanXY> spans_;
  std::vector<PointXY> points_;
  std::vector<uint8_t> coverage_;
  uint64_t hash_ = 0;
  Canvas* target_ = nullptr;
};
