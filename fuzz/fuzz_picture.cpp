// PNG and JPEG decoding of asset bytes.
#include "platform/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Picture picture;
  if (DecodePicture(data, size, picture)) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
      __builtin_trap();
  }
  return 0;
}
