#include "stage_start.h"

#include <cstring>
#include <vector>

#include "app/game_state.h"
#include "editor/user_stage_play.h"
#include "stage_text.h"

bool StartStageFilePlay(const char* path, int character, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadStageFile(path, bytes, error)) return false;
  // A user slot holds exactly one record: shorter files read as far as they go.
  bytes.resize(sizeof G.stage.EditBuffer, 0);
  std::memcpy(&G.stage.EditBuffer, bytes.data(), sizeof G.stage.EditBuffer);
  SetEditBufferCharacter(character);
  PlayEditBufferAsUserStage();
  return true;
}
