#include "stage_text_commands.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "stage_text.h"

namespace {

bool WriteFile(const char* path, const void* data, size_t size) {
  // Truncating means a shorter output replaces the old file entirely. The stream's state after the
  // write reflects both open and write failures.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

}  // namespace

int RunStageTextCommand(int argc, char** argv) {
  // Returning -1 leaves any other argument list to the caller's own commands.
  if (argc != 4) return -1;
  const bool compile = std::strcmp(argv[1], "compile") == 0;
  if (!compile && std::strcmp(argv[1], "decompile") != 0) return -1;

  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadStageFile(argv[2], bytes, error)) {
    std::fprintf(stderr, "tovanic-stagec: %s\n", error.c_str());
    return 1;
  }
  bool ok = false;
  if (compile) {
    ok = WriteFile(argv[3], bytes.data(), bytes.size());
  } else {
    const std::string text = StageBytesToText(bytes);
    ok = WriteFile(argv[3], text.data(), text.size());
  }
  if (!ok) {
    std::fprintf(stderr, "tovanic-stagec: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
