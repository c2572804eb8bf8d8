// The gauge: a rounded bar growing from the left over a trough, running from red through yellow
// to green as its value rises towards the maximum.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Control.h"
#include "widgets/PropertyBag.h"
#include "widgets/RoundedShape.h"

namespace zentrix {

class GroovyValue : public Control {
 public:
  static constexpr int16_t kDefaultBorderWidth = 20;
  static constexpr int32_t kDefaultMin = 0;
  static constexpr int32_t kDefaultMax = 100;
  // The last ramp step, reached at a full bar; the ramps hold one entry more that is never read.
  static constexpr int kLastStep = 510;
  static constexpr int kRampSize = 512;

  GroovyValue();

  // --- members, in the order of the control's interface -------------------------------------
  // The bar's border only; the trough keeps its own until the stored settings are read again.
  int16_t BorderWidth() const { return static_cast<int16_t>(shape1_.borderWidth); }
  void SetBorderWidth(int16_t newBorderWidth);

  bool Enabled() const { return enabled; }
  void SetEnabled(bool newEnabled) { enabled = newEnabled; }

  // Bounds writes that would break Min < Max are ignored without a word. Neither redraws: the
  // new bound counts from the next Value.
  int32_t Min() const { return min_; }
  void SetMin(int32_t newMin);
  int32_t Max() const { return max_; }
  void SetMax(int32_t newMax);

  // Clamps into Min..Max (the lower bound first), recolours the bar and lays it out.
  int32_t Value() const { return value_; }
  void SetValue(int32_t newVal);

  // Whether the full-size trough shows behind the bar.
  bool Template() const { return shape2_.visible; }
  void SetTemplate(bool newTemplate);

  // --- placing ----------------------------------------------------------------------------
  // Moves and sizes the gauge, then lays it out; a size the bar cannot take leaves it 100 x 100.
  void Move(const Rect& r);
  void SetBounds(const Rect& r) { Move(r); }

  // --- stored properties --------------------------------------------------------------------
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;
  // A gauge placed for the first time: Value 100 of 0..100; no fraction, no ramps.
  void InitProperties();

  // --- for the record -----------------------------------------------------------------------
  // Value / Max as last computed, always within 0..1 (see SetValue).
  float Fraction() const { return fraction_; }
  int Step() const { return step_; }
  Colour BarFill() const { return shape1_.fill; }
  Colour BarBorder() const { return shape1_.border; }
  int BarWidth() const { return shape1_.rect.w; }
  const RoundedShape& Shape1() const { return shape1_; }
  const RoundedShape& Shape2() const { return shape2_; }
  const std::array<int32_t, kRampSize>& RedRamp() const { return redRamp_; }
  const std::array<int16_t, kRampSize>& GreenRamp() const { return greenRamp_; }

  void Paint(const Painter& painter) override;
  // The trough's band between its corners, when the trough shows.
  Rect OpaqueArea() const override;

 private:
  void BuildRamps();
  void Layout();
  void LayOutIfResized();

  RoundedShape shape1_;  // the bar
  RoundedShape shape2_;  // the trough
  int32_t min_ = kDefaultMin;
  int32_t max_ = kDefaultMax;
  int32_t value_ = 0;
  float fraction_ = 1.0f;  // the design shows the bar at full width
  int step_ = 0;
  int workingRed_ = 0;
  int workingGreen_ = 0;
  std::array<int32_t, kRampSize> redRamp_{};
  std::array<int16_t, kRampSize> greenRamp_{};
  int laidOutWidth_ = -1;
  int laidOutHeight_ = -1;
};

}  // namespace zentrix
