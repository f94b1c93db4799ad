// The stage text format: a stage record written so that people can read and
// diff it. One character per cell of the 80 x 60 grid, a legend that says
// which code each character stands for, and the trailer as `key: value` lines.
//
//   format: tovanic-stage 1
//   type: 2                  stage type byte (1 single screen .. 4 both ways)
//   time: 120                time limit 0..999 (or time-digits: H T U for raw digit bytes)
//   darkness: 0
//   world: 1                 world set
//   name: 7 4 11 11 14 99 ...    15 name glyph bytes (omitted when all zero)
//   reserved-a: 00 ..        bytes 4806..4814 in hex (omitted when all zero)
//   reserved-b: 00 ..        bytes 4830..4879 in hex (omitted when all zero)
//   size: 4880               file length in bytes (omitted when 4880)
//   tail: 00 01 ..           bytes after 4880 in hex, in order, over as many lines as needed
//   legend: # 30 block       character, code, and a description that is ignored
//   grid:
//   ...60 lines of 80 characters; '.' is an empty cell...
//
// Lines starting with '#' before the grid are comments. A thing larger than a
// cell is written once, at its top-left cell; the cells it covers stay '.'.
// Characters are UTF-8; codes without a mnemonic get further characters.
//
// Any byte sequence converts to text and back to the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::string StageBytesToText(const std::vector<uint8_t>& bytes);
// false with a message naming the line on malformed text.
bool StageTextToBytes(const std::string& text, std::vector<uint8_t>& bytes, std::string& error);
// Reads a stage from a file in either form: text when it begins with the
// format line, the binary record otherwise.
bool ReadStageFile(const char* path, std::vector<uint8_t>& bytes, std::string& error);

// The whole of a file as bytes in a string; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out);
// A short English description of a cell code, as the legend shows it.
const char* DescribeCellCode(int code);
