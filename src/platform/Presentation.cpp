// The play window and the design screen in it, by one path at every size: the changed parts
// scaled sharply in software into the window's own surface (or composed straight into it at one
// design pixel per window pixel), and only their rectangles handed to SDL. No renderer, no
// texture, no GPU context: the picture changes in a few small rectangles a tick, and scaling
// those costs less than any GPU path's fixed share of a frame.
#include "platform/Presentation.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/Form.h"
#include "platform/System.h"

namespace zentrix {

Presentation::Presentation(const PresentationOptions& options)
    : options_(options), scale_(options.headless ? 1 : options.scale) {
  // The window's own surface is to be the window's pixels in memory where the window system has
  // them, not a texture behind a renderer of SDL's making: a renderer costs a GPU context where
  // no scaling needs one. Where it has none, SDL is let make its texture.
  const WindowSystem system = CurrentWindowSystem();
  if (system.ownFramebuffer)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  placedByCompositor_ = system.placesWindows;
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  windowed_ = options_.window && !options_.headless;
  const Rect usable = UsableArea(0);
  Rect place = usable;
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (options_.headless) {
    // The tests' window is the design screen itself, whatever the display.
    place = {0, 0, kDesignScreenWidth, kDesignScreenHeight};
    flags |= SDL_WINDOW_BORDERLESS;
  } else if (windowed_) {
    const int k = WindowScale(usable, options_.scale);
    if (options_.scale > 0 && k != options_.scale) {
      std::fprintf(stderr,
                   "zentrix: a window %d times the design screen does not fit the display; it "
                   "opens %d times\n",
                   options_.scale, k);
    }
    if (options_.scale > 0)
      scale_ = k;
    place = {usable.x + (usable.w - k * kDesignScreenWidth) / 2,
             usable.y + (usable.h - k * kDesignScreenHeight) / 2, k * kDesignScreenWidth,
             k * kDesignScreenHeight};
    flags |= SDL_WINDOW_RESIZABLE;
  } else if (placedByCompositor_) {
    // Where windows cannot place themselves, full screen is the window system's to give.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  } else {
    // Placed explicitly rather than maximised, so it covers the usable area even with no window
    // manager to maximise it.
    flags |= SDL_WINDOW_BORDERLESS;
  }
  windowedPlace_ = windowed_ ? place : Rect{};
  window_ = SDL_CreateWindow("Zentrix", place.x, place.y, place.w, place.h, flags);
  if (window_ == nullptr) {
    std::fprintf(stderr, "zentrix: cannot open the play window: %s\n", SDL_GetError());
    std::exit(1);
  }
  playWindowId_ = SDL_GetWindowID(window_);
  if (!options_.headless)
    SDL_SetWindowMinimumSize(window_, 160, 120);
  SDL_AddEventWatch(&Presentation::WatchEvents, this);
  Refit();
  // Room for the most rectangles a present can hand over, made now: presenting allocates nothing.
  updates_.reserve(
      static_cast<size_t>(TileRegion::MostRects(kDesignScreenWidth, kDesignScreenHeight)) + 4);
  cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
}

Presentation::~Presentation() {
  SDL_DelEventWatch(&Presentation::WatchEvents, this);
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
  DropWindowRaster();
  if (window_ != nullptr)
    SDL_DestroyWindow(window_);
}

int Presentation::WatchEvents(void* presentation, SDL_Event* event) {
  auto* self = static_cast<Presentation*>(presentation);
  if (event->type == SDL_WINDOWEVENT && event->window.windowID == self->playWindowId_ &&
      (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
       event->window.event == SDL_WINDOWEVENT_RESIZED)) {
    self->surfaceRemade_ = true;
  }
  return 0;
}

Rect Presentation::UsableArea(int display) {
  SDL_Rect usable{0, 0, kDesignScreenWidth, kDesignScreenHeight};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    SDL_GetDisplayBounds(display, &usable);
  return {usable.x, usable.y, std::max(usable.w, 1), std::max(usable.h, 1)};
}

// --- fitting ----------------------------------------------------------------------------

void Presentation::Refit() {
  int w = kDesignScreenWidth, h = kDesignScreenHeight;
  if (!options_.headless)
    SDL_GetWindowSize(window_, &w, &h);
  fit_ = FitScreen(w, h, scale_);
  allDue_ = true;
}

// --- the play window --------------------------------------------------------------------

void Presentation::ShowPlayWindow() {
  if (playShown_)
    return;
  playShown_ = true;
  if (!options_.headless) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
  }
  HideOwnWindowsBehindPlay();
}

void Presentation::WindowResized() {
  if (!options_.headless)
    Refit();
}

void Presentation::PlaceFullScreen() {
  if (placedByCompositor_) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // The display that holds the window now, not the first one.
  std::array<Rect, 16> displays{};
  const int count = std::clamp(SDL_GetNumVideoDisplays(), 0, static_cast<int>(displays.size()));
  for (int i = 0; i < count; ++i) {
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(i, &bounds);
    displays[static_cast<size_t>(i)] = {bounds.x, bounds.y, bounds.w, bounds.h};
  }
  Rect window;
  SDL_GetWindowPosition(window_, &window.x, &window.y);
  SDL_GetWindowSize(window_, &window.w, &window.h);
  const int display =
      DisplayHolding(window, std::span<const Rect>(displays.data(), static_cast<size_t>(count)));
  const Rect usable = UsableArea(std::max(display, 0));
  SDL_SetWindowResizable(window_, SDL_FALSE);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, usable.x, usable.y);
  SDL_SetWindowSize(window_, usable.w, usable.h);
}

