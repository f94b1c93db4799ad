#include "stage/stage_load.h"

#include <cstring>

#include "platform/platform.h"

void ReadArchiveStage(StageState& s, const char* path) {
  std::memset(s.LoadBuffer, 0, sizeof s.LoadBuffer);
  const long size = AssetSize(path);
  if (size <= 0) return;
  const int handle = AssetOpen(path);
  if (handle < 0) return;
  AssetRead(s.LoadBuffer, size < kLoadBufferSize ? size : kLoadBufferSize, handle);
  AssetClose(handle);
}

void ReadTrailer(StageState& s, const uint8_t* record) {
  const int type = record[kOffsetStageType];
  s.StageType = static_cast<int16_t>(type >= kStageSingleScreen && type <= kStageBothWays
                                         ? type
                                         : kStageSingleScreen);
  const int time = TimeFromDigits(record[kOffsetTimeHundreds], record[kOffsetTimeTens],
                                  record[kOffsetTimeUnits]);
  s.TimeLimit = static_cast<int16_t>(time < 999 ? time : 999);
  s.StageDarkness = record[kOffsetDarkness];
  const int worldSet = record[kOffsetWorldSet];
  s.WorldSet = static_cast<int16_t>(WorldFirstStage(worldSet) != 0 ? worldSet : 0);
}
