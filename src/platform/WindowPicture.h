// The design screen as a window shows it: at its fit, scaled sharply, black bars round it; and
// which of the window's pixels a change of the screen changes. Pixels only, no window system:
// the play window presents through it, and so can anything that hands over a raster of its
// pixels (a browser's canvas).
#pragma once

#include <span>
#include <vector>

#include "platform/Compositor.h"
#include "platform/Geometry.h"
#include "platform/Raster.h"
#include "platform/ScreenFit.h"
#include "platform/SharpScaler.h"

namespace zentrix {

class WindowPicture {
 public:
  WindowPicture();

  // The window is `width` x `height` pixels and shows the design screen at `fit`. Makes the
  // scaler's tables when the size of the picture changes (that allocates: once per fit, never
  // per picture).
  void Fit(const ScreenFit& fit, int width, int height);
  const ScreenFit& CurrentFit() const { return fit_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Puts the parts `changed` of `screen` (the design screen's size) into `window` (the window's
  // pixels, of the size Fit was given): each part scaled together with the reach of the
  // smoothing round it. With `all`, the whole screen and the bars round it. `inPlace`: the
  // screen was composed in the window's own pixels already, one pixel for one, and only the
  // bars need painting. Gives the window's rectangles whose pixels changed, clipped to the
  // window; they stay valid until the next Put. Allocates nothing.
  std::span<const Rect> Put(const Surface& screen, const ScreenDamage& changed, bool all,
                            Surface& window, bool inPlace = false);

 private:
  void AddScaled(const Surface& screen, const Rect& part, Surface& window, bool inPlace);

  ScreenFit fit_;
  int width_ = 0;
  int height_ = 0;
  SharpScaler scaler_;
  std::vector<Rect> rects_;
};

}  // namespace zentrix
