// Drawing of the screens' shapes and text onto a surface, through an origin and a clip rectangle.
#pragma once

#include <string_view>

#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Raster.h"

namespace zentrix {

enum class TextAlign { Left, Centre, Right };

class Painter {
 public:
  // Draws onto `target`; coordinates are relative to `origin` and nothing outside `clip`
  // (in target coordinates) is touched.
  Painter(Surface& target, Point origin, Rect clip);
  explicit Painter(Surface& target);

  // A painter for a child area: `area` in this painter's coordinates becomes the new origin,
  // and the clip shrinks to it.
  Painter Child(const Rect& area) const;

  Surface& Target() const { return *target_; }
  Point Origin() const { return origin_; }
  Rect Clip() const { return clip_; }

  void FillRect(const Rect& r, Colour colour) const;
  // A rounded rectangle with an opaque fill and a solid border `borderWidth` pixels wide drawn
  // inside its bounds. The corners outside the curve are left as they were.
  void RoundRect(const Rect& r, int radius, Colour fill, Colour border, int borderWidth) const;
  // The single sunken border of a picture box: two pixels on each side.
  void SunkenBorder(const Rect& r) const;

  // One line of text at (x, y), the top of the line.
  void Text(const FontSpec& font, std::string_view text, Colour colour, int x, int y) const;
  // Text laid out in a box: aligned per line, optionally word-wrapped at the box's width.
  // Returns the height used.
  int TextBox(const FontSpec& font, std::string_view text, Colour colour, const Rect& box,
              TextAlign align, bool wrap) const;

  // Copies a surface (or its `source` part) with its top-left at (x, y).
  void Picture(const Surface& picture, int x, int y) const;
  void Picture(const Surface& picture, const Rect& source, int x, int y) const;

 private:
  void Span(int y, int x0, int x1, Pixel pixel) const;  // target coordinates, clipped

  Surface* target_;
  Point origin_;
  Rect clip_;
};

// Radius of the rounded rectangles of the screens' buttons and gauge.
int CornerRadius(int width, int height);

}  // namespace zentrix
