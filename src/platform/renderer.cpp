// Software drawing into the back buffer: pictures with transparency, mirror
// and rotation, three blend modes, colour modulation, boxes, circles, lines.
#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/asset_files.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "platform/text_draw.h"

namespace {

constexpr int kMaxImages = 1024;

struct Renderer {
  uint32_t back[kScreenWidth * kScreenHeight] = {};
  std::unique_ptr<Picture> images[kMaxImages];
  std::string paths[kMaxImages];
  bool recording = false;
  std::vector<DrawRecord> records;
  bool recordingTexts = false;
  std::vector<TextRecord> texts;
  int blendMode = kBlendNone;
  int blendLevel = 255;
  int brightR = 255, brightG = 255, brightB = 255;
  uint64_t frames = 0;
  bool drawing = true;  // off: every drawing call returns at once
};

// Made once at program start and never freed: the per-pixel code reaches it
// without a guard.
Renderer* const g_renderer = new Renderer();
inline Renderer& R() { return *g_renderer; }

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

const Picture* ImageOf(int handle) {
  if (handle <= 0 || handle >= kMaxImages) return nullptr;
  return R().images[handle].get();
}

// Blends one source colour into a back-buffer pixel. `alpha` is the source's
// own coverage (0..255); the blend mode and level scale it further.
// Colour modulation applies to pictures only, not to boxes, circles and lines.
inline void Plot(uint32_t& dst, uint32_t src, int alpha, bool modulate = true) {
  Renderer& r = R();
  if (alpha <= 0) return;
  int sr = (src >> 16) & 0xFF, sg = (src >> 8) & 0xFF, sb = src & 0xFF;
  if (modulate && (r.brightR != 255 || r.brightG != 255 || r.brightB != 255)) {
    sr = sr * r.brightR / 255;
    sg = sg * r.brightG / 255;
    sb = sb * r.brightB / 255;
  }
  int dr = (dst >> 16) & 0xFF, dg = (dst >> 8) & 0xFF, db = dst & 0xFF;
  if (r.blendMode == kBlendAdd) {
    int a = alpha * r.blendLevel / 255;
    dr = std::min(255, dr + sr * a / 255);
    dg = std::min(255, dg + sg * a / 255);
    db = std::min(255, db + sb * a / 255);
  } else {
    int a = r.blendMode == kBlendAlpha ? alpha * r.blendLevel / 255 : alpha;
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

inline void PlotAt(int x, int y, uint32_t color, int alpha) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  Plot(R().back[y * kScreenWidth + x], color, alpha, false);
}

// Fills spans of one colour under the current blend mode. Each channel's
// result depends only on the pixel's own value, so it is looked up in tables
// made once per shape.
class SpanFill {
 public:
  explicit SpanFill(uint32_t color) : color_(color | 0xFF000000u) {
    const Renderer& r = R();
    const int level = r.blendMode == kBlendNone ? 255 : r.blendLevel;
    const bool add = r.blendMode == kBlendAdd;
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
  void Span(int x1, int x2, int y) const {  // x1 inclusive, x2 exclusive
    if (skip_ || y < 0 || y >= kScreenHeight) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kScreenWidth);
    if (x1 >= x2) return;
    uint32_t* row = &R().back[y * kScreenWidth];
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

// Notes a picture draw once per distinct rectangle, with what it found there.
void RecordDraw(int handle, const Picture& pic, int sx, int sy, int w, int h) {
  Renderer& r = R();
  for (const DrawRecord& d : r.records)
    if (d.path == r.paths[handle] && d.sx == sx && d.sy == sy && d.w == w && d.h == h) return;
  DrawRecord d{r.paths[handle], sx, sy, w, h, false, true};
  d.outside = sx < 0 || sy < 0 || w > pic.width - sx || h > pic.height - sy;
  for (int y = std::max(sy, 0); y < std::min(sy + h, pic.height) && d.blank; ++y)
    for (int x = std::max(sx, 0); x < std::min(sx + w, pic.width); ++x)
      if (pic.pixels[static_cast<size_t>(y) * pic.width + x] >> 24) {
        d.blank = false;
        break;
      }
  r.records.push_back(d);
}

}  // namespace

void SetDrawRecording(bool on) {
  R().recording = on;
  R().records.clear();
}
const std::vector<DrawRecord>& RecordedDraws() { return R().records; }

void SetTextRecording(bool on) {
  R().recordingTexts = on;
  R().texts.clear();
}
const std::vector<TextRecord>& RecordedTexts() { return R().texts; }
void RecordText(int x, int y, uint32_t color, const char* text) {
  if (R().recordingTexts) R().texts.push_back(TextRecord{x, y, color, text});
}

bool RendererInit(const char* fontPath) { return TextInit(fontPath); }

void RendererShutdown() {
  TextShutdown();
  for (auto& img : R().images) img.reset();
}

const uint32_t* BackBufferPixels() { return R().back; }

bool SaveBackBufferPng(const char* path) {
  return WritePng(path, kScreenWidth, kScreenHeight, R().back);
}

void NoteFramePresented() { ++R().frames; }
void SetDrawingEnabled(bool on) { R().drawing = on; }
bool DrawingEnabled() { return R().drawing; }
uint64_t PresentedFrames() { return R().frames; }

int LoadImage(const char* path) {
  if (path == nullptr) return -1;
  std::vector<uint8_t> bytes;
  if (!ReadAssetBytes(path, bytes)) return -1;
  auto pic = std::make_unique<Picture>();
  if (!DecodePicture(bytes.data(), bytes.size(), *pic)) return -1;
  for (int h = 1; h < kMaxImages; ++h) {
    if (!R().images[h]) {
      R().images[h] = std::move(pic);
      R().paths[h] = path;
      return h;
    }
  }
  return -1;
}

void DeleteImage(int handle) {
  if (ImageOf(handle) != nullptr) R().images[handle].reset();
}

bool GetImageSize(int handle, int* width, int* height) {
  const Picture* pic = ImageOf(handle);
  if (pic == nullptr) return false;
  if (width) *width = pic->width;
  if (height) *height = pic->height;
  return true;
}

void SetDrawTarget(int) {}

void ClearScreen() {
  if (!R().drawing) return;
  std::fill(std::begin(R().back), std::end(R().back), 0xFF000000u); }

void DrawImage(int x, int y, int handle, bool transparent) {
  if (!R().drawing) return;
  const Picture* pic = ImageOf(handle);
  if (pic == nullptr) return;
  DrawImageRect(x, y, 0, 0, pic->width, pic->height, handle, transparent, false);
}

void DrawImageRect(int x, int y, int sx, int sy, int w, int h, int handle, bool transparent,
                   bool mirrored) {
  if (!R().drawing) return;
  const Picture* pic = ImageOf(handle);
  if (pic == nullptr || w <= 0 || h <= 0) return;
  if (R().recording) RecordDraw(handle, *pic, sx, sy, w, h);
  const Renderer& r = R();
  const bool plain = r.blendMode == kBlendNone && r.brightR == 255 && r.brightG == 255 &&
                     r.brightB == 255;
  // Only the part of the rectangle that lies inside the picture is drawn,
  // at the place it would have had.
  for (int row = 0; row < h; ++row) {
    int srcY = sy + row;
    int dstY = y + row;
    if (srcY < 0 || srcY >= pic->height || dstY < 0 || dstY >= kScreenHeight) continue;
    const uint32_t* src = &pic->pixels[static_cast<size_t>(srcY) * pic->width];
    uint32_t* dst = &R().back[dstY * kScreenWidth];
    int colStart = std::max(0, -x);
    int colEnd = std::min(w, kScreenWidth - x);
    // Only the columns whose source lies inside the picture.
    if (mirrored) {
      colStart = std::max(colStart, sx + w - pic->width);
      colEnd = std::min(colEnd, sx + w);
    } else {
      colStart = std::max(colStart, -sx);
      colEnd = std::min(colEnd, pic->width - sx);
    }
    if (plain) {
      // The common case, with no blending to do: copy, or cover by alpha.
      for (int col = colStart; col < colEnd; ++col) {
        uint32_t p = src[mirrored ? sx + (w - 1 - col) : sx + col];
        uint32_t a = transparent ? p >> 24 : 255;
        if (a == 255) {
          dst[x + col] = p | 0xFF000000u;
        } else if (a != 0) {
          Plot(dst[x + col], p, static_cast<int>(a));
        }
      }
      continue;
    }
    for (int col = colStart; col < colEnd; ++col) {
      uint32_t p = src[mirrored ? sx + (w - 1 - col) : sx + col];
      Plot(dst[x + col], p, transparent ? static_cast<int>(p >> 24) : 255);
    }
  }
}

void DrawImageRotated(int cx, int cy, double scale, double angle, int handle, bool transparent,
                      bool mirrored) {
  if (!R().drawing) return;
  const Picture* pic = ImageOf(handle);
  if (pic != nullptr && R().recording) RecordDraw(handle, *pic, 0, 0, pic->width, pic->height);
  if (pic == nullptr || !(scale > 0.0) || !std::isfinite(scale) || !std::isfinite(angle)) return;
  double c = std::cos(angle), s = std::sin(angle);
  double halfW = pic->width * 0.5, halfH = pic->height * 0.5;
  double reach = std::sqrt(halfW * halfW + halfH * halfH) * scale + 1.0;
  if (reach > 4096) return;
  int x0 = std::max(0, static_cast<int>(std::floor(cx - reach)));
  int x1 = std::min(kScreenWidth - 1, static_cast<int>(std::ceil(cx + reach)));
  int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)));
  int y1 = std::min(kScreenHeight - 1, static_cast<int>(std::ceil(cy + reach)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Map the screen pixel centre back into the picture.
      double dx = (x + 0.5 - cx) / scale, dy = (y + 0.5 - cy) / scale;
      double u = dx * c + dy * s + halfW;
      double v = -dx * s + dy * c + halfH;
      int sxp = static_cast<int>(std::floor(u)), syp = static_cast<int>(std::floor(v));
      if (sxp < 0 || syp < 0 || sxp >= pic->width || syp >= pic->height) continue;
      if (mirrored) sxp = pic->width - 1 - sxp;
      uint32_t p = pic->pixels[static_cast<size_t>(syp) * pic->width + sxp];
      Plot(R().back[y * kScreenWidth + x], p, transparent ? static_cast<int>(p >> 24) : 255);
    }
  }
}

