// The save folder, chosen once per run.
#include "savegame/SaveFolder.h"

#include <optional>
#include <utility>

#include "platform/Files.h"
#include "platform/System.h"

namespace zentrix {

namespace {

constexpr const char* kSaveFolderName = "Savegame";

std::optional<std::filesystem::path>& Chosen() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

}  // namespace

std::filesystem::path ChooseSaveFolder(const std::string& programFolder,
                                       const std::function<std::string()>& userDataFolder) {
  std::filesystem::path beside = PathFromUtf8(programFolder) / kSaveFolderName;
  std::error_code error;
  // An installed game keeps its saved games in the user's data folder even where the user could
  // write into the game's own folder.
  const bool installed =
      std::filesystem::exists(PathFromUtf8(programFolder) / kInstalledMarker, error);
  if (!installed && FolderWritable(Utf8FromPath(beside)))
    return beside;
  return PathFromUtf8(userDataFolder()) / kSaveFolderName;
}

const std::filesystem::path& SaveFolder() {
  auto& folder = Chosen();
  if (!folder)
    folder = ChooseSaveFolder(ProgramFolder(), [] { return UserDataFolder(); });
  return *folder;
}

void SetSaveFolder(std::filesystem::path folder) {
  if (folder.empty())
    Chosen().reset();
  else
    Chosen() = std::move(folder);
}

}  // namespace zentrix
