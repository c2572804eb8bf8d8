// What reaches the play window's own pixels when the screen is shown one design pixel per window
// pixel: composed straight into them, they hold the screen painted afresh, with black bars round
// it, after every change, a dialog over it, and a window that was resized under it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "support/Headless.h"

namespace zentrix {
namespace {

using test::Headless;

class ScreenForm : public Form {
 public:
  ScreenForm(int w, int h, FormPlacement where, Colour colour) {
    bounds = {0, 0, w, h};
    placement = where;
    backColour = colour;
  }
};

// The game's one window: the only one this test opens.
SDL_Window* PlayWindowOfSdl() {
  for (Uint32 id = 1; id < 1000; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id))
      return window;
  }
  return nullptr;
}

class WindowPixels : public testing::Test {
 protected:
  WindowPixels() : h(/*presenting=*/true), play(800, 585, FormPlacement::TopLeft, Rgb(0, 0, 0)) {
    panel.bounds = {8, 40, 73, 529};
    panel.backColour = Rgb(128, 128, 128);
    play.Add(panel);
    field.bounds = {88, 40, 699, 467};
    field.backColour = Rgb(64, 64, 64);
    play.Add(field);
    field.CreateDrawingSurface();
    field.DrawingSurface().Fill(ToPixel(Rgb(0, 0, 0)));
  }

  // Where the design screen lies in the window: centred, one pixel for one.
  Rect Place(SDL_Surface* s) const { return {(s->w - 800) / 2, (s->h - 600) / 2, 800, 600}; }

  // The window's pixels are the screen painted afresh at its place, and black all round it.
  void ExpectWindowShowsTheScreen(const std::string& when) {
    SCOPED_TRACE(when);
    const Surface fresh = h.app().ComposeFresh();
    ASSERT_TRUE(h.app().Composed().IsView()) << "composed straight into the window";
    SDL_Surface* s = SDL_GetWindowSurface(PlayWindowOfSdl());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->format->format, SDL_PIXELFORMAT_RGB888);
    const Rect place = Place(s);
    int wrong = 0;
    for (int y = 0; y < s->h && wrong < 5; ++y) {
      const auto* row =
          reinterpret_cast<const Pixel*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w && wrong < 5; ++x) {
        const bool inside = place.Contains(x, y);
        const Pixel expected = inside ? fresh.At(x - place.x, y - place.y) : 0;
        if ((row[x] & 0x00FFFFFF) != expected) {
          ADD_FAILURE() << "window pixel " << x << "," << y << (inside ? " (screen)" : " (bar)")
                        << " is " << std::hex << row[x] << ", expected " << expected;
          ++wrong;
        }
      }
    }
  }

  // Draws a coloured rectangle on the playfield's surface and asks for it to be shown.
  void Paint(const Rect& r, Colour colour) {
    Surface& surface = field.DrawingSurface();
    const Rect inside = r.Intersect({0, 0, surface.Width(), surface.Height()});
    for (int y = inside.y; y < inside.Bottom(); ++y)
      for (int x = inside.x; x < inside.Right(); ++x)
        surface.Set(x, y, ToPixel(colour));
    field.InvalidateDrawingArea({&r, 1});
  }

  Headless h;
  ScreenForm play;
  Panel panel;
  PictureBox field;
};

TEST_F(WindowPixels, HoldTheScreenComposedInThemAfterEveryChange) {
  h.Then([&] {
    h.app().Redraw();  // nothing shown yet: nothing to compose into but the screen's own raster
    EXPECT_FALSE(h.app().Composed().IsView());
    play.Show();
    h.app().Redraw();
    ExpectWindowShowsTheScreen("the play window first shown");
    Paint({10, 10, 3, 3}, Rgb(255, 255, 255));
    Paint({200, 300, 76, 50}, Rgb(0, 200, 0));
    Paint({694, 462, 1, 1}, Rgb(255, 0, 0));  // the drawing area's last pixel
    h.app().Redraw();
    ExpectWindowShowsTheScreen("parts of the playfield changed");
    panel.backColour = Rgb(0, 0, 255);
    panel.Invalidate();
    Paint({0, 0, 699, 467}, Rgb(20, 30, 40));
    h.app().Redraw();
    ExpectWindowShowsTheScreen("the panel and all of the playfield changed");
  });
  h.Run();
}

