#include "stage/stage_objects.h"

#include "stage/stage_format.h"

StageObject NewStageObject(int code, int x, int y) {
  StageObject o{};
  o.code = code;
  o.x = x;
  o.y = y;
  o.active = 1;
  o.solid = code >= kCodeLadder ? 0 : 1;
  const CellSize size = SizeOfCode(code);
  o.hitRight = size.width;
  o.hitBottom = size.height;
  o.breakKind = static_cast<int16_t>(BreakKindOfCode(code));
  if (kCrumbling.Has(code)) o.timer = 50;
  return o;
}

int AddStageObject(StageState& s, int code, int x, int y) {
  for (int i = 0; i < kStageObjectCapacity; ++i) {
    StageObject& o = s.StageObjects[i];
    if (o.active != 0) continue;
    // An entry made inactive after its creation stays free and is taken again
    // by the next creation, so the count can outrun the table; it is kept
    // within the table so that every walk over 0 .. count - 1 stays inside it.
    if (s.StageObjectCount < kStageObjectCapacity) ++s.StageObjectCount;
    o = NewStageObject(code, x, y);
    if (code == kCodeCoin) ++s.CoinTotal;
    return i;
  }
  return -1;
}
