// The gauge: ramp colours and bar widths, clamping, guarded bounds, border width and template.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "widgets/GroovyValue.h"

namespace zentrix {
namespace {

// Test names take letters and digits only: -5 reads "Minus5", "both negative" "BothNegative".
std::string Number(int32_t n) {
  // Widening to int64_t before negating keeps the lowest int32_t from overflowing.
  return n < 0 ? "Minus" + std::to_string(-static_cast<int64_t>(n)) : std::to_string(n);
}
// Capitalises the first letter of each space-separated word and drops the spaces: "zero over zero"
// becomes "ZeroOverZero".
std::string TitleCase(const std::string& words) {
  std::string name;
  bool upper = true;
  for (char c : words) {
    if (c == ' ') {
      upper = true;
    } else {
      // toupper takes an unsigned char value, so the char is cast first.
      name.push_back(upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
      upper = false;
    }
  }
  return name;
}

// The trough size every test places its gauge at.
constexpr int kWidth = 200;
constexpr int kHeight = 20;

// A gauge as a screen makes it: stored settings read, then placed.
void Make(GroovyValue& gauge, const PropertyBag& bag = {}) {
  // The settings are read before placing. Calling this again on a placed gauge re-reads and
  // re-places it, as a later test does.
  gauge.ReadProperties(bag);
  gauge.Move({10, 10, kWidth, kHeight});
}

struct RampCase {
  int32_t value;
  int step;
  Colour fill;
  Colour border;
  int barWidth;
};

class GaugeRamp : public testing::TestWithParam<RampCase> {};

// Step is value / max x 510, floored. The fill comes from the ramps at that step, and the border
// is each fill channel minus 50, floored at 0. Bar width is the fraction x 200, rounded. Example:
// 7500 gives step 382, fill (128, 255, 0), border (78, 205, 0) and width 150.
TEST_P(GaugeRamp, ColourAndWidthFollowTheValue) {
  const RampCase& c = GetParam();
  GroovyValue gauge;
  Make(gauge, {{"Max", 10000}});
  gauge.SetValue(c.value);
  EXPECT_EQ(gauge.Value(), c.value);
  EXPECT_EQ(gauge.Step(), c.step);
  EXPECT_EQ(gauge.BarFill(), c.fill) << "fill of value " << c.value;
  EXPECT_EQ(gauge.BarBorder(), c.border) << "border of value " << c.value;
  EXPECT_EQ(gauge.BarWidth(), c.barWidth);
  // The bar keeps the trough's height, and Shape2 covers the whole gauge from the origin.
  EXPECT_EQ(gauge.Shape1().rect.h, kHeight);
  EXPECT_EQ(gauge.Shape2().rect, (Rect{0, 0, kWidth, kHeight}));
}

INSTANTIATE_TEST_SUITE_P(
    OfMax10000, GaugeRamp,
    testing::Values(RampCase{0, 0, Rgb(255, 0, 0), Rgb(205, 0, 0), 0},
                    // 0.003 x 200 = 0.6 pixels rounds to one.
                    RampCase{30, 1, Rgb(255, 1, 0), Rgb(205, 0, 0), 1},
                    // 0.25 x 510 = 127.5 floors.
                    RampCase{2500, 127, Rgb(255, 127, 0), Rgb(205, 77, 0), 50},
                    RampCase{5000, 255, Rgb(255, 255, 0), Rgb(205, 205, 0), 100},
                    RampCase{7500, 382, Rgb(128, 255, 0), Rgb(78, 205, 0), 150},
                    RampCase{10000, 510, Rgb(0, 255, 0), Rgb(0, 205, 0), kWidth}),
    [](const testing::TestParamInfo<RampCase>& info) {
      return "Value" + std::to_string(info.param.value);
    });

// Up to entry 255, red stays 255 while green rises to 255. From 256 to 510, red falls from 254 to
// 0 while green stays 255. Step tops out at 510, so entry 511 is never used for the bar.
TEST(Gauge, RampsRunRedToGreenAndEndOnAnUnreadEntry) {
  GroovyValue gauge;
  Make(gauge);
  const auto& red = gauge.RedRamp();
  const auto& green = gauge.GreenRamp();
  EXPECT_EQ(red[0], 255);
  EXPECT_EQ(green[0], 0);
  EXPECT_EQ(red[255], 255);
  EXPECT_EQ(green[255], 255);
  EXPECT_EQ(red[256], 254);
  EXPECT_EQ(red[510], 0);
  EXPECT_EQ(green[510], 255);
  EXPECT_EQ(red[511], -1);
}

struct ClampCase {
  int32_t min;
  int32_t max;
  int32_t assigned;
  int32_t stored;
};

class GaugeClamp : public testing::TestWithParam<ClampCase> {};

// Only stored bounds are used here; SetValue clamps the value into them.
TEST_P(GaugeClamp, ValueIsHeldBetweenTheBounds) {
  const ClampCase& c = GetParam();
  GroovyValue gauge;
  Make(gauge, {{"Min", c.min}, {"Max", c.max}});
  gauge.SetValue(c.assigned);
  EXPECT_EQ(gauge.Value(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Bounds, GaugeClamp,
                         testing::Values(ClampCase{0, 10000, 12000, 10000},
                                         ClampCase{0, 10000, -5, 0}, ClampCase{20, 100, 5, 20},
                                         ClampCase{20, 100, 100, 100},
                                         // Stored bounds skip the guard; the lower bound is
                                         // applied first, so the upper one wins.
                                         ClampCase{50, 10, 30, 10}),
                         [](const testing::TestParamInfo<ClampCase>& info) {
                           const ClampCase& c = info.param;
                           return "Min" + Number(c.min) + "Max" + Number(c.max) + "Assigned" +
                                  Number(c.assigned);
                         });

// With min 20 and max 100, a value of 20 gives 20 / 100 = 0.2, not 0, so the bar is 40 pixels
// wide.
TEST(Gauge, FractionCountsFromZeroNotFromMin) {
  GroovyValue gauge;
  Make(gauge, {{"Min", 20}, {"Max", 100}});
  gauge.SetValue(20);
  EXPECT_FLOAT_EQ(gauge.Fraction(), 0.2f);
  EXPECT_EQ(gauge.BarWidth(), kWidth / 5);
}

// Each setter ignores a value that would leave min at or above max. SetMin(-10) must come before
// SetMax(-5): in the other order, -5 would fall below min 99 and be ignored.
TEST(Gauge, BoundWritesThatWouldBreakMinBelowMaxAreIgnored) {
  GroovyValue gauge;
  Make(gauge);  // 0..100
  gauge.SetMax(0);
  gauge.SetMin(100);
  gauge.SetMin(150);
  gauge.SetMax(-1);
  EXPECT_EQ(gauge.Min(), 0);
  EXPECT_EQ(gauge.Max(), 100);
  gauge.SetMin(99);
  gauge.SetMax(100);
  EXPECT_EQ(gauge.Min(), 99);
  gauge.SetMin(-10);
  gauge.SetMax(-5);
  EXPECT_EQ(gauge.Max(), -5);
  EXPECT_EQ(gauge.Min(), -10);
}

// SetMax does not redraw. The bar keeps 100 pixels and its colour until the next SetValue, when 50
// / 200 gives 50 pixels.
TEST(Gauge, NewMaxShowsOnlyAtTheNextValue) {
  GroovyValue gauge;
  Make(gauge, {{"Max", 100}});
  gauge.SetValue(50);
  const Colour fill = gauge.BarFill();
  ASSERT_EQ(gauge.BarWidth(), kWidth / 2);
  gauge.SetMax(200);
  EXPECT_EQ(gauge.BarWidth(), kWidth / 2);
  EXPECT_EQ(gauge.BarFill(), fill);
  gauge.SetValue(50);
  EXPECT_EQ(gauge.BarWidth(), kWidth / 4);
  EXPECT_NE(gauge.BarFill(), fill);
}

struct OddBoundsCase {
  const char* what;
  int32_t min;
  int32_t max;
  int32_t value;
  float fraction;
};

class GaugeOddBounds : public testing::TestWithParam<OddBoundsCase> {};

// Bounds the game never uses still give a bar inside the trough and a step inside the ramps.
TEST_P(GaugeOddBounds, EmptyOrFullNeverOutside) {
  const OddBoundsCase& c = GetParam();
  GroovyValue gauge;
  Make(gauge, {{"Min", c.min}, {"Max", c.max}});
  gauge.SetValue(c.value);
  EXPECT_EQ(gauge.Fraction(), c.fraction) << c.what;
  // An empty bar has step 0 and a full one has kLastStep, so the ramps are never indexed outside
  // their range.
  EXPECT_EQ(gauge.Step(), c.fraction == 0.0f ? 0 : GroovyValue::kLastStep) << c.what;
  EXPECT_EQ(gauge.BarWidth(), c.fraction == 0.0f ? 0 : kWidth) << c.what;
  EXPECT_EQ(gauge.bounds, (Rect{10, 10, kWidth, kHeight})) << c.what;
}

// Negative or zero-divisor fractions come out as 0. The case -150 / -100 = 1.5 comes out as 1, a
// full bar.
INSTANTIATE_TEST_SUITE_P(Unused, GaugeOddBounds,
                         testing::Values(OddBoundsCase{"negative value", -100, 100, -50, 0.0f},
                                         OddBoundsCase{"zero over zero", -10, 0, 0, 0.0f},
                                         OddBoundsCase{"negative over zero", -10, 0, -5, 0.0f},
                                         OddBoundsCase{"both negative", -200, -100, -150, 1.0f}),
                         [](const testing::TestParamInfo<OddBoundsCase>& info) {
                           return TitleCase(info.param.what);
                         });

// SetBorderWidth leaves Shape2 at 20. A write and read carries the new width to both shapes.
TEST(Gauge, BorderWidthWriteChangesTheBarAndRoundTripsToBothShapes) {
  GroovyValue gauge;
  Make(gauge);
  EXPECT_EQ(gauge.Shape1().borderWidth, 20);
  EXPECT_EQ(gauge.Shape2().borderWidth, 20);
  gauge.SetBorderWidth(7);
  EXPECT_EQ(gauge.BorderWidth(), 7);
  EXPECT_EQ(gauge.Shape2().borderWidth, 20);

  PropertyBag stored;
  gauge.WriteProperties(stored);
  GroovyValue again;
  Make(again, stored);
  EXPECT_EQ(again.Shape1().borderWidth, 7);
  EXPECT_EQ(again.Shape2().borderWidth, 7);
}

TEST(Gauge, StoredSettingsRoundTripAndDefaultsAreLeftOut) {
  GroovyValue gauge;
  Make(gauge);
  PropertyBag stored;
  gauge.WriteProperties(stored);
  EXPECT_EQ(stored.Size(), 0u) << "every setting is at its default";

  // Make re-reads the same gauge with keys in mixed letter case.
  Make(gauge, {{"borderwidth", int16_t{5}},
               {"ENABLED", false},
               {"min", -3},
               {"MAX", 400},
               {"template", false}});
  EXPECT_EQ(gauge.BorderWidth(), 5);
  EXPECT_FALSE(gauge.Enabled());
  EXPECT_EQ(gauge.Min(), -3);
  EXPECT_EQ(gauge.Max(), 400);
  EXPECT_FALSE(gauge.Template());
  // Reading sets the fraction to a full bar, in the design's light grey until the first value.
  EXPECT_EQ(gauge.Fraction(), 1.0f);
  EXPECT_EQ(gauge.BarWidth(), kWidth);
  // The fill stays this grey until the first SetValue recolours the bar.
  EXPECT_EQ(gauge.BarFill(), Rgb(192, 192, 192));

  gauge.WriteProperties(stored);
  // Keys are written in this fixed order and spelling, whatever case they were read in.
  const std::vector<std::string> order = {"BorderWidth", "Enabled", "Min", "Max", "Template"};
  ASSERT_EQ(stored.Size(), order.size());
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(stored.Entries()[i].first, order[i]);
}

// Hiding the trough leaves the bar visible and full width.
TEST(Gauge, TemplateFalseHidesTheTroughOnly) {
  GroovyValue gauge;
  Make(gauge, {{"Max", 10}});
  gauge.SetValue(10);
  gauge.SetTemplate(false);
  EXPECT_FALSE(gauge.Shape2().visible);
  EXPECT_TRUE(gauge.Shape1().visible);
  EXPECT_EQ(gauge.BarWidth(), kWidth);
}

// After the fallback, the full bar set by the read spans the new 100-pixel trough.
TEST(Gauge, FailedLayoutFallsBackTo100By100) {
  GroovyValue gauge;
  Make(gauge);
  gauge.Move({3, 4, -20, 30});
  EXPECT_EQ(gauge.bounds, (Rect{3, 4, 100, 100}));
  EXPECT_EQ(gauge.Shape2().rect, (Rect{0, 0, 100, 100}));
  EXPECT_EQ(gauge.BarWidth(), 100);
}

}  // namespace
}  // namespace zentrix
