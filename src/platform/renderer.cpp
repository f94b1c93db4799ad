// The drawing operations of platform.h: picture handles, blend state and the
// recordings, in front of whichever canvas draws (canvas.h). Pictures are
// decoded when first drawn, not when loaded: loading reads the file and its
// size only, so start-up does not wait for pictures no screen has shown yet.
#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/asset_files.h"
#include "platform/canvas.h"
#include "platform/image_codec.h"
#include "platform/picture_prefetch.h"
#include "platform/platform.h"
#include "platform/text_draw.h"

namespace {

// Handles run from 1 to kMaxImages - 1; slot 0 is never handed out, so 0 and negative values mean
// no picture.
constexpr int kMaxImages = 1024;

// width and height come from the file header at load, and the decoded body must match them or the
// slot is marked broken. generation is taken from Renderer::loads, so each load gets its own value
// and a canvas can tell a reused handle from the picture its textures were made from.
struct Image {
  bool used = false;
  std::string path;
  int width = 0, height = 0;
  std::vector<uint8_t> file;         // the encoded bytes when read whole, until decoded
  std::unique_ptr<Picture> decoded;  // while some canvas draws from it
  bool broken = false;               // the body failed to decode
  uint64_t generation = 0;
};

// Repeated additive passes of one picture at one place and level, held back
// so that they are drawn as fewer passes at a higher level.
struct PendingAdd {
  // held says the draw below is still waiting; passes counts repeats of that same draw in that
  // same state.
  bool held = false;
  PictureDraw draw{};
  DrawState state;
  int passes = 0;
};

// canvas null means the software canvas draws. state is the blend and tint for the draws that
// follow. pending keeps additive passes back until a different draw, a flush, a clear or a
// presented frame.
struct Renderer {
  Image images[kMaxImages];
  Canvas* canvas = nullptr;
  bool recording = false;
  std::vector<DrawRecord> records;
  bool recordingTexts = false;
  std::vector<TextRecord> texts;
  DrawState state;
  PendingAdd pending;
  uint64_t frames = 0;
  // Only ever grows, so no two loads share a generation.
  uint64_t loads = 0;
  bool drawing = true;  // off: every drawing call returns at once
};

// Made once at program start and never freed.
Renderer* const g_renderer = new Renderer();
inline Renderer& R() { return *g_renderer; }

// For example -5 gives 0 and 300 gives 255.
int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Out-of-range handles and freed slots both give null, so every public call taking a handle
// ignores stale ones.
Image* ImageOf(int handle) {
  if (handle <= 0 || handle >= kMaxImages || !R().images[handle].used) return nullptr;
  return &R().images[handle];
}

Canvas& C() { return R().canvas ? *R().canvas : *SoftwareCanvas(); }

// Passes are merged only when every field of the draw matches, position and flags included.
bool SameDraw(const PictureDraw& a, const PictureDraw& b) {
  return a.handle == b.handle && a.sx == b.sx && a.sy == b.sy && a.w == b.w && a.h == b.h &&
         a.x == b.x && a.y == b.y && a.transparent == b.transparent && a.mirrored == b.mirrored;
}

bool SameState(const DrawState& a, const DrawState& b) {
  return a.blendMode == b.blendMode && a.blendLevel == b.blendLevel && a.brightR == b.brightR &&
         a.brightG == b.brightG && a.brightB == b.brightB;
}

// Notes a picture draw once per distinct rectangle, with what it found there.
void RecordDraw(int handle, int sx, int sy, int w, int h, int x, int y) {
  Renderer& r = R();
  const Image& img = r.images[handle];
  // Duplicates are matched by path and source rectangle only, so the screen position kept is that
  // of the first draw.
  for (const DrawRecord& d : r.records)
    if (d.path == img.path && d.sx == sx && d.sy == sy && d.w == w && d.h == h) return;
  DrawRecord d{img.path, sx, sy, w, h, x, y, false, true};
  // For a picture 64 wide, sx 48 and w 32 give 32 > 16, so outside.
  d.outside = sx < 0 || sy < 0 || w > img.width - sx || h > img.height - sy;
  // This may decode the picture now; a broken one leaves blank true.
  if (const Picture* pic = DecodedPicture(handle)) {
    // Only the part inside the picture is scanned; a pixel with nonzero top (alpha) byte ends both
    // loops, the outer one through its d.blank test.
    for (int y = std::max(sy, 0); y < std::min(sy + h, pic->height) && d.blank; ++y)
      for (int x = std::max(sx, 0); x < std::min(sx + w, pic->width); ++x)
        if (pic->pixels[static_cast<size_t>(y) * pic->width + x] >> 24) {
          d.blank = false;
          break;
        }
  }
  r.records.push_back(d);
}

void DrawHeld(const PendingAdd& p) {
  // Additive passes saturate, so n passes at level l add up (within
  // rounding) to passes at 255 and one at what is left.
  DrawState s = p.state;
  // For 3 passes at level 200 the total is 600, drawn as passes at 255, 255 and 90; one pass at
  // 200 stays one pass at 200.
  for (int total = p.passes * p.state.blendLevel; total > 0; total -= 255) {
    s.blendLevel = std::min(total, 255);
    C().DrawPicture(p.draw, s);
  }
}

}  // namespace

