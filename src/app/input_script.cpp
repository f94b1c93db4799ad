/*
 * Parses tovanic-sim input scripts into spans, formats per-frame keys back into that form, and
 * finds the keys a span list holds at a given frame. A script is lines of a frame count and
 * '+'-joined key names. UseInputScript stores spans in a static player kept outside the game
 * state. Each NextScriptedKeys call advances that player by one frame, starting at frame 1.
 * PadBitsOfScriptKeys drops Esc before mapping keys to pad bits.
 */
#include "app/input_script.h"

#include <climits>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "platform/key_map.h"

namespace {

struct KeyName {
  const char* name;
  uint32_t bit;
};

// FormatInputScript writes names in this order.
constexpr KeyName kKeyNames[] = {
    {"up", kScriptUp}, {"down", kScriptDown}, {"left", kScriptLeft},
    {"right", kScriptRight}, {"z", kScriptZ}, {"x", kScriptX},
    {"c", kScriptC}, {"a", kScriptA}, {"s", kScriptS},
    {"d", kScriptD}, {"q", kScriptQ}, {"w", kScriptW},
    {"esc", kScriptEsc},
};

bool ParseKeys(const std::string& word, uint32_t& keys) {
  keys = 0;
  if (word == "-") return true;
  // A trailing '+' would leave an empty last part that getline does not return, so "z+" is refused
  // here; a leading '+' fails below as an unknown empty name.
  if (word.back() == '+') return false;  // a '+' joins two names
  std::stringstream parts(word);
  std::string part;
  while (std::getline(parts, part, '+')) {
    bool found = false;
    for (const KeyName& k : kKeyNames) {
      if (part == k.name) {
        keys |= k.bit;
        found = true;
      }
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

bool ParseInputScript(const std::string& text, std::vector<InputSpan>& out, std::string& error) {
  out.clear();
  std::stringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // Text after '#' is dropped; blank or comment-only lines are then skipped by the failed count
    // read.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::stringstream words(line);
    std::string count, keys, extra;
    if (!(words >> count)) continue;
    char* end = nullptr;
    // The whole word must be digits, so "10x" is refused; a zero count is accepted as an empty
    // span.
    long frames = std::strtol(count.c_str(), &end, 10);
    InputSpan span{frames, 0};
    // A line must have exactly two words, a count of at least zero and known key names.
    if (*end != '\0' || frames < 0 || !(words >> keys) || (words >> extra) ||
        !ParseKeys(keys, span.keys)) {
      error = "input script line " + std::to_string(lineNumber) + ": expected '<frames> <keys>'";
      return false;
    }
    out.push_back(span);
  }
  return true;
}

std::string FormatInputScript(const std::vector<uint32_t>& keysPerFrame) {
  std::string out;
  // Run-length form: for example {kScriptZ, kScriptZ, 0} gives "2 z" then "1 -".
  for (size_t i = 0; i < keysPerFrame.size();) {
    size_t j = i;
    while (j < keysPerFrame.size() && keysPerFrame[j] == keysPerFrame[i]) ++j;
    std::string names;
    for (const KeyName& k : kKeyNames) {
      if (!(keysPerFrame[i] & k.bit)) continue;
      if (!names.empty()) names += '+';
      names += k.name;
    }
    out += std::to_string(j - i) + " " + (names.empty() ? "-" : names) + "\n";
    i = j;
  }
  return out;
}

uint32_t KeysAtFrame(const std::vector<InputSpan>& spans, long frame) {
  if (spans.empty()) return 0;
  // Frames below 1 get the first span's keys, and frames past the total get 0. Zero-length spans
  // never match. Example: for spans "30 right" and "10 right+x", frame 31 leaves 30, passes the
  // first span and gets right+x.
  if (frame < 1) return spans.front().keys;
  // Counted down span by span, so that spans of any length add up without
  // overflowing.
  long left = frame - 1;
  for (const InputSpan& s : spans) {
    if (left < s.frames) return s.keys;
    left -= s.frames;
  }
  return 0;
}

namespace {

// Kept outside the game state, which start-up resets: the script is given
// before start-up and plays from the first frame.
struct ScriptPlayer {
  std::vector<InputSpan> spans;
  long frame = 0;  // frames played so far
};

ScriptPlayer& Player() {
  static ScriptPlayer player;
  return player;
}

}  // namespace

void UseInputScript(std::vector<InputSpan> spans) {
  Player().spans = std::move(spans);
  Player().frame = 0;
}

uint32_t NextScriptedKeys() {
  ScriptPlayer& p = Player();
  if (p.spans.empty()) return 0;
  // Stops at LONG_MAX so the counter cannot overflow; the first call asks for frame 1.
  if (p.frame < LONG_MAX) ++p.frame;
  return KeysAtFrame(p.spans, p.frame);
}

// Esc is masked out before mapping, so a script's esc never reaches the pad bits.
int PadBitsOfScriptKeys(uint32_t keys) { return PadBitsOfKeys(keys & ~uint32_t{kScriptEsc}); }
