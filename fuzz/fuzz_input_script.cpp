// The tovanic-sim input script: parsing, then the keys of frames near the
// start, at the span boundaries and far beyond the end.
#include <climits>
#include <string>
#include <vector>

#include "app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<InputSpan> spans;
  std::string error;
  if (!ParseInputScript(text, spans, error)) return 0;
  long frame = 1;
  for (const InputSpan& s : spans) {
    KeysAtFrame(spans, frame);
    frame = s.frames < LONG_MAX - frame ? frame + s.frames : LONG_MAX;
  }
  for (long f : {0L, 1L, 2L, 600L, frame, LONG_MAX, LONG_MIN}) KeysAtFrame(spans, f);
  return 0;
}
