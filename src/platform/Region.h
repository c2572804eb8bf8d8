// Window-shape regions: ellipses and their union, as a mask of the window's pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zentrix {

class Region {
 public:
  // The ellipse inscribed in the box from (left, top) to (right, bottom), right and bottom
  // exclusive.
  static Region Ellipse(int left, int top, int right, int bottom);
  static Region Empty() { return Region(); }

  // This region united with another.
  Region Union(const Region& other) const;

  bool Contains(int x, int y) const;
  // One byte per pixel of a w x h window, non-zero inside the region.
  std::vector<uint8_t> Mask(int width, int height) const;

  struct Box {
    int left, top, right, bottom;
  };
  const std::vector<Box>& Ellipses() const { return ellipses_; }

 private:
  std::vector<Box> ellipses_;
};

}  // namespace zentrix
