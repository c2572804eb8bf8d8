// Raster operations and clipping, checked against hand-computed pixels.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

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

// The raster loops come in a baseline build and an AVX2 build, picked by the processor. On a
// processor with AVX2 the AVX2 build must be the one that runs, or the tests below would check
// the baseline loops twice and the game's own loops never.
TEST(RasterKernels, TheBaselineCanBeForcedAndTheBestComesBack) {
  // Which build is the best is the processor's own (x86_64/WidestKernelsTest.cpp checks it
  // there).
  const std::string best = RasterKernelName();
  ForceBaselineRaster(true);
  EXPECT_STREQ(RasterKernelName(), "baseline");
  ForceBaselineRaster(false);
  EXPECT_EQ(RasterKernelName(), best);
}

// Random 24-bit pixels: every bit of every colour channel differs from case to case.
Surface RandomSurface(int w, int h, std::mt19937& rng) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.Set(x, y, static_cast<Pixel>(rng()) & 0x00FFFFFFu);
  return s;
}

// The masked draw one pixel at a time, clipped pixel by pixel: the AND where the mask's pixel
// is on the sheet, then the XOR where the image's is, wherever the destination pixel exists.
void PlainMaskedDraw(Surface& dst, int dx, int dy, int w, int h, const Surface& sheet, int frameX,
                     int maskY, int imageY) {
  const auto onSheet = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < sheet.Width() && y < sheet.Height();
  };
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const int x = dx + i, y = dy + j, sx = frameX + i;
      if (x < 0 || y < 0 || x >= dst.Width() || y >= dst.Height())
        continue;
      Pixel p = dst.At(x, y);
      if (onSheet(sx, maskY + j))
        p &= sheet.At(sx, maskY + j);
      if (onSheet(sx, imageY + j))
        p ^= sheet.At(sx, imageY + j);
      dst.Set(x, y, p);
    }
  }
}

// Where two surfaces first differ, or nothing when they are equal.
std::optional<std::pair<int, int>> FirstDifference(const Surface& a, const Surface& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y))
        return std::pair{x, y};
  return std::nullopt;
}

// One placement of a frame: where it lands across (destination column, sheet column) and down
// (destination row, mask and image rows of the sheet), named for the failure message.
struct Across {
  const char* name;
  int dx, frameX;
};
struct Down {
  const char* name;
  int dy, maskY, imageY;
};

// Placements of a w-pixel-wide frame on a destination `dstW` wide from a sheet `sheetW` wide,
// touching each edge of each from both sides.
std::vector<Across> AcrossCases(int w, int dstW, int sheetW) {
  const int half = w / 2 + 1;
  return {
      {"inside", 5, 6},
      {"at the destination's left edge", 0, 6},
      {"one pixel past the destination's left", -1, 6},
      {"half past the destination's left", -half, 6},
      {"wholly left of the destination", -w - 1, 6},
      {"flush with the destination's right", dstW - w, 6},
      {"half past the destination's right", dstW - half, 6},
      {"wholly right of the destination", dstW, 6},
      {"frame at the sheet's left edge", 5, 0},
      {"frame half left of the sheet", 5, -half},
      {"frame flush with the sheet's right", 5, sheetW - w},
      {"frame half past the sheet's right", 5, sheetW - half},
      {"frame wholly beyond the sheet", 5, sheetW + 1},
      {"past the destination's left, frame past the sheet's left", -2, -3},
      {"past the destination's right, frame past the sheet's right", dstW - half, sheetW - w + 3},
      {"past the destination's left, frame past the sheet's right", -3, sheetW - half},
  };
}

// The same down the rows, with the mask and image rows each inside, partly outside or wholly
// outside the sheet, above or below.
std::vector<Down> DownCases(int h, int dstH, int sheetH) {
  const int half = h / 2 + 1;
  return {
      {"inside, mask under the image as the game lays sheets out", 3, h, 0},
      {"inside, image under the mask", 3, 0, h},
      {"mask and image the same rows", 3, 2, 2},
      {"half past the destination's top", -half, h, 0},
      {"wholly above the destination", -h - 1, h, 0},
      {"half past the destination's bottom", dstH - half, h, 0},
      {"wholly below the destination", dstH, h, 0},
      {"taller than the destination", -4, 0, 1},
      {"mask half above the sheet", 3, -half, 1},
      {"mask half below the sheet", 3, sheetH - half, 1},
      {"image half above the sheet", 3, 1, -half},
      {"image half below the sheet", 3, 1, sheetH - half},
      {"mask wholly below the sheet", 3, sheetH + 2, 1},
      {"image wholly above the sheet", 3, 1, -h - 2},
      {"mask above and image below the sheet", 2, -half, sheetH - half},
      {"past the destination's top, image past the sheet's bottom", -2, 0, sheetH - half},
  };
}

