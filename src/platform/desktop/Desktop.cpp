// What a desktop (Linux, Windows) does plainly where a page must do more: SDL's own window
// updates, saves that last once written, timers that run while the window is covered, and a
// process that ends.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/System.h"

namespace zentrix {

bool OwnWindowsPossible() {
  return true;
}

void ShowWindowSurface(SDL_Window* window, const SDL_Rect* rects, int count) {
  if (rects == nullptr)
    SDL_UpdateWindowSurface(window);
  else
    SDL_UpdateWindowSurfaceRects(window, rects, count);
}

bool SavesWritten(std::string& /*failure*/) {
  // The slot files were flushed to the disk and put in place by the codec already.
  return true;
}

bool HeldOutOfSight() {
  // A desktop game keeps its time while its window is covered or minimised, as it always has.
  return false;
}

void NoteTimerFired() {}

void LeaveProgram() {
  std::fflush(nullptr);
  SDL_Quit();
  std::_Exit(0);
}

}  // namespace zentrix
