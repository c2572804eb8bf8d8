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

double OwnWindowScaleFor(double screenScale, int displayWidth, int displayHeight) {
  const double fits = FitScreen(displayWidth, displayHeight, 0).scale;
  return std::min(screenScale, std::max(1.0, fits));
}

}  // namespace zentrix
