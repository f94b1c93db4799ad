// Blending and brightness for one block of drawing. Each scope sets its state
// when it begins and puts back the plain state (no blending, full brightness)
// when the block ends, so no picture after it is drawn blended or tinted by
// mistake.
#pragma once

#include "platform/platform.h"

class BlendScope {
 public:
  BlendScope(int mode, int level) { SetBlendMode(mode, level); }
  ~BlendScope() { SetBlendMode(kBlendNone, 255); }
  BlendScope(const BlendScope&) = delete;
  BlendScope& operator=(const BlendScope&) = delete;
};

class BrightScope {
 public:
  BrightScope(int r, int g, int b) { SetDrawBright(r, g, b); }
  ~BrightScope() { SetDrawBright(255, 255, 255); }
  BrightScope(const BrightScope&) = delete;
  BrightScope& operator=(const BrightScope&) = delete;
};

// A tint for one block that is put only when `on`. Without it the block keeps
// the tint it was drawn with (a frozen enemy's red flash goes on showing).
class TintScope {
 public:
  TintScope(bool on, int r, int g, int b) : on_(on) {
    if (on_) SetDrawBright(r, g, b);
  }
  ~TintScope() {
    if (on_) SetDrawBright(255, 255, 255);
  }
  TintScope(const TintScope&) = delete;
  TintScope& operator=(const TintScope&) = delete;

 private:
  bool on_;
};
