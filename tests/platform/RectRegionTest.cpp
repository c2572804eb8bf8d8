// The rectangles a frame restores and presents: clipped, whole past half the raster, and a
// sprite's old and new places joined without leaving any changed pixel out.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <vector>

#include "platform/RectRegion.h"

namespace zentrix {
namespace {

// The raster is 200 x 150, or 30000 pixels, so half of it is 15000.
constexpr int kW = 200, kH = 150;
using Region = RectRegion<64>;

// Adds the rectangles in the order given. The expected lists below compare in order, so that order
// is part of each test.
Region Of(const std::vector<Rect>& rects) {
  Region region(kW, kH);
  for (const Rect& r : rects)
    region.Add(r);
  return region;
}

// Copies the region's rectangles into a vector so that EXPECT_EQ can compare them, order included,
// and print them when they differ.
std::vector<Rect> RectsOf(const Region& region) {
  return {region.Rects().begin(), region.Rects().end()};
}

// Whether every pixel of every rectangle of `parts` (clipped to the raster) lies in `cover`.
bool Covers(const std::vector<Rect>& cover, const std::vector<Rect>& parts) {
  // Cover rectangles are marked without clipping. They must already lie inside the raster, as a
  // region's rectangles do once Add has clipped them.
  std::vector<bool> covered(static_cast<size_t>(kW) * kH, false);
  for (const Rect& r : cover) {
    for (int y = r.y; y < r.Bottom(); ++y)
      for (int x = r.x; x < r.Right(); ++x)
        covered[static_cast<size_t>(y) * kW + x] = true;
  }
  for (const Rect& part : parts) {
    // Random parts can start ten pixels before the raster and reach past it, so only their
    // on-raster pixels are checked.
    const Rect r = part.Intersect({0, 0, kW, kH});
    for (int y = r.y; y < r.Bottom(); ++y)
      for (int x = r.x; x < r.Right(); ++x)
        if (!covered[static_cast<size_t>(y) * kW + x])
          return false;
  }
  return true;
}

TEST(RectJoin, IsTheBoxRoundBothAndAnEmptyOneAddsNothing) {
  // x runs from 10 to 32 and y from 0 to 25, so the box is 22 wide and 25 high.
  EXPECT_EQ((Rect{10, 20, 5, 5}.Join({30, 0, 2, 2})), (Rect{10, 0, 22, 25}));
  EXPECT_EQ((Rect{10, 20, 5, 5}.Join({})), (Rect{10, 20, 5, 5}));
  EXPECT_EQ((Rect{}.Join({1, 2, 3, 4})), (Rect{1, 2, 3, 4}));
  EXPECT_EQ((Rect{1, 2, 3, 4}.Area()), 12);
  // A negative width counts as no area, not as -12.
  EXPECT_EQ((Rect{1, 2, -3, 4}.Area()), 0);
}

TEST(RectRegion, ClipsToTheRasterAndGoesWholePastHalfOfIt) {
  // The first rectangle is cut at the top-left corner and the second at the bottom-right. The
  // third lies wholly right of x = 200 and is dropped.
  const Region few = Of({{-5, -5, 10, 10}, {195, 140, 20, 20}, {300, 0, 5, 5}});
  EXPECT_EQ(RectsOf(few), (std::vector<Rect>{{0, 0, 5, 5}, {195, 140, 5, 10}}));
  EXPECT_FALSE(few.Whole());
  const Region most = Of({{0, 0, 100, 100}, {100, 0, 60, 100}});
  // 100 x 100 + 60 x 100 = 16000 is more than half of 30000.
  EXPECT_TRUE(most.Whole()) << "16000 of 30000 pixels";
}

TEST(RectRegion, ASpritesOldAndNewPlacesJoinIntoOne) {
  const Region older = Of({{10, 10, 3, 3}, {50, 50, 48, 31}, {120, 100, 12, 32}});
  const Region newer = Of({{10, 12, 3, 3}, {58, 52, 48, 31}, {120, 80, 12, 32}});
  Region shown(kW, kH);
  shown.AddJoined(older, newer);
  // Each pair joins into its bounding box. For example, 50..98 and 58..106 across, with 50..81 and
  // 52..83 down, give {50, 50, 56, 33}.
  EXPECT_EQ(RectsOf(shown),
            (std::vector<Rect>{{10, 10, 3, 5}, {50, 50, 56, 33}, {120, 80, 12, 52}}));
}

TEST(RectRegion, NoJoinAddsRowsThatNeitherPlaceHas) {
  // A star that fell fifteen rows: its two places, not the column between them.
  const Region older = Of({{10, 10, 3, 3}, {40, 10, 1, 1}});
  const Region newer = Of({{10, 25, 3, 3}, {40, 11, 1, 1}});
  Region shown(kW, kH);
  shown.AddJoined(older, newer);
  // A box round both stars would be 3 x 18, or 54 pixels, against 18 for the two places. The
  // one-pixel stars at rows 10 and 11 touch, so joining them adds nothing.
  EXPECT_EQ(RectsOf(shown), (std::vector<Rect>{{10, 25, 3, 3}, {10, 10, 3, 3}, {40, 10, 1, 2}}));
}

TEST(RectRegion, PlacesFarApartStayApart) {
  const Region older = Of({{0, 0, 20, 20}});
  const Region newer = Of({{150, 120, 20, 20}});
  Region shown(kW, kH);
  shown.AddJoined(older, newer);
  EXPECT_EQ(RectsOf(shown), (std::vector<Rect>{{150, 120, 20, 20}, {0, 0, 20, 20}}));
}

TEST(RectRegion, SpritesGoneOrNewSinceTheLastTickKeepTheOthersPaired) {
  // Two sprites of the last tick are gone (an alien that escaped, a shot that hit), and a new
  // one came: the others still pair with their old places.
  const Region older =
      Of({{0, 0, 10, 10}, {30, 0, 10, 10}, {60, 0, 10, 10}, {90, 0, 10, 10}, {120, 0, 10, 10}});
  // The places at x 30 and 60 have nothing new near them, and {60, 100} has nothing old near it,
  // so these three stay as added.
  const Region newer = Of({{0, 2, 10, 10}, {90, 2, 10, 10}, {120, 2, 10, 10}, {60, 100, 5, 5}});
  Region shown(kW, kH);
  shown.AddJoined(older, newer);
  EXPECT_EQ(RectsOf(shown), (std::vector<Rect>{{0, 0, 10, 12},
                                               {30, 0, 10, 10},
                                               {60, 0, 10, 10},
                                               {90, 0, 10, 12},
                                               {120, 0, 10, 12},
                                               {60, 100, 5, 5}}));
}

TEST(RectRegion, AWholeRegionOnEitherSideMakesAllOfItShown) {
  Region whole(kW, kH);
  whole.AddWhole();
  const Region some = Of({{1, 1, 2, 2}});
  Region a(kW, kH), b(kW, kH);
  // Whichever side is whole, the joined region must be whole.
  a.AddJoined(whole, some);
  b.AddJoined(some, whole);
  EXPECT_TRUE(a.Whole());
  EXPECT_TRUE(b.Whole());
}

TEST(RectRegion, JoinedRegionsCoverEveryPixelOfBoth) {
  // A fixed seed makes every round the same on each run.
  std::mt19937 dice(1234);
  size_t joins = 0;
  for (int round = 0; round < 500; ++round) {
    std::vector<Rect> olderRects, newerRects;
    const int count = static_cast<int>(dice() % 30);
    for (int i = 0; i < count; ++i) {
      // The rectangles can start ten pixels before the raster and end up to twenty past it, so
      // clipping is exercised.
      const Rect r{static_cast<int>(dice() % 220) - 10, static_cast<int>(dice() % 170) - 10,
                   static_cast<int>(dice() % 20) + 1, static_cast<int>(dice() % 20) + 1};
      // Most move a little, some vanish, some appear, some jump.
      olderRects.push_back(r);
      // Fate 0, one in eight, vanishes. Fate 1 is replaced by a 4 x 4 anywhere. Fate 2 moves and
      // also gains a 3 x 3 on the top row. Fates 3 to 7 only move, by -4..4 across and 0..20 down.
      const unsigned fate = dice() % 8;
      if (fate == 0)
        continue;
      if (fate == 1) {
        newerRects.push_back({static_cast<int>(dice() % kW), static_cast<int>(dice() % kH), 4, 4});
        continue;
      }
      newerRects.push_back(
          r.Offset(static_cast<int>(dice() % 9) - 4, static_cast<int>(dice() % 21)));
      if (fate == 2)
        newerRects.push_back({static_cast<int>(dice() % kW), 0, 3, 3});
    }
    const Region older = Of(olderRects), newer = Of(newerRects);
    RectRegion<128> shown(kW, kH);
    shown.AddJoined(older, newer);
    SCOPED_TRACE(testing::Message() << "round " << round);
    // A whole region on either side must give a whole one, and then there are no rectangles to
    // check.
    if (older.Whole() || newer.Whole()) {
      EXPECT_TRUE(shown.Whole());
      continue;
    }
    if (shown.Whole())
      continue;  // all of it covers everything
    const std::vector<Rect> cover(shown.Rects().begin(), shown.Rects().end());
    EXPECT_TRUE(Covers(cover, olderRects)) << "a pixel of the last tick's parts left out";
    EXPECT_TRUE(Covers(cover, newerRects)) << "a pixel of this tick's parts left out";
    // Joining may merge rectangles but must never yield more than the two sides hold together.
    EXPECT_LE(cover.size(), older.Rects().size() + newer.Rects().size());
    // Counts the rectangles saved by joining in this round.
    joins += older.Rects().size() + newer.Rects().size() - cover.size();
  }
  // Over 500 rounds, more than 1000 rectangles must be saved.
  EXPECT_GT(joins, 1000u) << "most places that moved a little were joined";
}

}  // namespace
}  // namespace zentrix
