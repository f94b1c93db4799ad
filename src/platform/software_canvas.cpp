// The software canvas: pictures with transparency, mirror and rotation, three
// blend modes and colour modulation, drawn into an 800 x 600 picture in
// memory. It is the reference the GPU canvas is compared against.
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "platform/renderer.h"

namespace {

// Blends one source colour into a back-buffer pixel. `alpha` is the source's
// own coverage (0..255); the blend mode and level scale it further.
inline void Plot(uint32_t& dst, uint32_t src, int alpha, const DrawState& s, bool modulate) {
  if (alpha <= 0) return;
  int sr = (src >> 16) & 0xFF, sg = (src >> 8) & 0xFF, sb = src & 0xFF;
  if (modulate && (s.brightR != 255 || s.brightG != 255 || s.brightB != 255)) {
    sr = sr * s.brightR / 255;
    sg = sg * s.brightG / 255;
    sb = sb * s.brightB / 255;
  }
  int dr = (dst >> 16) & 0xFF, dg = (dst >> 8) & 0xFF, db = dst & 0xFF;
  if (s.blendMode == kBlendAdd) {
    int a = alpha * s.blendLevel / 255;
    dr = std::min(255, dr + sr * a / 255);
    dg = std::min(255, dg + sg * a / 255);
    db = std::min(255, db + sb * a / 255);
  } else {
    int a = s.blendMode == kBlendAlpha ? alpha * s.blendLevel / 255 : alpha;
    if (a >= 255) {
      dr = sr;
      dg = sg;
      db = sb;
    } else {
      dr += (sr - dr) * a / 255;
      dg += (sg - dg) * a / 255;
      db += (sb - db) * a / 255;
    }
  }
  dst = 0xFF000000u | (uint32_t(dr) << 16) | (uint32_t(dg) << 8) | uint32_t(db);
}

// Fills spans of one colour under the current blend mode. Each channel's
// result depends only on the pixel's own value, so it is looked up in tables
// made once per shape.
class SpanFill {
 public:
  SpanFill(uint32_t color, const DrawState& s) : color_(color | 0xFF000000u) {
    const int level = s.blendMode == kBlendNone ? 255 : s.blendLevel;
    const bool add = s.blendMode == kBlendAdd;
    skip_ = level == 0;
    solid_ = !add && level == 255;
    if (skip_ || solid_) return;
    for (int c = 0; c < 3; ++c) {
      const int src = (color >> (16 - 8 * c)) & 0xFF;
      for (int d = 0; d < 256; ++d)
        table_[c][d] = static_cast<uint8_t>(add ? std::min(255, d + src * level / 255)
                                                : d + (src - d) * level / 255);
    }
  }
  void Span(uint32_t* back, int x1, int x2, int y) const {  // x1 inclusive, x2 exclusive
    if (skip_ || y < 0 || y >= kScreenHeight) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kScreenWidth);
    if (x1 >= x2) return;
    uint32_t* row = &back[y * kScreenWidth];
    if (solid_) {
      std::fill(row + x1, row + x2, color_);
      return;
    }
    for (int x = x1; x < x2; ++x) {
      const uint32_t d = row[x];
      row[x] = 0xFF000000u | (uint32_t(table_[0][(d >> 16) & 0xFF]) << 16) |
               (uint32_t(table_[1][(d >> 8) & 0xFF]) << 8) | table_[2][d & 0xFF];
    }
  }

 private:
  uint32_t color_;
  bool skip_ = false;
  bool solid_ = false;
  uint8_t table_[3][256];
};

class Software final : public Canvas {
 public:
  uint32_t back[kScreenWidth * kScreenHeight] = {};

  void Clear() override { std::fill(std::begin(back), std::end(back), 0xFF000000u); }

