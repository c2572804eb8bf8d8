// The hover button: colours, layout, events and stored properties.
#include "widgets/GroovyLabel.h"

#include <cmath>

#include "game/Numeric.h"

namespace zentrix {

int CaptionLabel::PixelTop() const {
  return RoundToInt32(top);
}

Rect CaptionLabel::Box() const {
  return {RoundToInt32(left), PixelTop(), width, Height()};
}

GroovyLabel::GroovyLabel() {
  // The design look, until the stored properties replace it.
  shape1_.fill = Rgb(255, 255, 255);
  shape1_.border = Rgb(128, 128, 128);
  shape1_.borderWidth = 20;
}

void GroovyLabel::SetFont(const FontSpec& newFont) {
  label1_.font = newFont;
  Layout();
}

void GroovyLabel::Refresh() {
  Layout();
  Repaint();
}

void GroovyLabel::SetCaption(std::string_view newCaption) {
  label1_.caption = std::string(newCaption);
  Repaint();
}

void GroovyLabel::ColorReset() {
  if (!colourChange_ || !hovering_)
    return;
  hovering_ = false;
  ShowColours(normalBackColor_, normalBorderColor_, normalFontColor_);
}

void GroovyLabel::SetBorderWidth(int16_t newBorderWidth) {
  shape1_.borderWidth = newBorderWidth;
  Repaint();
}

void GroovyLabel::SetBackColor(Colour newBackColor) {
  shape1_.fill = newBackColor;
  normalBackColor_ = newBackColor;
  Repaint();
}

void GroovyLabel::SetBorderColor(Colour newBorderColor) {
  shape1_.border = newBorderColor;
  normalBorderColor_ = newBorderColor;
  Repaint();
}

void GroovyLabel::SetFontColor(Colour newFontColor) {
  label1_.textColour = newFontColor;
  normalFontColor_ = newFontColor;
  Repaint();
}

void GroovyLabel::Move(const Rect& r) {
  bounds = r;
  Layout();
}

void GroovyLabel::Layout() {
  const int w = bounds.w, h = bounds.h;
  const Rect shapeRect{0, 0, w, h};
  const int textHeight = label1_.Height();
  // A caption sits three hundredths of the height above the centre; the top stays fractional
  // (and may be negative) until it is drawn.
  const double top = (static_cast<double>(h) - textHeight) / 2.0 - 0.03 * static_cast<double>(h);
  if (!FitsMove(shapeRect) || !FitsMove({0, 0, w, textHeight})) {
    // A size the shapes cannot take: fall back to 100 x 100, which lays out again.
    bounds.w = 100;
    bounds.h = 100;
    Layout();
    return;
  }
  shape1_.rect = shapeRect;
  label1_.left = 0.0;
  label1_.top = top;
  label1_.width = w;
  laidOutWidth_ = w;
  laidOutHeight_ = h;
}

void GroovyLabel::LayOutIfResized() {
  if (bounds.w != laidOutWidth_ || bounds.h != laidOutHeight_)
    Layout();
}

void GroovyLabel::ShowColours(Colour fill, Colour border, Colour text) {
  shape1_.fill = fill;
  shape1_.border = border;
  label1_.textColour = text;
  Repaint();
}

void GroovyLabel::Repaint() {
  Invalidate();
}

void GroovyLabel::Paint(const Painter& painter) {
  LayOutIfResized();
  shape1_.Paint(painter);
  const int textWidth = TextWidth(label1_.font, label1_.caption);
  // Centred in the label's width; an odd leftover halves to even like every conversion.
  const int x = RoundToInt32(label1_.left + (label1_.width - textWidth) / 2.0);
  painter.Text(label1_.font, label1_.caption, label1_.textColour, x, label1_.PixelTop());
}

Rect GroovyLabel::OpaqueArea() const {
  // The shape fills the control once laid out, as Paint lays it out.
  if (!shape1_.visible || bounds.w <= 0 || bounds.h <= 0)
    return {};
  const int radius = CornerRadius(bounds.w, bounds.h);
  return {0, radius, bounds.w, bounds.h - 2 * radius};
}

void GroovyLabel::MouseMove(const MouseEvent& e) {
  // The loop already keeps events from disabled controls; a direct call is held to that too.
  if (!enabled)
    return;
  LayOutIfResized();
  MouseEvent args = e;
  const Rect caption = label1_.Box();
  if (caption.Contains(static_cast<int>(std::floor(e.x)), static_cast<int>(std::floor(e.y)))) {
    // Over the caption the holder hears the caption's own coordinates.
    args.x -= static_cast<float>(caption.x);
    args.y -= static_cast<float>(caption.y);
  }
  // The holder first: a screen's handler puts out the other buttons before this one lights.
  if (onMouseMove)
    onMouseMove(args);
  if (colourChange_ && !hovering_) {
    hovering_ = true;
    ShowColours(mouseBackColor_, mouseBorderColor_, mouseFontColor_);
  }
}

void GroovyLabel::Click() {
  if (!enabled)
    return;
  if (onClick)
    onClick();
}

void GroovyLabel::ReadProperties(const PropertyBag& bag, const FontSpec& windowFont) {
  enabled = bag.Read("Enabled", true);
  label1_.font = bag.Read("Font", windowFont);
  shape1_.borderWidth = bag.Read("BorderWidth", kDefaultBorderWidth);
  autoRedraw_ = bag.Read("AutoRedraw", false);
  label1_.caption = bag.Read("Caption", kDefaultCaption);
  shape1_.fill = bag.Read("Old_MouseBackColor", kDefaultBackColour);
  shape1_.border = bag.Read("Old_MouseBorderColor", kDefaultBorderColour);
  label1_.textColour = bag.Read("Old_MouseFontColor", kDefaultFontColour);
  normalBackColor_ = bag.Read("Old_MouseBackColor", kDefaultBackColour);
  normalBorderColor_ = bag.Read("Old_MouseBorderColor", kDefaultBorderColour);
  normalFontColor_ = bag.Read("Old_MouseFontColor", kDefaultFontColour);
  mouseBorderColor_ = bag.Read("New_MouseBorderColor", kDefaultBorderColour);
  mouseBackColor_ = bag.Read("New_MouseBackColor", kDefaultBackColour);
  mouseFontColor_ = bag.Read("New_MouseFontColor", kDefaultFontColour);
  colourChange_ = bag.Read("ColourChange", true);
  hovering_ = false;
  Layout();
  Repaint();
}

void GroovyLabel::WriteProperties(PropertyBag& bag, const FontSpec& windowFont) const {
  bag.Write("Enabled", enabled, true);
  bag.Write("Font", label1_.font, windowFont);
  bag.Write("BorderWidth", BorderWidth(), kDefaultBorderWidth);
  bag.Write("AutoRedraw", autoRedraw_, false);
  bag.Write("Caption", label1_.caption, kDefaultCaption);
  bag.Write("Old_MouseBackColor", normalBackColor_, kDefaultBackColour);
  bag.Write("Old_MouseBorderColor", normalBorderColor_, kDefaultBorderColour);
  bag.Write("Old_MouseFontColor", normalFontColor_, kDefaultFontColour);
  bag.Write("New_MouseBorderColor", mouseBorderColor_, kDefaultBorderColour);
  bag.Write("New_MouseBackColor", mouseBackColor_, kDefaultBackColour);
  bag.Write("New_MouseFontColor", mouseFontColor_, kDefaultFontColour);
  bag.Write("ColourChange", colourChange_, true);
}

void GroovyLabel::InitProperties() {
  colourChange_ = true;
  mouseBackColor_ = kDefaultBackColour;
  mouseBorderColor_ = kDefaultBorderColour;
  mouseFontColor_ = kDefaultFontColour;
  // Unset until BackColor, BorderColor and FontColor are written.
  normalBackColor_ = 0;
  normalBorderColor_ = 0;
  normalFontColor_ = 0;
}

}  // namespace zentrix
