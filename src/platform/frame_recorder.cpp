/*
 * Records a frame's drawing calls as Command entries instead of drawing them, and folds every
 * call's arguments into a running 64-bit FNV-1a hash, so two frames can be compared through
 * Signature. Begin must run before each frame. Each drawing method goes through Add, which appends
 * the command and hashes its kind and state, then stores and hashes its own arguments. Spans,
 * points and coverage masks are copied into shared vectors that the command indexes by from and
 * count. Replay reissues the commands in order on another Canvas.
 */
#include "platform/frame_recorder.h"

namespace {

// Standard 64-bit FNV-1a offset basis and prime: Begin seeds hash_ with the basis, and Mix
// multiplies by the prime after each byte.
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

void FrameRecorder::Begin() {
  commands_.clear();
  spans_.clear();
  points_.clear();
  coverage_.clear();
  // Reseeding makes two frames with the same calls end at the same signature.
  hash_ = kFnvOffset;
}

void FrameRecorder::Mix(const void* data, size_t size) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * kFnvPrime;
}

// The returned reference points into commands_ and is valid only until the next push_back, so each
// caller fills in its command before recording anything else.
FrameRecorder::Command& FrameRecorder::Add(Kind kind, const DrawState& s) {
  Command c{};
  c.kind = kind;
  c.state = s;
  commands_.push_back(c);
  Mix(&kind, sizeof kind);
  // Only these five state fields enter the hash.
  const int state[5] = {s.blendMode, s.blendLevel, s.brightR, s.brightG, s.brightB};
  Mix(state, sizeof state);
  return commands_.back();
}

// A clear takes a default state, so every clear hashes the same.
void FrameRecorder::Clear() { Add(Kind::Clear, DrawState{}); }

void FrameRecorder::DrawPicture(const PictureDraw& d, const DrawState& s) {
  Command& c = Add(Kind::Picture, s);
  c.picture = d;
  c.key = PictureGeneration(d.handle);
  const int fields[7] = {d.handle, d.sx, d.sy, d.w, d.h, d.x, d.y};
  Mix(fields, sizeof fields);
  const bool flags[2] = {d.transparent, d.mirrored};
  Mix(flags, sizeof flags);
  // Hashing the generation gives a frame that draws a replaced picture a different signature from
  // the frame before, even when every argument is the same.
  const uint64_t generation = PictureGeneration(d.handle);
  Mix(&generation, sizeof generation);
}

void FrameRecorder::DrawRotated(int handle, int cx, int cy, double scale, double angle,
                                bool transparent, bool mirrored, const DrawState& s) {
  Command& c = Add(Kind::Rotated, s);
  // Only handle, transparent and mirrored mean anything for a rotated draw; the other fields stay
  // zero.
  c.picture = PictureDraw{handle, 0, 0, 0, 0, 0, 0, transparent, mirrored};
  c.x = cx;
  c.y = cy;
  c.scale = scale;
  c.angle = angle;
  c.key = PictureGeneration(handle);
  const int fields[3] = {handle, cx, cy};
  Mix(fields, sizeof fields);
  const double turn[2] = {scale, angle};
  Mix(turn, sizeof turn);
  const bool flags[2] = {transparent, mirrored};
  Mix(flags, sizeof flags);
  const uint64_t generation = PictureGeneration(handle);
  Mix(&generation, sizeof generation);
}

void FrameRecorder::FillSpans(const SpanXY* spans, int count, uint32_t color, const DrawState& s) {
  // An empty call records nothing and leaves the hash unchanged.
  if (count <= 0) return;
  Command& c = Add(Kind::Spans, s);
  c.color = color;
  // from is the index of the first copied entry: with 5 spans already stored and count 3, from is
  // 5 and the command owns entries 5 to 7.
  c.from = spans_.size();
  c.count = static_cast<size_t>(count);
  spans_.insert(spans_.end(), spans, spans + count);
  Mix(&color, sizeof color);
  Mix(spans, sizeof(SpanXY) * c.count);
}

void FrameRecorder::PlotPoints(const PointXY* points, int count, uint32_t color, const DrawState& s) {
  if (count <= 0) return;
  Command& c = Add(Kind::Points, s);
  c.color = color;
  c.from = points_.size();
  c.count = static_cast<size_t>(count);
  points_.insert(points_.end(), points, points + count);
  Mix(&color, sizeof color);
  Mix(points, sizeof(PointXY) * c.count);
}

void FrameRecorder::DrawCoverage(int x, int y, int w, int h, const uint8_t* coverage, uint64_t key,
                                 uint32_t color, const DrawState& s) {
  if (w <= 0 || h <= 0) return;
  // The mask is copied: the text cache may reuse its entry before the replay.
  Command& c = Add(Kind::Coverage, s);
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.key = key;
  c.color = color;
  c.from = coverage_.size();
  // One coverage byte per pixel: w 10 and h 3 copy 30 bytes.
  c.count = static_cast<size_t>(w) * h;
  coverage_.insert(coverage_.end(), coverage, coverage + c.count);
  const int fields[4] = {x, y, w, h};
  Mix(fields, sizeof fields);
  // The mask bytes are not hashed; only place, size, key and color enter the signature.
  Mix(&key, sizeof key);
  Mix(&color, sizeof color);
}

// Commands are reissued in recording order, so later draws land over earlier ones.
void FrameRecorder::Replay(Canvas& target) const {
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Kind::Clear:
        target.Clear();
        break;
      case Kind::Picture:
        // A picture deleted or replaced after it was drawn is left out.
        if (c.key == PictureGeneration(c.picture.handle)) target.DrawPicture(c.picture, c.state);
        break;
      case Kind::Rotated:
        if (c.key != PictureGeneration(c.picture.handle)) break;
        target.DrawRotated(c.picture.handle, c.x, c.y, c.scale, c.angle, c.picture.transparent,
                           c.picture.mirrored, c.state);
        break;
      case Kind::Spans:
        // from and count index the shared vectors filled at record time, which stay as they are
        // until the next Begin.
        target.FillSpans(&spans_[c.from], static_cast<int>(c.count), c.color, c.state);
        break;
      case Kind::Points:
        target.PlotPoints(&points_[c.from], static_cast<int>(c.count), c.color, c.state);
        break;
      case Kind::Coverage:
        target.DrawCoverage(c.x, c.y, c.w, c.h, &coverage_[c.from], c.key, c.color, c.state);
        break;
    }
  }
}
