// The screen's damage as 16 x 16 tiles, read back as a few rectangles covering every change.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/TileRegion.h"

namespace zentrix {
namespace {

// Which pixels of a w x h surface the rectangles cover, and how many times.
std::vector<int> Coverage(std::span<const Rect> rects, int w, int h) {
  std::vector<int> cover(static_cast<size_t>(w) * h, 0);
  for (const Rect& added : rects) {
    const Rect r = added.Intersect({0, 0, w, h});
    for (int y = r.y; y < r.Bottom(); ++y) {
      for (int x = r.x; x < r.Right(); ++x)
        ++cover[static_cast<size_t>(y) * w + x];
    }
  }
  return cover;
}

TEST(TileRegion, AFewChangesComeBackAsTheyWereClipped) {
  TileRegion region(800, 600);
  const std::vector<Rect> added = {
      {3, 3, 3, 3}, {-5, 10, 20, 20}, {790, 590, 50, 50}, {900, 0, 5, 5}, {3, 3, 3, 3}};
  for (const Rect& r : added)
    region.Add(r);
  const std::span<const Rect> rects = region.Rects();
  EXPECT_EQ(std::vector<Rect>(rects.begin(), rects.end()),
            (std::vector<Rect>{{3, 3, 3, 3}, {0, 10, 15, 20}, {790, 590, 10, 10}, {3, 3, 3, 3}}));
}

TEST(TileRegion, ManyChangesGoIntoTheTiles) {
  TileRegion region(800, 600);
  // Single pixels ten apart along the rows of the first row of tiles; the one past kExact tips
  // them all into tiles.
  for (int i = 0; i <= TileRegion::kExact; ++i)
    region.Add({(i % 64) * 10, (i / 64) * 3, 1, 1});
  const std::span<const Rect> rects = region.Rects();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (Rect{0, 0, 640, 16}));
}

TEST(TileRegion, RectanglesCoverTheTilesTouchedOnceEach) {
  const struct {
    std::vector<Rect> added;
    std::vector<Rect> expected;
  } cases[] = {
      {{}, {}},
      {{{3, 3, 3, 3}}, {{0, 0, 16, 16}}},                     // a star: its one tile
      {{{14, 14, 4, 4}}, {{0, 0, 32, 32}}},                   // across four tiles
      {{{0, 0, 16, 16}, {16, 0, 16, 16}}, {{0, 0, 32, 16}}},  // a run along a row
      {{{0, 0, 10, 40}}, {{0, 0, 16, 48}}},                   // runs down a column join
      {{{0, 0, 40, 10}, {0, 20, 10, 10}}, {{0, 0, 48, 16}, {0, 16, 16, 16}}},
      {{{790, 590, 50, 50}}, {{784, 576, 16, 24}}},  // clipped at the edges
      {{{-5, -5, 2, 2}, {900, 0, 5, 5}}, {}},        // wholly off: nothing
  };
  for (const auto& c : cases) {
    TileRegion region(800, 600, /*exactLimit=*/0);
    for (const Rect& r : c.added)
      region.Add(r);
    EXPECT_EQ(region.Empty(), c.expected.empty());
    const std::span<const Rect> rects = region.Rects();
    EXPECT_EQ(std::vector<Rect>(rects.begin(), rects.end()), c.expected);
  }
}

TEST(TileRegion, ManyRandomChangesAreAllCoveredAndNothingTwice) {
  std::mt19937 dice(7);
  for (int round = 0; round < 50; ++round) {
    TileRegion region(699, 467, /*exactLimit=*/0);
    std::vector<Rect> added;
    const int count = static_cast<int>(dice() % 60);
    for (int i = 0; i < count; ++i) {
      added.push_back({static_cast<int>(dice() % 760) - 30, static_cast<int>(dice() % 520) - 30,
                       static_cast<int>(dice() % 80), static_cast<int>(dice() % 70)});
      region.Add(added.back());
    }
    const std::vector<int> changed = Coverage(added, 699, 467);
    const std::vector<int> covered = Coverage(region.Rects(), 699, 467);
    for (size_t p = 0; p < changed.size(); ++p) {
      ASSERT_LE(covered[p], 1) << "pixel " << p << " covered twice, round " << round;
      if (changed[p] > 0) {
        ASSERT_EQ(covered[p], 1) << "changed pixel " << p << " not covered, round " << round;
      }
    }
  }
}

TEST(TileRegion, WholeAndClearedAgain) {
  TileRegion region(100, 50, /*exactLimit=*/0);
  region.Add({1, 1, 1, 1});
  region.AddWhole();
  ASSERT_EQ(region.Rects().size(), 1u);
  EXPECT_EQ(region.Rects()[0], (Rect{0, 0, 100, 50}));
  region.Clear();
  EXPECT_TRUE(region.Empty());
  EXPECT_TRUE(region.Rects().empty());
  region.Add({50, 40, 10, 10});
  EXPECT_EQ(region.Rects()[0], (Rect{48, 32, 16, 18}));
}

}  // namespace
}  // namespace zentrix
