// Drawing a named rectangle of a sheet.
#pragma once

#include "assets/sheet_rects.h"
#include "platform/platform.h"

// The rectangle r of picture `handle` with its top-left corner at (x, y), transparent.
inline void DrawSheetRect(int x, int y, const SheetRect& r, int handle, bool mirrored = false) {
  DrawImageRect(x, y, r.x, r.y, r.w, r.h, handle, true, mirrored);
}