TEST_F(WindowPixels, HoldTheScreenWithADialogOverItAndAfterItHasGone) {
  ScreenForm dialog(300, 200, FormPlacement::Centred, Rgb(200, 100, 50));
  h.Then([&] {
    play.Show();
    h.app().Redraw();
    dialog.Show();
    Paint({300, 200, 100, 100}, Rgb(255, 255, 0));  // partly under the dialog
    h.app().Redraw();
    ExpectWindowShowsTheScreen("a dialog over the playfield");
    dialog.Hide();
    h.app().Redraw();
    ExpectWindowShowsTheScreen("the dialog gone");
  });
  h.Run();
}

TEST_F(WindowPixels, AResizedWindowGetsAllOfTheScreenAndItsBarsAgain) {
  h.Then([&] {
    play.Show();
    h.app().Redraw();
    Paint({50, 60, 30, 20}, Rgb(0, 255, 255));
    // A new size gives the window a new surface, whose pixels hold nothing of the old one.
    SDL_SetWindowSize(PlayWindowOfSdl(), 1000, 700);
  });
  h.Then([&] {
    h.app().Redraw();
    ExpectWindowShowsTheScreen("a larger window");
    SDL_SetWindowSize(PlayWindowOfSdl(), 820, 640);
  });
  h.Then([&] {
    Paint({100, 100, 10, 10}, Rgb(255, 0, 255));
    h.app().Redraw();
    ExpectWindowShowsTheScreen("a smaller one, and a change");
  });
  h.Run();
}

TEST_F(WindowPixels, ASurfaceRemadeBeforeTheLoopReadsTheResizeIsPaintedWhole) {
  // SDL remakes a window's surface the moment it learns of a new size, in the middle of an event
  // pump, and the new one often comes at the old one's address. The loop may redraw before it
  // reads the resize: a click in the same batch that closed a dialog ends that dialog's loop
  // there. The redraw must paint the new surface whole, and never the old pixels.
  h.Then([&] {
    play.Show();
    h.app().Redraw();
    Paint({50, 60, 30, 20}, Rgb(0, 255, 255));
    h.app().Redraw();
    for (const auto& [w, h2] : std::vector<std::pair<int, int>>{{1000, 700}, {1000, 640}}) {
      SDL_SetWindowSize(PlayWindowOfSdl(), w, h2);
      Paint({100, 100, 10, 10}, Rgb(255, 0, 255));
      h.app().Redraw();  // no event read since the resize
      ExpectWindowShowsTheScreen("redrawn before the loop read the resize to " + std::to_string(w) +
                                 " x " + std::to_string(h2));
    }
  });
  h.Run();
}

TEST_F(WindowPixels, AWindowWithNoSurfaceToBeHadIsSaidOnceAndPaintedWholeWhenOneComes) {
  // A window too large for any surface (SDL refuses it: out of memory). The game runs on,
  // drawing nothing and saying so once, and the picture comes back whole with a surface.
  h.Then([&] {
    play.Show();
    h.app().Redraw();
    testing::internal::CaptureStderr();
    SDL_SetWindowSize(PlayWindowOfSdl(), 1000000, 1000000);
  });
  h.Then([&] {
    for (int i = 0; i < 3; ++i) {
      Paint({10 + 20 * i, 10, 5, 5}, Rgb(255, 255, 0));
      h.app().Redraw();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("cannot draw into the play window"), said.rfind("cannot draw"))
        << "said once: " << said;
    EXPECT_NE(said.find("cannot draw into the play window"), std::string::npos) << said;
    SDL_SetWindowSize(PlayWindowOfSdl(), 900, 650);
  });
  h.Then([&] {
    h.app().Redraw();
    ExpectWindowShowsTheScreen("a surface to be had again");
  });
  h.Run();
}

}  // namespace
}  // namespace zentrix
