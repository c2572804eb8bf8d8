// The play window and the design screen in it: straight into the window's surface at one design
// pixel per window pixel, scaled sharply through the renderer otherwise.
#include "platform/Presentation.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Form.h"
#include "platform/System.h"

namespace zentrix {

Presentation::Presentation(const PresentationOptions& options) : options_(options) {
  // The window's own surface is to be the window's pixels in memory, not a texture behind a
  // renderer of SDL's making: a renderer costs a GPU context where no scaling needs one.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  windowed_ = options_.window && !options_.headless;
  const Rect usable = UsableArea();
  Rect place = usable;
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (options_.headless) {
    // The tests' window is the design screen itself, whatever the display.
    place = {0, 0, kDesignScreenWidth, kDesignScreenHeight};
    flags |= SDL_WINDOW_BORDERLESS;
  } else if (windowed_) {
    const int k = LargestWholeScale(usable.w, usable.h);
    place = {usable.x + (usable.w - k * kDesignScreenWidth) / 2,
             usable.y + (usable.h - k * kDesignScreenHeight) / 2, k * kDesignScreenWidth,
             k * kDesignScreenHeight};
    flags |= SDL_WINDOW_RESIZABLE;
  } else {
    // Placed explicitly rather than maximised, so it covers the usable area even with no window
    // manager to maximise it.
    flags |= SDL_WINDOW_BORDERLESS;
  }
  windowedPlace_ = windowed_ ? place : Rect{};
  // A window that will scale (or may, once resized) is made ready for the GPU from the start: a
  // renderer made later would have SDL replace the native window under the player's eyes. One
  // that shows the design pixel for pixel stays without, and costs no GPU context.
  const bool mayScale = windowed_ || (!options_.headless &&
                                      !FitScreen(place.w, place.h, options_.scale).OnePixelEach());
  if (mayScale)
    window_ =
        SDL_CreateWindow("Zentrix", place.x, place.y, place.w, place.h, flags | SDL_WINDOW_OPENGL);
  if (window_ == nullptr)
    window_ = SDL_CreateWindow("Zentrix", place.x, place.y, place.w, place.h, flags);
  if (window_ == nullptr) {
    std::fprintf(stderr, "zentrix: cannot open the play window: %s\n", SDL_GetError());
    std::exit(1);
  }
  playWindowId_ = SDL_GetWindowID(window_);
  if (!options_.headless)
    SDL_SetWindowMinimumSize(window_, 160, 120);
  Refit();
  // Room for the most rectangles a present can hand over, made now: presenting allocates nothing.
  updates_.reserve(
      static_cast<size_t>(TileRegion::MostRects(kDesignScreenWidth, kDesignScreenHeight)));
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
  if (composedView_ != nullptr)
    SDL_FreeSurface(composedView_);
  DropRenderer();
  if (window_ != nullptr)
    SDL_DestroyWindow(window_);
}

Rect Presentation::UsableArea() const {
  SDL_Rect usable{0, 0, kDesignScreenWidth, kDesignScreenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    SDL_GetDisplayBounds(0, &usable);
  return {usable.x, usable.y, std::max(usable.w, 1), std::max(usable.h, 1)};
}

// --- fitting and the way of presenting ------------------------------------------------------

void Presentation::Refit() {
  int w = kDesignScreenWidth, h = kDesignScreenHeight;
  if (!options_.headless)
    SDL_GetWindowSize(window_, &w, &h);
  fit_ = FitScreen(w, h, options_.headless ? 1 : options_.scale);
  allDue_ = true;
  // A new size may come with a new window surface, even at the old address: the view is made
  // again, and what it shows painted afresh.
  windowViewStale_ = true;
  if (options_.headless)
    return;
  // One design pixel per window pixel needs no GPU at all; anything else scales through one.
  if (fit_.OnePixelEach()) {
    DropRenderer();
  } else if (!MakeRenderer()) {
    // No renderer to be had: the picture goes unscaled into the window's surface, centred.
    fit_ = FitScreen(w, h, 1);
  }
}

bool Presentation::MakeRenderer() {
  if (renderer_ == nullptr) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr)
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr)
      return false;
  }
  if (screenTexture_ == nullptr) {
    screenTexture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                          kDesignScreenWidth, kDesignScreenHeight);
    if (screenTexture_ == nullptr)
      return false;
    SDL_SetTextureScaleMode(screenTexture_, SDL_ScaleModeNearest);
  }
  // A whole scale is the nearest-pixel step alone; any other goes through the sharp texture.
  const bool whole = fit_.place.w == fit_.wholeScale * kDesignScreenWidth;
  if (sharp_ != nullptr && (whole || sharpScale_ != fit_.wholeScale)) {
    SDL_DestroyTexture(sharp_);
    sharp_ = nullptr;
    sharpScale_ = 0;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  if (!whole && sharp_ == nullptr && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) {
    sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                               fit_.wholeScale * kDesignScreenWidth,
                               fit_.wholeScale * kDesignScreenHeight);
    if (sharp_ != nullptr) {
      SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
      sharpScale_ = fit_.wholeScale;
    }
  }
  return true;
}

