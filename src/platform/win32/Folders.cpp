// Where Windows keeps the program and the user's data: the executable's folder, and
// %APPDATA%\zentrix, both as SDL finds them (in UTF-8, whatever the letters of the names).
#include <SDL.h>

#include <string>

#include "platform/System.h"

namespace zentrix {

namespace {

std::string WithoutTrailingSeparators(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/') &&
         folder[folder.size() - 2] != ':')
    folder.pop_back();
  return folder;
}

}  // namespace

std::string ExecutableFolder() {
  char* path = SDL_GetBasePath();
  std::string folder = path != nullptr ? WithoutTrailingSeparators(path) : "./";
  SDL_free(path);
  return folder;
}

std::string UserDataFolder() {
  char* path = SDL_GetPrefPath("", "zentrix");
  std::string folder = path != nullptr ? WithoutTrailingSeparators(path) : "";
  SDL_free(path);
  return folder;
}

}  // namespace zentrix
