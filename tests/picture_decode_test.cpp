// Pictures whose header claims a size above the limit are refused before the
// decoder allocates anything for the image, for JPEG and PNG alike.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "game_fixture.h"
#include "platform/image_codec.h"

namespace {

// One scan per AC coefficient and component after the DC scan: 190 scans.
std::vector<jpeg_scan_info> ManyScans() {
  std::vector<jpeg_scan_info> scans;
  scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
  for (int k = 1; k < 64; ++k)
    for (int c = 0; c < 3; ++c) scans.push_back({1, {c, 0, 0, 0}, k, k, 0, 0});
  return scans;
}

// A 16 x 16 grey JPEG, progressive or baseline, made by the library itself;
// with `manyScans`, a progressive one of 190 scans.
std::vector<uint8_t> SmallJpeg(bool progressive, bool manyScans = false) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = 16;
  c.image_height = 16;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  if (progressive) jpeg_simple_progression(&c);
  const std::vector<jpeg_scan_info> scans = ManyScans();
  if (manyScans) {
    c.scan_info = scans.data();
    c.num_scans = static_cast<int>(scans.size());
  }
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row(16 * 3, 128);
  while (c.next_scanline < c.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<uint8_t> bytes(mem, mem + size);
  jpeg_destroy_compress(&c);
  std::free(mem);
  return bytes;
}

// Rewrites the size in the frame header (SOF0 or SOF2) of a JPEG.
void ClaimJpegSize(std::vector<uint8_t>& jpeg, int width, int height) {
  for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = uint8_t(height >> 8);
      jpeg[i + 6] = uint8_t(height);
      jpeg[i + 7] = uint8_t(width >> 8);
      jpeg[i + 8] = uint8_t(width);
      return;
    }
  }
  ADD_FAILURE() << "no frame header";
}

// Rewrites the size in a PNG's IHDR (its CRC is left wrong; the reader
// checks the size before anything else of the image).
void ClaimPngSize(std::vector<uint8_t>& png, uint32_t width, uint32_t height) {
  ASSERT_GE(png.size(), 24u);
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = uint8_t(width >> (24 - 8 * i));
    png[20 + i] = uint8_t(height >> (24 - 8 * i));
  }
}

// Decodes in a child process and reports its result and how much its peak
// resident memory grew while decoding, in kilobytes.
struct ChildDecode {
  bool decoded;
  long peakGrowthKb;
};
ChildDecode DecodeInChild(const std::vector<uint8_t>& bytes) {
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    rusage before{}, after{};
    ::getrusage(RUSAGE_SELF, &before);
    Picture picture;
    long report[2];
    report[0] = DecodePicture(bytes.data(), bytes.size(), picture) ? 1 : 0;
    ::getrusage(RUSAGE_SELF, &after);
    report[1] = after.ru_maxrss - before.ru_maxrss;
    if (::write(pipeFds[1], report, sizeof report) != sizeof report) ::_exit(3);
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  long report[2] = {-1, -1};
  const bool got = ::read(pipeFds[0], report, sizeof report) == sizeof report;
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(got && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return {report[0] == 1, report[1]};
}

TEST(PictureDecode, OversizedHeadersAreRefusedBeforeTheImageIsAllocated) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  for (bool progressive : {true, false}) {
    for (int side : {65500, 20000, 8193}) {
      std::vector<uint8_t> jpeg = SmallJpeg(progressive);
      ClaimJpegSize(jpeg, side, side);
      cases.push_back({progressive ? "progressive JPEG" : "baseline JPEG", jpeg});
      jpeg = SmallJpeg(progressive);
      ClaimJpegSize(jpeg, 16, side);
      cases.push_back({progressive ? "tall progressive JPEG" : "tall baseline JPEG", jpeg});
    }
  }
  for (uint32_t side : {65500u, 20000u, 8193u}) {
    std::vector<uint8_t> png = PngBytes(16, 16, 0xFF808080);
    ClaimPngSize(png, side, side);
    cases.push_back({"PNG", png});
    png = PngBytes(16, 16, 0xFF808080);
    ClaimPngSize(png, side, 16);
    cases.push_back({"wide PNG", png});
  }
  for (const Case& c : cases) {
    const ChildDecode result = DecodeInChild(c.bytes);
    EXPECT_FALSE(result.decoded) << c.what;
    EXPECT_LT(result.peakGrowthKb, 32 * 1024) << c.what;
  }
}

TEST(PictureDecode, PicturesWithinTheLimitStillDecode) {
  for (bool progressive : {true, false}) {
    Picture picture;
    const std::vector<uint8_t> jpeg = SmallJpeg(progressive);
    ASSERT_TRUE(DecodePicture(jpeg.data(), jpeg.size(), picture));
    EXPECT_EQ(picture.width, 16);
    EXPECT_EQ(picture.height, 16);
    EXPECT_EQ(picture.pixels[0] >> 24, 0xFFu);
  }
  Picture picture;
  const std::vector<uint8_t> png = PngBytes(16, 16, 0xFF808080);
  ASSERT_TRUE(DecodePicture(png.data(), png.size(), picture));
  EXPECT_EQ(picture.pixels[5], 0xFF808080u);
}

// A progressive picture of a great many scans would take the decoder a pass
// over the whole image for each: it is refused.
TEST(PictureDecode, ProgressivePicturesOfTooManyScansAreRefused) {
  const std::vector<uint8_t> jpeg = SmallJpeg(true, true);
  Picture picture;
  EXPECT_FALSE(DecodePicture(jpeg.data(), jpeg.size(), picture));
}

}  // namespace
