// Scripted input: one span a line, "<frames> <keys>", where keys are joined
// with '+' from up, down, left, right, z, x, c, a, s, d, q, w, esc, or '-'
// for none; '#' starts a comment. The simulator plays scripts on the headless
// backend; the game itself plays one given with --input-script in its
// window, together with the keyboard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The keys a script holds, as bits: the keyboard's order of the pad (up, down,
// left, right, then Z, X, C, A, S, D, Q, W for pad buttons 1..8), then Esc.
constexpr uint32_t kScriptUp = 1u << 0;
constexpr uint32_t kScriptDown = 1u << 1;
constexpr uint32_t kScriptLeft = 1u << 2;
constexpr uint32_t kScriptRight = 1u << 3;
constexpr uint32_t kScriptZ = 1u << 4;
constexpr uint32_t kScriptX = 1u << 5;
constexpr uint32_t kScriptC = 1u << 6;
constexpr uint32_t kScriptA = 1u << 7;
constexpr uint32_t kScriptS = 1u << 8;
constexpr uint32_t kScriptD = 1u << 9;
constexpr uint32_t kScriptQ = 1u << 10;
constexpr uint32_t kScriptW = 1u << 11;
constexpr uint32_t kScriptEsc = 1u << 12;

struct InputSpan {
  long frames;
  uint32_t keys;  // kScript... bits
};

// Parses a script; on a bad line returns false with a message naming it.
bool ParseInputScript(const std::string& text, std::vector<InputSpan>& out, std::string& error);
// The keys of each frame written back as a script, one line per run of equal
// keys.
std::string FormatInputScript(const std::vector<uint32_t>& keysPerFrame);
// The keys held in frame `frame` (1-based); none after the script ends.
uint32_t KeysAtFrame(const std::vector<InputSpan>& spans, long frame);

// The script the game's own loop plays: the next GameFrame is its frame 1.
// An empty script plays nothing.
void UseInputScript(std::vector<InputSpan> spans);
// The keys of the frame about to run, moving the script on by one frame:
// 0 without a script and once it has ended (its input is then released).
uint32_t NextScriptedKeys();
// The pad bits of script keys (Esc has none).
int PadBitsOfScriptKeys(uint32_t keys);
