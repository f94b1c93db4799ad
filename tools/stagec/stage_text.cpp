/*
 * Converts between the binary stage record and its readable text form, and reads a stage file in
 * either form. StageBytesToText writes the trailer fields as key lines, a legend line for each
 * nonzero code the grid uses, and then the grid, one character per cell. The grid's characters
 * come from CharacterTable, which combines fixed mnemonics with a fallback pool. StageTextToBytes
 * parses those lines back, mapping characters to codes only through the legend the text itself
 * gives. ReadStageFile looks past leading comment lines for the format line, and so chooses
 * between parsing text and taking the file's bytes as they are.
 */
#include "stage_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "stage/stage_format.h"

namespace {

constexpr char kFormatLine[] = "format: tovanic-stage 1";
constexpr int kNameOffset = kOffsetName;
constexpr int kReservedA = kOffsetReserved1;
constexpr int kReservedALength = kReserved1Length;
constexpr int kReservedB = kOffsetReserved2;
constexpr int kReservedBLength = kReserved2Length;
// A tail line holds at most 32 hex bytes, so a 70-byte tail takes three lines: 32, 32 and 6 bytes.
constexpr int kTailBytesPerLine = 32;

// ---- Characters of the grid ---------------------------------------------------

// Mnemonic characters for the codes stages use most.
struct Mnemonic {
  int code;
  char32_t ch;
};
constexpr Mnemonic kMnemonics[] = {
    {0, '.'},    {1, '='},   {2, '_'},   {3, '"'},   {4, '-'},   {5, ':'},   {6, ';'},
    {7, '|'},    {8, '!'},   {9, 'I'},   {10, 'l'},  {11, 'i'},  {12, 'j'},  {13, '<'},
    {14, '>'},   {20, 'b'},  {23, 'S'},  {26, 'M'},  {27, '1'},  {28, '2'},  {29, '3'},
    {30, '#'},   {31, '%'},  {32, '&'},  {33, 'A'},  {34, 'B'},  {35, 'C'},  {36, 'D'},
    {37, 'E'},   {38, 'F'},  {39, 'O'},  {40, 'Q'},  {41, '@'},  {42, '^'},  {43, 'v'},
    {48, ')'},   {49, ']'},  {50, '}'},  {51, '('},  {52, '['},  {53, '{'},  {54, 'u'},
    {55, 'U'},   {56, 'V'},  {57, 'h'},  {58, 'n'},  {59, 'N'},  {60, 'r'},  {61, 's'},
    {62, 'f'},   {63, 'R'},  {64, 'P'},  {65, 'Y'},  {66, 'W'},  {67, 'X'},  {68, 'Z'},
    {70, 't'},   {71, 'T'},  {72, 'J'},  {73, '~'},  {74, '`'},  {75, '\''}, {76, 'w'},
    {77, 'a'},   {78, 'c'},  {79, 'H'},  {80, '+'},  {81, '?'},  {82, '*'},  {83, '/'},
    {84, '\\'},  {85, 'o'},  {86, '$'},  {87, 'y'},  {97, 'x'},  {98, 'k'},  {99, 'G'},
    {100, 'd'},  {101, 'e'}, {102, 'g'}, {170, '4'}, {171, '5'}, {172, '6'}, {173, '7'},
};

// Checked at compile time. A shared character would make two codes read back as one, and a shared
// code would let one mnemonic overwrite the other in the table.
consteval bool MnemonicsAreUnique() {
  for (size_t i = 0; i < std::size(kMnemonics); ++i) {
    for (size_t j = i + 1; j < std::size(kMnemonics); ++j) {
      if (kMnemonics[i].ch == kMnemonics[j].ch || kMnemonics[i].code == kMnemonics[j].code) {
        return false;
      }
    }
  }
  return true;
}
static_assert(MnemonicsAreUnique());

bool IsMnemonic(char32_t ch) {
  for (const Mnemonic& m : kMnemonics) {
    if (m.ch == ch) return true;
  }
  return false;
}

// The character for each code: its mnemonic, or the next character of the
// pool (printable ASCII, then Latin Extended-A) that no mnemonic uses.
std::array<char32_t, 256> CharacterTable() {
  // Codes with a mnemonic are filled first. Each other code, in rising order, then takes the next
  // pool character that is not a mnemonic. For example, code 15 is the first code without a
  // mnemonic: it skips '!' through '+', which are all mnemonics, and gets ','. After '~' the pool
  // jumps to 0x100, so control characters and 0x7F..0xFF are never used.
  std::array<char32_t, 256> table{};
  for (const Mnemonic& m : kMnemonics) table[m.code] = m.ch;
  char32_t next = '!';
  for (int code = 0; code < 256; ++code) {
    if (table[code] != 0) continue;
    while (IsMnemonic(next)) next = next == '~' ? 0x100 : next + 1;
    table[code] = next;
    next = next == '~' ? 0x100 : next + 1;
  }
  return table;
}

void AppendUtf8(std::string& out, char32_t ch) {
  // Only one-, two- and three-byte forms are written. Every character the table makes is below
  // 0x800, so it takes one or two bytes.
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// Decodes one UTF-8 character at `pos`; false on a malformed sequence.
bool NextUtf8(const std::string& s, size_t& pos, char32_t& ch) {
  // The caller must give pos < s.size(). A four-byte lead byte or a stray continuation byte is
  // rejected, so characters above 0xFFFF cannot be read.
  const auto b0 = static_cast<unsigned char>(s[pos]);
  int extra = 0;
  if (b0 < 0x80) {
    ch = b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    ch = b0 & 0x1F;
    extra = 1;
  } else if ((b0 & 0xF0) == 0xE0) {
    ch = b0 & 0x0F;
    extra = 2;
  } else {
    return false;
  }
  // The sequence's last byte sits at pos + extra, which must lie inside s.
  if (extra > 0 && pos + extra >= s.size()) return false;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return false;
    ch = (ch << 6) | (b & 0x3F);
  }
  pos += 1 + extra;
  return true;
}

// ---- Writing -------------------------------------------------------------------------

void AppendHexBytes(std::string& out, const uint8_t* bytes, int count) {
  char buf[4];
  for (int i = 0; i < count; ++i) {
    // A space goes before every byte except the first, giving for example "00 1f a0". The 4-byte
    // buffer holds the space, two digits and the terminator.
    std::snprintf(buf, sizeof buf, i == 0 ? "%02x" : " %02x", bytes[i]);
    out += buf;
  }
}

// Lets the writer leave out name and reserved lines whose bytes are all zero. The reader starts
// from a zeroed record, so those bytes come back the same.
bool AllZero(const uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// ---- Reading ---------------------------------------------------------------------------

std::string Trim(const std::string& s) {
  // Strips only spaces, tabs and carriage returns from both ends, so CRLF files and indented lines
  // read like plain ones.
  size_t a = 0;
  size_t b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return s.substr(a, b - a);
}

// Whitespace-separated numbers in `base`, each within 0..max.
bool ParseNumbers(const std::string& text, int base, long max, std::vector<long>& out) {
  // strtol must consume the whole word. A value too large for long comes back as LONG_MAX and
  // fails the max check, and a negative value fails the check below zero. Empty text returns true
  // with nothing added, so callers check the count.
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, base);
    if (*end != '\0' || v < 0 || v > max) return false;
    out.push_back(v);
  }
  return true;
}

}  // namespace