void SetBlendMode(int mode, int level) {
  if (!R().drawing) return;
  R().blendMode = (mode == kBlendAlpha || mode == kBlendAdd) ? mode : kBlendNone;
  R().blendLevel = Clamp255(level);
}

void SetDrawBright(int r, int g, int b) {
  if (!R().drawing) return;
  R().brightR = Clamp255(r);
  R().brightG = Clamp255(g);
  R().brightB = Clamp255(b);
}

uint32_t MakeColor(int r, int g, int b) {
  return 0xFF000000u | (uint32_t(Clamp255(r)) << 16) | (uint32_t(Clamp255(g)) << 8) |
         uint32_t(Clamp255(b));
}

void DrawBox(int x1, int y1, int x2, int y2, uint32_t color, bool filled) {
  if (!R().drawing) return;
  if (x2 <= x1 || y2 <= y1) return;
  if (filled) {
    const SpanFill fill(color);
    for (int y = std::max(y1, 0); y < std::min(y2, kScreenHeight); ++y) fill.Span(x1, x2, y);
    return;
  }
  const SpanFill fill(color);
  fill.Span(x1, x2, y1);
  if (y2 - 1 > y1) fill.Span(x1, x2, y2 - 1);
  for (int y = y1 + 1; y < y2 - 1; ++y) {
    PlotAt(x1, y, color, 255);
    if (x2 - 1 > x1) PlotAt(x2 - 1, y, color, 255);
  }
}

