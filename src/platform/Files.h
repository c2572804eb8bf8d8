// Where the program and its saved games live.
#pragma once

#include <string>

namespace zentrix {

// The folder that holds the executable, without a trailing separator.
const std::string& ProgramFolder();
// Tests point the program folder at the build's game folder.
void SetProgramFolder(const std::string& folder);

// The user's data folder for the game (created if needed), without a trailing separator.
std::string UserDataFolder();

// Whether files can be created in `folder` (or in its parent, when it does not exist yet).
bool FolderWritable(const std::string& folder);

}  // namespace zentrix
