// The Linux desktop's video: X11 first, Wayland where a session may have it, never an unseen
// off-screen driver; and the loop's wait in SDL's own event wait.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/System.h"
#include "platform/linux/XErrors.h"

namespace zentrix {

bool StartVideoDriver(std::string& failure) {
  // Only a display someone can see will do. Left to itself SDL falls back to an off-screen
  // driver, and the game would run on unseen for ever; a driver chosen by name (the tests choose
  // the dummy one) is taken as it is.
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  const bool ownChoice = chosen == nullptr || *chosen == '\0';
  if (ownChoice) {
    // Wayland only where a session could have one: asked without, its library complains aloud.
    const bool wayland =
        std::getenv("WAYLAND_DISPLAY") != nullptr || std::getenv("XDG_RUNTIME_DIR") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
  }
  TolerateLateWakeups();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0)
    return true;
  failure = SDL_GetError();
  if (!ownChoice)
    return false;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const auto empty = [](const char* v) { return v == nullptr || *v == '\0'; };
  if (empty(x11) && empty(wayland)) {
    failure = "no X11 or Wayland display to open (DISPLAY and WAYLAND_DISPLAY are not set)";
  } else {
    failure = "no X11 or Wayland server answers (DISPLAY=" + std::string(empty(x11) ? "" : x11) +
              ", WAYLAND_DISPLAY=" + std::string(empty(wayland) ? "" : wayland) + ")";
  }
  return false;
}

void WaitForEvent(int milliseconds) {
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

WindowSystem CurrentWindowSystem() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const auto is = [driver](const char* name) {
    return driver != nullptr && std::strcmp(driver, name) == 0;
  };
  // X11 windows have their pixels in shared memory, and the tests' dummy and off-screen drivers
  // in plain memory. Wayland has no framebuffer in SDL 2.26, and places windows itself; any
  // other driver is left to SDL's own choice.
  if (is("x11") || is("dummy") || is("offscreen"))
    return {.ownFramebuffer = true, .placesWindows = false};
  return {.ownFramebuffer = false, .placesWindows = is("wayland")};
}

}  // namespace zentrix
