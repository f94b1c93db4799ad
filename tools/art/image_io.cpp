// PNG and JPEG writing with libpng and libjpeg.
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>
#include <sys/stat.h>
#include <vector>

#include "art/canvas.h"

namespace art {

// Creates each prefix that ends before a '/'; the search starts at index 1 so a leading '/' is not
// tried as an empty name. For "out/a/b.png" it makes "out", then "out/a", and never the last
// component. A folder that already exists (EEXIST) counts as success.
bool MakeParentDirs(const std::string& path) {
  for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
    const std::string dir = path.substr(0, pos);
    if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

namespace {

// Closes the file on every early return; CloseChecked sets f to null so a checked close is not
// repeated here.
struct File {
  FILE* f = nullptr;
  ~File() {
    if (f != nullptr) fclose(f);
  }
};

bool OpenForWrite(const std::string& path, File* file, std::string* error) {
  if (!MakeParentDirs(path)) {
    if (error) *error = "cannot create the folder of " + path;
    return false;
  }
  file->f = fopen(path.c_str(), "wb");
  if (file->f == nullptr) {
    if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool CloseChecked(File* file, const std::string& path, std::string* error) {
  // fclose flushes the buffered data, so its result decides whether the whole write succeeded.
  const bool ok = fclose(file->f) == 0;
  file->f = nullptr;
  if (!ok && error) *error = "cannot finish writing " + path;
  return ok;
}

}  // namespace

bool WritePng(const Canvas& c, const std::string& path, std::string* error) {
  // A zero-size canvas is refused before any folder or file is created.
  if (c.w() <= 0 || c.h() <= 0) {
    if (error) *error = "empty picture " + path;
    return false;
  }
  File file;
  if (!OpenForWrite(path, &file, error)) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    if (error) *error = "libpng could not start";
    return false;
  }
  // The row buffer exists before setjmp, so a longjmp back skips no constructor and the vector is
  // still destroyed normally on return.
  std::vector<uint8_t> row(size_t(c.w()) * 4);
  // libpng reports errors by jumping back here; the structures are freed, and File's destructor
  // closes the partly written file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (error) *error = "libpng failed writing " + path;
    return false;
  }
  png_init_io(png, file.f);
  // zlib levels run from 0 to 9.
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, png_uint_32(c.w()), png_uint_32(c.h()), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < c.h(); ++y) {
    const Rgba* src = c.Row(y);
    for (int x = 0; x < c.w(); ++x) {
      // A pixel with alpha 0 is written as all zero, so colour left under it does not change the
      // file's bytes.
      const Rgba p = src[x].a == 0 ? kClear : src[x];
      row[size_t(x) * 4 + 0] = p.r;
      row[size_t(x) * 4 + 1] = p.g;
      row[size_t(x) * 4 + 2] = p.b;
      row[size_t(x) * 4 + 3] = p.a;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return CloseChecked(&file, path, error);
}

namespace {

// mgr is the first member, so the err pointer libjpeg passes back can be cast to the whole struct
// to reach jump.
struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

// Replaces libjpeg's default error_exit, which ends the process, with a jump back into WriteJpeg.
void JpegFail(j_common_ptr info) {
  JpegError* e = reinterpret_cast<JpegError*>(info->err);
  longjmp(e->jump, 1);
}

}  // namespace

bool WriteJpeg(const Canvas& c, const std::string& path, int quality, std::string* error) {
  if (c.w() <= 0 || c.h() <= 0) {
    if (error) *error = "empty picture " + path;
    return false;
  }
  File file;
  if (!OpenForWrite(path, &file, error)) return false;
  jpeg_compress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegFail;
  std::vector<uint8_t> row(size_t(c.w()) * 3);
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    if (error) *error = "libjpeg failed writing " + path;
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file.f);
  cinfo.image_width = JDIMENSION(c.w());
  cinfo.image_height = JDIMENSION(c.h());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the input format must be set before it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // next_scanline counts the rows libjpeg has accepted, so each pass writes exactly the next
  // canvas row.
  while (cinfo.next_scanline < cinfo.image_height) {
    const Rgba* src = c.Row(int(cinfo.next_scanline));
    for (int x = 0; x < c.w(); ++x) {
      // Alpha is dropped, and a fully transparent pixel becomes black.
      const Rgba p = src[x].a == 0 ? kClear : src[x];
      row[size_t(x) * 3 + 0] = p.r;
      row[size_t(x) * 3 + 1] = p.g;
      row[size_t(x) * 3 + 2] = p.b;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return CloseChecked(&file, path, error);
}

}  // namespace art
