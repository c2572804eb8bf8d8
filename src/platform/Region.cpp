// Elliptic regions, hit-tested at pixel centres.
#include "platform/Region.h"

namespace zentrix {

Region Region::Ellipse(int left, int top, int right, int bottom) {
  Region r;
  // A box with no width or height adds nothing, so Contains never divides by a zero radius.
  if (right > left && bottom > top)
    r.ellipses_.push_back({left, top, right, bottom});
  return r;
}

Region Region::Union(const Region& other) const {
  // Union only appends boxes; duplicates are kept and change no answer of Contains.
  Region r = *this;
  r.ellipses_.insert(r.ellipses_.end(), other.ellipses_.begin(), other.ellipses_.end());
  return r;
}

bool Region::Contains(int x, int y) const {
  for (const Box& b : ellipses_) {
    double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
    double rx = (b.right - b.left) / 2.0, ry = (b.bottom - b.top) / 2.0;
    // The pixel's centre, scaled so the ellipse becomes the unit circle: for box (0, 0, 4, 4),
    // pixel (0, 0) gives dx = dy = -0.75, and 1.125 > 1 puts it outside.
    double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
    if (dx * dx + dy * dy <= 1.0)
      return true;
  }
  return false;
}

std::vector<uint8_t> Region::Mask(int width, int height) const {
  std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      mask[static_cast<size_t>(y) * width + x] = Contains(x, y) ? 1 : 0;
  }
  return mask;
}

}  // namespace zentrix
