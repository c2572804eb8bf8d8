// The game's pictures, each read once and kept; the missing ones reported once.
#include "platform/Pictures.h"

#include <SDL.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "platform/Files.h"

namespace zentrix {

const Surface* GamePicture(std::string_view name) {
  // By full path, so a program folder pointed elsewhere (as tests do) reads its own pictures.
  static std::map<std::string, std::optional<Surface>> pictures;
  std::string path = ProgramFolder() + "/pictures/" + std::string(name) + ".png";
  auto it = pictures.find(path);
  if (it == pictures.end()) {
    std::optional<Surface> picture = LoadPicture(path);
    if (!picture)
      std::fprintf(stderr, "zentrix: cannot read the picture %s: %s\n", path.c_str(),
                   SDL_GetError());
    it = pictures.emplace(std::move(path), std::move(picture)).first;
  }
  return it->second ? &*it->second : nullptr;
}

}  // namespace zentrix