  void DrawPicture(const PictureDraw& d, const DrawState& s) override {
    const Picture* pic = DecodedPicture(d.handle);
    if (pic == nullptr) return;
    const bool plain = s.blendMode == kBlendNone && s.brightR == 255 && s.brightG == 255 &&
                       s.brightB == 255;
    const int colStart = std::max(0, -d.x);
    const int colEnd = std::min(d.w, kScreenWidth - d.x);
    for (int row = std::max(0, -d.y); row < std::min(d.h, kScreenHeight - d.y); ++row) {
      const uint32_t* src = &pic->pixels[static_cast<size_t>(d.sy + row) * pic->width];
      // The row's start: the picture may begin left of the screen, so only
      // columns inside it are indexed.
      uint32_t* line = &back[(d.y + row) * kScreenWidth];
      for (int col = colStart; col < colEnd; ++col) {
        const uint32_t p = src[d.mirrored ? d.sx + (d.w - 1 - col) : d.sx + col];
        const int a = d.transparent ? static_cast<int>(p >> 24) : 255;
        if (plain && a == 255) {
          // The common case, with no blending to do: a plain copy.
          line[d.x + col] = p | 0xFF000000u;
        } else {
          Plot(line[d.x + col], p, a, s, true);
        }
      }
    }
  }

  void DrawRotated(int handle, int cx, int cy, double scale, double angle, bool transparent,
                   bool mirrored, const DrawState& s) override {
    const Picture* pic = DecodedPicture(handle);
    if (pic == nullptr) return;
    double c = std::cos(angle), sn = std::sin(angle);
    double halfW = pic->width * 0.5, halfH = pic->height * 0.5;
    double reach = std::sqrt(halfW * halfW + halfH * halfH) * scale + 1.0;
    int x0 = std::max(0, static_cast<int>(std::floor(cx - reach)));
    int x1 = std::min(kScreenWidth - 1, static_cast<int>(std::ceil(cx + reach)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)));
    int y1 = std::min(kScreenHeight - 1, static_cast<int>(std::ceil(cy + reach)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        // Map the screen pixel centre back into the picture.
        double dx = (x + 0.5 - cx) / scale, dy = (y + 0.5 - cy) / scale;
        double u = dx * c + dy * sn + halfW;
        double v = -dx * sn + dy * c + halfH;
        int sxp = static_cast<int>(std::floor(u)), syp = static_cast<int>(std::floor(v));
        if (sxp < 0 || syp < 0 || sxp >= pic->width || syp >= pic->height) continue;
        if (mirrored) sxp = pic->width - 1 - sxp;
        uint32_t p = pic->pixels[static_cast<size_t>(syp) * pic->width + sxp];
        Plot(back[y * kScreenWidth + x], p, transparent ? static_cast<int>(p >> 24) : 255, s, true);
      }
    }
  }

  void FillSpans(const SpanXY* spans, int count, uint32_t color, const DrawState& s) override {
    const SpanFill fill(color, s);
    for (int i = 0; i < count; ++i) fill.Span(back, spans[i].x1, spans[i].x2, spans[i].y);
  }

  void PlotPoints(const PointXY* points, int count, uint32_t color, const DrawState& s) override {
    for (int i = 0; i < count; ++i) {
      const int x = points[i].x, y = points[i].y;
      if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) continue;
      Plot(back[y * kScreenWidth + x], color, 255, s, false);
    }
  }

  void DrawCoverage(int x, int y, int w, int h, const uint8_t* coverage, uint64_t,
                    uint32_t color, const DrawState& s) override {
    for (int row = 0; row < h; ++row) {
      int py = y + row;
      if (py < 0 || py >= kScreenHeight) continue;
      for (int col = 0; col < w; ++col) {
        int px = x + col;
        if (px < 0 || px >= kScreenWidth) continue;
        int a = coverage[row * w + col];
        if (a) Plot(back[py * kScreenWidth + px], color, a, s, false);
      }
    }
  }

  void Forget(int) override {}
};

// Made on first use and never freed. The game in its window never draws
// here, so it does not pay for clearing 2 MB of pixels at start-up.
Software* TheSoftware() {
  static Software* const software = new Software();
  return software;
}

}  // namespace

Canvas* SoftwareCanvas() { return TheSoftware(); }

const uint32_t* BackBufferPixels() {
  FlushDraws();
  return TheSoftware()->back;
}

bool SaveBackBufferPng(const char* path) {
  return WritePng(path, kScreenWidth, kScreenHeight, BackBufferPixels());
}
