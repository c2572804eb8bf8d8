// Input posted by the tests into the event queue, as the player's mouse and keyboard would give
// it, through the same scaling and key table the real devices go through.
#include <SDL.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/App.h"
#include "platform/KeyTable.h"
#include "platform/Presentation.h"

namespace zentrix {

void App::SetShiftState(int shift) {
  HoldShiftKeys(shift);
}

void App::PostMouseMove(int x, int y) {
  const Point p = presentation_->ToWindow(static_cast<float>(x), static_cast<float>(y));
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = presentation_->PlayWindowId();
  e.motion.x = p.x;
  e.motion.y = p.y;
  SDL_PushEvent(&e);
}

void App::PostMouseButton(int x, int y, int button, bool down) {
  const Point p = presentation_->ToWindow(static_cast<float>(x), static_cast<float>(y));
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = presentation_->PlayWindowId();
  e.button.button = SdlButtonOf(button);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = p.x;
  e.button.y = p.y;
  SDL_PushEvent(&e);
}

void App::PostKey(int keyCode) {
  const SDL_Keycode symbol = SymbolOfKeyCode(keyCode);
  // A key no keyboard gives would vanish in the loop and leave a test passing on nothing.
  if (symbol == SDLK_UNKNOWN)
    throw std::invalid_argument("PostKey: no key has the code " + std::to_string(keyCode));
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = symbol;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
  SDL_PushEvent(&e);
}

void App::PostText(const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof(e.text.text), "%s", text.c_str());
  SDL_PushEvent(&e);
}

bool App::InputQueueEmpty() {
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0;
}

}  // namespace zentrix
