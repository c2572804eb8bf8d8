// The parts of the frame a tick drew on: the rectangles to restore from the backdrop at the next
// tick and to present to the playfield, so a frame costs what moved rather than the whole frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/DrawList.h"
#include "game/Playfield.h"

namespace zentrix {

class FrameRegion {
 public:
  // Room for every draw of the busiest tick. Past it, or once the rectangles add up to more than
  // half the frame, the whole frame stands for them: copying it once is then the cheaper way.
  static constexpr int kCapacity = DrawList::kCapacity;
  static constexpr int64_t kWholeFrameBeyond = int64_t{kFrameWidth} * kFrameHeight / 2;

  // Empty: nothing drawn.
  void Clear() {
    count_ = 0;
    area_ = 0;
    whole_ = false;
  }
  // The whole frame, whatever was drawn.
  void AddWholeFrame() { whole_ = true; }

  // A rectangle drawn on, clipped to the frame; one wholly off the frame adds nothing.
  void Add(const DrawRect& r) {
    if (whole_)
      return;
    const int x0 = r.x < 0 ? 0 : r.x, y0 = r.y < 0 ? 0 : r.y;
    const int x1 = r.x + r.w > kFrameWidth ? kFrameWidth : r.x + r.w;
    const int y1 = r.y + r.h > kFrameHeight ? kFrameHeight : r.y + r.h;
    if (x1 <= x0 || y1 <= y0)
      return;
    area_ += int64_t{x1 - x0} * (y1 - y0);
    if (count_ == kCapacity || area_ > kWholeFrameBeyond) {
      whole_ = true;
      return;
    }
    rects_[static_cast<size_t>(count_++)] = {x0, y0, x1 - x0, y1 - y0};
  }

  bool WholeFrame() const { return whole_; }
  // The rectangles, each inside the frame; meaningless once WholeFrame() is true.
  std::span<const DrawRect> Rects() const { return {rects_.data(), static_cast<size_t>(count_)}; }

 private:
  std::array<DrawRect, kCapacity> rects_{};
  int count_ = 0;
  int64_t area_ = 0;
  bool whole_ = false;
};

}  // namespace zentrix