// Widths around every multiple of four and eight pixels up to beyond the destination, so each
// width of tail and the narrow rows below one vector all run; and sizes that draw nothing.
constexpr int kWidths[] = {-3, 0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 15, 16, 17, 23, 24, 31, 33, 45};
constexpr int kHeights[] = {-2, 0, 1, 3, 8, 30};

// Each test below runs once with the loops built for this processor and once with the baseline
// build forced, so both builds are checked on whatever machine runs the tests.
class RasterBuilds : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ForceBaselineRaster(GetParam()); }
  void TearDown() override { ForceBaselineRaster(false); }
};

INSTANTIATE_TEST_SUITE_P(Raster, RasterBuilds, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Baseline" : "ProcessorsBest";
                         });

TEST_P(RasterBuilds, MaskedDrawEqualsPixelByPixelDrawAndTheTwoCopies) {
  std::mt19937 rng(20240611);
  const Surface background = RandomSurface(37, 23, rng);
  const Surface sheet = RandomSurface(53, 31, rng);
  int failures = 0;
  for (int w : kWidths) {
    for (int h : kHeights) {
      for (const Across& a : AcrossCases(w, background.Width(), sheet.Width())) {
        for (const Down& d : DownCases(h, background.Height(), sheet.Height())) {
          Surface plain = background, copies = background, drawn = background;
          PlainMaskedDraw(plain, a.dx, d.dy, w, h, sheet, a.frameX, d.maskY, d.imageY);
          Blit(copies, a.dx, d.dy, w, h, sheet, a.frameX, d.maskY, RasterOp::And);
          Blit(copies, a.dx, d.dy, w, h, sheet, a.frameX, d.imageY, RasterOp::Xor);
          MaskedDraw(drawn, a.dx, d.dy, w, h, sheet, a.frameX, d.maskY, d.imageY);
          for (const Surface* expected : {&plain, &copies}) {
            if (auto at = FirstDifference(drawn, *expected)) {
              ADD_FAILURE() << RasterKernelName() << " masked draw of " << w << " x " << h
                            << " differs from the " << (expected == &plain ? "plain" : "two-copy")
                            << " draw at " << at->first << "," << at->second << ": expected "
                            << std::hex << expected->At(at->first, at->second) << ", got "
                            << drawn.At(at->first, at->second) << std::dec << "; across: " << a.name
                            << " (dx " << a.dx << ", frame x " << a.frameX << "); down: " << d.name
                            << " (dy " << d.dy << ", mask row " << d.maskY << ", image row "
                            << d.imageY << ")";
              ASSERT_LT(++failures, 10) << "stopping after ten differences";
            }
          }
        }
      }
    }
  }
}

// Each raster operation, vectorised, against the same copy one pixel at a time.
TEST_P(RasterBuilds, BlitEqualsPixelByPixelCopyForEveryOperation) {
  std::mt19937 rng(7);
  const Surface background = RandomSurface(37, 23, rng);
  const Surface src = RandomSurface(53, 31, rng);
  int failures = 0;
  for (RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Xor}) {
    for (int w : kWidths) {
      for (int h : kHeights) {
        for (const Across& a : AcrossCases(w, background.Width(), src.Width())) {
          for (const Down& d : DownCases(h, background.Height(), src.Height())) {
            Surface expected = background, actual = background;
            for (int j = 0; j < h; ++j) {
              for (int i = 0; i < w; ++i) {
                const int x = a.dx + i, y = d.dy + j, sx = a.frameX + i, sy = d.maskY + j;
                if (x < 0 || y < 0 || x >= expected.Width() || y >= expected.Height() || sx < 0 ||
                    sy < 0 || sx >= src.Width() || sy >= src.Height())
                  continue;
                const Pixel s = src.At(sx, sy), o = expected.At(x, y);
                expected.Set(x, y, op == RasterOp::Copy ? s : op == RasterOp::And ? o & s : o ^ s);
              }
            }
            Blit(actual, a.dx, d.dy, w, h, src, a.frameX, d.maskY, op);
            if (auto at = FirstDifference(actual, expected)) {
              ADD_FAILURE() << RasterKernelName() << " blit (op " << static_cast<int>(op) << ") of "
                            << w << " x " << h << " differs at " << at->first << "," << at->second
                            << "; across: " << a.name << "; down: " << d.name;
              ASSERT_LT(++failures, 10) << "stopping after ten differences";
            }
          }
        }
      }
    }
  }
}

