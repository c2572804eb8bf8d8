// Rectangles and points in pixels, the units every control is laid out in.
#pragma once

#include <algorithm>

namespace zentrix {

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  constexpr int Right() const { return x + w; }
  constexpr int Bottom() const { return y + h; }
  constexpr bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + w && py < y + h;
  }
  constexpr bool Empty() const { return w <= 0 || h <= 0; }
  // Whether all of `o` lies inside.
  constexpr bool Covers(const Rect& o) const {
    return o.x >= x && o.y >= y && o.Right() <= Right() && o.Bottom() <= Bottom();
  }
  constexpr Rect Offset(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
  constexpr Rect Intersect(const Rect& o) const {
    int l = std::max(x, o.x), t = std::max(y, o.y);
    int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  constexpr Rect Join(const Rect& o) const {
    if (o.Empty())
      return *this;
    if (Empty())
      return o;
    int l = std::min(x, o.x), t = std::min(y, o.y);
    int r = std::max(Right(), o.Right()), b = std::max(Bottom(), o.Bottom());
    return {l, t, r - l, b - t};
  }
  constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace zentrix
