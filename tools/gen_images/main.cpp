// tovanic-gen-images OUTDIR FONT [--contact-sheet FILE] [--only NAME]...
//
// Draws every picture of the game into OUTDIR under its asset path. With
// --contact-sheet it also writes one labelled overview of all of them; with
// --only it runs just the named generators.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "generator.h"

// A function-local static is built on first call, so an ArtGenerator constructed during static
// initialisation in any other file finds the list ready whatever order the files are initialised
// in.
std::vector<RegisteredGenerator>& ArtGenerators() {
  static std::vector<RegisteredGenerator> list;
  return list;
}

// Generators are appended in construction order; main copies and sorts the list by name, so that
// order never decides the run order.
ArtGenerator::ArtGenerator(const char* name, ArtFunction function) {
  ArtGenerators().push_back({name, function});
}

ArtOutput::ArtOutput(std::string root, const art::Font* font, bool keepThumbnails)
    : root_(std::move(root)), font_(font), keepThumbnails_(keepThumbnails) {}

namespace {

// The match is case-sensitive: "x.JPG" matches neither extension, so Save reports it as an unknown
// picture type.
bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Chooses a scale from the longest side. Up to 64 it triples, e.g. 48x48 becomes 144x144. Up to
// 200 it doubles, e.g. 150x100 becomes 300x200. From 201 to 480 it stays 1:1. Above 480 it shrinks
// to 480, e.g. 800x600 becomes 480x360. Whole-number scales repeat pixels; only the shrink uses
// BlitScaled.
art::Canvas MakeThumbnail(const art::Canvas& c) {
  int scale_num = 1, scale_den = 1;
  const int longest = std::max(c.w(), c.h());
  if (longest <= 64) {
    scale_num = 3;
  } else if (longest <= 200) {
    scale_num = 2;
  } else if (longest > 480) {
    scale_num = 480;
    scale_den = longest;
  }
  // The floor of 1 keeps a very thin picture visible: 2000x1 gives h = 1 * 480 / 2000 = 0, raised
  // to 1.
  const int w = std::max(1, c.w() * scale_num / scale_den);
  const int h = std::max(1, c.h() * scale_num / scale_den);
  art::Canvas t(w, h);
  if (scale_den == 1) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) t.Put(x, y, c.Get(x / scale_num, y / scale_num));
    }
  } else {
    t.BlitScaled(c, 0, 0, w, h);
  }
  return t;
}

}  // namespace

// Encoding and thumbnailing run before the lock is taken, so two generators can encode at once.
// Only the bookkeeping and the error message are serialised. A failed save is counted and printed
// but never added to the saved list.
void ArtOutput::Save(const std::string& assetPath, const art::Canvas& picture) {
  const std::string full = root_ + "/" + assetPath;
  std::string error;
  bool ok = false;
  if (EndsWith(assetPath, ".jpg")) {
    ok = art::WriteJpeg(picture, full, 92, &error);
  } else if (EndsWith(assetPath, ".png")) {
    ok = art::WritePng(picture, full, &error);
  } else {
    error = "unknown picture type: " + assetPath;
  }
  Saved s;
  s.path = assetPath;
  s.width = picture.w();
  s.height = picture.h();
  if (ok && keepThumbnails_) s.thumbnail = MakeThumbnail(picture);
  std::lock_guard<std::mutex> guard(lock_);
  if (!ok) {
    std::fprintf(stderr, "tovanic-gen-images: %s\n", error.c_str());
    ++failures_;
    return;
  }
  saved_.push_back(std::move(s));
}

// This hands over the whole list. It is called only after every worker has joined, so nothing can
// be added behind it.
std::vector<ArtOutput::Saved> ArtOutput::TakeSaved() {
  std::lock_guard<std::mutex> guard(lock_);
  return std::move(saved_);
}

