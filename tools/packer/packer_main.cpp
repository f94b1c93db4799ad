// tovanic-pack: the asset archive tool.
//   tovanic-pack pack DIR OUT.akn      every file under DIR, named relative to DIR
//   tovanic-pack pack-all TREE OUTDIR  TREE/<top> -> OUTDIR/<top>.akn for each
//                                      top folder of the asset tree present
//   tovanic-pack list X.akn            name and size of each entry
//   tovanic-pack extract X.akn OUTDIR  writes every entry below OUTDIR
// Archives are written to a temporary file and renamed into place; entries
// are sorted by name, so the same tree always gives the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/archive.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKey = TOVANIC_ARCHIVE_KEY;
constexpr const char* kTopFolders[] = {"gsx", "bsx", "csx", "se", "bgm", "bin"};

bool ReadFile(const fs::path& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFileReplacing(const fs::path& path, const std::vector<uint8_t>& bytes) {
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  return !ec;
}

int Pack(const fs::path& dir, const fs::path& outFile) {
  std::error_code ec;
  std::vector<ArchiveInput> inputs;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    ArchiveInput input;
    input.name = it->path().lexically_relative(dir).generic_string();
    if (!ReadFile(it->path(), input.bytes)) {
      std::fprintf(stderr, "tovanic-pack: cannot read %s\n", it->path().c_str());
      return 1;
    }
    inputs.push_back(std::move(input));
  }
  if (ec) {
    std::fprintf(stderr, "tovanic-pack: cannot walk %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  const size_t count = inputs.size();
  if (!EncodeArchive(std::move(inputs), kKey, bytes, &error)) {
    std::fprintf(stderr, "tovanic-pack: %s: %s\n", dir.c_str(), error.c_str());
    return 1;
  }
  if (!WriteFileReplacing(outFile, bytes)) {
    std::fprintf(stderr, "tovanic-pack: cannot write %s\n", outFile.c_str());
    return 1;
  }
  std::printf("%s: %zu files, %zu bytes\n", outFile.c_str(), count, bytes.size());
  return 0;
}

int PackAll(const fs::path& tree, const fs::path& outDir) {
  std::error_code ec;
  fs::create_directories(outDir, ec);
  for (const char* top : kTopFolders) {
    if (!fs::is_directory(tree / top)) continue;
    if (Pack(tree / top, outDir / (std::string(top) + ".akn")) != 0) return 1;
  }
  return 0;
}

bool OpenArchive(const char* path, ArchiveReader& reader) {
  if (reader.OpenFile(path, kKey)) return true;
  std::fprintf(stderr, "tovanic-pack: %s is missing or not a valid archive\n", path);
  return false;
}

int List(const char* path) {
  ArchiveReader reader;
  if (!OpenArchive(path, reader)) return 1;
  for (const ArchiveRecord& r : reader.Records()) {
    std::printf("%s\t%u\n", r.name.c_str(), r.size);
  }
  return 0;
}

int Extract(const char* path, const fs::path& outDir) {
  ArchiveReader reader;
  if (!OpenArchive(path, reader)) return 1;
  int status = 0;
  // The reader refuses archives with absolute names or "." / ".." parts, so
  // every name stays below OUTDIR.
  for (const ArchiveRecord& r : reader.Records()) {
    std::vector<uint8_t> bytes;
    const fs::path target = outDir / r.name;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (!reader.Read(r, bytes) || !WriteFileReplacing(target, bytes)) {
      std::fprintf(stderr, "tovanic-pack: cannot extract %s\n", r.name.c_str());
      status = 1;
    }
  }
  return status;
}

int Usage() {
  std::fprintf(stderr,
               "usage: tovanic-pack pack DIR OUT.akn\n"
               "       tovanic-pack pack-all TREE OUTDIR\n"
               "       tovanic-pack list X.akn\n"
               "       tovanic-pack extract X.akn OUTDIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "pack" && argc == 4) return Pack(argv[2], argv[3]);
  if (command == "pack-all" && argc == 4) return PackAll(argv[2], argv[3]);
  if (command == "list" && argc == 3) return List(argv[2]);
  if (command == "extract" && argc == 4) return Extract(argv[2], argv[3]);
  return Usage();
}
