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
  if (w.size.w != form.bounds.w || w.size.h != form.bounds.h) {
    w.scaled = Surface(w.size.w, w.size.h);
    w.scaler.Fit(form.bounds.w, form.bounds.h, w.size.w, w.size.h);
  }
  if (!OwnWindowsPossible()) {
    w.inPlayWindow = true;
    w.cut = Surface(w.size.w, w.size.h);
    ownWindows_.push_back(std::move(w));
    return;
  }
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
  if (w == nullptr || options_.headless)
    return;
  if (w->inPlayWindow) {
    w->onScreen = true;
    return;
  }
  if (w->window == nullptr)
    return;
  SDL_ShowWindow(w->window);
  w->onScreen = true;
}

void Presentation::HideOwnWindow(const Form& form) {
  OwnWindow* w = FindOwnWindow(form);
  if (w == nullptr)
    return;
  w->onScreen = false;
  if (w->window != nullptr)
    SDL_HideWindow(w->window);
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
  if (w == nullptr)
    return false;
  if (w->inPlayWindow) {
    if (mask.size() != static_cast<size_t>(w->size.w) * w->size.h)
      return false;
    w->shape = mask;
    return true;
  }
  return ShapeWindow(w->window, w->size.w, w->size.h, mask);
}

void Presentation::PresentOwnWindow(const Form& form, const Surface& raster) {
  OwnWindow* w = FindOwnWindow(form);
  if (w == nullptr || !w->onScreen)
    return;
  if (w->inPlayWindow) {
    const Surface* shown = &raster;
    if (w->scaled.Valid()) {
      w->scaler.Scale(raster, {0, 0, w->size.w, w->size.h}, w->scaled, {0, 0});
      shown = &w->scaled;
    }
    PresentOwnWindowInPlayWindow(*w, *shown);
    return;
  }
  if (w->window == nullptr)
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
    ShowWindowSurface(w->window, nullptr, 0);
  }
}

void Presentation::PresentOwnWindowInPlayWindow(OwnWindow& w, const Surface& shown) {
  // Once the play window shows it covers the form, as the play window covers a splash window.
  if (playShown_)
    return;
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr)
    return;
  // Outside the shape lies the black that surrounds the form.
  for (int y = 0; y < w.size.h; ++y) {
    const Pixel* from = shown.Row(y);
    Pixel* to = w.cut.Row(y);
    const uint8_t* inside = w.shape.empty() ? nullptr : &w.shape[static_cast<size_t>(y) * w.size.w];
    for (int x = 0; x < w.size.w; ++x)
      to[x] = inside == nullptr || inside[x] != 0 ? from[x] : 0;
  }
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      w.cut.Data(), w.cut.Width(), w.cut.Height(), 32, w.cut.Stride() * 4, SDL_PIXELFORMAT_RGB888);
  if (source == nullptr)
    return;
  // Centred on the game's screen, which is centred in the window.
  SDL_Rect place{fit_.place.x + (fit_.place.w - w.size.w) / 2,
                 fit_.place.y + (fit_.place.h - w.size.h) / 2, w.size.w, w.size.h};
  if (!w.painted) {
    SDL_FillRect(target, nullptr, 0);
    SDL_BlitSurface(source, nullptr, target, &place);
    ShowWindowSurface(window_, nullptr, 0);
    w.painted = true;
  } else {
    SDL_BlitSurface(source, nullptr, target, &place);
    ShowWindowSurface(window_, &place, 1);
  }
  SDL_FreeSurface(source);
}

}  // namespace zentrix
