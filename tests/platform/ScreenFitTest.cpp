// The design screen fitted into windows of every size, and the pointer mapped back onto it.
#include <gtest/gtest.h>

#include "platform/ScreenFit.h"

namespace zentrix {
namespace {

TEST(ScreenFitting, ScaleAndPlaceForEveryCommonScreen) {
  const struct {
    int w, h, asked;
    double scale;
    Rect place;
    int wholeScale;
    bool onePixelEach;
  } cases[] = {
      {800, 600, 0, 1.0, {0, 0, 800, 600}, 1, true},
      {1024, 768, 0, 1.28, {0, 0, 1024, 768}, 2, false},
      {1366, 768, 0, 1.28, {171, 0, 1024, 768}, 2, false},   // bars left and right
      {1920, 1080, 0, 1.8, {240, 0, 1440, 1080}, 2, false},  // the commonest desktop
      {2560, 1440, 0, 2.4, {320, 0, 1920, 1440}, 3, false},
      {3840, 2160, 0, 3.6, {480, 0, 2880, 2160}, 4, false},
      {1600, 1200, 0, 2.0, {0, 0, 1600, 1200}, 2, false},  // a whole fit needs no smoothing
      {800, 900, 0, 1.0, {0, 150, 800, 600}, 1, true},     // bars above and below
      {640, 480, 0, 0.8, {0, 0, 640, 480}, 1, false},      // smaller than the design
      {1920, 1080, 1, 1.0, {560, 240, 800, 600}, 1, true},
      {1920, 1080, 2, 2.0, {160, -60, 1600, 1200}, 2, false},  // asked for: reaches past
      {1920, 1080, 3, 3.0, {-240, -360, 2400, 1800}, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " asked " << c.asked);
    const ScreenFit fit = FitScreen(c.w, c.h, c.asked);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    EXPECT_EQ(fit.place, c.place);
    EXPECT_EQ(fit.wholeScale, c.wholeScale);
    EXPECT_EQ(fit.OnePixelEach(), c.onePixelEach);
  }
}

TEST(ScreenFitting, ThePointerMapsBackWithItsFractionAndOverTheBarsToNothing) {
  const ScreenFit oneToOne = FitScreen(800, 600, 0);
  const ScreenFit wide = FitScreen(1920, 1080, 0);  // 1.8 times, bars 240 pixels wide
  const ScreenFit window = FitScreen(1920, 1080, 1);
  const struct {
    const ScreenFit& fit;
    int wx, wy;
    float x, y;
  } cases[] = {
      {oneToOne, 0, 0, 0.0f, 0.0f},
      {oneToOne, 799, 599, 799.0f, 599.0f},
      {oneToOne, 123, 456, 123.0f, 456.0f},  // exactly the pixel: no fraction at one to one
      {wide, 240, 0, 0.0f, 0.0f},            // the screen's left edge
      {wide, 1679, 1079, 799.444444f, 599.444444f},
      {wide, 249, 9, 5.0f, 5.0f},
      {wide, 250, 10, 5.555556f, 5.555556f},      // a fraction of a design pixel
      {wide, 239, 500, -0.555556f, 277.777778f},  // over the left bar
      {wide, 1680, 500, 800.0f, 277.777778f},     // over the right bar
      {window, 560, 240, 0.0f, 0.0f},
      {window, 559, 839, -1.0f, 599.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "window pixel " << c.wx << "," << c.wy);
    const PointF p = c.fit.ToDesign(c.wx, c.wy);
    EXPECT_NEAR(p.x, c.x, 1e-4);
    EXPECT_NEAR(p.y, c.y, 1e-4);
  }
  // Posted input lands where the design point is drawn, and maps back onto it.
  for (float x : {0.0f, 5.0f, 399.0f, 799.0f}) {
    const Point w = wide.ToWindow(x, 300.0f);
    EXPECT_EQ(static_cast<int>(wide.ToDesign(w.x, w.y).x), static_cast<int>(x)) << x;
  }
}

TEST(ScreenFitting, AWindowOpensAtTheLargestWholeMultipleThatFits) {
  const struct {
    int w, h, scale;
  } cases[] = {{800, 600, 1},   {1024, 768, 1},  {1920, 1040, 1}, {1920, 1200, 2},
               {2560, 1400, 2}, {3840, 2120, 3}, {640, 480, 1},   {3200, 2400, 4}};
  for (const auto& c : cases)
    EXPECT_EQ(LargestWholeScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(ScreenFitting, AWindowAskedForAWholeScaleTakesItWhereItFitsAndTheLargestThatFitsElse) {
  const struct {
    Rect usable;
    int asked, scale;
  } cases[] = {
      {{0, 0, 1920, 1040}, 0, 1},  // none asked: the largest that fits
      {{0, 0, 2560, 1400}, 0, 2},
      {{0, 0, 2560, 1400}, 1, 1},  // smaller than the largest: as asked
      {{0, 0, 2560, 1400}, 2, 2},
      {{0, 0, 2560, 1400}, 3, 2},  // 2400 x 1800 does not fit: the largest that does
      {{0, 0, 1920, 1040}, 2, 1},  // 1200 rows on a 1040-row desktop
      {{0, 0, 3840, 2160}, 3, 3},
      {{0, 0, 3840, 2160}, 32, 3},
      {{0, 0, 1600, 1200}, 2, 2},  // exactly the usable area
      {{0, 0, 640, 480}, 2, 1},    // nothing fits: once, as ever
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowScale(c.usable, c.asked), c.scale)
        << c.usable.w << "x" << c.usable.h << " asked " << c.asked;
  }
}

TEST(ScreenFitting, FullScreenGoesToTheDisplayThatHoldsMostOfTheWindow) {
  // Two displays side by side, the second larger and lower; and a third above the first.
  const Rect displays[] = {{0, 0, 1920, 1080}, {1920, 200, 2560, 1440}, {0, -1080, 1920, 1080}};
  const struct {
    const char* what;
    Rect window;
    int display;
  } cases[] = {
      {"inside the first", {560, 240, 800, 600}, 0},
      {"inside the second", {2500, 600, 1200, 900}, 1},
      {"inside the third", {100, -900, 800, 600}, 2},
      {"mostly on the second", {1700, 300, 800, 600}, 1},
      {"mostly on the first", {1500, 300, 800, 600}, 0},
      {"across the first and third, more above", {100, -500, 800, 600}, 2},
      {"half and half: the first", {1520, 300, 800, 600}, 0},
      {"off every display, nearest the second", {4600, 2000, 400, 300}, 1},
      {"off every display, nearest the third", {-900, -1500, 400, 300}, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DisplayHolding(c.window, displays), c.display) << c.what;
  EXPECT_EQ(DisplayHolding({0, 0, 10, 10}, {}), -1) << "no display";
  const Rect one[] = {{0, 0, 1024, 768}};
  EXPECT_EQ(DisplayHolding({5000, 5000, 10, 10}, one), 0) << "the only display";
}

// The splash is scaled with the screen, but never past the scale that fits the whole design
// screen on the display: 32 times asked for is a crop of the screen, not a 4960 x 3136 splash.
TEST(ScreenFitting, AnOwnWindowIsNeverScaledBeyondWhatFitsTheDisplay) {
  const struct {
    double screen;
    int w, h;
    double own;
  } cases[] = {
      {1.8, 1920, 1080, 1.8},  {32.0, 1920, 1080, 1.8}, {2.0, 1920, 1080, 1.8},
      {2.0, 3840, 2160, 2.0},  {32.0, 3840, 2160, 3.6}, {1.0, 800, 600, 1.0},
      {0.8, 640, 480, 0.8},    {1.0, 640, 480, 1.0},    {32.0, 640, 480, 1.0},
      {32.0, 1600, 1200, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << " times on " << c.w << "x" << c.h);
    const double own = OwnWindowScaleFor(c.screen, c.w, c.h);
    EXPECT_DOUBLE_EQ(own, c.own);
    // The splash, 155 x 98 design pixels, fits the display whenever the design screen does.
    if (c.w >= 800 && c.h >= 600) {
      EXPECT_LE(155 * own, c.w);
      EXPECT_LE(98 * own, c.h);
    }
  }
}

}  // namespace
}  // namespace zentrix
