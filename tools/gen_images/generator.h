// The picture generator's registry. Each generator file draws a group of the
// game's pictures and registers itself with one static object:
//
//   static void DrawStageArt(ArtOutput& out) { ... out.Save("csx/1/48.png", canvas); }
//   static ArtGenerator reg("stage", &DrawStageArt);
//
// tovanic-gen-images runs every registered generator (two at a time) and
// writes each saved picture under its asset path in the output folder.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/font.h"

class ArtOutput {
 public:
  ArtOutput(std::string root, const art::Font* font, bool keepThumbnails);

  // The bundled Japanese font.
  const art::Font& font() const { return *font_; }
  // Writes the picture under its asset path ("csx/3/48.png", "bsx/back01_1.jpg");
  // the extension chooses PNG or JPEG. Safe to call from several threads.
  void Save(const std::string& assetPath, const art::Canvas& picture);

  struct Saved {
    std::string path;
    int width = 0, height = 0;
    art::Canvas thumbnail;  // only when a contact sheet was asked for
  };
  // Every picture written so far, and every failure.
  std::vector<Saved> TakeSaved();
  int failures() const { return failures_; }

 private:
  std::string root_;
  const art::Font* font_;
  bool keepThumbnails_;
  std::mutex lock_;
  std::vector<Saved> saved_;
  int failures_ = 0;
};

using ArtFunction = void (*)(ArtOutput& out);

struct ArtGenerator {
  ArtGenerator(const char* name, ArtFunction function);
};

struct RegisteredGenerator {
  const char* name;
  ArtFunction function;
};
std::vector<RegisteredGenerator>& ArtGenerators();
