// Scripted input of the simulator: one span a line, "<frames> <keys>", where
// keys are joined with '+' from up, down, left, right, z, x, c, a, s, d, q,
// w, esc, or '-' for none; '#' starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct InputSpan {
  long frames;
  uint32_t keys;  // HeadlessKey bits
};

// Parses a script; on a bad line returns false with a message naming it.
bool ParseInputScript(const std::string& text, std::vector<InputSpan>& out, std::string& error);
// The keys of each frame written back as a script, one line per run of equal
// keys.
std::string FormatInputScript(const std::vector<uint32_t>& keysPerFrame);
// The keys held in frame `frame` (1-based); none after the script ends.
uint32_t KeysAtFrame(const std::vector<InputSpan>& spans, long frame);
