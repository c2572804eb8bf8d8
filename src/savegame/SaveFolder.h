// Where the slot files live: "Savegame" beside the program, or in the user's data folder when
// the program's folder can't be written (an installed game).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zentrix {

// The folder the save and load dialogs read and write, chosen at first use and kept for the
// rest of the run, so that a game saved in one place is never looked for in the other.
const std::filesystem::path& SaveFolder();

// Tests point the dialogs at a folder of their own. An empty path forgets the choice, so the
// next use chooses again.
void SetSaveFolder(std::filesystem::path folder);

// The choice itself: "Savegame" in the program's folder while files can be made there and the
// game is not an installed copy (one with the marker file "zentrix.installed"), else
// "Savegame" in the folder `userDataFolder` gives (asked only then, since asking creates it).
std::filesystem::path ChooseSaveFolder(const std::string& programFolder,
                                       const std::function<std::string()>& userDataFolder);

}  // namespace zentrix