// Frames the size of the game's aliens at every alignment of the destination row to a vector.
TEST_P(RasterBuilds, GameSizedFramesAtEveryAlignment) {
  std::mt19937 rng(76);
  const Surface background = RandomSurface(120, 64, rng);
  const Surface sheet = RandomSurface(912, 100, rng);
  for (int w : {75, 76, 77}) {
    for (int dx = 0; dx < 17; ++dx) {
      for (int frameX : {0, 76 * 3, 76 * 3 + 1}) {
        Surface expected = background, actual = background;
        PlainMaskedDraw(expected, dx, 7, w, 50, sheet, frameX, 50, 0);
        MaskedDraw(actual, dx, 7, w, 50, sheet, frameX, 50, 0);
        auto at = FirstDifference(actual, expected);
        ASSERT_FALSE(at) << RasterKernelName() << " " << w << " x 50 frame at x " << frameX
                         << " drawn at " << dx << ",7 differs at " << at->first << ","
                         << at->second;
      }
    }
  }
}

TEST_P(RasterBuilds, FillSetsEveryPixelOfEverySize) {
  for (int w : {0, 1, 3, 4, 7, 8, 9, 17, 800}) {
    for (int h : {0, 1, 3, 600}) {
      Surface s(w, h, 0x00123456);
      s.Fill(0x00ABCDEF);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(s.At(x, y), 0x00ABCDEFu)
              << RasterKernelName() << " fill of " << w << " x " << h << " at " << x << "," << y;
    }
  }
}

TEST_P(RasterBuilds, FillRectSetsThePartOnTheSurfaceAndNothingElse) {
  const Rect cases[] = {{2, 1, 3, 2}, {-2, -1, 4, 3}, {5, 3, 10, 10},  {9, 0, 3, 3},
                        {0, 0, 0, 4}, {0, 0, 9, 6},   {-5, -5, 20, 20}};
  for (const Rect& r : cases) {
    Surface s(9, 6, 0x00000001);
    FillRect(s, r, 0x00ABCDEF);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 9; ++x)
        ASSERT_EQ(s.At(x, y), r.Contains(x, y) ? 0x00ABCDEFu : 0x00000001u)
            << RasterKernelName() << " fill of " << r.x << "," << r.y << " " << r.w << " x " << r.h
            << " at " << x << "," << y;
  }
}

// --- views: a surface over pixels owned elsewhere, rows a stride apart ----------------------

// A w x h view in the middle of a larger buffer (a window's surface, say), rows `stride` pixels
// apart, with a margin of `kOutside` all round it and between its rows: whatever draws on the
// view must leave the margin as it was.
constexpr Pixel kOutside = 0x00C0FFEE;
struct ViewInBuffer {
  ViewInBuffer(int w, int h, int stride, int left = 3, int top = 2)
      : buffer(static_cast<size_t>(stride) * (h + 2 * top), kOutside),
        view(Surface::View(buffer.data() + static_cast<size_t>(top) * stride + left, w, h,
                           stride)) {}
  // The view's pixels set from `from`, which has its size.
  void Load(const Surface& from) {
    for (int y = 0; y < view.Height(); ++y)
      for (int x = 0; x < view.Width(); ++x)
        view.Set(x, y, from.At(x, y));
  }
  // How many buffer pixels outside the view no longer hold the margin's value.
  int MarginTouched() const {
    const Pixel* first = view.Row(0);
    int touched = 0;
    for (size_t i = 0; i < buffer.size(); ++i) {
      const ptrdiff_t offset = buffer.data() + i - first;
      const ptrdiff_t row = offset >= 0 ? offset / view.Stride() : -1;
      const ptrdiff_t column = offset >= 0 ? offset % view.Stride() : -1;
      const bool inside = row >= 0 && row < view.Height() && column < view.Width();
      if (!inside && buffer[i] != kOutside)
        ++touched;
    }
    return touched;
  }
  std::vector<Pixel> buffer;
  Surface view;
};

TEST(SurfaceView, SeesItsOwnersPixelsRowsAStrideApart) {
  std::vector<Pixel> pixels(10 * 4, 0);
  Surface view = Surface::View(pixels.data() + 10 + 2, 5, 3, 10);
  EXPECT_TRUE(view.IsView());
  EXPECT_EQ(view.Width(), 5);
  EXPECT_EQ(view.Height(), 3);
  EXPECT_EQ(view.Stride(), 10);
  view.Set(4, 2, 0x00ABCDEF);
  EXPECT_EQ(pixels[3 * 10 + 2 + 4], 0x00ABCDEFu) << "written straight into the owner's pixels";
  pixels[1 * 10 + 2 + 0] = 0x00123456;
  EXPECT_EQ(view.At(0, 0), 0x00123456u) << "and read straight from them";
  EXPECT_FALSE(Surface::View(pixels.data(), 5, 3, 4).Valid()) << "rows closer than a row's width";
  EXPECT_FALSE(Surface::View(nullptr, 5, 3, 10).Valid());
}

