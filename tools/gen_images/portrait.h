// Painted busts of the cast for the story scenes, the title screen's
// character portraits and the small result icons.
#pragma once
#include "ui_canvas.h"

namespace uiart {

enum class Who { Heroine, Ferlin, Hostri, Dunva, Plisket };

struct BustPose {
  float eyeClose = 0;  // 0 open .. 1 closed
  int mouth = 0;       // 0 closed smile, 1..3 ever wider open
  bool smile = true;
  float headTilt = 0;  // horizontal shift of the face features, in head units
};

// Draws the bust with the head centred at (cx, cy); s is the head's radius.
// The body reaches down to the bottom of the picture.
// bottom is where the body ends (the picture's bottom when 0).
void DrawBust(Img& im, Who who, float cx, float cy, float s, const BustPose& pose = {}, float bottom = 0);
// A head-and-shoulders icon of w x h.
Img BustIcon(Who who, int w, int h);

}  // namespace uiart
