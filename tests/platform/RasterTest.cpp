// Raster operations and clipping, checked against hand-computed pixels.
#include <gtest/gtest.h>

#include "game/Numeric.h"
#include "platform/Raster.h"
#include "platform/Region.h"

namespace zentrix {
namespace {

// A 4 x 3 surface whose pixel (x, y) is 0x00yyxx?? -- distinct, easy to read back.
Surface Numbered(int w, int h, Pixel base) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.Set(x, y, base + static_cast<Pixel>(y * 16 + x));
  return s;
}

TEST(RasterOps, CombineEveryBitOfEveryChannel) {
  struct Case {
    RasterOp op;
    Pixel dst, src, expected;
  };
  const Case cases[] = {
      {RasterOp::Copy, 0x00123456, 0x00ABCDEF, 0x00ABCDEF},
      {RasterOp::And, 0x00F0F0F0, 0x00FF0F33, 0x00F00030},
      {RasterOp::Xor, 0x00F0F0F0, 0x00FF0F33, 0x000FFFC3},
      {RasterOp::Xor, 0x00000000, 0x00808080, 0x00808080},
  };
  for (const Case& c : cases) {
    Surface dst(1, 1, c.dst), src(1, 1, c.src);
    Blit(dst, 0, 0, 1, 1, src, 0, 0, c.op);
    EXPECT_EQ(dst.At(0, 0), c.expected) << "op " << static_cast<int>(c.op);
  }
}

// Each case copies a rectangle and lists which destination pixels change.
TEST(RasterOps, ClipsDestinationAndLeavesPixelsWhereSourceIsMissing) {
  struct Case {
    const char* name;
    int dx, dy, w, h, sx, sy;
  };
  const Case cases[] = {
      {"inside", 1, 1, 2, 2, 0, 0},
      {"past the destination's left and top", -1, -1, 3, 3, 0, 0},
      {"past the destination's right and bottom", 3, 2, 3, 3, 0, 0},
      {"source starts left of the source", 0, 0, 3, 2, -2, 0},
      {"source runs past the source's right", 0, 0, 4, 2, 3, 1},
      {"frame beyond the sheet", 0, 0, 2, 2, 10, 0},
      {"everything outside", 9, 9, 2, 2, 0, 0},
  };
  const Surface src = Numbered(4, 3, 0x00AA0000);
  for (const Case& c : cases) {
    Surface dst(5, 4, 0x00000001);
    Blit(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, RasterOp::Copy);
    for (int y = 0; y < dst.Height(); ++y) {
      for (int x = 0; x < dst.Width(); ++x) {
        int i = x - c.dx, j = y - c.dy;
        int sx = c.sx + i, sy = c.sy + j;
        bool copied = i >= 0 && j >= 0 && i < c.w && j < c.h && sx >= 0 && sy >= 0 &&
                      sx < src.Width() && sy < src.Height();
        Pixel expected = copied ? src.At(sx, sy) : 0x00000001;
        ASSERT_EQ(dst.At(x, y), expected) << c.name << " at " << x << "," << y;
      }
    }
  }
}

TEST(RasterOps, MaskedDrawShowsSpriteInFootprintAndBackgroundElsewhere) {
  // A 2 x 1 frame: the left pixel is the sprite (red), the right one transparent.
  Surface sheet(2, 2);
  sheet.Set(0, 0, 0x00FF0000);  // image row
  sheet.Set(1, 0, 0x00000000);
  sheet.Set(0, 1, 0x00000000);  // mask row: black over the sprite
  sheet.Set(1, 1, 0x00FFFFFF);
  Surface dst(3, 1, 0x00123456);
  MaskedDraw(dst, 1, 0, 2, 1, sheet, 0, 1, 0);
  EXPECT_EQ(dst.At(0, 0), 0x00123456u);
  EXPECT_EQ(dst.At(1, 0), 0x00FF0000u);
  EXPECT_EQ(dst.At(2, 0), 0x00123456u);
}

// The one-pass masked draw must give exactly the AND pass followed by the XOR pass, whatever
// the clipping: sprites past every edge, frames past the sheet, mask rows missing.
TEST(RasterOps, MaskedDrawEqualsTheTwoCopiesAtEveryClipping) {
  Surface sheet = Numbered(24, 10, 0x00305070);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 24; ++x)
      sheet.Set(x, y + 5, (x + y) % 3 == 0 ? 0x00FFFFFF : 0);
  const int offsets[] = {-13, -5, 0, 3, 17};
  const int frames[] = {0, 9, 20, 30};
  const int maskRows[] = {5, 7, -2};
  for (int dx : offsets)
    for (int dy : offsets)
      for (int fx : frames)
        for (int maskY : maskRows) {
          Surface expected = Numbered(20, 12, 0x00010203), actual = expected;
          Blit(expected, dx, dy, 11, 5, sheet, fx, maskY, RasterOp::And);
          Blit(expected, dx, dy, 11, 5, sheet, fx, 0, RasterOp::Xor);
          MaskedDraw(actual, dx, dy, 11, 5, sheet, fx, maskY, 0);
          for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 20; ++x)
              ASSERT_EQ(actual.At(x, y), expected.At(x, y))
                  << "at " << x << "," << y << " drawing frame x " << fx << " mask row " << maskY
                  << " to " << dx << "," << dy;
        }
}

TEST(Rounding, HalvesGoToEvenAndFloorGoesDown) {
  struct Case {
    double value;
    int32_t rounded, floored;
  };
  const Case cases[] = {{0.5, 0, 0},    {1.5, 2, 1},       {2.5, 2, 2},    {-0.5, 0, -1},
                        {-1.5, -2, -2}, {125.2, 125, 125}, {-2.5, -2, -3}, {2.51, 3, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt32(c.value), c.rounded) << c.value;
    EXPECT_EQ(FloorToInt32(c.value), c.floored) << c.value;
  }
}

TEST(Region, UnionOfEllipsesTouchesTheBoxEdges) {
  Region saucer = Region::Ellipse(0, 20, 155, 98).Union(Region::Ellipse(40, 0, 115, 70));
  EXPECT_TRUE(saucer.Contains(0, 59));    // body's left edge
  EXPECT_TRUE(saucer.Contains(154, 59));  // body's right edge
  EXPECT_TRUE(saucer.Contains(77, 97));   // body's bottom edge
  EXPECT_TRUE(saucer.Contains(77, 0));    // dome's top
  EXPECT_FALSE(saucer.Contains(0, 0));    // corners are cut away
  EXPECT_FALSE(saucer.Contains(154, 97));
  EXPECT_FALSE(saucer.Contains(30, 5));
  auto mask = saucer.Mask(155, 98);
  EXPECT_EQ(mask[59 * 155 + 0], 1);
  EXPECT_EQ(mask[0], 0);
}

}  // namespace
}  // namespace zentrix
