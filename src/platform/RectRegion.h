// The parts of a raster that changed, as rectangles clipped to it: what a frame restores and
// presents, and what the screen repaints and hands on. Past its capacity, or once the rectangles
// add up to more than half the raster, the whole raster stands for them: doing it all once is
// then the cheaper way.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "platform/Geometry.h"

namespace zentrix {

template <int Capacity>
class RectRegion {
 public:
  RectRegion() = default;
  RectRegion(int width, int height) : width_(width), height_(height) {}

  // Empty: nothing changed.
  void Clear() {
    count_ = 0;
    area_ = 0;
    whole_ = false;
  }
  // All of it, whatever changed.
  void AddWhole() { whole_ = true; }

  // A rectangle that changed, clipped to the raster; one wholly outside adds nothing.
  void Add(const Rect& r) {
    if (whole_)
      return;
    const Rect clipped = r.Intersect({0, 0, width_, height_});
    if (clipped.Empty())
      return;
    area_ += int64_t{clipped.w} * clipped.h;
    if (count_ == Capacity || 2 * area_ > int64_t{width_} * height_) {
      whole_ = true;
      return;
    }
    rects_[static_cast<size_t>(count_++)] = clipped;
  }
  // Every rectangle of `other`, or all of it.
  template <int OtherCapacity>
  void Add(const RectRegion<OtherCapacity>& other) {
    if (other.Whole()) {
      AddWhole();
      return;
    }
    for (const Rect& r : other.Rects())
      Add(r);
  }

  // The rectangles of both regions, each of `newer` joined with one of `older` into the box
  // round both where that box costs few pixels more than the two apart: a sprite that moved a
  // little has its old and new places copied once, as one rectangle, not twice. The two are
  // matched in order (a tick draws its sprites in the order the last one did), looking a few
  // rectangles ahead in `older` for sprites gone since. Every pixel of either is covered.
  template <int OlderCapacity, int NewerCapacity>
  void AddJoined(const RectRegion<OlderCapacity>& older, const RectRegion<NewerCapacity>& newer) {
    if (older.Whole() || newer.Whole()) {
      AddWhole();
      return;
    }
    const std::span<const Rect> old = older.Rects();
    size_t next = 0;  // the first of `older` not yet added
    for (const Rect& r : newer.Rects()) {
      size_t partner = old.size();
      for (size_t k = next; k < old.size() && k < next + kLookAhead; ++k) {
        if (Joinable(old[k], r)) {
          partner = k;
          break;
        }
      }
      if (partner == old.size()) {
        Add(r);
        continue;
      }
      for (; next < partner; ++next)
        Add(old[next]);
      Add(old[partner].Join(r));
      next = partner + 1;
    }
    for (; next < old.size(); ++next)
      Add(old[next]);
  }

  // Whether `a` and `b` overlap or touch (a sprite's old and new places, when it moved less
  // than its size) and the box round them costs at most a few pixels more than the two apart
  // (a rectangle of its own costs about as much as that many pixels in every pass over it).
  // Places further apart stay apart: every row of a small part is cache lines of its own, so a
  // star that fell ten rows is two one-row parts, not a column eleven rows tall.
  static bool Joinable(const Rect& a, const Rect& b) {
    const bool touch =
        a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
    return touch && a.Join(b).Area() <= a.Area() + b.Area() + kJoinSlack;
  }
  static constexpr long long kJoinSlack = 256;
  // How far ahead in the older rectangles a match is looked for.
  static constexpr size_t kLookAhead = 8;

  bool Whole() const { return whole_; }
  bool Empty() const { return !whole_ && count_ == 0; }
  // The rectangles, each inside the raster; meaningless once Whole() is true.
  std::span<const Rect> Rects() const { return {rects_.data(), static_cast<size_t>(count_)}; }
  // The smallest rectangle holding every one of them (all of the raster when Whole()).
  Rect Bounds() const {
    if (whole_)
      return {0, 0, width_, height_};
    if (count_ == 0)
      return {};
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (const Rect& r : Rects()) {
      x0 = std::min(x0, r.x);
      y0 = std::min(y0, r.y);
      x1 = std::max(x1, r.Right());
      y1 = std::max(y1, r.Bottom());
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

 private:
  std::array<Rect, Capacity> rects_{};
  int width_ = 0;
  int height_ = 0;
  int count_ = 0;
  int64_t area_ = 0;
  bool whole_ = false;
};

}  // namespace zentrix
