// Where the game finds its data and keeps the player's files: beside the
// program in a build folder or portable copy, relative to the program when
// installed, and the XDG data folder when the program's folder is no place
// for the player's files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "game_fixture.h"
#include "platform/data_files.h"
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "scoped_env.h"

namespace {

namespace fs = std::filesystem;

// A prefix with bin/ for the program; the game's font where an installed
// program finds its data and/or beside the program (a build or portable copy).
struct Prefix {
  enum Data { kNone = 0, kInstalled = 1, kBeside = 2 };
  explicit Prefix(int data) {
    fs::create_directories(bin);
    if (data & kInstalled) root.Write(InstalledRel() + "/tovanic-font.ttf", {1});
    if (data & kBeside) root.Write("bin/tovanic-font.ttf", {1});
  }
  std::string InstalledRel() const { return fs::path(installed).lexically_relative(root.path()).string(); }
  TempDir root;
  std::string bin = root.At("bin");
  std::string installed = (fs::path(bin) / GameDataFromProgram()).lexically_normal().string();
};

TEST(GameFolders, InstalledDataIsUnderTheSamePrefixAsTheProgram) {
  Prefix p(Prefix::kNone);
  EXPECT_EQ(p.InstalledRel(), "share/tovanic");
}

TEST(GameFolders, DataIsBesideTheProgramElseInstalledRelativeToIt) {
  struct Case {
    int data;
    bool installedWins;
  } cases[] = {
      {Prefix::kBeside, false},                     // build folder, portable copy
      {Prefix::kBeside | Prefix::kInstalled, false},  // a copy beside wins
      {Prefix::kInstalled, true},                   // an installed game
      {Prefix::kNone, false},                       // nothing anywhere: the program's folder
  };
  for (const Case& c : cases) {
    Prefix p(c.data);
    EXPECT_EQ(GameDataFolderFor(p.bin), c.installedWins ? p.installed : p.bin) << "data " << c.data;
  }
}

TEST(GameFolders, PlayerFolderChoice) {
  struct Case {
    bool beside;
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {true, "/x/data", "/home/p", "/opt/game"},
      {false, "/x/data", "/home/p", "/x/data/tovanic"},
      {false, nullptr, "/home/p", "/home/p/.local/share/tovanic"},
      {false, "", "/home/p", "/home/p/.local/share/tovanic"},
      {false, "relative/data", "/home/p", "/home/p/.local/share/tovanic"},  // invalid: ignored
      {false, nullptr, "", "/opt/game"},  // no home at all: still somewhere
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerFolderFor("/opt/game", c.beside, c.xdg, c.home), c.expected)
        << c.beside << " " << (c.xdg ? c.xdg : "(unset)") << " " << c.home;
  }
}

TEST(GameFolders, PlayerFilesBesideAWritableProgramThatCarriesItsData) {
  Prefix p(Prefix::kBeside);
  ScopedEnv xdg("XDG_DATA_HOME", "/nowhere/data");
  EXPECT_EQ(PlayerFolderIn(p.bin), p.bin);
}

TEST(GameFolders, InstalledGameKeepsPlayerFilesInTheXdgFolder) {
  // Even where the program's folder can be written (a root install, a user
  // prefix), an installed game never writes beside its program.
  Prefix p(Prefix::kInstalled);
  TempDir home;
  ScopedEnv homeVar("HOME", home.path().c_str());
  {
    ScopedEnv xdg("XDG_DATA_HOME", home.At("xdg").c_str());
    EXPECT_EQ(PlayerFolderIn(p.bin), home.At("xdg/tovanic"));
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(PlayerFolderIn(p.bin), home.At(".local/share/tovanic"));
}

TEST(GameFolders, ReadOnlyProgramFolderSendsPlayerFilesToTheXdgFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  Prefix p(Prefix::kBeside);
  ASSERT_EQ(::chmod(p.bin.c_str(), 0555), 0);
  TempDir home;
  ScopedEnv homeVar("HOME", home.path().c_str());
  EXPECT_FALSE(IsWritableFolder(p.bin));
  {
    ScopedEnv xdg("XDG_DATA_HOME", home.At("xdg").c_str());
    EXPECT_EQ(PlayerFolderIn(p.bin), home.At("xdg/tovanic"));
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(PlayerFolderIn(p.bin), home.At(".local/share/tovanic"));
  ::chmod(p.bin.c_str(), 0755);
}

TEST(GameFolders, WritableFolderCheck) {
  TempDir dir;
  EXPECT_TRUE(IsWritableFolder(dir.path()));
  EXPECT_FALSE(IsWritableFolder(dir.At("missing")));
  dir.Write("file", {1});
  EXPECT_FALSE(IsWritableFolder(dir.At("file")));
}

TEST(GameFolders, PlayerFolderIsMadeOnFirstWriteWithTheSameBytes) {
  TempDir home;
  const std::string configured = DataFolder();
  const std::string folder = home.At(".local/share/tovanic");
  SetDataFolder(folder.c_str());
  uint8_t progress[150];
  for (int i = 0; i < 150; ++i) progress[i] = static_cast<uint8_t>(i * 7);
  EXPECT_EQ(ReadDataFile("data.dat", progress, 150), -1);  // reading makes nothing
  EXPECT_FALSE(fs::exists(folder));
  ASSERT_TRUE(WriteDataFile("data.dat", progress, 150));
  EXPECT_EQ(fs::status(home.At(".local")).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(home.Read(".local/share/tovanic/data.dat"), std::vector<uint8_t>(progress, progress + 150));
  EXPECT_FALSE(fs::exists(folder + "/data.dat.tmp"));
  EXPECT_TRUE(MakeDataFolder("stage"));
  EXPECT_TRUE(fs::is_directory(folder + "/stage"));
  SetDataFolder(configured.c_str());
}

TEST(GameFolders, AFileInTheWayOfThePlayerFolderFailsTheWrite) {
  TempDir home;
  home.Write("blocked", {1});
  const std::string configured = DataFolder();
  SetDataFolder(home.At("blocked/tovanic").c_str());
  uint8_t byte = 1;
  EXPECT_FALSE(WriteDataFile("data.dat", &byte, 1));
  EXPECT_FALSE(MakeDataFolder("stage"));
  SetDataFolder(configured.c_str());
}

}  // namespace
