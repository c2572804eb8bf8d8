// Where the Linux desktop keeps the program and the user's data: the executable's real folder,
// and $XDG_DATA_HOME/zentrix (~/.local/share/zentrix when unset), both as SDL finds them.
#include <SDL.h>

#include <string>

#include "platform/System.h"

namespace zentrix {

std::string ExecutableFolder() {
  char* path = SDL_GetBasePath();
  std::string folder = path != nullptr ? path : "./";
  SDL_free(path);
  return folder;
}

std::string UserDataFolder() {
  char* path = SDL_GetPrefPath("", "zentrix");
  std::string folder = path != nullptr ? path : "";
  SDL_free(path);
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return folder;
}

}  // namespace zentrix
