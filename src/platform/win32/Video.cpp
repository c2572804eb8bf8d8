// Windows' video: SDL's own Windows driver, and the loop's wait on the thread's message queue with
// the system timer at its finest resolution.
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
  // The loop's waits end at the system timer's resolution, 15.6 ms unless a program asks for
  // finer: 1 ms, so a tick due in 15.625 ms comes then and not a whole timer tick later. Windows
  // gives the old resolution back when the program ends.
  timeBeginPeriod(1);
  return true;
}

void WaitForEvent(int milliseconds) {
  // Not SDL_WaitEventTimeout: on Windows it waits for a window-system timer (SetTimer), which
  // Windows rounds up to its coarse timer tick, so a wait for the next tick 15 ms away often
  // ends a whole tick later. A kernel wait on the thread's message queue ends on time at the
  // timer resolution set above, or as soon as input arrives.
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE)
    return;
  MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds), QS_ALLINPUT,
                              MWMO_INPUTAVAILABLE);
}

WindowSystem CurrentWindowSystem() {
  // Windows' own driver draws a window's surface from pixels in memory (a DIB section), as do the
  // tests' dummy and off-screen drivers; and a window is put where the game asks.
  return {.ownFramebuffer = true, .placesWindows = false};
}

}  // namespace zentrix
