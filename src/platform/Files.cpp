// The program's folder, and whether a folder can be written.
#include "platform/Files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "os/Os.h"
#include "os/Utf8Path.h"
#include "platform/InstallLayout.h"
#include "platform/System.h"

namespace zentrix {

namespace {
std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

std::string WithoutTrailingSeparator(std::string folder) {
  const auto isSeparator = [](char c) {
    return c == '/' || c == static_cast<char>(std::filesystem::path::preferred_separator);
  };
  // A root ("/", "C:\\") keeps its separator: without it, it would name another place.
  const size_t root = Utf8FromPath(PathFromUtf8(folder).root_path()).size();
  while (folder.size() > std::max<size_t>(root, 1) && isSeparator(folder.back()))
    folder.pop_back();
  return folder;
}
}  // namespace

std::string DataFolderOf(const std::string& executableFolder) {
  // Installed, the executable and its data live in separate trees (/usr/games and
  // /usr/share/games/zentrix), at a distance fixed when the build was configured; the build
  // tree keeps everything in one folder and has no marker there.
  const std::filesystem::path data =
      (PathFromUtf8(executableFolder) / kDataFolderFromExecutable).lexically_normal();
  std::error_code error;
  if (std::filesystem::exists(data / kInstalledMarker, error))
    return WithoutTrailingSeparator(Utf8FromPath(data));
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
  // Tried, not asked: permission bits tell only part of it (a read-only mount, access control
  // lists, a system that shows only a read-only attribute), and say nothing of a file standing
  // where the folder should be.
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path place = PathFromUtf8(folder);
  if (!fs::exists(place, error))
    place = place.parent_path();
  if (!fs::is_directory(place, error))
    return false;
  fs::path probe;
  std::FILE* file = CreateTemporaryFile(place / ".zentrix-probe",
                                        fs::perms::owner_read | fs::perms::owner_write, probe);
  if (file == nullptr)
    return false;
  const bool written = std::fclose(file) == 0;
  fs::remove(probe, error);
  return written;
}

}  // namespace zentrix