void Presentation::DropRenderer() {
  if (sharp_ != nullptr)
    SDL_DestroyTexture(sharp_);
  if (screenTexture_ != nullptr)
    SDL_DestroyTexture(screenTexture_);
  if (renderer_ != nullptr)
    SDL_DestroyRenderer(renderer_);
  sharp_ = nullptr;
  screenTexture_ = nullptr;
  renderer_ = nullptr;
  sharpScale_ = 0;
}

// --- the play window --------------------------------------------------------------------

void Presentation::ShowPlayWindow() {
  if (playShown_)
    return;
  playShown_ = true;
  // All of it goes up at its first picture, over whatever was drawn in its place before.
  allDue_ = true;
  windowViewStale_ = true;
  if (!options_.headless) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
  }
}

void Presentation::WindowResized() {
  if (!options_.headless)
    Refit();
}

void Presentation::PlaceFullScreen() {
  const Rect usable = UsableArea();
  SDL_SetWindowResizable(window_, SDL_FALSE);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, usable.x, usable.y);
  SDL_SetWindowSize(window_, usable.w, usable.h);
}

void Presentation::PlaceWindowed() {
  Rect place = windowedPlace_;
  if (place.Empty()) {
    const Rect usable = UsableArea();
    const int k = LargestWholeScale(usable.w, usable.h);
    place = {usable.x + (usable.w - k * kDesignScreenWidth) / 2,
             usable.y + (usable.h - k * kDesignScreenHeight) / 2, k * kDesignScreenWidth,
             k * kDesignScreenHeight};
  }
  SDL_SetWindowBordered(window_, SDL_TRUE);
  SDL_SetWindowResizable(window_, SDL_TRUE);
  SDL_SetWindowSize(window_, place.w, place.h);
  SDL_SetWindowPosition(window_, place.x, place.y);
}

void Presentation::ToggleFullScreen() {
  if (options_.headless)
    return;
  if (windowed_) {
    // Remembered, so F11 twice gives the window back where and as large as it was.
    SDL_GetWindowPosition(window_, &windowedPlace_.x, &windowedPlace_.y);
    SDL_GetWindowSize(window_, &windowedPlace_.w, &windowedPlace_.h);
  }
  windowed_ = !windowed_;
  if (windowed_)
    PlaceWindowed();
  else
    PlaceFullScreen();
  Refit();
}

Surface* Presentation::ComposeTarget(bool& fresh) {
  fresh = false;
  if (options_.headless || !playShown_ || renderer_ != nullptr || !fit_.OnePixelEach())
    return nullptr;
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr || target->format->format != SDL_PIXELFORMAT_RGB888 ||
      SDL_MUSTLOCK(target) || target->pitch % static_cast<int>(sizeof(Pixel)) != 0)
    return nullptr;
  // Only where all of the screen lies inside the window (an unscaled screen in a window smaller
  // than it is shown in part, from the raster).
  const Rect place = fit_.place;
  if (!Rect{0, 0, target->w, target->h}.Covers(place) || place.w != DesignWidth() ||
      place.h != DesignHeight())
    return nullptr;
  if (windowViewStale_ || target != windowViewOf_) {
    auto* first = reinterpret_cast<Pixel*>(static_cast<uint8_t*>(target->pixels) +
                                           static_cast<size_t>(place.y) * target->pitch) +
                  place.x;
    windowView_ = Surface::View(first, place.w, place.h, target->pitch / 4);
    windowViewOf_ = target;
    windowViewStale_ = false;
    fresh = true;
  }
  return windowView_.Valid() ? &windowView_ : nullptr;
}

void Presentation::PresentPlayWindow(const Surface& composed, const ScreenDamage& changed) {
  if (options_.headless || !playShown_ || (changed.Empty() && !allDue_))
    return;
  if (&composed == &windowView_) {
    // Composed in the window already. Were the window's surface remade since (it cannot be
    // between ComposeTarget and here, in one redraw), the next redraw paints the new one whole.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target != windowViewOf_ || windowViewStale_)
      return;
    PresentComposedInWindow(target, changed);
  } else if (renderer_ != nullptr) {
    PresentThroughRenderer(composed, changed);
  } else {
    PresentThroughSurface(composed, changed);
  }
  allDue_ = false;
}

