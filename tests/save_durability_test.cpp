// A save is on disk when the write returns: the file's bytes are synced
// before the rename, and the folder that holds the rename after it, so a
// power cut right after a save cannot bring the old file back.
//
// This test binary records the calls that make a save durable by standing in
// for fsync and rename, passing each on to the C library.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/data_files.h"
#include "platform/platform.h"

namespace {

bool g_recording = false;
std::vector<std::string> g_calls;  // "fsync PATH" and "rename TO", in order

std::string PathOfFd(int fd) {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

}  // namespace

extern "C" int fsync(int fd) {
  using Fn = int (*)(int);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "fsync"));
  if (g_recording) g_calls.push_back("fsync " + PathOfFd(fd));
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  using Fn = int (*)(const char*, const char*);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "rename"));
  if (g_recording) g_calls.push_back("rename " + std::filesystem::weakly_canonical(to).string());
  return real(from, to);
}

namespace {

TEST(SaveDurability, TheFileIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
  TempDir dir;
  const std::string configured = DataFolder();
  SetDataFolder(dir.path().c_str());
  ASSERT_TRUE(MakeDataFolder("stage"));
  const std::string root = std::filesystem::canonical(dir.path()).string();
  struct Case {
    const char* file;
    const char* folder;
  };
  for (const Case& c : {Case{"data.dat", ""}, Case{"stage/stage07.dat", "/stage"}}) {
    g_calls.clear();
    g_recording = true;
    const uint8_t bytes[4] = {1, 2, 3, 4};
    const bool written = WriteDataFile(c.file, bytes, sizeof bytes);
    g_recording = false;
    ASSERT_TRUE(written);
    const std::vector<std::string> want = {
        "fsync " + root + "/" + c.file + ".tmp",
        "rename " + root + "/" + c.file,
        "fsync " + root + c.folder,
    };
    EXPECT_EQ(g_calls, want) << c.file;
  }
  SetDataFolder(configured.c_str());
}

TEST(SaveDurability, AFileThatAlreadyHoldsTheBytesIsNotWrittenAgain) {
  TempDir dir;
  const std::string configured = DataFolder();
  SetDataFolder(dir.path().c_str());
  const std::vector<uint8_t> kept = {1, 2, 3, 4};
  struct Case {
    std::vector<uint8_t> bytes;
    bool written;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, false}, {{1, 2, 3, 5}, true}, {{1, 2, 3}, true}, {{1, 2, 3, 4, 0}, true}, {{}, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteDataFile("data.dat", kept.data(), static_cast<long>(kept.size())));
    g_calls.clear();
    g_recording = true;
    ASSERT_TRUE(WriteDataFile("data.dat", c.bytes.data(), static_cast<long>(c.bytes.size())));
    g_recording = false;
    EXPECT_EQ(!g_calls.empty(), c.written) << c.bytes.size();
    std::vector<uint8_t> back(8);
    back.resize(static_cast<size_t>(ReadDataFile("data.dat", back.data(), 8)));
    EXPECT_EQ(back, c.bytes);
  }
  SetDataFolder(configured.c_str());
}

}  // namespace
