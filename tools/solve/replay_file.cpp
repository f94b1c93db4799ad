/*
 * Writes and reads replay files: `ReplayHeaderLine` formats the header and `ParseReplayHeader`
 * finds that line again and reads its key=value words back into a `ReplayHeader`. `WriteReplay`
 * puts together the header, an optional note, a run command and the input script, then writes them
 * to a temporary file and renames it into place. `ReplayFileName` builds a file name from the
 * stage path and the character.
 */
#include "replay_file.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/input_script.h"

// Indexed by character number; `ReplayFileName` falls back to the `kHeroine` entry for a number
// out of range.
const char* const kCharacterNames[kCharacterCount] = {"heroine", "ferlin", "hostri", "dunva", "plisket"};

std::string ReplayHeaderLine(const ReplayHeader& h) {
  char line[512];
  // snprintf cuts the line at 511 characters, for example when the stage path is very long.
  std::snprintf(line, sizeof line,
                "# tovanic-replay stage-file=%s stage-hash=%016" PRIx64
                " physics=%d main=%d character=%d coins=%s clear-frame=%ld",
                h.stageFile.c_str(), h.stageHash, h.physics, h.mainNumber, h.character,
                h.allCoins ? "all" : "any", h.clearFrame);
  return line;
}

bool ParseReplayHeader(const std::string& text, ReplayHeader& h, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string hash, tag;
    // Lines that do not begin with exactly these two words are skipped; the first one that does
    // decides success or failure.
    if (!(words >> hash >> tag) || hash != "#" || tag != "tovanic-replay") continue;
    int found = 0;
    std::string word;
    // Words without '=' and unknown keys are ignored; `found` counts the recognised keys, and all
    // seven are required.
    while (words >> word) {
      const auto eq = word.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
      char* end = nullptr;
      if (key == "stage-file") h.stageFile = value, ++found;
      else if (key == "stage-hash") h.stageHash = std::strtoull(value.c_str(), &end, 16), ++found;
      else if (key == "physics") h.physics = std::atoi(value.c_str()), ++found;
      else if (key == "main") h.mainNumber = std::atoi(value.c_str()), ++found;
      else if (key == "character") h.character = std::atoi(value.c_str()), ++found;
      else if (key == "coins") h.allCoins = value == "all", ++found;
      else if (key == "clear-frame") h.clearFrame = std::atol(value.c_str()), ++found;
    }
    // The character must index `kCharacterNames`, and the main number must be from 0 to 50.
    if (found == 7 && h.character >= 0 && h.character < kCharacterCount && h.mainNumber >= 0 && h.mainNumber <= 50)
      return true;
    error = "the tovanic-replay line lacks a field or has one out of range";
    return false;
  }
  error = "no '# tovanic-replay' line";
  return false;
}

bool WriteReplay(const std::string& path, const ReplayHeader& h, const std::vector<uint32_t>& keys,
                 std::string& error) {
  std::string text = ReplayHeaderLine(h) + "\n";
  if (!h.note.empty()) text += "# " + h.note + "\n";
  unsigned contest = 0;
  // A positive main number gives a main-stage command; otherwise a name like "contest/07.txt"
  // gives a contest command; any other stage gives a command using its file path.
  if (h.mainNumber > 0) {
    text += "# run: tovanic-sim --dir DIR --main-stage " + std::to_string(h.mainNumber) + " --character " +
            std::to_string(h.character);
  } else if (std::sscanf(h.stageFile.c_str(), "contest/%2u.txt", &contest) == 1) {
    // Played as the contest list plays it, from the archives.
    text += "# run: tovanic-sim --dir DIR --contest " + std::to_string(contest);
  } else {
    // A relative stage file lies under content/stages; an absolute one is used as it stands.
    const bool inContent = !h.stageFile.empty() && h.stageFile[0] != '/';
    text += "# run: tovanic-sim --dir DIR --stage " + std::string(inContent ? "content/stages/" : "") +
            h.stageFile + " --character " +
            std::to_string(h.character);
  }
  text += " --input THIS_FILE --frames " + std::to_string(keys.size()) + "\n";
  text += FormatInputScript(keys);
  // If the write fails, any file already at `path` stays as it was, because only the rename
  // replaces it.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // The flush comes before the stream check so that write errors show up in `!out`.
    out.flush();
    if (!out) {
      error = "cannot write " + temp;
      return false;
    }
  }
  std::error_code ec;
  // The error_code overload reports a failure through `ec` instead of throwing.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot rename " + temp + " to " + path;
    return false;
  }
  return true;
}

std::string ReplayFileName(const std::string& stageFile, int character) {
  // A stage outside content/stages is named by its file alone.
  std::string name = stageFile.empty() || stageFile[0] != '/' ? stageFile : std::filesystem::path(stageFile).filename().string();
  // For example, "main/05.txt" with character 2 loses ".txt", has '/' turned into '-', and becomes
  // "main-05-hostri.in".
  if (name.size() > 4 && name.substr(name.size() - 4) == ".txt") name.resize(name.size() - 4);
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ' ') c = '-';
  return name + "-" + kCharacterNames[character >= 0 && character < kCharacterCount ? character : kHeroine] + ".in";
}