// Decodes lazily: a picture decoded ahead by the prefetcher is taken first, else the bytes kept
// from loading are used, else the file is read again. The kept bytes are freed whatever the
// outcome. A failed body, or one whose size differs from the header, marks the image broken, and
// later calls return null at once. The result stays owned by the image until ReleaseDecoded or
// DeleteImage.
const Picture* DecodedPicture(int handle) {
  Image* img = ImageOf(handle);
  if (img == nullptr || img->broken) return nullptr;
  if (img->decoded) return img->decoded.get();
  auto pic = std::make_unique<Picture>();
  bool decoded = TakeDecodedPicture(img->path.c_str(), *pic);
  if (!decoded) {
    std::vector<uint8_t> bytes;
    if (img->file.empty()) {
      if (!ReadAssetBytes(img->path.c_str(), bytes)) bytes.clear();
    } else {
      // Swapping moves the kept bytes out, so they are not held twice while decoding.
      bytes.swap(img->file);
    }
    decoded = !bytes.empty() && DecodePicture(bytes.data(), bytes.size(), *pic);
  }
  img->file.clear();
  img->file.shrink_to_fit();
  // A size mismatch counts as failure, since callers clip against the header size.
  if (!decoded || pic->width != img->width || pic->height != img->height) {
    img->broken = true;
    return nullptr;
  }
  img->decoded = std::move(pic);
  return img->decoded.get();
}

// The lowest handle whose picture was decoded ahead and not yet taken, or 0; AnyDecodedAhead
// spares the scan of every slot.
int DecodedAheadHandle() {
  if (!AnyDecodedAhead()) return 0;
  for (int handle = 1; handle < kMaxImages; ++handle) {
    const Image& img = R().images[handle];
    if (img.used && !img.decoded && !img.broken && DecodedAhead(img.path.c_str())) return handle;
  }
  return 0;
}

void DropDecodedAhead(int handle) {
  // The taken picture goes into this local and is dropped with it, so the prefetcher lets go of
  // it.
  Picture unused;
  if (const Image* img = ImageOf(handle)) TakeDecodedPicture(img->path.c_str(), unused);
}

void ReleaseDecoded(int handle) {
  // The next DecodedPicture for this handle reads and decodes the file again.
  if (Image* img = ImageOf(handle)) img->decoded.reset();
}

bool PictureSize(int handle, int* w, int* h) {
  const Image* img = ImageOf(handle);
  if (img == nullptr) return false;
  if (w) *w = img->width;
  if (h) *h = img->height;
  return true;
}

// A live picture's generation is at least 1, so 0 stands for no picture.
uint64_t PictureGeneration(int handle) {
  const Image* img = ImageOf(handle);
  return img ? img->generation : 0;
}

void UseCanvas(Canvas* canvas) {
  // Held passes are drawn on the canvas they were made for before the switch.
  FlushDraws();
  R().canvas = canvas;
}

