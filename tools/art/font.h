// Text in the bundled Japanese font, rendered into a Canvas. Safe to use from
// several generator threads at once (calls are serialised inside).
#pragma once

#include <string>

#include "art/canvas.h"

namespace art {

class Font {
 public:
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  // Draws UTF-8 text with its top-left corner at (x, y) at the given pixel
  // size; returns the width drawn. bold uses the font's emboldened style.
  // antialiased = false gives crisp pixel edges (alpha 0 or 255).
  int Draw(Canvas& c, int x, int y, const char* utf8, int px, Rgba colour, bool bold = false,
           bool antialiased = true) const;
  // Text with a one-pixel outline all round (drawn first) in another colour.
  int DrawOutlined(Canvas& c, int x, int y, const char* utf8, int px, Rgba fill, Rgba outline,
                   bool bold = false, bool antialiased = true) const;
  // The characters drawn so far that the font has no glyph for ("U+XXXX ..."),
  // "" when every one had its glyph.
  std::string MissingGlyphs() const;
  // Width and height the text would take.
  void Measure(const char* utf8, int px, bool bold, int* width, int* height) const;

 private:
  struct Impl;
  Impl* impl_ = nullptr;
  bool ok_ = false;
  std::string error_;
};

}  // namespace art
