// How the 800 x 600 frame fills a window or screen of any size: the largest
// 4:3 rectangle that fits, centred (letterboxed). When that is a whole
// multiple of the frame, pixels are repeated (nearest); otherwise the frame is
// first repeated to the largest whole multiple below and then smoothed to
// the final size (sharp-bilinear), which keeps pixel edges crisp.
#pragma once

struct FrameFit {
  int x, y, w, h;  // the frame's place in the output
  int multiple;    // the whole multiple of the first, nearest step; 0 = none
  bool smooth;     // a linear step follows
};

FrameFit FitFrame(int outputW, int outputH);
// The window's first size: the largest whole multiple of the frame that fits
// comfortably in the usable desktop area (1 at the least).
int WindowMultiple(int usableW, int usableH);
