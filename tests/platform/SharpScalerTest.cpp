// The sharp scaler against the plain two steps it stands for (the picture blown up with the
// nearest pixel, then smoothed down across and down), at every kind of scale, whole or in
// parts, in both builds of its loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/Raster.h"
#include "platform/SharpScaler.h"

namespace zentrix {
namespace {

Surface Noise(int w, int h, unsigned seed) {
  std::mt19937 dice(seed);
  Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      s.Set(x, y, dice() & 0x00FFFFFFu);
  }
  return s;
}

int Channel(Pixel p, int shift) {
  return static_cast<int>((p >> shift) & 0xFF);
}

// One channel of a and b, b counting w / 256, rounded to the nearest level.
Pixel MixChannels(Pixel a, Pixel b, int w) {
  Pixel out = 0;
  for (int shift : {16, 8, 0}) {
    const int v = (Channel(a, shift) * (256 - w) + Channel(b, shift) * w + 128) >> 8;
    out |= static_cast<Pixel>(v) << shift;
  }
  return out;
}

// Where a scaled pixel samples the blown-up picture along one axis: the two pixels round its
// centre and the second one's weight in 256ths.
struct Sample {
  int b0, b1, weight;
};
Sample SampleAt(int i, int big, int scaled) {
  const double at = std::max(0.0, (i + 0.5) * big / scaled - 0.5);
  const int b0 = std::min(static_cast<int>(at), big - 1);
  return {b0, std::min(b0 + 1, big - 1), static_cast<int>(std::lround((at - b0) * 256))};
}

// The two steps as written: blow the source up `k` times with the nearest pixel into a picture
// of its own, then smooth that down to w x h, across each row and then down, each pass rounded.
Surface Reference(const Surface& src, int w, int h) {
  const double scale =
      std::max(static_cast<double>(w) / src.Width(), static_cast<double>(h) / src.Height());
  const int k = std::max(1, static_cast<int>(std::ceil(scale - 1e-9)));
  Surface big(src.Width() * k, src.Height() * k);
  for (int y = 0; y < big.Height(); ++y) {
    for (int x = 0; x < big.Width(); ++x)
      big.Set(x, y, src.At(x / k, y / k));
  }
  Surface across(w, big.Height());
  for (int y = 0; y < big.Height(); ++y) {
    for (int x = 0; x < w; ++x) {
      const Sample s = SampleAt(x, big.Width(), w);
      across.Set(x, y, MixChannels(big.At(s.b0, y), big.At(s.b1, y), s.weight));
    }
  }
  Surface out(w, h);
  for (int y = 0; y < h; ++y) {
    const Sample s = SampleAt(y, big.Height(), h);
    for (int x = 0; x < w; ++x)
      out.Set(x, y, MixChannels(across.At(x, s.b0), across.At(x, s.b1), s.weight));
  }
  return out;
}

// The first pixel where two pictures differ, or "".
std::string FirstDifference(const Surface& got, const Surface& expected) {
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      if (got.At(x, y) != expected.At(x, y)) {
        return "(" + std::to_string(x) + ", " + std::to_string(y) +
               "): " + std::to_string(got.At(x, y)) + " where " + std::to_string(expected.At(x, y));
      }
    }
  }
  return "";
}

struct Size {
  const char* what;
  int sourceW, sourceH, w, h;
};

// Scales of the game's screens and windows, on small sources with odd sizes so every tail of
// the vector loops runs, and the design screen itself at the commonest desktop.
constexpr Size kSizes[] = {
    {"0.4 times", 45, 31, 18, 12},   {"one to one", 37, 23, 37, 23},
    {"1.28 times", 50, 30, 64, 38},  {"1.8 times", 37, 23, 67, 41},
    {"twice", 37, 23, 74, 46},       {"2.7 times", 30, 22, 81, 59},
    {"three times", 13, 11, 39, 33}, {"stretched across", 20, 20, 97, 23},
    {"odd window", 37, 23, 101, 57}, {"smaller, odd", 37, 23, 29, 17},
    {"two pixels", 2, 2, 9, 7},      {"the design screen at 1920 x 1080", 800, 600, 1440, 1080},
};

