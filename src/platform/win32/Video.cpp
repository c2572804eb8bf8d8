// Windows' video: SDL's own Windows driver, and the loop's wait on SDL's event wait with the
// system timer at its finest resolution.
#include <SDL.h>
#include <windows.h>

#include <string>

#include "platform/System.h"

namespace zentrix {

bool StartVideoDriver(std::string& failure) {
  // The player's own choice of driver (the tests choose the dummy one) is taken as it is; else
  // Windows' own, never an off-screen one the player would not see.
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if (chosen == nullptr || *chosen == '\0')
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "windows");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    failure = SDL_GetError();
    return false;
  }
  return true;
}

void WaitForEvent(int milliseconds) {
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace zentrix
