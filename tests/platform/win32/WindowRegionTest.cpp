// The splash window's shape as a Windows region: exactly the mask's inside pixels, whatever the
// mask's runs and holes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/win32/WindowRegion.h"

namespace zentrix {
namespace {

// Lays the mask out row by row, one byte per pixel at index y * width + x, holding 1 where
// inside(x, y) is true and 0 elsewhere; a zero width or height gives an empty vector.
std::vector<uint8_t> Mask(int width, int height, bool (*inside)(int x, int y)) {
  std::vector<uint8_t> mask(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      mask[static_cast<size_t>(y) * width + x] = inside(x, y) ? 1 : 0;
  }
  return mask;
}

TEST(WindowRegion, HoldsExactlyTheMasksInsidePixels) {
  const struct {
    const char* what;
    int width;
    int height;
    // Each case gives a lambda that captures nothing, so it converts to this plain function
    // pointer, which is the form Mask takes.
    bool (*inside)(int x, int y);
  } cases[] = {
      {"the saucer: a dome on a body", 155, 98,
       [](int x, int y) {
         const auto in = [](double px, double py, double l, double t, double r, double b) {
           const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
           return std::pow((px - cx) / rx, 2) + std::pow((py - cy) / ry, 2) <= 1.0;
         };
         // Tests each pixel's centre against two ellipses set by their bounding boxes: the body
         // spans x 0 to 155 and y 20 to 98, and the dome spans x 40 to 115 and y 0 to 70. A pixel
         // is inside if either ellipse holds it.
         return in(x + 0.5, y + 0.5, 0, 20, 155, 98) || in(x + 0.5, y + 0.5, 40, 0, 115, 70);
       }},
      {"everything", 7, 5, [](int, int) { return true; }},
      {"a ring: two runs on a row", 21, 21,
       [](int x, int y) {
         const int d = (x - 10) * (x - 10) + (y - 10) * (y - 10);
         // Squared distances from (10, 10) of 25 to 100 keep radii 5 to 10, so each middle row has
         // two runs with a hole between them.
         return d <= 100 && d >= 25;
       }},
      {"one pixel in each corner", 9, 6,
       [](int x, int y) { return (x == 0 || x == 8) && (y == 0 || y == 5); }},
      {"a checkerboard", 8, 8, [](int x, int y) { return (x + y) % 2 == 0; }},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> mask = Mask(c.width, c.height, c.inside);
    HRGN region = MakeWindowRegion(c.width, c.height, mask);
    ASSERT_NE(region, nullptr) << c.what;
    int wrong = 0;
    // One pixel around the mask too: nothing of the window's outside is ever in.
    for (int y = -1; y <= c.height; ++y) {
      for (int x = -1; x <= c.width; ++x) {
        const bool inMask = x >= 0 && y >= 0 && x < c.width && y < c.height &&
                            mask[static_cast<size_t>(y) * c.width + x] != 0;
        // Because of the &&, wrong grows only on a mismatch, and only the first three mismatches
        // are reported; the count at 512 still holds them all.
        if ((PtInRegion(region, x, y) != 0) != inMask && ++wrong <= 3)
          ADD_FAILURE() << c.what << ": pixel (" << x << ", " << y << ") should be "
                        << (inMask ? "in" : "out");
      }
    }
    EXPECT_EQ(wrong, 0) << c.what;
    DeleteObject(region);
  }
}

TEST(WindowRegion, AMaskOfTheWrongSizeMakesNoRegion) {
  // A 4 x 4 mask needs 16 bytes, so 15 gives nullptr, as a zero width does.
  EXPECT_EQ(MakeWindowRegion(4, 4, std::vector<uint8_t>(15, 1)), nullptr);
  EXPECT_EQ(MakeWindowRegion(0, 4, {}), nullptr);
}

TEST(WindowRegion, AnEmptyMaskMakesAnEmptyRegion) {
  HRGN region = MakeWindowRegion(3, 3, std::vector<uint8_t>(9, 0));
  ASSERT_NE(region, nullptr);
  RECT box{};
  // A mask with no inside pixels still gives a region and not nullptr, but it has no area.
  EXPECT_EQ(GetRgnBox(region, &box), NULLREGION);
  DeleteObject(region);
}

}  // namespace
}  // namespace zentrix
