#include "platform/sdl/window_scale.h"

#include <algorithm>

#include "platform/platform.h"

FrameFit FitFrame(int outputW, int outputH) {
  FrameFit f{0, 0, kScreenWidth, kScreenHeight, 1, false};
  if (outputW <= 0 || outputH <= 0) return f;
  // Whole multiples are compared in integers, so an exact fit is found exactly.
  const int whole = std::min(outputW / kScreenWidth, outputH / kScreenHeight);
  if (int64_t(outputW) * kScreenHeight <= int64_t(outputH) * kScreenWidth) {
    f.w = outputW;
    f.h = static_cast<int>(int64_t(outputW) * kScreenHeight / kScreenWidth);
  } else {
    f.h = outputH;
    f.w = static_cast<int>(int64_t(outputH) * kScreenWidth / kScreenHeight);
  }
  f.multiple = whole;
  f.smooth = !(whole >= 1 && f.w == whole * kScreenWidth && f.h == whole * kScreenHeight);
  f.x = (outputW - f.w) / 2;
  f.y = (outputH - f.h) / 2;
  return f;
}

int WindowMultiple(int usableW, int usableH) {
  // Room is left for the window's frame and title bar.
  constexpr int kMarginW = 32, kMarginH = 96;
  return std::max(1, std::min((usableW - kMarginW) / kScreenWidth, (usableH - kMarginH) / kScreenHeight));
}
