// Repainting many small parts of a picture box with other things above parts of it (a label, a
// transparent caption, an icon, a dialog, a tooltip): the screen is exactly the screen painted
// afresh, however the parts fall.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "platform/App.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/InputRouter.h"
#include "support/Headless.h"

namespace zentrix {
namespace {

using test::Headless;

class PlainForm : public Form {
 public:
  PlainForm(int w, int h, FormPlacement where) {
    bounds = {0, 0, w, h};
    placement = where;
  }
};

class ManyParts : public testing::Test {
 protected:
  ManyParts() : screen(800, 600, FormPlacement::TopLeft), dialog(300, 200, FormPlacement::Centred) {
    picture.bounds = {50, 50, 500, 400};
    screen.Add(picture);
    picture.CreateDrawingSurface();
    label.bounds = {100, 100, 80, 20};
    label.caption = "over it";
    screen.Add(label);
    caption.bounds = {300, 380, 120, 30};
    caption.caption = "see-through";
    caption.transparent = true;
    caption.foreColour = Rgb(255, 255, 0);
    screen.Add(caption);
    icon.bounds = {480, 60, 20, 20};
    icon.toolTip = "A tooltip over the picture";
    screen.Add(icon);
  }

  // Changes `count` small parts of the picture, all over it, and has them shown.
  void ChangeParts(int count) {
    Surface& s = picture.DrawingSurface();
    for (int i = 0; i < count; ++i) {
      const Rect r{static_cast<int>(dice() % s.Width()) - 5,
                   static_cast<int>(dice() % s.Height()) - 5, static_cast<int>(dice() % 60) + 1,
                   static_cast<int>(dice() % 40) + 1};
      const Pixel p = static_cast<Pixel>(dice()) & 0x00FFFFFF;
      FillRect(s, r, p);
      picture.InvalidateDrawingArea({&r, 1});
    }
  }

  // Changes `count` single pixels of the picture, each 16 pixels or more from the others, so no
  // two share a tile of the screen: rounded out to tiles, each part still stands alone, and one
  // dropped on the way would leave its pixel stale. `round` moves them to other places.
  void ChangeLoneParts(int count, int round) {
    Surface& s = picture.DrawingSurface();
    const int columns = s.Width() / 16, rows = s.Height() / 16;
    for (int i = 0; i < count; ++i) {
      // 7 has no factor in common with the number of places, so the places differ.
      const int place = (i * 7 + round) % (columns * rows);
      const Rect r{place % columns * 16 + round % 16, place / columns * 16 + round % 16, 1, 1};
      FillRect(s, r, static_cast<Pixel>(dice()) & 0x00FFFFFF);
      picture.InvalidateDrawingArea({&r, 1});
    }
  }

  void ExpectFresh(const std::string& when) {
    h.app().Redraw();
    const Surface& shown = h.app().Composed();
    const Surface fresh = h.app().ComposeFresh();
    for (int y = 0; y < fresh.Height(); ++y) {
      for (int x = 0; x < fresh.Width(); ++x) {
        if (shown.At(x, y) != fresh.At(x, y)) {
          ADD_FAILURE() << when << ": the screen at " << x << "," << y << " shows " << std::hex
                        << shown.At(x, y) << ", painted afresh " << fresh.At(x, y);
          return;
        }
      }
    }
  }

