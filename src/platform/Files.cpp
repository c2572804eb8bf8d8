// The program's folder, and whether a folder can be written.
#include "platform/Files.h"

#include <unistd.h>

#include <filesystem>

#include "platform/InstallLayout.h"
#include "platform/System.h"

namespace zentrix {

namespace {
std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return folder;
}
}  // namespace

std::string DataFolderOf(const std::string& executableFolder) {
  // Installed, the executable and its data live in separate trees (/usr/games and
  // /usr/share/games/zentrix), at a distance fixed when the build was configured; the build
  // tree keeps everything in one folder and has no marker there.
  const std::filesystem::path data =
      (std::filesystem::path(executableFolder) / kDataFolderFromExecutable).lexically_normal();
  std::error_code error;
  if (std::filesystem::exists(data / kInstalledMarker, error))
    return WithoutTrailingSeparator(data.string());
  return WithoutTrailingSeparator(executableFolder);
}

const std::string& ProgramFolder() {
  static std::string base = DataFolderOf(ExecutableFolder());
  return FolderOverride().empty() ? base : FolderOverride();
}

void SetProgramFolder(const std::string& folder) {
  FolderOverride() = folder;
}

bool FolderWritable(const std::string& folder) {
  std::error_code ec;
  std::filesystem::path p(folder);
  if (!std::filesystem::exists(p, ec))
    p = p.parent_path();
  return access(p.c_str(), W_OK) == 0;
}

}  // namespace zentrix
