// The nine off-screen surfaces the playfield is composed on: back buffer, backdrop, seven sheets.
#pragma once

#include <algorithm>
#include <cstring>

#include "platform/Raster.h"

namespace zentrix {

// The composed frame, 699 x 467: the playfield's 466.6 pixels of height rounded to whole rows.
inline constexpr int kFrameWidth = 699;
inline constexpr int kFrameHeight = 467;

// Frame sizes of the sheets. Every sheet holds its images in the top row and their masks (the
// sprite in black on white) in a second row of the same height, frame k at x = k x width.
inline constexpr int kAlienW = 76, kAlienH = 50;
inline constexpr int kShipW = 76, kShipH = 51;
inline constexpr int kExplosionW = 64, kExplosionH = 64;
inline constexpr int kShotW = 12, kShotH = 32;
inline constexpr int kNukeW = 76, kNukeH = 51;
inline constexpr int kStarW = 3, kStarH = 3;

// Made once when the game starts, released when the play window unloads; a tick only changes
// BackBuffer's pixels. A surface that could not be filled stays blank and simply draws nothing.
struct SpriteSurfaces {
  Surface AlienSheet;
  Surface ShipSheet;
  Surface ShieldedShipSheet;
  Surface ExplosionSheet;
  Surface ShotSheet;
  Surface NukeSheet;
  Surface StarSheet;
  Surface Backdrop;
  Surface BackBuffer;
};

// A frame of a sheet drawn onto the back buffer: mask ANDed, then image XORed, clipped. Where
// both rectangles clip alike (always, for frames inside a sheet) the two copies are done in one
// pass over the pixels; otherwise the two plain copies keep every clipping rule exact.
inline void DrawFrame(SpriteSurfaces& s, const Surface& sheet, int frameX, int w, int h, int x,
                      int y) {
  Surface& dst = s.BackBuffer;
  const int i0 = std::max({0, -x, -frameX});
  const int i1 = std::min({w, dst.Width() - x, sheet.Width() - frameX});
  const int j0 = std::max(0, -y);
  const int j1 = std::min(h, dst.Height() - y);
  if (frameX < 0 || sheet.Height() < 2 * h) {
    MaskedDraw(dst, x, y, w, h, sheet, frameX, h, 0);
    return;
  }
  // Eight pixels at a time in a vector of the compiler's (the build's optimisation level does
  // not vectorise this loop by itself), the rest one by one.
  using Pixels8 = Pixel __attribute__((vector_size(32)));
  for (int j = j0; j < j1; ++j) {
    Pixel* out = dst.Row(y + j) + x;
    const Pixel* mask = sheet.Row(h + j) + frameX;
    const Pixel* image = sheet.Row(j) + frameX;
    int i = i0;
    for (; i + 8 <= i1; i += 8) {
      Pixels8 o, m, im;
      std::memcpy(&o, out + i, sizeof o);
      std::memcpy(&m, mask + i, sizeof m);
      std::memcpy(&im, image + i, sizeof im);
      o = (o & m) ^ im;
      std::memcpy(out + i, &o, sizeof o);
    }
    for (; i < i1; ++i) {
      out[i] = (out[i] & mask[i]) ^ image[i];
    }
  }
}

// A whole frame copied from (0, 0) of `src` to (0, 0) of `dst`, clipped to both: the backdrop
// over the back buffer, and the back buffer onto the playfield. Row by row with memcpy, since
// these two copies are most of a tick's work.
inline void CopyFrame(Surface& dst, const Surface& src) {
  const int w = std::min({kFrameWidth, dst.Width(), src.Width()});
  const int h = std::min({kFrameHeight, dst.Height(), src.Height()});
  for (int y = 0; y < h; ++y) {
    std::memcpy(dst.Row(y), src.Row(y), static_cast<size_t>(std::max(w, 0)) * sizeof(Pixel));
  }
}

}  // namespace zentrix
