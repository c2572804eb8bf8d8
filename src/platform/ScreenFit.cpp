// Fitting the design screen into a window, and mapping the pointer back onto it.
#include "platform/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace zentrix {

PointF ScreenFit::ToDesign(int windowX, int windowY) const {
  // Formed in double: at one pixel each the point is exactly the window pixel, moved.
  const double x = (windowX - place.x) * static_cast<double>(kDesignScreenWidth) / place.w;
  const double y = (windowY - place.y) * static_cast<double>(kDesignScreenHeight) / place.h;
  return {static_cast<float>(x), static_cast<float>(y)};
}

Point ScreenFit::ToWindow(float x, float y) const {
  // The first window pixel whose left (top) edge lies at or past the point: it maps back inside
  // the same design pixel.
  return {
      place.x + static_cast<int>(std::ceil(static_cast<double>(x) * place.w / kDesignScreenWidth)),
      place.y +
          static_cast<int>(std::ceil(static_cast<double>(y) * place.h / kDesignScreenHeight))};
}

ScreenFit FitScreen(int windowWidth, int windowHeight, int askedScale) {
  windowWidth = std::max(windowWidth, 1);
  windowHeight = std::max(windowHeight, 1);
  ScreenFit fit;
  if (askedScale > 0) {
    fit.scale = askedScale;
  } else {
    fit.scale = std::min(static_cast<double>(windowWidth) / kDesignScreenWidth,
                         static_cast<double>(windowHeight) / kDesignScreenHeight);
  }
  // The side that sets the scale fills the window exactly; the other is rounded to whole pixels.
  const int w = std::max(1, static_cast<int>(std::lround(kDesignScreenWidth * fit.scale)));
  const int h = std::max(1, static_cast<int>(std::lround(kDesignScreenHeight * fit.scale)));
  fit.place = {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
  fit.wholeScale = std::max(1, static_cast<int>(std::ceil(fit.scale - 1e-9)));
  return fit;
}

int LargestWholeScale(int width, int height) {
  return std::max(1, std::min(width / kDesignScreenWidth, height / kDesignScreenHeight));
}

int WindowScale(const Rect& usable, int asked) {
  const int largest = LargestWholeScale(usable.w, usable.h);
  return asked > 0 && asked <= largest ? asked : largest;
}

int DisplayHolding(const Rect& window, std::span<const Rect> displays) {
  int best = -1;
  long long bestArea = 0;
  // Compared in doubled coordinates, so the centre of an odd size stays whole.
  long long bestDistance = 0;
  const long long cx = 2LL * window.x + window.w, cy = 2LL * window.y + window.h;
  for (size_t i = 0; i < displays.size(); ++i) {
    const Rect& d = displays[i];
    const long long area = window.Intersect(d).Area();
    // How far the centre lies outside the display, across and down (0 inside).
    const long long dx = std::max({0LL, 2LL * d.x - cx, cx - 2LL * d.Right()});
    const long long dy = std::max({0LL, 2LL * d.y - cy, cy - 2LL * d.Bottom()});
    const long long distance = dx * dx + dy * dy;
    const bool better =
        best < 0 || area > bestArea || (area == bestArea && area == 0 && distance < bestDistance);
    if (better) {
      best = static_cast<int>(i);
      bestArea = area;
      bestDistance = distance;
    }
  }
  return best;
}

double OwnWindowScaleFor(double screenScale, int displayWidth, int displayHeight) {
  const double fits = FitScreen(displayWidth, displayHeight, 0).scale;
  return std::min(screenScale, std::max(1.0, fits));
}

}  // namespace zentrix