class SharpScaling : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ForceBaselineRaster(GetParam()); }
  void TearDown() override { ForceBaselineRaster(false); }
};

INSTANTIATE_TEST_SUITE_P(Raster, SharpScaling, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Baseline" : "ProcessorsBest";
                         });

TEST_P(SharpScaling, AWholePictureIsTheNearestPixelBlownUpThenSmoothedDown) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(size.what);
    const Surface src = Noise(size.sourceW, size.sourceH, 7);
    SharpScaler scaler;
    scaler.Fit(size.sourceW, size.sourceH, size.w, size.h);
    Surface out(size.w, size.h, 0x00ABCDEFu);
    scaler.Scale(src, {0, 0, size.w, size.h}, out, {0, 0});
    EXPECT_EQ(FirstDifference(out, Reference(src, size.w, size.h)), "");
  }
}

TEST_P(SharpScaling, IsCloseToTheUnroundedSmoothing) {
  // The weights in 256ths and a rounding per pass keep every channel within two levels of the
  // exact smoothing: a wrong sample position or weight would show far more on noise.
  const Surface src = Noise(37, 23, 11);
  for (const Size& size : kSizes) {
    if (size.sourceW != 37)
      continue;
    SCOPED_TRACE(size.what);
    SharpScaler scaler;
    scaler.Fit(37, 23, size.w, size.h);
    Surface out(size.w, size.h);
    scaler.Scale(src, {0, 0, size.w, size.h}, out, {0, 0});
    const int k = scaler.WholeScale();
    int worst = 0;
    for (int y = 0; y < size.h; ++y) {
      const double fy = std::max(0.0, (y + 0.5) * 23.0 * k / size.h - 0.5);
      const int y0 = std::min(static_cast<int>(fy), 23 * k - 1), y1 = std::min(y0 + 1, 23 * k - 1);
      for (int x = 0; x < size.w; ++x) {
        const double fx = std::max(0.0, (x + 0.5) * 37.0 * k / size.w - 0.5);
        const int x0 = std::min(static_cast<int>(fx), 37 * k - 1),
                  x1 = std::min(x0 + 1, 37 * k - 1);
        for (int shift : {16, 8, 0}) {
          const auto at = [&](int bx, int by) { return Channel(src.At(bx / k, by / k), shift); };
          const double tx = fx - x0, ty = fy - y0;
          const double exact = (at(x0, y0) * (1 - tx) + at(x1, y0) * tx) * (1 - ty) +
                               (at(x0, y1) * (1 - tx) + at(x1, y1) * tx) * ty;
          worst = std::max(
              worst, static_cast<int>(std::abs(Channel(out.At(x, y), shift) - exact) + 0.5 - 1e-9));
        }
      }
    }
    EXPECT_LE(worst, 2);
  }
}

TEST_P(SharpScaling, WholeMultiplesAreExactPixelCopies) {
  const Surface src = Noise(31, 17, 5);
  for (int k = 1; k <= 4; ++k) {
    SharpScaler scaler;
    scaler.Fit(31, 17, 31 * k, 17 * k);
    Surface out(31 * k, 17 * k);
    scaler.Scale(src, {0, 0, 31 * k, 17 * k}, out, {0, 0});
    for (int y = 0; y < out.Height(); ++y) {
      for (int x = 0; x < out.Width(); ++x)
        ASSERT_EQ(out.At(x, y), src.At(x / k, y / k)) << k << " times, " << x << "," << y;
    }
    // A changed source pixel reaches its own block and no further.
    EXPECT_EQ(scaler.Reach({4, 6, 1, 1}), (Rect{4 * k, 6 * k, k, k})) << k << " times";
  }
}