Canvas* CurrentCanvas() { return &C(); }

void FlushDraws() {
  PendingAdd& p = R().pending;
  if (!p.held) return;
  // Cleared before drawing so the held passes are drawn exactly once.
  p.held = false;
  DrawHeld(p);
}

void SetDrawRecording(bool on) {
  // Switching on or off both empty the list.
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
  FlushDraws();
  TextShutdown();
  // DeleteImage ignores slots already unused, so all are walked.
  for (int h = 1; h < kMaxImages; ++h) DeleteImage(h);
}

void NoteFramePresented() {
  // Held passes are drawn here so none carries over into the next frame's drawing.
  FlushDraws();
  ++R().frames;
}
void SetDrawingEnabled(bool on) { R().drawing = on; }
bool DrawingEnabled() { return R().drawing; }
uint64_t PresentedFrames() { return R().frames; }

// Enough of a file for the size in its header; a header reaching further
// is read whole.
constexpr size_t kHeaderPeek = 4096;

// Reads up to kHeaderPeek bytes for the size. If the header cannot be read and the prefix stopped
// at the limit, the whole file is read and tried again; a shorter prefix already was the whole
// file, so its failure is final. A file read whole is kept for the first decode, e.g. a 10000-byte
// file read whole because its header failed in the first 4096.
int LoadImage(const char* path) {
  if (path == nullptr) return -1;
  std::vector<uint8_t> bytes;
  int w = 0, h = 0;
  if (!ReadAssetPrefix(path, kHeaderPeek, bytes)) return -1;
  if (!ReadPictureSize(bytes.data(), bytes.size(), &w, &h) &&
      (bytes.size() < kHeaderPeek || !ReadAssetBytes(path, bytes) ||
       !ReadPictureSize(bytes.data(), bytes.size(), &w, &h)))
    return -1;
  // The whole file is read again when the picture is first drawn.
  if (bytes.size() == kHeaderPeek) bytes.clear();
  // Takes the first free slot from 1; returns -1 when all are in use, as for a null path or an
  // unreadable file.
  for (int handle = 1; handle < kMaxImages; ++handle) {
    Image& img = R().images[handle];
    if (img.used) continue;
    img.used = true;
    img.path = path;
    img.width = w;
    img.height = h;
    img.file.swap(bytes);
    // The read may leave spare capacity; the kept bytes live until first drawn.
    img.file.shrink_to_fit();
    img.broken = false;
    // Pre-increment, so the first generation is 1.
    img.generation = ++R().loads;
    return handle;
  }
  return -1;
}

void DeleteImage(int handle) {
  Image* img = ImageOf(handle);
  if (img == nullptr) return;
  // Held passes may name this handle, so they are drawn before the canvas forgets it.
  FlushDraws();
  // Only the current canvas can hold a copy: the software one keeps none.
  C().Forget(handle);
  DropDecodedAhead(handle);
  *img = Image();
}

bool GetImageSize(int handle, int* width, int* height) { return PictureSize(handle, width, height); }

void SetDrawTarget(int) {}

void ClearScreen() {
  if (!R().drawing) return;
  R().pending.held = false;  // covered by the clear anyway
  C().Clear();
}

void DrawImage(int x, int y, int handle, bool transparent) {
  if (!R().drawing) return;
  const Image* img = ImageOf(handle);
  if (img == nullptr) return;
  // The whole picture, unmirrored.
  DrawImageRect(x, y, 0, 0, img->width, img->height, handle, transparent, false);
}

