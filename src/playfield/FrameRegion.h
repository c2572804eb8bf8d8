// The parts of the frame a tick drew on: the rectangles to restore from the backdrop at the next
// tick and to present to the playfield, so a frame costs what moved rather than the whole frame.
#pragma once

#include "game/DrawList.h"
#include "game/Playfield.h"
#include "platform/Geometry.h"
#include "platform/RectRegion.h"

namespace zentrix {

// Parts of the frame, as rectangles clipped to it.
template <int Capacity>
class FrameRects : public RectRegion<Capacity> {
 public:
  FrameRects() : RectRegion<Capacity>(kFrameWidth, kFrameHeight) {}
  using RectRegion<Capacity>::Add;
  void Add(const DrawRect& r) { RectRegion<Capacity>::Add(Rect{r.x, r.y, r.w, r.h}); }
};

// The parts one tick drew: room for every draw of the busiest tick.
using FrameRegion = FrameRects<DrawList::kCapacity>;
// What a tick presents: the parts it drew and the parts the last tick drew.
using PresentedRegion = FrameRects<2 * DrawList::kCapacity>;

}  // namespace zentrix