  Headless h;
  PlainForm screen, dialog;
  PictureBox picture;
  Label label, caption;
  Panel icon;
  std::mt19937 dice{31337};
};

TEST_F(ManyParts, AreRepaintedAsTheWholeScreenWouldBe) {
  h.Then([&] {
    screen.Show();
    h.app().Redraw();
    for (int round = 0; round < 5; ++round) {
      ChangeParts(40 + 50 * round);
      ExpectFresh("parts changed, round " + std::to_string(round));
    }
    dialog.Show();
    for (int round = 0; round < 3; ++round) {
      ChangeParts(150);
      ExpectFresh("parts changed under a dialog, round " + std::to_string(round));
    }
    dialog.Hide();
    ChangeParts(150);
    ExpectFresh("the dialog gone");
    // The pointer rests on the icon until its tooltip comes, over the picture.
    h.app().PostMouseMove(icon.bounds.x + 5, icon.bounds.y + 5);
  });
  h.Then([&] { h.app().AdvanceClock(InputRouter::kToolTipDelayMicros + 100000); });
  h.Then([&] {
    h.app().Redraw();
    const Surface& shown = h.app().Composed();
    int pale = 0;
    for (int y = 0; y < shown.Height(); ++y)
      for (int x = 0; x < shown.Width(); ++x)
        pale += shown.At(x, y) == ToPixel(Rgb(255, 255, 225)) ? 1 : 0;
    EXPECT_GT(pale, 0) << "the tooltip is up";
    for (int round = 0; round < 3; ++round) {
      ChangeParts(150);
      ExpectFresh("parts changed under the tooltip, round " + std::to_string(round));
    }
  });
  h.Run();
}

// Past the 256 parts the screen keeps exact, the changes are rounded out to 16 x 16 tiles, the
// exact ones with them: the screen is still the screen painted afresh, whether the limit is
// passed by one part or many times over, with a dialog over the parts or not.
TEST_F(ManyParts, PastTheExactPartsAreRepaintedAsTheWholeScreenWouldBe) {
  h.Then([&] {
    screen.Show();
    h.app().Redraw();
    for (int count : {257, 300, 1000}) {
      ChangeParts(count);
      ExpectFresh(std::to_string(count) + " parts changed");
    }
    dialog.Show();
    ChangeParts(400);
    ExpectFresh("400 parts changed under a dialog");
    dialog.Hide();
    ChangeParts(257);
    ExpectFresh("the dialog gone and 257 parts changed");
    // A few parts after many: the screen keeps them exact again.
    ChangeParts(5);
    ExpectFresh("5 parts changed after many");
    // Lone parts, each in a tile of its own, just past the limit and well past it.
    for (int count : {257, 260, 400}) {
      ChangeLoneParts(count, count);
      ExpectFresh(std::to_string(count) + " lone parts changed");
    }
  });
  h.Run();
}

// A picture box showing surfaces of its owner's, larger than its drawing area and traded every
// round as a playfield trades its buffers: the box shows the top-left of whichever it was last
// given, cut at the drawing area, and its own surface again when given none.
TEST_F(ManyParts, ShowsAnotherSurfaceCutToItsDrawingArea) {
  h.Then([&] {
    screen.Show();
    h.app().Redraw();
    Surface front(520, 420, ToPixel(Rgb(0, 0, 90)));
    Surface back(520, 420, ToPixel(Rgb(90, 0, 0)));
    picture.ShowSurface(&front);
    EXPECT_EQ(picture.DrawingSurface().Width(), 496);
    EXPECT_EQ(picture.DrawingSurface().Height(), 396);
    EXPECT_EQ(picture.DrawingSurface().Data(), front.Data());
    const Rect all{0, 0, 520, 420};
    picture.InvalidateDrawingArea({&all, 1});
    ExpectFresh("another surface shown");
    EXPECT_EQ(h.app().Composed().At(52, 52), ToPixel(Rgb(0, 0, 90)));
    EXPECT_EQ(h.app().Composed().At(547, 447), ToPixel(Rgb(0, 0, 90)));
    EXPECT_NE(h.app().Composed().At(548, 448), ToPixel(Rgb(0, 0, 90))) << "the border stays";
    for (int round = 0; round < 4; ++round) {
      std::swap(front, back);
      picture.ShowSurface(&front);
      ChangeParts(60);
      picture.InvalidateDrawingArea({&all, 1});
      ExpectFresh("surfaces traded, round " + std::to_string(round));
    }
    picture.ShowSurface(nullptr);
    EXPECT_EQ(picture.DrawingSurface().Width(), 496);
    EXPECT_NE(picture.DrawingSurface().Data(), front.Data());
    picture.InvalidateDrawingArea({&all, 1});
    ExpectFresh("its own surface again");
  });
  h.Run();
}

}  // namespace
}  // namespace zentrix