void DrawImageRect(int x, int y, int sx, int sy, int w, int h, int handle, bool transparent,
                   bool mirrored) {
  if (!R().drawing) return;
  const Image* img = ImageOf(handle);
  if (img == nullptr || w <= 0 || h <= 0) return;
  Renderer& r = R();
  if (r.recording) RecordDraw(handle, sx, sy, w, h, x, y);
  // Only the part of the rectangle that lies inside the picture is drawn,
  // at the place it would have had.
  const int top = std::max(sy, 0), bottom = std::min(sy + h, img->height);
  const int left = std::max(sx, 0), right = std::min(sx + w, img->width);
  if (top >= bottom || left >= right) return;
  // Clipped to the picture, keeping the drawn part in place. With x 100, sx 10, w 50 on a picture
  // 30 wide: left 10, right 30, width 20, drawn at 100. Mirrored, the missing source columns
  // 30..60 land on the left, so it is drawn at 100 + 10 + 50 - 30 = 130.
  PictureDraw d{handle, left, top, right - left, bottom - top,
                mirrored ? x + sx + w - right : x + left - sx, y + top - sy, transparent, mirrored};
  // Entirely off screen.
  if (d.x >= kScreenWidth || d.y >= kScreenHeight || d.x + d.w <= 0 || d.y + d.h <= 0) return;
  if (r.state.blendMode == kBlendAdd) {
    // Level 0 adds nothing.
    if (r.state.blendLevel == 0) return;
    PendingAdd& p = r.pending;
    // The same draw in the same state only adds a pass; anything else draws the held one first so
    // order is kept.
    if (p.held && SameDraw(p.draw, d) && SameState(p.state, r.state)) {
      ++p.passes;
      return;
    }
    FlushDraws();
    p = PendingAdd{true, d, r.state, 1};
    return;
  }
  // Non-additive draws also flush first, so held passes stay beneath them.
  FlushDraws();
  C().DrawPicture(d, r.state);
}

void DrawImageRotated(int cx, int cy, double scale, double angle, int handle, bool transparent,
                      bool mirrored) {
  if (!R().drawing) return;
  const Image* img = ImageOf(handle);
  // Recorded as the whole picture centred on (cx, cy), even when the scale or angle is then
  // rejected.
  if (img != nullptr && R().recording)
    RecordDraw(handle, 0, 0, img->width, img->height, cx - img->width / 2, cy - img->height / 2);
  if (img == nullptr || !(scale > 0.0) || !std::isfinite(scale) || !std::isfinite(angle)) return;
  double halfW = img->width * 0.5, halfH = img->height * 0.5;
  // Half the diagonal times scale bounds the drawn extent; an 800 x 600 picture (half-diagonal
  // 500) is drawn at scale 8.19 (4096) but not at 8.2 (4101).
  if (std::sqrt(halfW * halfW + halfH * halfH) * scale + 1.0 > 4096) return;
  FlushDraws();
  C().DrawRotated(handle, cx, cy, scale, angle, transparent, mirrored, R().state);
}

void SetBlendMode(int mode, int level) {
  if (!R().drawing) return;
  // Unknown modes become kBlendNone; the level is clamped in every mode.
  R().state.blendMode = (mode == kBlendAlpha || mode == kBlendAdd) ? mode : kBlendNone;
  R().state.blendLevel = Clamp255(level);
}

void SetDrawBright(int r, int g, int b) {
  if (!R().drawing) return;
  R().state.brightR = Clamp255(r);
  R().state.brightG = Clamp255(g);
  R().state.brightB = Clamp255(b);
}

// Always opaque; for example (300, 128, -1) gives 0xFFFF8000.
uint32_t MakeColor(int r, int g, int b) {
  return 0xFF000000u | (uint32_t(Clamp255(r)) << 16) | (uint32_t(Clamp255(g)) << 8) |
         uint32_t(Clamp255(b));
}

void DrawBox(int x1, int y1, int x2, int y2, uint32_t color, bool filled) {
  if (!R().drawing) return;
  // x2 and y2 are exclusive, so an empty box draws nothing.
  if (x2 <= x1 || y2 <= y1) return;
  FlushDraws();
  // Ends beyond the screen are pulled in to one pixel past each edge, so a side lying off screen
  // stays off screen.
  x1 = std::max(x1, -1);
  x2 = std::min(x2, kScreenWidth + 1);
  std::vector<SpanXY> spans;
  if (filled) {
    for (int y = std::max(y1, 0); y < std::min(y2, kScreenHeight); ++y) spans.push_back({x1, x2, y});
    C().FillSpans(spans.data(), static_cast<int>(spans.size()), color, R().state);
    return;
  }
  // Outline: the top row, the bottom row when the box is taller than one row, and one-pixel side
  // columns for the on-screen rows between.
  spans.push_back({x1, x2, y1});
  if (y2 - 1 > y1) spans.push_back({x1, x2, y2 - 1});
  for (int y = std::max(y1 + 1, 0); y < std::min(y2 - 1, kScreenHeight); ++y) {
    spans.push_back({x1, x1 + 1, y});
    if (x2 - 1 > x1) spans.push_back({x2 - 1, x2, y});
  }
  C().FillSpans(spans.data(), static_cast<int>(spans.size()), color, R().state);
}

