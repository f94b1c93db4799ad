// tovanic-stagec: converts stages between the text form kept in the
// repository and the binary record the game reads.
//   tovanic-stagec compile IN.txt OUT
//   tovanic-stagec decompile IN OUT.txt
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "stage_text.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: tovanic-stagec compile IN.txt OUT\n"
                       "       tovanic-stagec decompile IN OUT.txt\n");
  return 2;
}

bool WriteFile(const char* path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  const bool compile = std::strcmp(argv[1], "compile") == 0;
  if (!compile && std::strcmp(argv[1], "decompile") != 0) return Usage();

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
