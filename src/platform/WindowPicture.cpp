// Putting the changed parts of the design screen into a window's pixels at any fit.
#include "platform/WindowPicture.h"

#include "platform/TileRegion.h"

namespace zentrix {

WindowPicture::WindowPicture() {
  // Room for every part a present can bring, and the four bars: presenting allocates nothing.
  rects_.reserve(
      static_cast<size_t>(TileRegion::MostRects(kDesignScreenWidth, kDesignScreenHeight)) + 4);
}

void WindowPicture::Fit(const ScreenFit& fit, int width, int height) {
  const bool resized =
      fit.place.w != fit_.place.w || fit.place.h != fit_.place.h || scaler_.Width() == 0;
  fit_ = fit;
  width_ = width;
  height_ = height;
  if (resized)
    scaler_.Fit(kDesignScreenWidth, kDesignScreenHeight, fit.place.w, fit.place.h);
}

void WindowPicture::AddScaled(const Surface& screen, const Rect& part, Surface& window,
                              bool inPlace) {
  // The part's reach in the scaled picture, then where that lies in the window.
  const Rect reach = scaler_.Reach(part);
  const Rect shown =
      reach.Offset(fit_.place.x, fit_.place.y).Intersect({0, 0, window.Width(), window.Height()});
  if (shown.Empty())
    return;
  if (!inPlace)
    scaler_.Scale(screen, reach, window, {fit_.place.x, fit_.place.y});
  rects_.push_back(shown);
}

std::span<const Rect> WindowPicture::Put(const Surface& screen, const ScreenDamage& changed,
                                         bool all, Surface& window, bool inPlace) {
  rects_.clear();
  if (window.Width() != width_ || window.Height() != height_)
    return {};
  const Rect whole{0, 0, kDesignScreenWidth, kDesignScreenHeight};
  if (all) {
    // The bars: all of the window round the place the screen takes.
    const Rect place = fit_.place;
    const Rect bars[] = {
        {0, 0, width_, place.y},
        {0, place.Bottom(), width_, height_ - place.Bottom()},
        {0, place.y, place.x, place.h},
        {place.Right(), place.y, width_ - place.Right(), place.h},
    };
    for (const Rect& bar : bars)
      FillRect(window, bar, 0);
    AddScaled(screen, whole, window, inPlace);
    rects_.clear();
    rects_.push_back({0, 0, width_, height_});
    return rects_;
  }
  if (changed.Whole()) {
    AddScaled(screen, whole, window, inPlace);
    return rects_;
  }
  for (const Rect& r : changed.Rects())
    AddScaled(screen, r, window, inPlace);
  return rects_;
}

}  // namespace zentrix
