// The widgets in a real form under the headless loop: what the composed window shows, and that a
// disabled button hears nothing from the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Form.h"
#include "support/Headless.h"
#include "widgets/GroovyLabel.h"
#include "widgets/GroovyValue.h"
#include "widgets/ScreenLooks.h"

namespace zentrix {
namespace {

// Everything the widgets leave undrawn shows this form colour in the composed window, which is
// what the corner and below-the-bounds checks compare against.
constexpr Colour kBackdrop = Rgb(0, 0, 32);
constexpr Colour kLightGreen = Rgb(192, 255, 192);
constexpr Colour kGreen = Rgb(0, 128, 0);

// Fixed placement, bounds and back colour give each test the same known window to read pixels
// from.
class TestForm : public Form {
 public:
  TestForm() {
    placement = FormPlacement::TopLeft;
    bounds = {0, 0, 420, 260};
    backColour = kBackdrop;
  }
};

// The colour at a point of a control, in the composed window.
Colour At(App& app, const Control& control, int x, int y) {
  // Offsets passed to At are local to the control, so (0, 0) is the control's own top-left corner
  // wherever it sits in the window.
  const Point p = control.PositionInWindow();
  return FromPixel(app.Composed().At(p.x + x, p.y + y));
}

// Reads every pixel of a control-local rectangle and counts exact matches; the loops stop before
// Right() and Bottom(), so those edges are not read.
int CountColour(App& app, const Control& control, const Rect& area, Colour colour) {
  int count = 0;
  for (int y = area.y; y < area.Bottom(); ++y) {
    for (int x = area.x; x < area.Right(); ++x)
      count += At(app, control, x, y) == colour ? 1 : 0;
  }
  return count;
}

// The gauge is changed and redrawn inside the headless loop, with each case checked right after
// its own Redraw; the button checks afterwards read the window left by the final redraw.
TEST(WidgetPixels, RoundedFillInnerBorderCentredCaptionAndGaugeBar) {
  test::Headless headless;
  App& app = headless.app();
  TestForm form;
  GroovyLabel button;
  GroovyValue gauge;
  form.Add(button);
  form.Add(gauge);
  button.ReadProperties(TitleLook("Zentrix"));
  // Placed the way a layout table places it: bounds written, laid out when first drawn.
  button.bounds = {20, 20, 240, 80};
  // With Max at 10000 the cases below expect the bar to cover value/10000 of the gauge's 300-pixel
  // width: 5000 gives 150 and 2500 gives 75.
  gauge.ReadProperties({{"BorderWidth", int16_t{4}}, {"Max", 10000}});
  gauge.Move({20, 140, 300, 30});
  form.Show();

  // One gauge state: the value set, whether the trough template is on, the bar width in pixels it
  // should produce, and the fill and border colours expected at that value.
  struct GaugeCase {
    int32_t value;
    bool troughShown;
    int barWidth;
    Colour fill;
    Colour border;
  };
  const GaugeCase gaugeCases[] = {
      {10000, true, 300, Rgb(0, 255, 0), Rgb(0, 205, 0)},
      {5000, true, 150, Rgb(255, 255, 0), Rgb(205, 205, 0)},
      {2500, false, 75, Rgb(255, 127, 0), Rgb(205, 77, 0)},
  };

  headless.RunWith([&] {
    for (const GaugeCase& c : gaugeCases) {
      gauge.SetTemplate(c.troughShown);
      gauge.SetValue(c.value);
      app.Redraw();
      // Failures inside this iteration are tagged with the value, so a report names the case that
      // failed.
      SCOPED_TRACE("gauge value " + std::to_string(c.value));
      EXPECT_EQ(At(app, gauge, c.barWidth / 2, 15), c.fill);
      EXPECT_EQ(At(app, gauge, 1, 15), c.border) << "border inside the bar's left edge";
      EXPECT_EQ(At(app, gauge, c.barWidth - 1, 15), c.border) << "and its right edge";
      EXPECT_EQ(At(app, gauge, 0, 0), kBackdrop) << "corner outside the curve";
      // A full-width bar leaves no trough to probe. For shorter bars, column 298 lies just inside
      // the right end, and the point midway between the bar's end and 300 lies in the uncovered
      // part, e.g. (150 + 300) / 2 = 225 at value 5000.
      if (c.barWidth < 300) {
        // With the trough on, the uncovered part reads dark grey near the end and mid grey midway.
        // With it off, the backdrop shows through.
        EXPECT_EQ(At(app, gauge, 298, 15), c.troughShown ? Rgb(64, 64, 64) : kBackdrop);
        EXPECT_EQ(At(app, gauge, (c.barWidth + 300) / 2, 15),
                  c.troughShown ? Rgb(128, 128, 128) : kBackdrop);
      }
    }
    // Keep the last look for the picture with the trough showing.
    gauge.SetTemplate(true);
    app.Redraw();
  });

  // The button: light-green fill, a 10-pixel green border inside the bounds, untouched corners.
  EXPECT_EQ(button.bounds, (Rect{20, 20, 240, 80}));
  // Rows 12 and 67 at the centre column are inside the 10-pixel border but clear of the caption,
  // so they show plain fill.
  EXPECT_EQ(At(app, button, 120, 12), kLightGreen);
  EXPECT_EQ(At(app, button, 120, 67), kLightGreen);
  // Columns 0 and 9 are the outer and inner edges of the border, and column 10 is the first fill
  // pixel. Column 239 and row 79 are the last column and row inside the 240 x 80 bounds.
  EXPECT_EQ(At(app, button, 0, 40), kGreen);
  EXPECT_EQ(At(app, button, 9, 40), kGreen);
  EXPECT_EQ(At(app, button, 10, 40), kLightGreen);
  EXPECT_EQ(At(app, button, 239, 40), kGreen);
  EXPECT_EQ(At(app, button, 120, 79), kGreen);
  EXPECT_EQ(At(app, button, 120, 80), kBackdrop) << "nothing drawn below the bounds";
  for (const Point& corner : {Point{0, 0}, Point{239, 0}, Point{0, 79}, Point{239, 79}})
    EXPECT_EQ(At(app, button, corner.x, corner.y), kBackdrop) << corner.x << "," << corner.y;

  // The caption in solid green around the middle, balanced left and right of the centre line.
  const int left = CountColour(app, button, {10, 10, 110, 60}, kGreen);
  // The two halves split the inside of the border at column 120, the button's centre (240 / 2).
  // The left half covers columns 10 to 119 and the right half 120 to 229, both over rows 10 to 69.
  const int right = CountColour(app, button, {120, 10, 110, 60}, kGreen);
  EXPECT_GT(left, 20);
  EXPECT_GT(right, 20);
  // The halves must differ by less than a third of their sum: 60 against 40 passes (20 < 33), but
  // 80 against 20 fails (60 is not below 33).
  EXPECT_LT(std::abs(left - right), (left + right) / 3) << left << " against " << right;

  // The composed window is written out as a picture; the only check is that the save reports
  // success.
  const std::string picture = test::KeptPicturePath("zentrix-widgets.png");
  EXPECT_TRUE(SavePicture(app.Composed(), picture)) << picture;
}

// One input scenario: whether the button is enabled, the mouse-move and click callback counts
// expected after the script, and whether it should be hovering at the end.
struct InputCase {
  bool enabled;
  int moves;
  int clicks;
  bool lit;
};

class ButtonInput : public testing::TestWithParam<InputCase> {};

TEST_P(ButtonInput, ThePlayersMouseReachesOnlyAnEnabledButton) {
  const InputCase& c = GetParam();
  test::Headless headless;
  TestForm form;
  GroovyLabel button;
  form.Add(button);
  // The Enabled property is layered onto the confirm look before it is read, so it arrives the
  // same way as the look's other properties.
  button.ReadProperties(ConfirmLook("ok").With({{"Enabled", c.enabled}}));
  button.Move({40, 40, 120, 50});
  int moves = 0, clicks = 0;
  button.onMouseMove = [&](const MouseEvent&) { ++moves; };
  button.onClick = [&] { ++clicks; };
  form.Show();
  // Two moves and a click are played in the loop. An enabled button is expected to report three
  // moves and one click and to end up hovering, while a disabled one reports nothing.
  headless.MoveTo(button, 10, 10).MoveTo(button, 20, 12).ClickOn(button).Run();
  EXPECT_EQ(moves, c.moves);
  EXPECT_EQ(clicks, c.clicks);
  EXPECT_EQ(button.Hovering(), c.lit);
}

// The instance names come from the parameter, so results read Enabled and Disabled instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Enabled, ButtonInput,
                         testing::Values(InputCase{true, 3, 1, true},
                                         InputCase{false, 0, 0, false}),
                         [](const testing::TestParamInfo<InputCase>& info) {
                           return std::string(info.param.enabled ? "Enabled" : "Disabled");
                         });

// The holder's MouseMove hears the buttons held and the shift keys, as the player has them.
TEST(HoverButton, TheHoldersMoveHearsTheButtonsAndShiftKeysHeld) {
  test::Headless headless;
  TestForm form;
  GroovyLabel button;
  form.Add(button);
  button.ReadProperties(ConfirmLook("ok"));
  button.Move({40, 40, 120, 50});
  std::vector<MouseEvent> moves;
  button.onMouseMove = [&](const MouseEvent& e) { moves.push_back(e); };
  form.Show();
  // Shift is set between the press and the second move and cleared before the release, so only the
  // second move should carry it. The first move comes before the press, so it should carry no
  // button.
  headless.MoveTo(button, 10, 10)
      .Press(button, 10, 10, kLeftButton)
      .Then([&] { headless.app().SetShiftState(kShiftMask); })
      .MoveTo(button, 20, 12)
      .Then([&] { headless.app().SetShiftState(0); })
      .Release(button, 20, 12, kLeftButton)
      .Run();
  // ASSERT ends the test here on a wrong count, before the fixed indexes below are read.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].button, 0);
  EXPECT_EQ(moves[0].shift, 0);
  EXPECT_EQ(moves[1].button, kLeftButton);
  EXPECT_EQ(moves[1].shift, kShiftMask);
}

}  // namespace
}  // namespace zentrix
