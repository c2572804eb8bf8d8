// The splash outline, and the composed pixels of each screen at a few telling points.
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "ScreensFixture.h"
#include "game/GameState.h"
#include "game/Rules.h"
#include "playfield/PlayForm.h"
#include "screens/AboutForm.h"
#include "screens/Debrief.h"
#include "screens/MainMenu.h"
#include "screens/Splash.h"
#include "screens/Weaponry.h"

namespace zentrix::test {
namespace {

constexpr Colour kPaleGreen = Rgb(192, 255, 192);
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);

// Adds two helpers to ScreensTest for sampling the composed window. One optionally saves a
// screenshot. The other searches a rectangle for a colour, which suits captions whose glyph pixels
// cannot be pinned to one spot.
class LookTest : public ScreensTest {
 protected:
  // Saves the composed window for a look by eye when ZENTRIX_SCREEN_SHOTS names a folder.
  void Keep(const std::string& name) {
    // With the variable unset nothing is written, so no check depends on a folder existing.
    if (const char* folder = std::getenv("ZENTRIX_SCREEN_SHOTS"))
      SavePicture(app().Composed(), std::string(folder) + "/" + name + ".png");
  }
  // Whether some pixel of the row band [y0, y1) between x0 and x1 has colour `c`.
  bool Somewhere(const Form& form, int x0, int x1, int y0, int y1, Colour c) {
    // Both ranges are half-open, so an empty band or span finds nothing and returns false. The
    // scan stops at the first match.
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (PixelIn(form, x, y) == c)
          return true;
    return false;
  }
};

TEST_F(LookTest, SplashOutlineFollowsTheTwipsConstants) {
  // body and dome are the two ellipses' expected boxes in window pixels, after scaling by (sx, sy)
  // and shifting by (ox, oy).
  struct Case {
    float sx, sy;
    int16_t ox, oy;
    Region::Box body, dome;
  };
  // The offset case moves every edge of both boxes by 3 across and by -2 down: for example, the
  // body's top goes from 20 to 18 and the dome's left from 40 to 43.
  const Case cases[] = {
      {1, 1, 0, 0, {0, 20, 155, 98}, {40, 0, 115, 70}},
      {0.5f, 0.5f, 0, 0, {0, 10, 78, 49}, {20, 0, 58, 35}},  // 77.5 and 57.5 go to even
      {1, 1, 3, -2, {3, 18, 158, 96}, {43, -2, 118, 68}},
  };
  for (const Case& c : cases) {
    const Region r = MakeSplashRegion(c.sx, c.sy, c.ox, c.oy);
    // The order is part of what is checked: the first ellipse is the body, the second the dome.
    ASSERT_EQ(r.Ellipses().size(), 2u);
    const Region::Box& a = r.Ellipses()[0];
    const Region::Box& b = r.Ellipses()[1];
    // Packing the four edges into arrays lets one expectation compare them all and print both
    // sides on failure.
    EXPECT_EQ((std::array{a.left, a.top, a.right, a.bottom}),
              (std::array{c.body.left, c.body.top, c.body.right, c.body.bottom}));
    EXPECT_EQ((std::array{b.left, b.top, b.right, b.bottom}),
              (std::array{c.dome.left, c.dome.top, c.dome.right, c.dome.bottom}));
  }
  // The outline touches the left, right and bottom edges along the body, the top at the dome,
  // and leaves the top corners out.
  const Region r = MakeSplashRegion(1, 1, 0, 0);
  // Row 59 is the body's vertical middle, (20 + 98) / 2. Column 154 and row 97 are the last ones
  // before the body's right edge at 155 and bottom at 98.
  EXPECT_TRUE(r.Contains(0, 59));
  EXPECT_TRUE(r.Contains(154, 59));
  EXPECT_TRUE(r.Contains(77, 97));
  EXPECT_TRUE(r.Contains(77, 0));
  // Above row 20 only the dome, spanning columns 40 to 115, covers anything, so columns 0 and 154
  // of row 0 lie outside.
  EXPECT_FALSE(r.Contains(0, 0));
  EXPECT_FALSE(r.Contains(154, 0));
}

TEST_F(LookTest, SplashShowsItsPicture) {
  Splash splash;
  splash.Show();
  app().Redraw();
  // The splash gets a raster of its own, sized to the body box at scale 1: 155 by 98.
  const Surface* raster = app().OwnWindowRaster(splash);
  ASSERT_NE(raster, nullptr);
  EXPECT_EQ(raster->Width(), 155);
  EXPECT_EQ(raster->Height(), 98);
  const auto picture = LoadPicture(GameFolder() + "/pictures/splash.png");
  ASSERT_TRUE(picture.has_value());
  // Three points inside the body are compared with the picture file, and a mismatch names the
  // point.
  for (auto [x, y] : {std::pair{77, 60}, {77, 20}, {30, 70}}) {
    EXPECT_EQ(raster->At(x, y), picture->At(x, y)) << x << "," << y;
  }
  if (const char* folder = std::getenv("ZENTRIX_SCREEN_SHOTS"))
    SavePicture(*raster, std::string(folder) + "/splash.png");
  splash.Unload();
}

TEST_F(LookTest, EachScreenComposesItsFramesFillsAndCaptions) {
  // Play is set up and a game started first, so every screen below is composed over the play
  // window.
  PlayForm& play = PlayWindow();
  play.MakeSurfaces();
  play.Show();
  NewGame();

  MainMenu& menu = TheMainMenu();
  menu.Show();
  app().Redraw();
  Keep("menu");
  // Each point lies on a part whose colour is fixed: borders are green, fills pale green or black.
  // Captions go through Somewhere because where their glyphs fall varies.
  EXPECT_EQ(PixelIn(menu, 150, 3), kGreen) << "title border";
  EXPECT_EQ(PixelIn(menu, 15, 20), kPaleGreen) << "title fill";
  EXPECT_TRUE(Somewhere(menu, 90, 210, 10, 30, kGreen)) << "title caption";
  EXPECT_EQ(PixelIn(menu, 150, 330), kGreen) << "backdrop border";
  EXPECT_EQ(PixelIn(menu, 20, 260), kBlack) << "backdrop fill";
  EXPECT_EQ(PixelIn(menu, 50, 87), kPaleGreen) << "New game fill";
  EXPECT_EQ(PixelIn(menu, 150, 290), kBlack) << "between About and Quit";
  menu.Hide();

  // The debrief is built for a cleared wave and for a lost one, and the two differ in the Save
  // button.
  for (const Bool16 cleared : {kTrue, kFalse}) {
    Game.WaveCleared = cleared;
    Debrief debrief;
    debrief.Show();
    app().Redraw();
    Keep(cleared == kTrue ? "debrief_cleared" : "debrief_over");
    EXPECT_EQ(PixelIn(debrief, 17, 49), kGreen) << "Frame1 edge";
    EXPECT_EQ(PixelIn(debrief, 100, 140), kBlack) << "info text background";
    EXPECT_TRUE(Somewhere(debrief, 30, 180, 50, 100, Rgb(128, 255, 128))) << "info text";
    EXPECT_EQ(PixelIn(debrief, 210, 100), kPaleGreen) << "Buy / Main fill";
    EXPECT_EQ(PixelIn(debrief, 210, 52), cleared == kTrue ? kPaleGreen : kBlack)
        << "Save shown only after a cleared wave";
    debrief.Unload();
  }

  // Enough power that the shop has digits to show under its power-left caption.
  Game.Power = 10000;
  {
    Weaponry shop;
    shop.Show();
    app().Redraw();
    Keep("shop");
    EXPECT_EQ(PixelIn(shop, 90, 150), Rgb(192, 255, 192)) << "details frame";
    EXPECT_EQ(PixelIn(shop, 66, 300), kBlack) << "power-left label background";
    EXPECT_TRUE(Somewhere(shop, 64, 185, 264, 280, kPaleGreen)) << "Power left: caption";
    EXPECT_TRUE(Somewhere(shop, 120, 185, 282, 304, Rgb(128, 255, 128))) << "power digits";
    EXPECT_EQ(PixelIn(shop, 270, 220), kPaleGreen) << "panel behind the details";
    shop.Unload();
  }
  {
    AboutForm about;
    about.Show();
    app().Redraw();
    Keep("about");
    EXPECT_EQ(PixelIn(about, 5, 300), kGreen) << "backdrop border";
    EXPECT_TRUE(Somewhere(about, 16, 385, 56, 113, Rgb(255, 255, 255))) << "the paragraph";
    EXPECT_TRUE(Somewhere(about, 16, 385, 208, 265, Rgb(255, 255, 255))) << "the credits";
    EXPECT_EQ(PixelIn(about, 330, 306), kPaleGreen) << "ok fill";
    about.Unload();
  }
}

}  // namespace
}  // namespace zentrix::test