TEST_P(SharpScaling, ScalingAChangedPartsReachAgainGivesTheWholePictureOfTheChangedSource) {
  // Each source changed in a few parts, and only the reach of each part scaled again over the
  // picture of the old source: the picture of the new source, with no seam at any part's edge.
  std::mt19937 dice(2026);
  for (const Size& size : kSizes) {
    SCOPED_TRACE(size.what);
    Surface src = Noise(size.sourceW, size.sourceH, 3);
    SharpScaler scaler;
    scaler.Fit(size.sourceW, size.sourceH, size.w, size.h);
    Surface out(size.w, size.h);
    scaler.Scale(src, {0, 0, size.w, size.h}, out, {0, 0});
    for (int round = 0; round < 12; ++round) {
      const int x = static_cast<int>(dice() % static_cast<unsigned>(size.sourceW));
      const int y = static_cast<int>(dice() % static_cast<unsigned>(size.sourceH));
      const Rect part{x, y, 1 + static_cast<int>(dice() % 9u), 1 + static_cast<int>(dice() % 7u)};
      const Rect changed = part.Intersect({0, 0, size.sourceW, size.sourceH});
      for (int py = changed.y; py < changed.Bottom(); ++py) {
        for (int px = changed.x; px < changed.Right(); ++px)
          src.Set(px, py, dice() & 0x00FFFFFFu);
      }
      scaler.Scale(src, scaler.Reach(part), out, {0, 0});
      ASSERT_EQ(FirstDifference(out, Reference(src, size.w, size.h)), "")
          << "after part " << round << " at " << x << "," << y;
    }
  }
}

TEST_P(SharpScaling, APictureReachingPastItsTargetWritesOnlyWhatLandsOnIt) {
  // The picture 2.7 times a 30 x 22 source (81 x 59) with its corner at (-20, 9) in a 70 x 60
  // target: what lands is the picture's crop, and the target's other pixels stay as they were.
  const Surface src = Noise(30, 22, 9);
  SharpScaler scaler;
  scaler.Fit(30, 22, 81, 59);
  const Surface whole = Reference(src, 81, 59);
  const Point origin{-20, 9};
  constexpr Pixel kUntouched = 0x00123456u;
  Surface target(70, 60, kUntouched);
  scaler.Scale(src, {0, 0, 81, 59}, target, origin);
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      const int px = x - origin.x, py = y - origin.y;
      const bool inside = px >= 0 && py >= 0 && px < 81 && py < 59;
      ASSERT_EQ(target.At(x, y), inside ? whole.At(px, py) : kUntouched) << x << "," << y;
    }
  }
}

TEST(SharpScalingReach, APartReachesTheScaledPixelsThatMixInAnyOfItsPixels) {
  // 1.8 times across 10 pixels: the blown-up picture is 20 wide, and scaled pixel x samples it
  // at (x + 0.5) x 20 / 18 - 0.5. Source pixel 4 (blown-up 8 and 9) is read by scaled pixel 7
  // (at 7.83, mixing blown-up 7 and 8) and 8 (at 8.94, between 8 and 9); pixel 9 (at 10.06)
  // lies between blown-up 10 and 11, both source pixel 5. An empty or an off-source part
  // reaches nothing.
  SharpScaler scaler;
  scaler.Fit(10, 10, 18, 18);
  EXPECT_EQ(scaler.Reach({4, 4, 1, 1}), (Rect{7, 7, 2, 2}));
  EXPECT_EQ(scaler.Reach({0, 0, 10, 10}), (Rect{0, 0, 18, 18}));
  EXPECT_EQ(scaler.Reach({9, 0, 5, 1}).Right(), 18) << "clipped to the source";
  EXPECT_TRUE(scaler.Reach({3, 3, 0, 5}).Empty());
  EXPECT_TRUE(scaler.Reach({10, 0, 4, 4}).Empty());
  // Shrunk below the source, some pixels are read by no scaled pixel at all.
  scaler.Fit(10, 10, 4, 4);
  int unread = 0;
  for (int x = 0; x < 10; ++x)
    unread += scaler.Reach({x, 0, 1, 1}).Empty() ? 1 : 0;
  EXPECT_GT(unread, 0);
}

}  // namespace
}  // namespace zentrix
