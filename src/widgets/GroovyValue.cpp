// The gauge: guarded bounds, the colour ramps, the bar's colour and width, stored properties.
#include "widgets/GroovyValue.h"

#include <algorithm>
#include <cmath>

#include "game/Numeric.h"

namespace zentrix {

GroovyValue::GroovyValue() {
  // The design look: a light-grey bar over a grey trough, 15-pixel borders.
  shape1_.fill = Rgb(192, 192, 192);
  shape1_.border = Rgb(128, 128, 128);
  shape1_.borderWidth = 15;
  shape2_.fill = Rgb(128, 128, 128);
  shape2_.border = Rgb(64, 64, 64);
  shape2_.borderWidth = 15;
}

void GroovyValue::SetBorderWidth(int16_t newBorderWidth) {
  shape1_.borderWidth = newBorderWidth;
  Invalidate();
}

void GroovyValue::SetMin(int32_t newMin) {
  if (newMin < max_)
    min_ = newMin;
}

void GroovyValue::SetMax(int32_t newMax) {
  if (newMax > min_)
    max_ = newMax;
}

void GroovyValue::SetValue(int32_t newVal) {
  const RoundedShape before = shape1_;
  // The lower bound first, so a Min above Max (possible only through stored settings) ends at Max.
  value_ = newVal;
  if (value_ < min_)
    value_ = min_;
  if (value_ > max_)
    value_ = max_;
  // Measured from zero, not from Min: divided in double, kept in single precision.
  float fraction = static_cast<float>(static_cast<double>(value_) / static_cast<double>(max_));
  // The game only ever uses Min 0 and a positive Max. Other bounds can give no number (0 / 0),
  // an infinity (Max 0) or a fraction outside 0..1 (a negative Min, or both bounds negative):
  // those show as an empty or a full bar, so the bar never runs backwards or past the trough and
  // the step never leaves the ramps.
  if (std::isnan(fraction))
    fraction = 0.0f;
  fraction_ = std::clamp(fraction, 0.0f, 1.0f);
  // The product is formed in double from the single-precision fraction: 0.25f * 510 = 127.5
  // floors to 127, and 30 / 10000 lands on step 1.
  step_ = std::clamp(FloorToInt32(static_cast<double>(fraction_) * kLastStep), 0, kLastStep);
  int red = redRamp_[static_cast<size_t>(step_)];
  int green = greenRamp_[static_cast<size_t>(step_)];
  shape1_.fill = Rgb(red, green, 0);
  // The border is the fill a shade darker: 50 off red and green, never below 0.
  workingRed_ = std::max(red, 50);
  workingGreen_ = std::max(static_cast<int>(green), 50);
  shape1_.border = Rgb(workingRed_ - 50, workingGreen_ - 50, 0);
  Layout();
  // The tick sets the value every time; the screen repaints the bar only when it looks
  // different.
  if (!(shape1_ == before))
    Invalidate();
}

void GroovyValue::SetTemplate(bool newTemplate) {
  shape2_.visible = newTemplate;
  Invalidate();
}

void GroovyValue::Move(const Rect& r) {
  bounds = r;
  Layout();
}

void GroovyValue::Layout() {
  const int w = bounds.w, h = bounds.h;
  // The bar's width is the control's width times the fraction in single precision, rounded
  // half to even to whole pixels.
  const float barWidth = static_cast<float>(w) * fraction_;
  const Rect bar{0, 0, RoundToInt32(barWidth), h};
  const Rect trough{0, 0, w, h};
  if (!FitsMove(bar) || !FitsMove(trough)) {
    // A size the shapes cannot take: fall back to 100 x 100, which lays out again. The fraction
    // is kept within 0..1, so the fallback size always fits.
    bounds.w = 100;
    bounds.h = 100;
    Layout();
    return;
  }
  shape1_.rect = bar;
  shape2_.rect = trough;
  laidOutWidth_ = w;
  laidOutHeight_ = h;
}

void GroovyValue::LayOutIfResized() {
  if (bounds.w != laidOutWidth_ || bounds.h != laidOutHeight_)
    Layout();
}

Rect GroovyValue::OpaqueArea() const {
  // The trough fills the control once laid out, as Paint lays it out.
  if (!shape2_.visible || bounds.w <= 0 || bounds.h <= 0)
    return {};
  const int radius = CornerRadius(bounds.w, bounds.h);
  return {0, radius, bounds.w, bounds.h - 2 * radius};
}

void GroovyValue::Paint(const Painter& painter) {
  LayOutIfResized();
  // Outside the rounded corners (and everywhere, with the trough hidden) the window behind
  // shows through rather than the control's own grey.
  shape2_.Paint(painter);
  shape1_.Paint(painter);
}

void GroovyValue::BuildRamps() {
  // Red full and green rising to half way, then green full and red falling; entry 511 (red -1)
  // is never read.
  for (int i = 0; i <= 255; ++i) {
    greenRamp_[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    redRamp_[static_cast<size_t>(i)] = 255;
  }
  for (int i = 256; i <= 511; ++i) {
    greenRamp_[static_cast<size_t>(i)] = 255;
    redRamp_[static_cast<size_t>(i)] = redRamp_[static_cast<size_t>(i - 1)] - 1;
  }
}

void GroovyValue::ReadProperties(const PropertyBag& bag) {
  shape1_.borderWidth = bag.Read("BorderWidth", kDefaultBorderWidth);
  shape2_.borderWidth = bag.Read("BorderWidth", kDefaultBorderWidth);
  enabled = bag.Read("Enabled", true);
  // Stored bounds are taken as they are, without the writes' guard.
  min_ = bag.Read("Min", kDefaultMin);
  max_ = bag.Read("Max", kDefaultMax);
  fraction_ = 1.0f;
  shape2_.visible = bag.Read("Template", true);
  BuildRamps();
  Layout();
  Invalidate();
}

void GroovyValue::WriteProperties(PropertyBag& bag) const {
  bag.Write("BorderWidth", BorderWidth(), kDefaultBorderWidth);
  bag.Write("Enabled", enabled, true);
  bag.Write("Min", min_, kDefaultMin);
  bag.Write("Max", max_, kDefaultMax);
  bag.Write("Template", shape2_.visible, true);
}

void GroovyValue::InitProperties() {
  value_ = 100;
  min_ = 0;
  max_ = 100;
}

}  // namespace zentrix