namespace {

// The list is taken by value so it can be sorted here without touching the caller's copy.
bool WriteContactSheet(std::vector<ArtOutput::Saved> saved, const art::Font& font,
                       const std::string& file) {
  // Tallest first packs the shelves tightly; the labels say what is where.
  std::sort(saved.begin(), saved.end(), [](const ArtOutput::Saved& a, const ArtOutput::Saved& b) {
    if (a.thumbnail.h() != b.thumbnail.h()) return a.thumbnail.h() > b.thumbnail.h();
    return a.path < b.path;
  });
  constexpr int kSheetWidth = 2000, kGap = 8, kLabel = 16;
  // Shelf layout: left to right, a new shelf when the row is full.
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  // shelf holds the tallest cell on the current row, and that height decides where the next row
  // starts.
  int x = kGap, y = kGap, shelf = 0;
  for (const auto& s : saved) {
    int labelWidth = 0;
    font.Measure((s.path + "  " + std::to_string(s.width) + "x" + std::to_string(s.height)).c_str(),
                 12, false, &labelWidth, nullptr);
    const int cellW = std::max(s.thumbnail.w(), labelWidth);
    const int cellH = s.thumbnail.h() + kLabel;
    // The x > kGap test puts a cell wider than the sheet on a row of its own instead of opening an
    // empty row before it.
    if (x + cellW > kSheetWidth - kGap && x > kGap) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    places.push_back({x, y});
    x += cellW + kGap * 2;
    shelf = std::max(shelf, cellH);
  }
  // Adding the last row's height and a bottom gap gives the sheet height, so the canvas grows with
  // the number of pictures.
  const int height = y + shelf + kGap;
  art::Canvas sheet(kSheetWidth, height, art::Hex(0x30303a));
  for (size_t i = 0; i < saved.size(); ++i) {
    const auto& s = saved[i];
    const Place p = places[i];
    const std::string label = s.path + "  " + std::to_string(s.width) + "x" +
                              std::to_string(s.height);
    font.Draw(sheet, p.x, p.y, label.c_str(), 12, art::Hex(0xf0f0c0));
    const int ty = p.y + kLabel;
    // A checkerboard behind each picture shows its transparent parts.
    for (int yy = 0; yy < s.thumbnail.h(); ++yy) {
      for (int xx = 0; xx < s.thumbnail.w(); ++xx) {
        // Squares of 6 by 6 pixels alternate between two greys.
        const bool dark = ((xx / 6) + (yy / 6)) % 2 == 0;
        sheet.Put(p.x + xx, ty + yy, dark ? art::Hex(0x505058) : art::Hex(0x686870));
      }
    }
    sheet.Blit(s.thumbnail, p.x, ty);
    sheet.RectOutline(p.x - 1, ty - 1, s.thumbnail.w() + 2, s.thumbnail.h() + 2,
                      art::Hex(0x9090a0));
  }
  std::string error;
  if (!art::WritePng(sheet, file, &error)) {
    std::fprintf(stderr, "tovanic-gen-images: %s\n", error.c_str());
    return false;
  }
  std::printf("contact sheet: %s (%zu pictures)\n", file.c_str(), saved.size());
  return true;
}

}  // namespace

// Exit status 2 means a usage error (bad arguments or an unknown generator name); 1 means drawing,
// the font or validation failed.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTDIR FONT [--contact-sheet FILE] [--only NAME]...\n",
                 argv[0]);
    return 2;
  }
  const std::string outdir = argv[1];
  const std::string fontPath = argv[2];
  std::string contactSheet;
  std::vector<std::string> only;
  for (int i = 3; i < argc; ++i) {
    // A flag given as the last argument, with no value after it, falls through to "unknown
    // argument".
    if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
      contactSheet = argv[++i];
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      only.push_back(argv[++i]);
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
      return 2;
    }
  }
  art::Font font(fontPath);
  if (!font.ok()) {
    std::fprintf(stderr, "tovanic-gen-images: cannot open font %s: %s\n", fontPath.c_str(),
                 font.error().c_str());
    return 1;
  }
  // Every --only name is checked against the full sorted list before filtering, so a misspelt name
  // stops the run instead of silently selecting nothing.
  std::vector<RegisteredGenerator> jobs = ArtGenerators();
  std::sort(jobs.begin(), jobs.end(), [](const RegisteredGenerator& a,
                                         const RegisteredGenerator& b) {
    return std::strcmp(a.name, b.name) < 0;
  });
  for (const std::string& name : only) {
    if (std::none_of(jobs.begin(), jobs.end(),
                     [&](const RegisteredGenerator& g) { return name == g.name; })) {
      std::fprintf(stderr, "tovanic-gen-images: no generator named %s\n", name.c_str());
      return 2;
    }
  }
  if (!only.empty()) {
    std::erase_if(jobs, [&](const RegisteredGenerator& g) {
      return std::find(only.begin(), only.end(), g.name) == only.end();
    });
  }
  ArtOutput out(outdir, &font, !contactSheet.empty());
  const auto start = std::chrono::steady_clock::now();
  // Each worker claims the next index atomically until the indices run out, so each generator runs
  // exactly once on some thread.
  std::atomic<size_t> next{0};
  auto worker = [&]() {
    for (size_t i = next++; i < jobs.size(); i = next++) jobs[i].function(out);
  };
  // hardware_concurrency may return 0, and the max keeps at least one thread. The main thread is
  // itself a worker, so the pool starts threads - 1 extra threads.
  const unsigned threads = std::max(1u, std::min(2u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<ArtOutput::Saved> saved = out.TakeSaved();
  std::printf("tovanic-gen-images: %zu pictures from %zu generators in %.2f s\n", saved.size(),
              jobs.size(), seconds);
  // The later checks run only when every save succeeded.
  if (out.failures() > 0) return 1;
  // A character without a glyph would show as an empty box in its picture.
  if (const std::string missing = font.MissingGlyphs(); !missing.empty()) {
    std::fprintf(stderr, "tovanic-gen-images: no glyph in the font for %s\n", missing.c_str());
    return 1;
  }
  // Two generators writing the same picture would silently overwrite each other.
  std::vector<std::string> paths;
  // Sorting brings equal paths next to each other, so one pass over neighbouring entries finds any
  // duplicate.
  for (const auto& s : saved) paths.push_back(s.path);
  std::sort(paths.begin(), paths.end());
  for (size_t i = 1; i < paths.size(); ++i) {
    if (paths[i] == paths[i - 1]) {
      std::fprintf(stderr, "tovanic-gen-images: %s is drawn twice\n", paths[i].c_str());
      return 1;
    }
  }
  if (!contactSheet.empty() && !WriteContactSheet(std::move(saved), font, contactSheet)) return 1;
  return 0;
}