const char* DescribeCellCode(int code) {
  // Codes outside 0..255 give "?" without touching the code table.
  return code >= 0 && code <= 255 ? CellCodeInfoOf(code).text : "?";
}

std::string StageBytesToText(const std::vector<uint8_t>& bytes) {
  // The whole record, zero beyond the end of a short file; `size` cuts it back.
  std::vector<uint8_t> rec(bytes);
  if (rec.size() < static_cast<size_t>(kStageFileSize)) rec.resize(kStageFileSize, 0);
  const auto table = CharacterTable();

  std::string out;
  out += kFormatLine;
  out += '\n';
  char line[96];
  std::snprintf(line, sizeof line, "type: %d\n", rec[kOffsetStageType]);
  out += line;
  const int h = rec[kOffsetTimeHundreds];
  const int t = rec[kOffsetTimeTens];
  const int u = rec[kOffsetTimeUnits];
  // Digits above 9 cannot be written as one seconds value without losing them. Such digits go out
  // raw as time-digits, which the reader stores unchanged; for example, digits 1 10 0 take that
  // path.
  if (h <= 9 && t <= 9 && u <= 9) {
    std::snprintf(line, sizeof line, "time: %d\n", TimeFromDigits(h, t, u));
  } else {
    std::snprintf(line, sizeof line, "time-digits: %d %d %d\n", h, t, u);
  }
  out += line;
  std::snprintf(line, sizeof line, "darkness: %d\nworld: %d\n", rec[kOffsetDarkness],
                rec[kOffsetWorldSet]);
  out += line;
  if (!AllZero(&rec[kNameOffset], kStageNameLength)) {
    out += "name:";
    for (int i = 0; i < kStageNameLength; ++i) out += ' ' + std::to_string(rec[kNameOffset + i]);
    out += '\n';
  }
  if (!AllZero(&rec[kReservedA], kReservedALength)) {
    out += "reserved-a: ";
    AppendHexBytes(out, &rec[kReservedA], kReservedALength);
    out += '\n';
  }
  if (!AllZero(&rec[kReservedB], kReservedBLength)) {
    out += "reserved-b: ";
    AppendHexBytes(out, &rec[kReservedB], kReservedBLength);
    out += '\n';
  }
  // This line tests the original length, not the padded one. A 100-byte file therefore writes
  // "size: 100", while its trailer and grid lines come from the zero-padded record.
  if (bytes.size() != static_cast<size_t>(kStageFileSize)) {
    out += "size: " + std::to_string(bytes.size()) + '\n';
  }
  // Only a file longer than the record has a tail; the bytes past the record are written in order,
  // 32 per line.
  for (size_t i = kStageFileSize; i < rec.size(); i += kTailBytesPerLine) {
    out += "tail: ";
    const size_t n = std::min<size_t>(kTailBytesPerLine, rec.size() - i);
    AppendHexBytes(out, &rec[i], static_cast<int>(n));
    out += '\n';
  }

  // Code 0 never gets a legend line, since the reader always maps '.' to 0. Only grid cells are
  // scanned, so a code that appears only in the trailer gets no legend line.
  bool used[256] = {};
  for (int i = 0; i < kGridCells; ++i) used[rec[i]] = true;
  for (int code = 1; code < 256; ++code) {
    if (!used[code]) continue;
    out += "legend: ";
    AppendUtf8(out, table[code]);
    out += ' ' + std::to_string(code) + ' ' + DescribeCellCode(code) + '\n';
  }
  out += "grid:\n";
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      AppendUtf8(out, table[rec[row * kGridColumns + column]]);
    }
    out += '\n';
  }
  return out;
}

