// The parts of the frame a tick drew on: the rectangles to restore from the backdrop at the next
// tick and to present to the playfield, so a frame costs what moved rather than the whole frame.
#pragma once

#include "game/DrawList.h"
#include "game/Playfield.h"
#include "platform/Geometry.h"
#include "platform/RectRegion.h"

namespace zentrix {

// Room for every draw of the busiest tick.
class FrameRegion : public RectRegion<DrawList::kCapacity> {
 public:
  FrameRegion() : RectRegion(kFrameWidth, kFrameHeight) {}
  using RectRegion::Add;
  void Add(const DrawRect& r) { RectRegion::Add(Rect{r.x, r.y, r.w, r.h}); }
};

}  // namespace zentrix
