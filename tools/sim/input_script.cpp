/*
 * Turns text scripts of "<frames> <keys>" spans into InputSpan lists, writes per-frame key masks
 * back into that same text form, and finds the keys held in a given frame. One name table serves
 * both parsing and formatting, so any script FormatInputScript writes parses back to the same
 * keys.
 */
#include "input_script.h"

#include <cstdlib>
#include <sstream>

#include "platform/headless/headless.h"

namespace {

struct KeyName {
  const char* name;
  uint32_t bit;
};

// Table order decides the order in which FormatInputScript joins names, so left with z held comes
// out as "left+z", never "z+left".
constexpr KeyName kKeyNames[] = {
    {"up", kHeadlessUp}, {"down", kHeadlessDown}, {"left", kHeadlessLeft},
    {"right", kHeadlessRight}, {"z", kHeadlessZ}, {"x", kHeadlessX},
    {"c", kHeadlessC}, {"a", kHeadlessA}, {"s", kHeadlessS},
    {"d", kHeadlessD}, {"q", kHeadlessQ}, {"w", kHeadlessW},
    {"esc", kHeadlessEsc},
};

// Each '+'-separated part must match a table name exactly; one unknown part fails the whole word.
// Repeated names such as "z+z" just set the same bit twice.
bool ParseKeys(const std::string& word, uint32_t& keys) {
  keys = 0;
  if (word == "-") return true;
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
    // The comment is cut before splitting, so blank and comment-only lines yield no word and are
    // skipped at the next check.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::stringstream words(line);
    std::string count, keys, extra;
    if (!(words >> count)) continue;
    char* end = nullptr;
    long frames = std::strtol(count.c_str(), &end, 10);
    InputSpan span{frames, 0};
    // The count must be a whole non-negative decimal followed by exactly one keys word; "10 z x"
    // fails on the extra word. A "0 z" line is accepted and KeysAtFrame steps over it.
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
  // Run-length encoding: j runs over frames equal to frame i, so masks {0, 0, Z} become "2 -" and
  // "1 z".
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
