/*
 * Maps slots 1..50 to files in the stage folder and moves stage records through the platform's
 * data file calls. The list reads only the head of each file for its name. Play and edit read into
 * a scratch record first, so a failed read leaves the caller's record unchanged.
 */
#include "editor/user_stage_files.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {
constexpr char kStageFolder[] = "stage";
}  // namespace

bool UserStagePath(int slot, char (&path)[kUserStagePathSize]) {
  path[0] = '\0';
  if (slot < 1 || slot > kUserSlots) return false;
  // Example: slot 7 becomes "stage/07.stg".
  std::snprintf(path, sizeof path, "%s/%02d.stg", kStageFolder, slot);
  return true;
}

bool ReadSlotName(int slot, int16_t (&name)[kNameGlyphs]) {
  for (int16_t& glyph : name) glyph = kNoGlyph;
  char path[kUserStagePathSize];
  if (!UserStagePath(slot, path)) return false;
  uint8_t head[kSlotListReadSize];
  const long got = ReadDataFile(path, head, sizeof head);
  if (got < 0) return false;
  for (int i = 0; i < kNameGlyphs; ++i) {
    const long at = kOffsetName + i;
    // Glyphs past the bytes actually read stay 99.
    if (at < got) name[i] = StageNameGlyph(head[at]);
  }
  return true;
}

bool ReadUserStage(int slot, StageFile& record) {
  char path[kUserStagePathSize];
  if (!UserStagePath(slot, path)) return false;
  StageFile read;
  // Pre-filled so that a short file leaves empty cells, zero trailer bytes and 99 name bytes.
  std::memset(&read, 0, sizeof read);
  std::memset(read.name, kNoGlyph, sizeof read.name);
  if (ReadDataFile(path, &read, sizeof read) < 0) return false;
  record = read;
  return true;
}

bool WriteUserStage(int slot, const StageFile& record) {
  char path[kUserStagePathSize];
  if (!UserStagePath(slot, path)) return false;
  return MakeDataFolder(kStageFolder) && WriteDataFile(path, &record, sizeof record);
}
