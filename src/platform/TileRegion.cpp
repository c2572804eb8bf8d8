// Marking tiles and reading them back as a few rectangles.
#include "platform/TileRegion.h"

#include <algorithm>

namespace zentrix {

TileRegion::TileRegion(int width, int height, int exactLimit)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      columns_((width_ + kTile - 1) / kTile),
      rows_((height_ + kTile - 1) / kTile),
      tiles_(static_cast<size_t>(columns_) * rows_, 0) {
  exactLimit_ = std::clamp(exactLimit, 0, kExact);
  exact_.resize(static_cast<size_t>(exactLimit_));
  // Room for the most rectangles the tiles can give, made now: reading them allocates nothing.
  rects_.reserve(tiles_.size() + 1);
  open_.reserve(static_cast<size_t>(columns_) + 1);
  next_.reserve(static_cast<size_t>(columns_) + 1);
}

void TileRegion::Clear() {
  if (tiled_)
    std::fill(tiles_.begin(), tiles_.end(), 0);
  whole_ = false;
  any_ = false;
  tiled_ = false;
  exactCount_ = 0;
  built_ = false;
}

void TileRegion::Add(const Rect& r) {
  const Rect clipped = r.Intersect({0, 0, width_, height_});
  if (whole_ || clipped.Empty())
    return;
  any_ = true;
  built_ = false;
  if (!tiled_ && exactCount_ < exactLimit_) {
    exact_[static_cast<size_t>(exactCount_++)] = clipped;
    return;
  }
  if (!tiled_) {
    tiled_ = true;
    for (int i = 0; i < exactCount_; ++i)
      MarkTiles(exact_[static_cast<size_t>(i)]);
  }
  MarkTiles(clipped);
}

void TileRegion::MarkTiles(const Rect& clipped) {
  const int c0 = clipped.x / kTile, c1 = (clipped.Right() - 1) / kTile;
  const int r0 = clipped.y / kTile, r1 = (clipped.Bottom() - 1) / kTile;
  for (int row = r0; row <= r1; ++row) {
    uint8_t* line = tiles_.data() + static_cast<size_t>(row) * columns_;
    std::fill(line + c0, line + c1 + 1, 1);
  }
}

std::span<const Rect> TileRegion::Rects() const {
  // A few changes are read as they were kept.
  if (!whole_ && !tiled_)
    return {exact_.data(), static_cast<size_t>(exactCount_)};
  if (!built_)
    Build();
  return rects_;
}

void TileRegion::Build() const {
  rects_.clear();
  built_ = true;
  if (whole_) {
    rects_.push_back({0, 0, width_, height_});
    return;
  }
  if (!any_)
    return;
  // open_: the rectangles that reach the bottom of the row above, which a run of the same
  // extent on this row makes taller; next_: those that reach this row's bottom.
  open_.clear();
  for (int row = 0; row < rows_; ++row) {
    const uint8_t* line = tiles_.data() + static_cast<size_t>(row) * columns_;
    const int y = row * kTile;
    const int h = std::min(kTile, height_ - y);
    next_.clear();
    for (int c = 0; c < columns_;) {
      if (line[c] == 0) {
        ++c;
        continue;
      }
      int end = c;
      while (end < columns_ && line[end] != 0)
        ++end;
      const int x = c * kTile;
      const int w = std::min(end * kTile, width_) - x;
      size_t index = rects_.size();
      for (size_t i : open_) {
        if (rects_[i].x == x && rects_[i].w == w) {
          index = i;
          break;
        }
      }
      if (index == rects_.size())
        rects_.push_back({x, y, w, h});
      else
        rects_[index].h += h;
      next_.push_back(index);
      c = end;
    }
    std::swap(open_, next_);
  }
}

}  // namespace zentrix
