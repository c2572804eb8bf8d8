// Where the program and its saved games live; the platform's own folders are in System.h.
#pragma once

#include <string>

#include "os/Utf8Path.h"

namespace zentrix {

// Folder names here are UTF-8 text, whatever the system's own encoding; PathFromUtf8 and
// Utf8FromPath (os/Utf8Path.h) turn them into paths and back.

// Lies in the data folder of an installed game and nowhere else: an installed copy keeps its
// saved games in the user's data folder, and finds its files through it.
inline constexpr const char* kInstalledMarker = "zentrix.installed";

// The folder that holds the game's files (pictures, cue files), without a trailing separator:
// the executable's own folder in the build tree, the installed data folder once installed.
const std::string& ProgramFolder();
// The choice itself: the installed data folder, reached from `executableFolder` by
// kDataFolderFromExecutable, when it holds the marker; else `executableFolder`.
std::string DataFolderOf(const std::string& executableFolder);
// Tests point the program folder at the build's game folder.
void SetProgramFolder(const std::string& folder);

// Whether files can be made in `folder`, or in its parent when it does not exist yet (so that it
// could be made there). Found by making a file and removing it again; nothing else is left.
bool FolderWritable(const std::string& folder);

}  // namespace zentrix
