// Writes the starting corpus of every fuzz target from our own content:
//   tovanic-fuzz-seeds SOURCE_DIR CONTENT_TREE OUT_DIR
// SOURCE_DIR is the repository (its stage texts), CONTENT_TREE the built
// asset tree (its pictures); OUT_DIR/<target>/ receives the seeds.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "stage_text.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
  fs::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Text(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: tovanic-fuzz-seeds SOURCE_DIR CONTENT_TREE OUT_DIR\n", stderr);
    return 2;
  }
  const fs::path source = argv[1], tree = argv[2], out = argv[3];
  std::mt19937 rng(2024);

  // Stages: every stage text as text, and as a record played by each
  // character in turn with keys held in runs, as a player would.
  std::vector<fs::path> texts;
  for (const auto& e : fs::recursive_directory_iterator(source / "content/stages"))
    if (e.path().extension() == ".txt" && e.path().filename() != "README.md") texts.push_back(e.path());
  std::sort(texts.begin(), texts.end());
  int n = 0;
  for (const fs::path& t : texts) {
    const std::vector<uint8_t> text = ReadAll(t);
    Put(out / "stage_text", t.stem().string() + ".txt", text);
    std::vector<uint8_t> record;
    std::string error;
    if (!StageTextToBytes(std::string(text.begin(), text.end()), record, error)) continue;
    Put(out / "stage_text", t.stem().string() + ".bin", record);
    // Playing a stage is the slow part of a run, so the play seeds are the
    // named sample stages and the first main stage of each world, not every
    // numbered stage.
    const std::string stem = t.stem().string();
    const bool numbered = !stem.empty() && std::isdigit(static_cast<unsigned char>(stem[0]));
    const bool worldOpener = t.parent_path().filename() == "main" && stem.size() == 2 && stem[1] == '1';
    if (numbered && !worldOpener) continue;
    std::vector<uint8_t> play{static_cast<uint8_t>(n % 6)};
    record.resize(4880, 0);
    play.insert(play.end(), record.begin(), record.end());
    static constexpr uint8_t kRuns[] = {0x08, 0x08 | 0x20, 0x04, 0x04 | 0x10, 0x40, 0x80, 0x01, 0x02};
    for (int i = 0; i < 60; ++i) play.push_back(kRuns[(i / 6 + rng()) % 8]);
    Put(out / "stage_play", "stage-" + std::to_string(n) + ".bin", play);
    ++n;
  }

  // Archives, in the plain form the archive target takes, hash fixed.
  {
    std::vector<ArchiveInput> files = {
        {"title.png", {1, 2, 3, 4, 5}}, {"3/48.png", {9, 9}}, {"bin01", std::vector<uint8_t>(64, 7)}};
    std::vector<uint8_t> archive;
    EncodeArchive(files, "plainkey", archive);
    // Decrypting with the key it was made with gives the plain form; the
    // target encrypts again with the game's key.
    ApplyArchiveKeystream(archive.data() + kArchiveHeaderSize, archive.size() - kArchiveHeaderSize,
                          kArchiveHeaderSize, "plainkey");
    archive.insert(archive.begin(), 1);
    Put(out / "archive", "three.akn", archive);
    std::vector<uint8_t> empty;
    EncodeArchive({}, "plainkey", empty);
    empty.insert(empty.begin(), 1);
    Put(out / "archive", "empty.akn", empty);
  }

  // Pictures: our own PNGs and JPEGs up to 24 KB.
  int pictures = 0;
  if (fs::exists(tree)) {
    std::vector<fs::path> found;
    for (const auto& e : fs::recursive_directory_iterator(tree)) {
      const auto ext = e.path().extension();
      if ((ext == ".png" || ext == ".jpg") && fs::file_size(e.path()) <= 24 * 1024) found.push_back(e.path());
    }
    std::sort(found.begin(), found.end());
    for (const fs::path& p : found) {
      if (pictures >= 60) break;
      Put(out / "picture", std::to_string(pictures++) + p.extension().string(), ReadAll(p));
    }
  }

  // Saved files: defaults, a short file each, and a full progress file.
  {
    std::vector<uint8_t> settings(100, 0);
    for (int i = 0; i < 8; ++i) settings[1 + i] = static_cast<uint8_t>(i + 1);
    settings[13] = settings[14] = 100;
    std::vector<uint8_t> full{3, 100};
    full.insert(full.end(), settings.begin(), settings.end());
    std::vector<uint8_t> progress(150, 0);
    progress[69] = 1;
    for (int i = 1; i <= 50; ++i) progress[i] = static_cast<uint8_t>(i % 3);
    full.insert(full.end(), progress.begin(), progress.end());
    Put(out / "saved_files", "both.bin", full);
    Put(out / "saved_files", "none.bin", {0, 0});
    Put(out / "saved_files", "short.bin", {3, 5, 0, 3, 2, 1, 9, 0, 1, 2});
  }

  // Input scripts.
  Put(out / "input_script", "walk.txt", Text("# walk and jump\n30 right\n10 right+x\n5 -\n20 left+z\n"));
  Put(out / "input_script", "all.txt",
      Text("1 up+down+left+right+z+x+c+a+s+d+q+w\n2 esc\n0 -\n99999 c\n"));
  std::printf("seeds: %zu stage texts, %d stages to play, %d pictures\n", texts.size(), n, pictures);
  return 0;
}
