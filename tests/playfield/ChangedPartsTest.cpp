// The part of each sheet frame a masked draw can change: everything outside it leaves the back
// buffer as it was, and nothing inside it is left out.
#include <gtest/gtest.h>

#include "PlayfieldFixture.h"

namespace zentrix::test {
namespace {

class ChangedParts : public PlayfieldTest {};

constexpr Pixel kWhite = 0x00FFFFFF;

// Whether the draw of pixel (i, j) of frame k (w x h) of `sheet` can change the pixel under it.
bool Changes(const Surface& sheet, int k, int w, int h, int i, int j) {
  const int x = k * w + i;
  if (x >= sheet.Width())
    return false;
  const bool maskChanges = h + j < sheet.Height() && sheet.At(x, h + j) != kWhite;
  const bool imageChanges = j < sheet.Height() && sheet.At(x, j) != 0;
  return maskChanges || imageChanges;
}

TEST_F(ChangedParts, OfEveryFrameOfTheGamesSheetsHoldEveryPixelThatChangesAndNoMore) {
  for (int s = 0; s < kSheetCount; ++s) {
    const Sheet sheet = static_cast<Sheet>(s);
    const Surface& surface = S().SheetSurface(sheet);
    const FrameSize size = SheetFrameSize(sheet);
    ASSERT_TRUE(surface.Valid());
    for (int k = 0; k * size.w < surface.Width(); ++k) {
      SCOPED_TRACE(testing::Message() << "sheet " << s << ", frame " << k);
      const DrawRect part = S().ChangedPart({sheet, k * size.w, size.w, size.h, 100, 200});
      // An empty part (the star sheet's spare columns) must mean no pixel changes.
      const Rect inFrame{part.x - 100, part.y - 200, part.w, part.h};
      ASSERT_TRUE(inFrame.Empty() || (Rect{0, 0, size.w, size.h}.Covers(inFrame)));
      bool left = false, right = false, top = false, bottom = false;
      for (int j = 0; j < size.h; ++j) {
        for (int i = 0; i < size.w; ++i) {
          const bool changes = Changes(surface, k, size.w, size.h, i, j);
          ASSERT_TRUE(!changes || inFrame.Contains(i, j)) << "pixel " << i << "," << j;
          left |= changes && i == inFrame.x;
          right |= changes && i == inFrame.Right() - 1;
          top |= changes && j == inFrame.y;
          bottom |= changes && j == inFrame.Bottom() - 1;
        }
      }
      EXPECT_TRUE(inFrame.Empty() || (left && right && top && bottom))
          << "the part is no larger than it must be";
    }
  }
}

TEST_F(ChangedParts, FollowTheMaskAndTheImageEachOnItsOwn) {
  // Four 3 x 3 frames on a sheet 11 pixels wide: the last frame has only two columns on it.
  Surface sheet(11, 6, 0);
  for (int y = 3; y < 6; ++y)
    for (int x = 0; x < 11; ++x)
      sheet.Set(x, y, kWhite);
  sheet.Set(1, 1, 0x00FFFFFF);  // frame 0: a white star, its footprint black under it
  sheet.Set(1, 4, 0);
  // frame 1: nothing at all
  sheet.Set(6, 3, 0);            // frame 2: a footprint alone in its top-left corner...
  sheet.Set(8, 2, 0x00000040);   // ...and an image pixel alone at the bottom right
  sheet.Set(10, 0, 0x00102030);  // frame 3: a pixel in its second column
  S().StarSheet = sheet;
  S().Analyse();
  const auto part = [&](int frameX) {
    return S().ChangedPart({Sheet::Star, frameX, 3, 3, 50, 60});
  };
  EXPECT_EQ(part(0), (DrawRect{51, 61, 1, 1}));
  EXPECT_EQ(part(3), (DrawRect{})) << "white mask, black image: nothing changes";
  EXPECT_EQ(part(6), (DrawRect{50, 60, 3, 3}));
  EXPECT_EQ(part(9), (DrawRect{51, 60, 1, 1}));
  EXPECT_EQ(part(12), (DrawRect{})) << "a frame beyond the sheet draws nothing";
  EXPECT_EQ(S().ChangedPart({Sheet::Star, 4, 3, 3, 50, 60}), (DrawRect{50, 60, 3, 3}))
      << "a frame off the sheet's grid: all of it";
  S().Forget();
  EXPECT_EQ(part(3), (DrawRect{50, 60, 3, 3})) << "parts not known: all of it";
}

}  // namespace
}  // namespace zentrix::test
