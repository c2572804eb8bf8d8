// The parts of the screen to paint again, kept as a bitmap of 16 x 16 tiles: any number of small
// changes costs a bitmap of fixed size, and they come out as a few larger rectangles. A few
// extra pixels round a small change cost far less than a separate copy, and a separate request
// to the window system, for each.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Geometry.h"

namespace zentrix {

class TileRegion {
 public:
  static constexpr int kTile = 16;
  // Up to this many changes are kept as they are; past it they go into the tiles. Room for
  // every sprite of a busy frame (some seventy at the largest waves, each a small part of its
  // 16 x 16 tiles): rounding them out to tiles would paint twice their area or more.
  static constexpr int kExact = 256;

  // `exactLimit` (at most kExact): how many changes are kept as they are before the tiles
  // take over.
  TileRegion(int width, int height, int exactLimit = kExact);

  // The most rectangles Rects() can give for a surface of this size.
  static int MostRects(int width, int height) {
    return ((width + kTile - 1) / kTile) * ((height + kTile - 1) / kTile) + kExact + 1;
  }

  // Nothing to paint.
  void Clear();
  // All of it.
  void AddWhole() { whole_ = true; }
  // Every tile `r` touches; what lies off the surface is left out.
  void Add(const Rect& r);

  bool Whole() const { return whole_; }
  bool Empty() const { return !whole_ && !any_; }

  // The changes as rectangles clipped to the surface: as they were added while there are few;
  // past that, the tiles marked, as runs of tiles along each row with runs of the same extent
  // in the rows below joined to them. All of the surface when Whole(). Worked out once, then
  // kept until the region changes.
  std::span<const Rect> Rects() const;

 private:
  void Build() const;

  void MarkTiles(const Rect& clipped);

  int width_ = 0;
  int height_ = 0;
  // The first changes, exactly (a few sprites of a quiet frame need no rounding to tiles). Held
  // in a vector made to size once, so swapping regions swaps buffers rather than copying them.
  std::vector<Rect> exact_;
  int exactCount_ = 0;
  int exactLimit_ = kExact;
  bool tiled_ = false;  // past kExact: everything is in the tiles
  int columns_ = 0;
  int rows_ = 0;
  std::vector<uint8_t> tiles_;  // columns_ x rows_, non-zero where marked
  bool whole_ = false;
  bool any_ = false;
  // The rectangles of the last Build, and whether they still describe the tiles.
  mutable std::vector<Rect> rects_;
  mutable bool built_ = false;
  mutable std::vector<size_t> open_;  // Build's bookkeeping, kept to allocate nothing
  mutable std::vector<size_t> next_;
};

}  // namespace zentrix
