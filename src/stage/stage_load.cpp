/*
 * Fills a stage's load buffer from an archive file and turns a stage record's trailer bytes into
 * the StageState values play uses, each clamped into the range the header describes.
 */
#include "stage/stage_load.h"

#include <cstring>

#include "platform/platform.h"

void ReadArchiveFile(const char* path, void* buffer, long capacity) {
  std::memset(buffer, 0, static_cast<size_t>(capacity));
  const long size = AssetSize(path);
  // A missing file (size -1) or an empty one returns with the buffer still zeroed.
  if (size <= 0) return;
  const int handle = AssetOpen(path);
  if (handle < 0) return;
  // Reads min(size, capacity): a 12000-byte file read into the 10000-byte load buffer keeps its
  // first 10000 bytes.
  AssetRead(buffer, size < capacity ? size : capacity, handle);
  AssetClose(handle);
}

void ReadArchiveStage(StageState& s, const char* path) {
  ReadArchiveFile(path, s.LoadBuffer, kLoadBufferSize);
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
