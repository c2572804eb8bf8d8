// The play window through an SDL renderer, the own windows through their window surfaces.
#include "platform/Presentation.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Form.h"
#include "platform/WindowShape.h"

namespace zentrix {

namespace {

// The size the game's screens are laid out for.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 585;

}  // namespace

Presentation::Presentation(bool headless) : headless_(headless) {
  // Scaled up, every design pixel stays a sharp block.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_Rect usable{0, 0, kDesignWidth, kDesignHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    SDL_GetDisplayBounds(0, &usable);
  }
  windowWidth_ = std::max(usable.w, 1);
  windowHeight_ = std::max(usable.h, 1);
  // On a display at least twice the design size the design is drawn at the largest whole
  // scale that fits, so it stays crisp; smaller displays draw it one to one.
  if (windowWidth_ >= 2 * kDesignWidth && windowHeight_ >= 2 * kDesignHeight) {
    scale_ = std::min(windowWidth_ / kDesignWidth, windowHeight_ / kDesignHeight);
  }
  designWidth_ = windowWidth_ / scale_;
  designHeight_ = windowHeight_ / scale_;

  // The window is placed explicitly rather than maximised, so it covers the usable area even
  // with no window manager to maximise it.
  window_ = SDL_CreateWindow("Zentrix", usable.x, usable.y, windowWidth_, windowHeight_,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    std::fprintf(stderr, "Zentrix: cannot open the play window: %s\n", SDL_GetError());
    std::exit(1);
  }
  playWindowId_ = SDL_GetWindowID(window_);
  // Nothing is ever presented headless, so no renderer is made for it.
  if (!headless_) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr)
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ != nullptr) {
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   designWidth_, designHeight_);
    }
  }
  cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
}

Presentation::~Presentation() {
  for (OwnWindow& w : ownWindows_) {
    if (w.window != nullptr)
      SDL_DestroyWindow(w.window);
  }
  for (SDL_Window* window : retired_)
    SDL_DestroyWindow(window);
  for (SDL_Cursor* c : cursors_) {
    if (c != nullptr)
      SDL_FreeCursor(c);
  }
  if (texture_ != nullptr)
    SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr)
    SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr)
    SDL_DestroyWindow(window_);
}

Point Presentation::ToDesign(int windowX, int windowY) const {
  return {windowX / scale_, windowY / scale_};
}

Point Presentation::ToWindow(int designX, int designY) const {
  return {designX * scale_, designY * scale_};
}

void Presentation::ShowPlayWindow() {
  if (playShown_)
    return;
  playShown_ = true;
  if (!headless_) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
  }
}

void Presentation::PresentPlayWindow(const Surface& composed) {
  if (renderer_ == nullptr || texture_ == nullptr || !playShown_)
    return;
  SDL_UpdateTexture(texture_, nullptr, composed.Data(), composed.Width() * 4);
  SDL_RenderClear(renderer_);
  SDL_Rect dst{0, 0, designWidth_ * scale_, designHeight_ * scale_};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

void Presentation::SetCursor(Cursor cursor) {
  if (cursor == currentCursor_)
    return;
  currentCursor_ = cursor;
  SDL_Cursor* c = cursors_[cursor == Cursor::Cross ? 1 : 0];
  if (c != nullptr)
    SDL_SetCursor(c);
}

// --- own windows ------------------------------------------------------------------------

Presentation::OwnWindow* Presentation::FindOwnWindow(const Form& form) {
  for (OwnWindow& w : ownWindows_) {
    if (w.form == &form)
      return &w;
  }
  return nullptr;
}

void Presentation::CreateOwnWindow(const Form& form) {
  if (FindOwnWindow(form) != nullptr)
    return;
  OwnWindow w;
  w.form = &form;
  SDL_Rect display{0, 0, designWidth_, designHeight_};
  SDL_GetDisplayBounds(0, &display);
  const int x = display.x + (display.w - form.bounds.w) / 2;
  const int y = display.y + (display.h - form.bounds.h) / 2;
  const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR;
  w.window = SDL_CreateWindow(form.caption.c_str(), x, y, form.bounds.w, form.bounds.h, flags);
  // Taking the window's surface can make SDL replace the native window; do it now, so the shape
  // the form gives it later lands on the window that stays.
  if (w.window != nullptr)
    SDL_GetWindowSurface(w.window);
  ownWindows_.push_back(w);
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
  if (w == nullptr || w->window == nullptr || headless_)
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

bool Presentation::ShapeOwnWindow(const Form& form, const std::vector<uint8_t>& mask) {
  OwnWindow* w = FindOwnWindow(form);
  return w != nullptr && ShapeWindow(w->window, form.bounds.w, form.bounds.h, mask);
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
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(raster.Data()), raster.Width(), raster.Height(), 32, raster.Width() * 4,
      SDL_PIXELFORMAT_RGB888);
  if (source != nullptr) {
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(w->window);
  }
}

}  // namespace zentrix
