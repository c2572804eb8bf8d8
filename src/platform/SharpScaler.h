// Sharp scaling of a raster to any size, a part at a time: every pixel blown up with the nearest
// pixel to the next whole multiple at or above the scale, then smoothed (linear) down to the size
// wanted. Pixel art stays crisp and text readable at any scale, whole multiples are exact pixel
// copies, and nothing shimmers as things move.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Raster.h"

namespace zentrix {

class SharpScaler {
 public:
  // Makes the tables for scaling a `sourceWidth` x `sourceHeight` raster to `width` x `height`.
  // It allocates, so it is done once for a size, never for a picture. A source narrower or
  // lower than 2 pixels, or an empty size, scales nothing.
  void Fit(int sourceWidth, int sourceHeight, int width, int height);

  // The scaled picture's size.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The whole multiple the nearest-pixel step blows the source up to.
  int WholeScale() const { return wholeScale_; }

  // The part of the scaled picture whose pixels depend on the part `r` of the source: r's own
  // stretch, widened by the smoothing's reach, since a pixel beside it may mix in one of r's
  // pixels. Scaling that part again after r changed leaves no seam at its edges.
  Rect Reach(const Rect& r) const;

  // Scales `source` (of the size Fit was given) into the part `area` of the scaled picture. The
  // picture lies in `target` with its top-left corner at `origin`; only what lands on `target`
  // is written. Allocates nothing.
  void Scale(const Surface& source, const Rect& area, Surface& target, Point origin);

 private:
  // Where each pixel of the scaled picture along one axis takes its colour from: the source
  // pixels tap and tap + 1, the second counting weight / 256. And, for each source pixel, the
  // span of the scaled picture that reads it.
  struct Axis {
    std::vector<int32_t> tap;
    std::vector<uint32_t> weight;
    // first[s]: the first scaled pixel reading any of the source pixels s and after; end[s]:
    // one past the last reading any before s. Together they give a source span's reach.
    std::vector<int> first;
    std::vector<int> end;
  };
  static void MakeAxis(int source, int scaled, int wholeScale, Axis& axis);

  // The source row `row` scaled across for the columns x0 to x1, in one of the two rows kept;
  // the one holding `keep` is not reused for it.
  const Pixel* Across(const Surface& source, int row, int keep, int x0, int x1);

  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
  int wholeScale_ = 1;
  bool valid_ = false;
  bool identity_ = false;
  Axis columns_;
  Axis rows_;
  // Source rows scaled across, kept while Scale goes down one part: most rows of the scaled
  // picture mix the same two source rows as the row above them, or repeat one of them.
  std::array<std::vector<Pixel>, 2> across_;
  std::array<int, 2> acrossRow_ = {-1, -1};
};

}  // namespace zentrix
