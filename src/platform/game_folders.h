// Where the game's files are: the data it ships (archives, font, icon,
// controller mappings) and the player's own files (settings, progress, user
// stages).
//
// A build folder or a portable copy keeps everything beside the program. An
// installed game finds its data at a fixed place relative to the program
// (GameDataFromProgram, "../share/tovanic" for bin/tovanic), so any install
// prefix works, and keeps the player's files in the XDG data folder.
#pragma once

#include <string>

// The folder of the running program, without a trailing slash; "." if unknown.
std::string ProgramFolder();

// Where the installed data is, relative to the installed program.
const char* GameDataFromProgram();

// The data folder of a program in `programFolder`: its own folder when that
// holds the game's font; else the installed data folder relative to it when
// that holds the font; else its own folder (where the game then reports what
// is missing).
std::string GameDataFolderFor(const std::string& programFolder);
std::string GameDataFolder();

// The player's folder. `besideProgram`: the program carries its data with it
// and its folder is writable; then the player's files stay there. Otherwise
// "$XDG_DATA_HOME/tovanic" when XDG_DATA_HOME is an absolute path, else
// "$HOME/.local/share/tovanic"; the program's folder when there is no home.
std::string PlayerFolderFor(const std::string& programFolder, bool besideProgram,
                            const char* xdgDataHome, const char* home);
// The same for a program in `programFolder`, from what that folder holds and
// the environment; PlayerFolder for the running program.
std::string PlayerFolderIn(const std::string& programFolder);
std::string PlayerFolder();

bool IsWritableFolder(const std::string& folder);

// Makes `folder` and any missing parents (new ones private to the user).
// true when it exists as a folder afterwards.
bool MakeFolders(const std::string& folder);
