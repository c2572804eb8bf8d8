// The program's folder and the user's data folder.
#include "platform/Files.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>

namespace zentrix {

namespace {
std::string& FolderOverride() {
  static std::string folder;
  return folder;
}
}  // namespace

const std::string& ProgramFolder() {
  static std::string base = [] {
    char* path = SDL_GetBasePath();
    std::string result = path != nullptr ? path : "./";
    SDL_free(path);
    while (result.size() > 1 && result.back() == '/')
      result.pop_back();
    return result;
  }();
  return FolderOverride().empty() ? base : FolderOverride();
}

void SetProgramFolder(const std::string& folder) {
  FolderOverride() = folder;
}

std::string UserDataFolder() {
  char* path = SDL_GetPrefPath("", "zentrix");
  std::string result = path != nullptr ? path : "";
  SDL_free(path);
  while (result.size() > 1 && result.back() == '/')
    result.pop_back();
  return result;
}

bool FolderWritable(const std::string& folder) {
  std::error_code ec;
  std::filesystem::path p(folder);
  if (!std::filesystem::exists(p, ec))
    p = p.parent_path();
  return access(p.c_str(), W_OK) == 0;
}

}  // namespace zentrix
