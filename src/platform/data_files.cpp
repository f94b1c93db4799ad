// The player's files (settings, progress, user stages) in the data folder.
// Every write goes to a temporary file that is flushed to disk and then
// renamed over the old one, so a crash mid-write never leaves a torn file.
// The folder itself is made on the first write (a fresh XDG data folder).
#include "platform/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/game_folders.h"
#include "platform/platform.h"

namespace {
// setting.dat is read before the platform starts, so the folder is known from
// the first read on, not set up later.
std::string& Folder() {
  static std::string* folder = new std::string(PlayerFolder());
  return *folder;
}
std::string FullPath(const char* path) { return Folder() + "/" + path; }

bool SyncFolderOf(const std::string& file) {
  const std::string folder = std::filesystem::path(file).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}
// true when the file holds exactly these bytes, no more and no fewer.
bool HoldsExactly(const std::string& path, const void* data, long size) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::vector<char> bytes(static_cast<size_t>(size) + 1);
  const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  return !failed && n == static_cast<size_t>(size) &&
         (size == 0 || std::memcmp(bytes.data(), data, n) == 0);
}
}  // namespace

void SetDataFolder(const char* dir) { Folder() = dir ? dir : PlayerFolder(); }
const char* DataFolder() { return Folder().c_str(); }

long ReadDataFile(const char* path, void* buffer, long capacity) {
  if (path == nullptr || buffer == nullptr || capacity < 0) return -1;
  FILE* f = std::fopen(FullPath(path).c_str(), "rb");
  if (f == nullptr) return -1;
  size_t n = std::fread(buffer, 1, static_cast<size_t>(capacity), f);
  // A name that opens but cannot be read (a folder in the file's place, a
  // failing disk) is no file to the game.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  return failed ? -1 : static_cast<long>(n);
}

bool WriteDataFile(const char* path, const void* data, long size) {
  if (path == nullptr || (data == nullptr && size > 0) || size < 0) return false;
  if (!MakeFolders(Folder())) return false;
  std::string target = FullPath(path);
  // A file that already holds these very bytes is left alone: start-up
  // writes back the progress it has just read, and two flushes to disk for
  // nothing would hold up the first frame.
  if (HoldsExactly(target, data, size)) return true;
  std::string temp = target + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const char* p = static_cast<const char*>(data);
  long left = size;
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, static_cast<size_t>(left));
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= n;
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    std::remove(temp.c_str());
    return false;
  }
  // The rename lives in the folder: until the folder itself is on disk, a
  // power cut can still bring the old file back.
  return SyncFolderOf(target);
}

bool MakeDataFolder(const char* path) {
  if (path == nullptr || !MakeFolders(Folder())) return false;
  std::string full = FullPath(path);
  if (::mkdir(full.c_str(), 0755) == 0) return true;
  struct stat st;
  return ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
