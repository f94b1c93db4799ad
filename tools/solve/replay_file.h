// Replays: a tovanic-sim input script that clears a stage, with a first
// line naming what it was made for:
//
//   # tovanic-replay stage-file=main/05.txt stage-hash=0123456789abcdef physics=1 main=5 character=2 coins=all clear-frame=1234
//
// stage-file is relative to content/stages; stage-hash is StageHash of the
// compiled stage; physics is kPhysicsVersion; main the main stage number the
// stage is played as (0: single play, as tovanic-sim --stage plays it);
// clear-frame the script frame at which the goal is reached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/stage_format.h"

struct ReplayHeader {
  std::string stageFile;
  uint64_t stageHash = 0;
  int physics = 0;
  int mainNumber = 0;
  int character = 0;
  bool allCoins = false;
  long clearFrame = 0;
  std::string note;  // written as a comment line after the header (how it was found)
};

extern const char* const kCharacterNames[kCharacterCount];  // heroine, ferlin, hostri, dunva, plisket

std::string ReplayHeaderLine(const ReplayHeader& h);
// Finds and reads the header line in a replay's text; false with a message.
bool ParseReplayHeader(const std::string& text, ReplayHeader& h, std::string& error);
// Writes header, a line saying how to run it, and the script, through a
// temporary file renamed into place.
bool WriteReplay(const std::string& path, const ReplayHeader& h, const std::vector<uint32_t>& keys,
                 std::string& error);
// The file name a replay of `stageFile` by `character` gets: "main-05-hostri.in".
std::string ReplayFileName(const std::string& stageFile, int character);