void Presentation::PresentComposedInWindow(SDL_Surface* target, const ScreenDamage& changed) {
  const Rect place = fit_.place;
  if (allDue_) {
    // The bars round the screen; the screen itself is already there.
    const SDL_Rect bars[] = {
        {0, 0, target->w, place.y},
        {0, place.Bottom(), target->w, target->h - place.Bottom()},
        {0, place.y, place.x, place.h},
        {place.Right(), place.y, target->w - place.Right(), place.h},
    };
    for (const SDL_Rect& bar : bars) {
      if (bar.w > 0 && bar.h > 0)
        SDL_FillRect(target, &bar, 0);
    }
    ShowWindowSurface(window_, nullptr, 0);
    return;
  }
  if (changed.Whole()) {
    const SDL_Rect all{place.x, place.y, place.w, place.h};
    ShowWindowSurface(window_, &all, 1);
    return;
  }
  updates_.clear();
  for (const Rect& r : changed.Rects())
    updates_.push_back({place.x + r.x, place.y + r.y, r.w, r.h});
  if (!updates_.empty())
    ShowWindowSurface(window_, updates_.data(), static_cast<int>(updates_.size()));
}

void Presentation::PresentThroughSurface(const Surface& composed, const ScreenDamage& changed) {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr)
    return;
  if (composedView_ == nullptr || composedPixels_ != composed.Data()) {
    if (composedView_ != nullptr)
      SDL_FreeSurface(composedView_);
    composedPixels_ = composed.Data();
    composedView_ = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(composed.Data()), composed.Width(), composed.Height(), 32,
        composed.Stride() * 4, SDL_PIXELFORMAT_RGB888);
    if (composedView_ == nullptr)
      return;
  }
  if (allDue_ || changed.Whole()) {
    if (allDue_)
      SDL_FillRect(target, nullptr, 0);  // the bars
    SDL_Rect place{fit_.place.x, fit_.place.y, fit_.place.w, fit_.place.h};
    SDL_BlitSurface(composedView_, nullptr, target, &place);
    if (allDue_)
      ShowWindowSurface(window_, nullptr, 0);
    else
      ShowWindowSurface(window_, &place, 1);  // SDL has clipped it to the window
    return;
  }
  // One design pixel per window pixel here: each changed part goes up where it lies, row by
  // row straight into the window's pixels when they are laid out as the game's are.
  const bool sameLayout =
      target->format->format == SDL_PIXELFORMAT_RGB888 && SDL_MUSTLOCK(target) == SDL_FALSE;
  const Rect window{0, 0, target->w, target->h};
  updates_.clear();
  for (const Rect& r : changed.Rects()) {
    const Rect to = Rect{fit_.place.x + r.x, fit_.place.y + r.y, r.w, r.h}.Intersect(window);
    if (to.Empty())
      continue;
    if (sameLayout) {
      const int fromX = to.x - fit_.place.x, fromY = to.y - fit_.place.y;
      for (int row = 0; row < to.h; ++row) {
        auto* out = reinterpret_cast<Pixel*>(static_cast<uint8_t*>(target->pixels) +
                                             static_cast<size_t>(to.y + row) * target->pitch) +
                    to.x;
        std::memcpy(out, composed.Row(fromY + row) + fromX,
                    static_cast<size_t>(to.w) * sizeof(Pixel));
      }
    } else {
      SDL_Rect from{to.x - fit_.place.x, to.y - fit_.place.y, to.w, to.h};
      SDL_Rect into{to.x, to.y, to.w, to.h};
      SDL_BlitSurface(composedView_, &from, target, &into);
    }
    updates_.push_back({to.x, to.y, to.w, to.h});
  }
  if (!updates_.empty())
    ShowWindowSurface(window_, updates_.data(), static_cast<int>(updates_.size()));
}

void Presentation::PresentThroughRenderer(const Surface& composed, const ScreenDamage& changed) {
  // Only the changed parts go into the texture; the scaling itself is the GPU's, done whole.
  if (allDue_ || changed.Whole()) {
    SDL_UpdateTexture(screenTexture_, nullptr, composed.Data(), composed.Stride() * 4);
  } else {
    for (const Rect& r : changed.Rects()) {
      const SDL_Rect area{r.x, r.y, r.w, r.h};
      SDL_UpdateTexture(screenTexture_, &area, composed.Row(r.y) + r.x, composed.Stride() * 4);
    }
  }
  const SDL_Rect place{fit_.place.x, fit_.place.y, fit_.place.w, fit_.place.h};
  if (sharp_ != nullptr) {
    // Nearest pixel up to the whole multiple, kept from picture to picture so only the changed
    // parts are blown up again; then all of it smoothed down to the place.
    SDL_SetRenderTarget(renderer_, sharp_);
    if (allDue_ || changed.Whole()) {
      SDL_RenderCopy(renderer_, screenTexture_, nullptr, nullptr);
    } else {
      const int k = sharpScale_;
      for (const Rect& r : changed.Rects()) {
        const SDL_Rect from{r.x, r.y, r.w, r.h};
        const SDL_Rect to{r.x * k, r.y * k, r.w * k, r.h * k};
        SDL_RenderCopy(renderer_, screenTexture_, &from, &to);
      }
    }
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, sharp_ != nullptr ? sharp_ : screenTexture_, nullptr, &place);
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

}  // namespace zentrix
