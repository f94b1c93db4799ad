#include "platform/image_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace {

constexpr unsigned kMaxPictureSide = 8192;
// A progressive picture of the largest size keeps 2-byte coefficients for up
// to four components: 8192 x 8192 x 4 x 2 bytes.
constexpr long kMaxDecoderMemory = 8192L * 8192L * 8L + (16L << 20);

bool SideInRange(unsigned side) { return side > 0 && side <= kMaxPictureSide; }

bool DecodePng(const uint8_t* data, size_t size, Picture& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  // The header alone has been read: nothing of the image is allocated yet.
  if (!SideInRange(image.width) || !SideInRange(image.height)) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

void JpegErrorExit(j_common_ptr cinfo) {
  longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
void JpegSilence(j_common_ptr) {}

// A progressive picture is refined scan by scan, each scan a pass over the
// whole image. Ours have about ten; a forged file with thousands would keep
// the decoder busy for minutes, so it is refused.
constexpr int kMaxJpegScans = 64;
void JpegLimitScans(j_common_ptr cinfo) {
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans) JpegErrorExit(cinfo);
}

bool DecodeJpeg(const uint8_t* data, size_t size, Picture& out) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.output_message = JpegSilence;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = JpegLimitScans;
  // Everything the jump may cross is set up before setjmp.
  std::vector<uint8_t> row;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  // The size is checked as soon as the header is known: starting the
  // decompression already allocates the whole image (all its coefficients,
  // for a progressive picture), so a forged header must be refused here.
  if (!SideInRange(cinfo.image_width) || !SideInRange(cinfo.image_height)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // The library's own working memory is bounded too: what the largest
  // picture we accept needs, and no more.
  cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (!SideInRange(cinfo.output_width) || !SideInRange(cinfo.output_height) ||
      cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  out.width = static_cast<int>(cinfo.output_width);
  out.height = static_cast<int>(cinfo.output_height);
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  row.resize(static_cast<size_t>(out.width) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    int y = static_cast<int>(cinfo.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    uint32_t* dst = &out.pixels[static_cast<size_t>(y) * out.width];
    for (int x = 0; x < out.width; ++x) {
      dst[x] = 0xFF000000u | (uint32_t(row[x * 3]) << 16) | (uint32_t(row[x * 3 + 1]) << 8) |
               row[x * 3 + 2];
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

}  // namespace

bool DecodePicture(const uint8_t* data, size_t size, Picture& out) {
  if (data == nullptr || size < 8) return false;
  static const uint8_t kPngSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (std::memcmp(data, kPngSig, 8) == 0) return DecodePng(data, size, out);
  if (data[0] == 0xFF && data[1] == 0xD8) return DecodeJpeg(data, size, out);
  return false;
}

bool ReadPictureSize(const uint8_t* data, size_t size, int* width, int* height) {
  if (data == nullptr || size < 8) return false;
  static const uint8_t kPngSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  uint32_t w = 0, h = 0;
  if (std::memcmp(data, kPngSig, 8) == 0) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    w = image.width;
    h = image.height;
    png_image_free(&image);
  } else if (data[0] == 0xFF && data[1] == 0xD8) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.output_message = JpegSilence;
    if (setjmp(err.jump)) {
      jpeg_destroy_decompress(&cinfo);
      return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    w = cinfo.image_width;
    h = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);
  } else {
    return false;
  }
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

bool WritePng(const char* path, int width, int height, const uint32_t* pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_BGRA;
  return png_image_write_to_file(&image, path, 0, pixels, 0, nullptr) != 0;
}
