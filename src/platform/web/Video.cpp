// The page's video and loop: SDL on the page's one canvas, the loop's wait as a sleep that hands
// the browser its turn and ends early when input comes, the game held while its tab is hidden,
// and the end of the program as a page that says so.
#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "platform/System.h"

namespace zentrix {

namespace {

// Sleeps until `milliseconds` pass or the page's input listeners call Module.zentrixWake. The
// browser runs everything else meanwhile: the page's events, SDL's listeners, the drawing.
// NOLINTBEGIN: emscripten's macros declare what they define in their own way.
// The JavaScript inside is not C++, and clang-format would break its operators apart.
// clang-format off
EM_ASYNC_JS(void, SleepUntilInput, (int milliseconds), {
  await new Promise(resolve => {
    let timer = 0;
    const wake = () => {
      clearTimeout(timer);
      if (Module.zentrixWake === wake)
        Module.zentrixWake = null;
      resolve();
    };
    timer = setTimeout(wake, milliseconds);
    Module.zentrixWake = wake;
  });
});

EM_JS(int, PageHidden, (), { return document.hidden ? 1 : 0; });

EM_JS(void, CountTick, (), {
  if (Module.zentrixStatus)
    Module.zentrixStatus.ticks++;
});

EM_JS(void, TellPageEnded, (), {
  if (Module.zentrixEnded)
    Module.zentrixEnded();
});
// clang-format on
// NOLINTEND

}  // namespace

bool StartVideoDriver(std::string& failure) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0)
    return true;
  failure = SDL_GetError();
  return false;
}

void WaitForEvent(int milliseconds) {
  // Whatever SDL's listeners queued while the program ran is waiting already.
  if (SDL_PollEvent(nullptr) != 0)
    return;
  SleepUntilInput(milliseconds);
}

WindowSystem CurrentWindowSystem() {
  // The canvas's pixels are SDL's surface in the program's memory, handed to the page by
  // ShowWindowSurface; the page sizes the canvas to itself.
  return {.ownFramebuffer = true, .placesWindows = false};
}

bool OwnWindowsPossible() {
  return false;
}

bool ShapeWindow(SDL_Window* /*window*/, int /*width*/, int /*height*/,
                 const std::vector<uint8_t>& /*mask*/) {
  return false;
}

bool HeldOutOfSight() {
  // A background tab's timers run about once a second (after five minutes, once a minute): the
  // game would creep on unseen and cost the player shields while away, at a speed no one could
  // play. Held, it waits for the player exactly where it was left.
  return PageHidden() != 0;
}

void NoteTimerFired() {
  CountTick();
}

void LeaveProgram() {
  SDL_Quit();
  TellPageEnded();
  emscripten_force_exit(0);
  __builtin_unreachable();
}

}  // namespace zentrix
