// The own windows: borderless windows of their own for forms shown outside the play window (the
// splash), scaled like the design screen, centred on the display and shaped to their region.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Form.h"
#include "platform/Presentation.h"
#include "platform/System.h"

namespace zentrix {

Presentation::OwnWindow* Presentation::FindOwnWindow(const Form& form) {
  for (OwnWindow& w : ownWindows_) {
    if (w.form == &form)
      return &w;
  }
  return nullptr;
}

double Presentation::OwnWindowScale() const {
  // Headless, one design pixel per window pixel, whatever the display.
  if (options_.headless)
    return fit_.scale;
  SDL_Rect display{0, 0, kDesignScreenWidth, kDesignScreenHeight};
  SDL_GetDisplayBounds(0, &display);
  return OwnWindowScaleFor(fit_.scale, display.w, display.h);
}

Rect Presentation::OwnWindowSize(const Form& form) const {
  const auto scaled = [&](int design) {
    return std::max(1, static_cast<int>(std::lround(design * OwnWindowScale())));
  };
  return {0, 0, scaled(form.bounds.w), scaled(form.bounds.h)};
}

void Presentation::CreateOwnWindow(const Form& form) {
  if (FindOwnWindow(form) != nullptr)
    return;
  OwnWindow w;
  w.form = &form;
  w.size = OwnWindowSize(form);
  SDL_Rect display{0, 0, kDesignScreenWidth, kDesignScreenHeight};
  SDL_GetDisplayBounds(0, &display);
  const int x = display.x + (display.w - w.size.w) / 2;
  const int y = display.y + (display.h - w.size.h) / 2;
  const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR;
  w.window = SDL_CreateWindow(form.caption.c_str(), x, y, w.size.w, w.size.h, flags);
  // Taking the window's surface can make SDL replace the native window; do it now, so the shape
  // the form gives it later lands on the window that stays.
  if (w.window != nullptr)
    SDL_GetWindowSurface(w.window);
  if (w.size.w != form.bounds.w || w.size.h != form.bounds.h) {
    w.scaled = Surface(w.size.w, w.size.h);
    w.scaler.Fit(form.bounds.w, form.bounds.h, w.size.w, w.size.h);
  }
  ownWindows_.push_back(std::move(w));
}

void Presentation::DestroyOwnWindow(const Form& form) {
  if (OwnWindow* w = FindOwnWindow(form)) {
    // Hidden and kept until the presentation ends, not destroyed. SDL wakes a wait by sending an
    // event to its newest window (the splash's) over a second X connection; the server can take
    // that event after a destroy sent over the first, and the X error it raises ends the game.
    if (w->window != nullptr) {
      SDL_HideWindow(w->window);
      retired_.push_back(w->window);
    }
    ownWindows_.erase(ownWindows_.begin() + (w - ownWindows_.data()));
  }
}

void Presentation::ShowOwnWindow(const Form& form) {
  OwnWindow* w = FindOwnWindow(form);
  if (w == nullptr || w->window == nullptr || options_.headless)
    return;
  SDL_ShowWindow(w->window);
  w->onScreen = true;
}

void Presentation::HideOwnWindow(const Form& form) {
  OwnWindow* w = FindOwnWindow(form);
  if (w == nullptr || w->window == nullptr)
    return;
  SDL_HideWindow(w->window);
  w->onScreen = false;
}

void Presentation::HideOwnWindowsBehindPlay() {
  // The splash stays loaded under the play window until the first menu closes. In a window it
  // would stay on the desktop behind it, a stray saucer wherever the window is moved, and after
  // F11 the same: off the screen it goes, at once, whatever the mode.
  for (OwnWindow& w : ownWindows_) {
    if (w.onScreen && w.window != nullptr)
      SDL_HideWindow(w.window);
    w.onScreen = false;
  }
}

bool Presentation::ShapeOwnWindow(const Form& form, const std::vector<uint8_t>& mask) {
  OwnWindow* w = FindOwnWindow(form);
  return w != nullptr && ShapeWindow(w->window, w->size.w, w->size.h, mask);
}

void Presentation::PresentOwnWindow(const Form& form, const Surface& raster) {
  OwnWindow* w = FindOwnWindow(form);
  if (w == nullptr || w->window == nullptr || !w->onScreen)
    return;
  // Drawn through the window's own surface: a renderer would recreate the window and lose its
  // shape.
  SDL_Surface* target = SDL_GetWindowSurface(w->window);
  if (target == nullptr)
    return;
  const Surface* shown = &raster;
  if (w->scaled.Valid()) {
    w->scaler.Scale(raster, {0, 0, w->size.w, w->size.h}, w->scaled, {0, 0});
    shown = &w->scaled;
  }
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(shown->Data()), shown->Width(), shown->Height(), 32, shown->Stride() * 4,
      SDL_PIXELFORMAT_RGB888);
  if (source != nullptr) {
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(w->window);
  }
}

}  // namespace zentrix