void DrawCircle(int cx, int cy, int r, uint32_t color, bool filled) {
  if (!R().drawing) return;
  if (r < 0 || r > 4096) return;
  const SpanFill fill(color);
  for (int dy = -r; dy <= r; ++dy) {
    int y = cy + dy;
    if (y < 0 || y >= kScreenHeight) continue;
    int span = static_cast<int>(std::sqrt(static_cast<double>(r) * r - double(dy) * dy) + 0.5);
    if (filled) {
      fill.Span(cx - span, cx + span + 1, y);
    } else {
      // The outline: the outermost pixels of this row, widened where the
      // next row inward steps further, so the ring has no gaps.
      int inner = 0;
      int ady = std::abs(dy);
      if (ady < r) {
        int ndy = ady + 1;
        inner = static_cast<int>(std::sqrt(static_cast<double>(r) * r - double(ndy) * ndy) + 0.5);
      }
      int from = std::min(inner + 1, span);
      if (ady == r) from = 0;
      for (int dx = from; dx <= span; ++dx) {
        PlotAt(cx + dx, y, color, 255);
        if (dx != 0) PlotAt(cx - dx, y, color, 255);
      }
    }
  }
}

void DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int thickness) {
  if (!R().drawing) return;
  if (thickness < 1) thickness = 1;
  if (thickness > 64) thickness = 64;
  if (std::abs(x2 - x1) > 100000 || std::abs(y2 - y1) > 100000) return;
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int half = (thickness - 1) / 2;
  int x = x1, y = y1;
  for (;;) {
    if (thickness == 1) {
      PlotAt(x, y, color, 255);
    } else {
      for (int ty = 0; ty < thickness; ++ty)
        for (int tx = 0; tx < thickness; ++tx) PlotAt(x - half + tx, y - half + ty, color, 255);
    }
    if (x == x2 && y == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// Text is rasterised by the font module and blended here with the colour.
void BlendTextMask(int x, int y, int w, int h, const uint8_t* coverage, uint32_t color) {
  if (!R().drawing) return;
  for (int row = 0; row < h; ++row) {
    int py = y + row;
    if (py < 0 || py >= kScreenHeight) continue;
    for (int col = 0; col < w; ++col) {
      int px = x + col;
      if (px < 0 || px >= kScreenWidth) continue;
      int a = coverage[row * w + col];
      if (a) Plot(R().back[py * kScreenWidth + px], color, a, false);
    }
  }
}