void Presentation::PlaceWindowed() {
  Rect place = windowedPlace_;
  if (place.Empty()) {
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    const Rect usable = UsableArea(display);
    const int k = WindowScale(usable, scale_);
    place = {usable.x + (usable.w - k * kDesignScreenWidth) / 2,
             usable.y + (usable.h - k * kDesignScreenHeight) / 2, k * kDesignScreenWidth,
             k * kDesignScreenHeight};
  }
  if (placedByCompositor_)
    SDL_SetWindowFullscreen(window_, 0);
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

SDL_Surface* Presentation::TakeSurface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) {
    if (!surfaceFailed_) {
      std::fprintf(stderr, "zentrix: cannot draw into the play window (%s); trying again\n",
                   SDL_GetError());
    }
    surfaceFailed_ = true;
    allDue_ = true;
    return nullptr;
  }
  surfaceFailed_ = false;
  // The addresses are only compared, never followed: a surface remade at the same address is
  // what the watch on SDL's events is there for.
  if (surfaceRemade_ || surface != lastSurface_ || surface->pixels != lastPixels_ ||
      surface->w != picture_.Width() || surface->h != picture_.Height()) {
    // A new surface: its pixels hold nothing of the last picture, and its size may be new
    // before the loop has heard of it.
    surfaceRemade_ = false;
    surfaceFresh_ = true;
    lastSurface_ = surface;
    lastPixels_ = surface->pixels;
    Refit();
    picture_.Fit(FitScreen(surface->w, surface->h, scale_), surface->w, surface->h);
    if (windowRaster_.Valid() &&
        (windowRaster_.Width() != surface->w || windowRaster_.Height() != surface->h))
      DropWindowRaster();
  }
  return surface;
}

Surface Presentation::ViewOf(SDL_Surface* surface) {
  if (surface->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(surface) ||
      surface->pitch % static_cast<int>(sizeof(Pixel)) != 0)
    return {};
  return Surface::View(static_cast<Pixel*>(surface->pixels), surface->w, surface->h,
                       surface->pitch / static_cast<int>(sizeof(Pixel)));
}

Surface* Presentation::WindowRaster(SDL_Surface* surface) {
  if (!windowRaster_.Valid()) {
    windowRaster_ = Surface(surface->w, surface->h);
    windowRasterView_ = SDL_CreateRGBSurfaceWithFormatFrom(
        windowRaster_.Data(), windowRaster_.Width(), windowRaster_.Height(), 32,
        windowRaster_.Stride() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGB888);
  }
  return windowRasterView_ != nullptr ? &windowRaster_ : nullptr;
}

void Presentation::DropWindowRaster() {
  if (windowRasterView_ != nullptr)
    SDL_FreeSurface(windowRasterView_);
  windowRasterView_ = nullptr;
  windowRaster_ = Surface();
}

Surface* Presentation::ComposeTarget(bool& fresh) {
  fresh = false;
  windowView_ = Surface();
  if (options_.headless || !playShown_)
    return nullptr;
  SDL_Surface* surface = TakeSurface();
  if (surface == nullptr || !picture_.CurrentFit().OnePixelEach())
    return nullptr;
  // Only where all of the screen lies inside the window, and the window's own pixels are laid
  // out as the game's.
  Surface window = ViewOf(surface);
  const Rect place = picture_.CurrentFit().place;
  if (!window.Valid() || !Rect{0, 0, window.Width(), window.Height()}.Covers(place))
    return nullptr;
  windowView_ = Surface::View(window.Row(place.y) + place.x, place.w, place.h, window.Stride());
  fresh = surfaceFresh_;
  surfaceFresh_ = false;
  return &windowView_;
}

void Presentation::PresentPlayWindow(const Surface& composed, const ScreenDamage& changed) {
  lastPresentedPixels_ = 0;
  if (options_.headless || !playShown_ || (changed.Empty() && !allDue_))
    return;
  const bool inPlace = &composed == &windowView_;
  SDL_Surface* surface = TakeSurface();
  if (surface == nullptr)
    return;
  Surface view = ViewOf(surface);
  const Rect place = picture_.CurrentFit().place;
  if (inPlace && (!view.Valid() || composed.Data() != view.Row(place.y) + place.x)) {
    // Composed into pixels the window no longer has (it cannot happen in one redraw, with no
    // event pump in it): the next redraw paints the new ones whole.
    surfaceFresh_ = true;
    allDue_ = true;
    return;
  }
  Surface* window = view.Valid() ? &view : WindowRaster(surface);
  if (window == nullptr)
    return;
  const std::span<const Rect> rects = picture_.Put(composed, changed, allDue_, *window, inPlace);
  updates_.clear();
  for (const Rect& r : rects) {
    updates_.push_back({r.x, r.y, r.w, r.h});
    lastPresentedPixels_ += r.Area();
  }
  if (window == &windowRaster_) {
    // SDL converts each part to the window's own layout.
    for (SDL_Rect& r : updates_) {
      SDL_Rect to = r;
      SDL_BlitSurface(windowRasterView_, &r, surface, &to);
    }
  }
  if (!updates_.empty())
    SDL_UpdateWindowSurfaceRects(window_, updates_.data(), static_cast<int>(updates_.size()));
  allDue_ = false;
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