TEST(SurfaceView, ACopyIsARasterOfItsOwnAndAMoveTakesTheView) {
  ViewInBuffer b(4, 3, 9);
  b.Load(Numbered(4, 3, 0x00110000));
  Surface copy = b.view;
  EXPECT_FALSE(copy.IsView());
  EXPECT_EQ(copy.Stride(), 4);
  ASSERT_FALSE(FirstDifference(copy, b.view));
  copy.Fill(0);
  EXPECT_EQ(b.view.At(1, 1), 0x00110011u) << "the copy's pixels are its own";
  Surface moved = std::move(b.view);
  EXPECT_TRUE(moved.IsView());
  EXPECT_EQ(moved.At(1, 1), 0x00110011u);
  EXPECT_FALSE(b.view.Valid()) << "what a move leaves behind is empty";
  Surface owned = Numbered(4, 3, 0x00220000);
  const Pixel* rows = owned.Data();
  Surface taken = std::move(owned);
  EXPECT_EQ(taken.Data(), rows) << "moving an owning surface keeps its pixels where they are";
  EXPECT_EQ(taken.At(3, 2), 0x00220023u);
}

TEST_P(RasterBuilds, DrawingOnAViewIsDrawingOnARasterAndNothingBeside) {
  std::mt19937 rng(4242);
  const Surface background = RandomSurface(37, 23, rng);
  const Surface sheet = RandomSurface(53, 31, rng);
  int failures = 0;
  for (int w : {1, 3, 4, 9, 17, 45}) {
    for (int h : {1, 8, 30}) {
      for (const Across& a : AcrossCases(w, background.Width(), sheet.Width())) {
        for (const Down& d : DownCases(h, background.Height(), sheet.Height())) {
          Surface expected = background;
          ViewInBuffer onView(background.Width(), background.Height(), background.Width() + 13);
          onView.Load(background);
          MaskedDraw(expected, a.dx, d.dy, w, h, sheet, a.frameX, d.maskY, d.imageY);
          MaskedDraw(onView.view, a.dx, d.dy, w, h, sheet, a.frameX, d.maskY, d.imageY);
          Blit(expected, a.dx + 1, d.dy, w, h, sheet, a.frameX, d.imageY, RasterOp::Copy);
          Blit(onView.view, a.dx + 1, d.dy, w, h, sheet, a.frameX, d.imageY, RasterOp::Copy);
          const auto at = FirstDifference(onView.view, expected);
          const int touched = onView.MarginTouched();
          if (at || touched > 0) {
            ADD_FAILURE() << RasterKernelName() << " " << w << " x " << h
                          << " on a view: " << (at ? "differs inside it" : "") << " " << touched
                          << " pixels beside it touched; across: " << a.name
                          << "; down: " << d.name;
            ASSERT_LT(++failures, 10) << "stopping after ten differences";
          }
        }
      }
    }
  }
}

TEST_P(RasterBuilds, AViewAsTheSourceReadsOnlyItsOwnPixels) {
  std::mt19937 rng(99);
  const Surface picture = RandomSurface(29, 17, rng);
  const Surface background = RandomSurface(37, 23, rng);
  ViewInBuffer source(picture.Width(), picture.Height(), picture.Width() + 5);
  source.Load(picture);
  for (RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Xor}) {
    for (const Across& a : AcrossCases(12, background.Width(), picture.Width())) {
      for (const Down& d : DownCases(9, background.Height(), picture.Height())) {
        Surface expected = background, actual = background;
        Blit(expected, a.dx, d.dy, 12, 9, picture, a.frameX, d.maskY, op);
        Blit(actual, a.dx, d.dy, 12, 9, source.view, a.frameX, d.maskY, op);
        const auto at = FirstDifference(actual, expected);
        ASSERT_FALSE(at) << RasterKernelName() << " op " << static_cast<int>(op) << " from a view"
                         << " differs at " << at->first << "," << at->second
                         << "; across: " << a.name << "; down: " << d.name;
      }
    }
  }
}

TEST_P(RasterBuilds, FillingAViewFillsItAndNothingBeside) {
  for (int w : {1, 3, 8, 9, 17}) {
    for (int h : {1, 3, 7}) {
      ViewInBuffer b(w, h, w + 6);
      b.view.Fill(0x00ABCDEF);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(b.view.At(x, y), 0x00ABCDEFu) << w << " x " << h << " at " << x << "," << y;
      EXPECT_EQ(b.MarginTouched(), 0) << w << " x " << h;
    }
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
