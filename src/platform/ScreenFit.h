// How the game's screen, 800 x 600 design pixels, sits in a window or on a display of any size:
// scaled to fit with its aspect kept and centred between black bars, or at a whole scale asked
// for; and a window's pixel as a point of the design screen, with its fraction.
#pragma once

#include <span>

#include "platform/Geometry.h"

namespace zentrix {

// The screen the game's layouts are made for: the play window's controls from its top-left
// corner, the dialogs and the splash centred on it.
inline constexpr int kDesignScreenWidth = 800;
inline constexpr int kDesignScreenHeight = 600;

struct PointF {
  float x = 0.0f;
  float y = 0.0f;
};

struct ScreenFit {
  // Window pixels per design pixel.
  double scale = 1.0;
  // Where the design screen lands in the window; with a whole scale asked for it may reach past
  // the window's edges, and what lies beyond is not seen.
  Rect place{0, 0, kDesignScreenWidth, kDesignScreenHeight};
  // The next whole multiple at or above `scale` (at least 1): sharp scaling blows the screen up
  // to this many times with the nearest pixel, then smooths it down to `place`.
  int wholeScale = 1;

  // One design pixel per window pixel: the picture needs no scaling at all.
  bool OnePixelEach() const {
    return place.w == kDesignScreenWidth && place.h == kDesignScreenHeight;
  }
  // A window pixel as a point of the design screen, fraction kept (the left and top edges of the
  // pixel). Over the bars the point lies outside 0..800 x 0..600.
  PointF ToDesign(int windowX, int windowY) const;
  // The first window pixel that maps back into the same design pixel as the point (for input the
  // tests post).
  Point ToWindow(float x, float y) const;
};

// The fit of the design screen in a window of `windowWidth` x `windowHeight` pixels: the largest
// that fits, s = min(W / 800, H / 600), when `askedScale` is 0; exactly `askedScale` times when
// it is a whole number from 1 up. Centred either way.
ScreenFit FitScreen(int windowWidth, int windowHeight, int askedScale);

// The largest whole multiple of the design screen that fits `width` x `height`, at least 1: the
// first size of a window opened beside other programs.
int LargestWholeScale(int width, int height);

// The whole multiple of the design screen a window opened beside other programs in `usable`
// takes: `asked` when a window that size fits there; otherwise, and when `asked` is 0, the
// largest that fits.
int WindowScale(const Rect& usable, int asked);

// Of the displays `displays` (their bounds on the desktop), the one that holds most of `window`;
// a window on none of them belongs to the one nearest its centre. Ties go to the first. -1 when
// there is no display.
int DisplayHolding(const Rect& window, std::span<const Rect> displays);

// The scale of a small window of its own (the splash) beside a design screen shown `screenScale`
// times: the same, but never more than the scale that fits the whole design screen on a display
// of `displayWidth` x `displayHeight` (or 1, on a display smaller than the design screen). A
// screen asked for at 32 times shows a crop of itself; a splash 32 times its size would be a
// window larger than any display, scaled in software.
double OwnWindowScaleFor(double screenScale, int displayWidth, int displayHeight);

}  // namespace zentrix
