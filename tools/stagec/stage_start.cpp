/*
 * Starts play of a stage from a file or from bytes in memory, and maps a file's path to a main
 * stage number or a contest table entry. StartStageFilePlay reads the file through ReadStageFile,
 * which accepts either the text or the binary form, then hands the bytes to StartStageBytesPlay.
 * StartStageBytesPlay copies them into the game's edit buffer and plays that buffer as a user
 * stage.
 */
#include "stage_start.h"

#include <cstring>
#include <filesystem>

#include "app/game_state.h"
#include "editor/user_stage_play.h"
#include "stage/contest_stages.h"
#include "stage_text.h"

namespace fs = std::filesystem;

void StartStageBytesPlay(const std::vector<uint8_t>& source, int character) {
  // A user slot holds exactly one record: shorter files read as far as they go.
  std::vector<uint8_t> bytes = source;
  // Padding with zeros and then cutting to the buffer's size lets memcpy copy exactly the buffer's
  // size: a longer source loses its extra bytes, and a shorter one leaves the rest zero.
  bytes.resize(sizeof G.stage.EditBuffer, 0);
  std::memcpy(&G.stage.EditBuffer, bytes.data(), sizeof G.stage.EditBuffer);
  SetEditBufferCharacter(character);
  PlayEditBufferAsUserStage();
}

bool StartStageFilePlay(const char* path, int character, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadStageFile(path, bytes, error)) return false;
  StartStageBytesPlay(bytes, character);
  return true;
}

int MainStageNumberOf(const std::string& path) {
  std::string name = fs::path(path).filename().string();
  // Contest stages are NN.txt too: a text counts only in the main stages' folder.
  const bool inMain = fs::path(path).parent_path().filename() == "main";
  // For example, main/07.txt and bin07 both leave "07", which passes the digit check and gives 7.
  // Names such as bin7x or main/00.txt give 0.
  if (name.size() == 6 && name.substr(2) == ".txt" && inMain) name = name.substr(0, 2);
  else if (name.size() == 5 && name.rfind("bin", 0) == 0) name = name.substr(3);
  else return 0;
  if (name.size() != 2 || name[0] < '0' || name[0] > '9' || name[1] < '0' || name[1] > '9') return 0;
  const int n = (name[0] - '0') * 10 + (name[1] - '0');
  return n >= 1 && n <= 50 ? n : 0;
}

int ContestIndexOfFile(const std::string& path) {
  const fs::path p(path);
  const std::string name = p.filename().string();
  if (p.parent_path().filename() != "contest" || name.size() != 6 || name.substr(2) != ".txt") return -1;
  if (name[0] < '0' || name[0] > '9' || name[1] < '0' || name[1] > '9') return -1;
  // The two digits form a number that is handed to the contest table's lookup, and its answer is
  // returned as it is.
  return ContestIndexOfNumber((name[0] - '0') * 10 + (name[1] - '0'));
}