void DrawCircle(int cx, int cy, int r, uint32_t color, bool filled) {
  if (!R().drawing) return;
  if (r < 0 || r > 4096) return;
  FlushDraws();
  std::vector<SpanXY> spans;
  std::vector<PointXY> points;
  for (int dy = -r; dy <= r; ++dy) {
    int y = cy + dy;
    if (y < 0 || y >= kScreenHeight) continue;
    // Rounded half-width of this row; for r 5 and dy 3 it is 4.
    int span = static_cast<int>(std::sqrt(static_cast<double>(r) * r - double(dy) * dy) + 0.5);
    if (filled) {
      // The end is exclusive, hence + 1; ends are limited to one pixel past the screen edges.
      spans.push_back({std::max(cx - span, -1), std::min(cx + span + 1, kScreenWidth + 1), y});
    } else {
      // The outline: the outermost pixels of this row, widened where the
      // next row inward steps further, so the ring has no gaps.
      int inner = 0;
      int ady = std::abs(dy);
      if (ady < r) {
        int ndy = ady + 1;
        // inner is the half-width of the row one step further from the centre; each row is plotted
        // from just past it out to its own half-width, so neighbouring rows meet. For r 5: dy 3
        // plots dx 4 only, dy 4 plots dx 1 to 3, and dy 5 only dx 0.
        inner = static_cast<int>(std::sqrt(static_cast<double>(r) * r - double(ndy) * ndy) + 0.5);
      }
      int from = std::min(inner + 1, span);
      if (ady == r) from = 0;
      for (int dx = from; dx <= span; ++dx) {
        points.push_back({cx + dx, y});
        if (dx != 0) points.push_back({cx - dx, y});
      }
    }
  }
  if (filled) {
    C().FillSpans(spans.data(), static_cast<int>(spans.size()), color, R().state);
  } else {
    C().PlotPoints(points.data(), static_cast<int>(points.size()), color, R().state);
  }
}

void DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int thickness) {
  if (!R().drawing) return;
  if (thickness < 1) thickness = 1;
  if (thickness > 64) thickness = 64;
  // Lines longer than 100000 on either axis are skipped, bounding the points gathered.
  if (std::abs(x2 - x1) > 100000 || std::abs(y2 - y1) > 100000) return;
  FlushDraws();
  std::vector<PointXY> points;
  // Bresenham's line: err tracks the distance from the true line with dy negative, and each step
  // moves x, y or both.
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  // An even thickness reaches one pixel further right and down: thickness 4 gives half 1, covering
  // x - 1 to x + 2.
  int half = (thickness - 1) / 2;
  int x = x1, y = y1;
  const auto onScreen = [](int px, int py) {
    return px >= 0 && py >= 0 && px < kScreenWidth && py < kScreenHeight;
  };
  for (;;) {
    for (int ty = 0; ty < thickness; ++ty)
      for (int tx = 0; tx < thickness; ++tx)
        if (onScreen(x - half + tx, y - half + ty)) points.push_back({x - half + tx, y - half + ty});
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
  C().PlotPoints(points.data(), static_cast<int>(points.size()), color, R().state);
}

// Text is rasterised by the font module and drawn here in its colour.
void DrawTextCoverage(int x, int y, int w, int h, const uint8_t* coverage, uint64_t key,
                      uint32_t color) {
  if (!R().drawing) return;
  // The canvas may cache the coverage by key (the GPU canvas does); held passes are drawn first to
  // keep order.
  FlushDraws();
  C().DrawCoverage(x, y, w, h, coverage, key, color, R().state);
}
