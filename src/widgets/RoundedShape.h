// A rounded rectangle component of a widget: where it sits, its colours and its border.
#pragma once

#include "platform/Geometry.h"
#include "platform/Painter.h"
#include "platform/Raster.h"

namespace zentrix {

struct RoundedShape {
  Rect rect;  // in the widget's own pixels
  Colour fill = Rgb(255, 255, 255);
  Colour border = Rgb(128, 128, 128);
  int borderWidth = 20;  // drawn inside `rect`
  bool visible = true;

  bool operator==(const RoundedShape&) const = default;

  // The corners outside the curve keep whatever is behind the widget.
  void Paint(const Painter& painter) const {
    if (visible)
      painter.RoundRect(rect, CornerRadius(rect.w, rect.h), fill, border, borderWidth);
  }
};

// Moving a shape fails the way a toolkit refuses a negative size.
inline bool FitsMove(const Rect& r) {
  return r.w >= 0 && r.h >= 0;
}

}  // namespace zentrix