bool StageTextToBytes(const std::string& text, std::vector<uint8_t>& bytes, std::string& error) {
  // Fields that are not given stay zero, which matches the writer leaving out lines whose bytes
  // are all zero.
  std::vector<uint8_t> rec(kStageFileSize, 0);
  std::vector<uint8_t> tail;
  // Defaults to the record size; a size line can make it larger or smaller.
  long size = kStageFileSize;
  enum { kFormat, kType, kTime, kDarkness, kWorld, kName, kResA, kResB, kSize, kGrid, kKeys };
  bool seen[kKeys] = {};  // which keys have been given
  // Character -> code; the empty cell is always '.'.
  std::vector<std::pair<char32_t, int>> legend = {{U'.', 0}};

  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Stores the current line number in the message and returns false, so every error path can end
  // with return fail(...).
  auto fail = [&](const std::string& message) {
    error = "line " + std::to_string(lineNo) + ": " + message;
    return false;
  };
  auto once = [&](int key, const std::string& name) {
    if (seen[key]) return fail("'" + name + "' given twice");
    seen[key] = true;
    return true;
  };
  auto number = [&](const std::string& value, long max, long& out) {
    std::vector<long> v;
    if (!ParseNumbers(value, 10, max, v) || v.size() != 1) return false;
    out = v[0];
    return true;
  };

  // Before the format line, only blank lines and comments may appear. The first other line must
  // equal the format line once trimmed.
  while (std::getline(in, raw)) {
    ++lineNo;
    const std::string lineText = Trim(raw);
    if (!seen[kFormat]) {
      if (lineText.empty() || lineText[0] == '#') continue;
      if (lineText != kFormatLine) return fail(std::string("expected '") + kFormatLine + "'");
      seen[kFormat] = true;
      continue;
    }
    if (lineText.empty() || lineText[0] == '#') continue;
    const size_t colon = lineText.find(':');
    if (colon == std::string::npos) return fail("expected 'key: value'");
    const std::string key = lineText.substr(0, colon);
    const std::string value = Trim(lineText.substr(colon + 1));
    long v = 0;
    if (key == "type" || key == "darkness" || key == "world") {
      // type, darkness and world share one path: each takes a single decimal number 0..255 into
      // its trailer byte.
      const int slot = key == "type" ? kType : key == "darkness" ? kDarkness : kWorld;
      const int offset = key == "type"       ? kOffsetStageType
                         : key == "darkness" ? kOffsetDarkness
                                             : kOffsetWorldSet;
      if (!once(slot, key)) return false;
      if (!number(value, 255, v)) return fail(key + " must be a number 0..255");
      rec[offset] = static_cast<uint8_t>(v);
    } else if (key == "time") {
      if (!once(kTime, "time")) return false;
      if (!number(value, 999, v)) return fail("time must be 0..999 seconds");
      // For example, 345 stores the digits 3, 4 and 5.
      rec[kOffsetTimeHundreds] = static_cast<uint8_t>(v / 100);
      rec[kOffsetTimeTens] = static_cast<uint8_t>(v % 100 / 10);
      rec[kOffsetTimeUnits] = static_cast<uint8_t>(v % 10);
    } else if (key == "time-digits") {
      // time and time-digits share one seen slot, so giving both is reported as a second time
      // line.
      if (!once(kTime, "time")) return false;
      std::vector<long> d;
      if (!ParseNumbers(value, 10, 255, d) || d.size() != 3) {
        return fail("time-digits takes three numbers 0..255");
      }
      for (int i = 0; i < 3; ++i) rec[kOffsetTimeHundreds + i] = static_cast<uint8_t>(d[i]);
    } else if (key == "name" || key == "reserved-a" || key == "reserved-b") {
      const bool isName = key == "name";
      const int slot = isName ? kName : key == "reserved-a" ? kResA : kResB;
      const int offset = isName ? kNameOffset : key == "reserved-a" ? kReservedA : kReservedB;
      const size_t count = isName                 ? kStageNameLength
                           : key == "reserved-a" ? kReservedALength
                                                 : kReservedBLength;
      if (!once(slot, key)) return false;
      std::vector<long> b;
      // name is read in decimal and the reserved lines in hex, matching how the writer prints
      // them. Each must give exactly its field's length.
      if (!ParseNumbers(value, isName ? 10 : 16, 255, b) || b.size() != count) {
        return fail(key + " takes " + std::to_string(count) + " bytes");
      }
      for (size_t i = 0; i < count; ++i) rec[offset + i] = static_cast<uint8_t>(b[i]);
    } else if (key == "size") {
      if (!once(kSize, "size")) return false;
      // size is capped at 1 << 24. A size below the record cuts the record at the end, and a
      // larger one pads it with zeros.
      if (!number(value, 1L << 24, size)) return fail("size must be a byte count");
    } else if (key == "tail") {
      // tail may appear any number of times, and its bytes add up in file order.
      std::vector<long> b;
      if (!ParseNumbers(value, 16, 255, b)) return fail("tail takes hex bytes");
      for (long x : b) tail.push_back(static_cast<uint8_t>(x));
    } else if (key == "legend") {
      // Only the character and the first word after it are read, so the description that follows
      // the code is ignored.
      size_t pos = 0;
      char32_t ch = 0;
      if (value.empty() || !NextUtf8(value, pos, ch)) return fail("legend needs a character");
      std::vector<long> rest;
      std::istringstream words(value.substr(pos));
      std::string codeWord;
      words >> codeWord;
      if (!ParseNumbers(codeWord, 10, 255, rest) || rest.size() != 1) {
        return fail("legend needs a code 0..255 after its character");
      }
      // A character may name only one code, and '.' is already taken. Several characters may still
      // share a code.
      for (const auto& [c, code] : legend) {
        if (c == ch) return fail("character already in the legend");
      }
      legend.emplace_back(ch, static_cast<int>(rest[0]));
    } else if (key == "grid") {
      // The rows are read straight from the stream, so they bypass trimming and comment skipping:
      // a row that begins with '#' is grid data.
      if (!value.empty()) return fail("the grid starts on the next line");
      seen[kGrid] = true;
      for (int row = 0; row < kGridRows; ++row) {
        ++lineNo;
        if (!std::getline(in, raw)) return fail("the grid needs 60 rows");
        // Only a trailing carriage return is removed. A space is a cell like any other and must be
        // in the legend.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t pos = 0;
        int column = 0;
        while (pos < raw.size()) {
          char32_t ch = 0;
          if (!NextUtf8(raw, pos, ch)) return fail("malformed UTF-8");
          if (column >= kGridColumns) return fail("a grid row has more than 80 cells");
          int code = -1;
          for (const auto& [c, cd] : legend) {
            if (c == ch) code = cd;
          }
          if (code < 0) {
            std::string s;
            AppendUtf8(s, ch);
            return fail("'" + s + "' is not in the legend");
          }
          rec[row * kGridColumns + column] = static_cast<uint8_t>(code);
          ++column;
        }
        if (column != kGridColumns) return fail("a grid row has fewer than 80 cells");
      }
    } else {
      return fail("unknown key '" + key + "'");
    }
  }
  // Checked after the loop, so empty text or text with only comments fails with the last line's
  // number.
  if (!seen[kFormat]) return fail(std::string("missing '") + kFormatLine + "'");
  if (!seen[kType] || !seen[kTime] || !seen[kWorld] || !seen[kGrid]) {
    return fail("type, time, world and grid are required");
  }
  // When a tail is given, size must equal the record plus the tail; for example, 10 tail bytes
  // need a size of kStageFileSize + 10.
  const long full = kStageFileSize + static_cast<long>(tail.size());
  if (!tail.empty() && size != full) {
    return fail("size " + std::to_string(size) + " does not match the " +
                std::to_string(tail.size()) + " tail bytes");
  }
  rec.insert(rec.end(), tail.begin(), tail.end());
  // With no tail, the size alone sets the length, which is how a short source file reads back at
  // its own length.
  rec.resize(size, 0);
  bytes = std::move(rec);
  return true;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
  // Opened in binary mode so the bytes come in without newline translation.
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

bool ReadStageFile(const char* path, std::vector<uint8_t>& bytes, std::string& error) {
  std::string data;
  if (!ReadWholeFile(path, data)) {
    error = std::string("cannot open ") + path;
    return false;
  }
  // Text files open with the format line, after any comments.
  size_t pos = 0;
  // Only lines that start with '#' at their first byte are skipped here. A text whose format line
  // follows a blank or indented line is therefore taken as binary.
  while (pos < data.size() && data[pos] == '#') {
    const size_t nl = data.find('\n', pos);
    pos = nl == std::string::npos ? data.size() : nl + 1;
  }
  if (data.compare(pos, sizeof kFormatLine - 1, kFormatLine) == 0) {
    if (!StageTextToBytes(data, bytes, error)) {
      error = std::string(path) + ": " + error;
      return false;
    }
    return true;
  }
  // Anything else, including an empty file, is taken as the binary record exactly as read, without
  // a length check.
  bytes.assign(data.begin(), data.end());
  return true;
}
