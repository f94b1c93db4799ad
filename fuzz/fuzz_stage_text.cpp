// Our stage text format through the compiler, and any bytes through the
// decompiler: text that compiles decompiles and compiles again to the same
// bytes, and any byte sequence survives the round trip exactly.
#include <cstdlib>
#include <string>
#include <vector>

#include "stage_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<uint8_t> bytes;
  std::string error;
  if (StageTextToBytes(text, bytes, error)) {
    std::vector<uint8_t> again;
    if (!StageTextToBytes(StageBytesToText(bytes), again, error) || again != bytes) std::abort();
  }
  const std::vector<uint8_t> raw(data, data + size);
  std::vector<uint8_t> back;
  if (!StageTextToBytes(StageBytesToText(raw), back, error) || back != raw) std::abort();
  return 0;
}
