/*
 * Finds the folder of the game's shipped data and the folder of the player's files, starting from
 * the running program's path in /proc/self/exe and from the HOME and XDG_DATA_HOME variables. A
 * folder is taken as the data folder when it holds the game's font file. The For and In forms take
 * the program folder and the environment as arguments, so they can be called with any values. The
 * plain forms pass in the running program's values.
 */
#include "platform/game_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {

bool IsFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder counts as game data only when the font named TOVANIC_FONT_NAME is a regular file inside
// it.
bool HoldsGameData(const std::string& folder) { return IsFile(folder + "/" + TOVANIC_FONT_NAME); }

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // Falls back to the password database when HOME is unset or empty; an empty result means no home
  // is known.
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
  return "";
}

}  // namespace

std::string ProgramFolder() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without /proc, or when the link cannot be read, the current directory is used.
  if (error || !exe.has_parent_path()) return ".";
  return exe.parent_path().string();
}

const char* GameDataFromProgram() { return TOVANIC_DATA_FROM_PROGRAM; }

std::string GameDataFolderFor(const std::string& programFolder) {
  if (HoldsGameData(programFolder)) return programFolder;
  const std::string installed = programFolder + "/" + GameDataFromProgram();
  // The path is normalised so that the relative step folds away: "/usr/bin" joined with
  // "../share/tovanic" becomes "/usr/share/tovanic".
  if (HoldsGameData(installed)) return std::filesystem::path(installed).lexically_normal().string();
  return programFolder;
}

std::string GameDataFolder() { return GameDataFolderFor(ProgramFolder()); }

std::string PlayerFolderFor(const std::string& programFolder, bool besideProgram,
                            const char* xdgDataHome, const char* home) {
  if (besideProgram) return programFolder;
  // Relative values of XDG_DATA_HOME are invalid and ignored.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/tovanic";
  if (home && *home) return std::string(home) + "/.local/share/tovanic";
  return programFolder;
}

std::string PlayerFolderIn(const std::string& program) {
  // The player's files stay beside the program only when the program's own folder holds the data
  // and can be written to.
  const bool beside = GameDataFolderFor(program) == program && IsWritableFolder(program);
  const std::string home = HomeFolder();
  return PlayerFolderFor(program, beside, std::getenv("XDG_DATA_HOME"), home.c_str());
}

std::string PlayerFolder() { return PlayerFolderIn(ProgramFolder()); }

bool IsWritableFolder(const std::string& folder) {
  // X_OK is checked too, because files cannot be made in a folder that cannot be entered.
  return IsFolder(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return false;
  if (IsFolder(folder)) return true;
  const std::string parent = std::filesystem::path(folder).parent_path().string();
  // Parents are made first, recursively; the parent != folder test stops at the root, whose parent
  // is itself.
  if (!parent.empty() && parent != folder && !MakeFolders(parent)) return false;
  // EEXIST covers a folder made in between by someone else; the final IsFolder refuses a plain
  // file of that name.
  return (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) && IsFolder(folder);
}
