// At every fit of the screen to a window, presenting only the changed parts, each scaled with
// the reach of the smoothing round it, leaves the window's pixels as scaling the whole screen
// would: frame after frame of a seeded game, with dialogs shown and hidden over it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Rules.h"
#include "platform/App.h"
#include "platform/ScreenFit.h"
#include "platform/SharpScaler.h"
#include "playfield/PlayForm.h"
#include "screens/Debrief.h"
#include "screens/Screens.h"
#include "start/Wiring.h"
#include "support/AllocationCounter.h"
#include "support/FakeHost.h"
#include "support/Headless.h"

namespace zentrix::test {
namespace {

struct WindowSize {
  const char* name;
  int w, h;
};

// The game's fits: below one to one, one to one, the common desktops' 1.28 and 1.8 (with bars
// beside), whole multiples, 2.7, and odd windows with bars beside or above and below.
constexpr WindowSize kWindows[] = {
    {"Scale0_4", 320, 240},
    {"OneToOne", 800, 600},
    {"Scale1_28", 1024, 768},
    {"Scale1_8WithBars", 1920, 1080},
    {"Twice", 1600, 1200},
    {"Scale2_7", 2160, 1620},
    {"OddWithBarsBeside", 1001, 557},
    {"OddWithBarsAboveAndBelow", 333, 421},
};

// The game's one window: the only one these tests open.
SDL_Window* PlayWindowOfSdl() {
  for (Uint32 id = 1; id < 1000; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id))
      return window;
  }
  return nullptr;
}

class ScaledFrames : public testing::TestWithParam<WindowSize> {
 protected:
  void SetUp() override {
    Game = GameState{};
    headless.emplace(/*presenting=*/true, /*scale=*/0);
    WireGame();
  }
  void TearDown() override {
    debrief.reset();
    DestroyGameForms();
    headless.reset();
    Game = GameState{};
  }

  // The window as scaling all of the screen, painted afresh, into a black window would leave it.
  const Surface& WholeScaled(const ScreenFit& fit, int w, int h) {
    const Surface fresh = headless->app().ComposeFresh();
    if (expected.Width() != w || expected.Height() != h) {
      expected = Surface(w, h);
      scaler.Fit(fresh.Width(), fresh.Height(), fit.place.w, fit.place.h);
    }
    expected.Fill(0);
    scaler.Scale(fresh, {0, 0, fit.place.w, fit.place.h}, expected, {fit.place.x, fit.place.y});
    return expected;
  }

  // The first window pixel that differs from `want`, or "".
  static std::string FirstDifference(const Surface& want) {
    SDL_Surface* s = SDL_GetWindowSurface(PlayWindowOfSdl());
    if (s == nullptr || s->w != want.Width() || s->h != want.Height())
      return "the window's surface is not the window's size";
    for (int y = 0; y < s->h; ++y) {
      const auto* row =
          reinterpret_cast<const Pixel*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      // The window's padding byte is zero as the game keeps it: whole rows compare at once.
      if (std::memcmp(row, want.Row(y), static_cast<size_t>(s->w) * sizeof(Pixel)) == 0)
        continue;
      for (int x = 0; x < s->w; ++x) {
        if (row[x] != want.At(x, y)) {
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                 std::to_string(row[x]) + ", whole " + std::to_string(want.At(x, y));
        }
      }
    }
    return "";
  }

  std::optional<Headless> headless;
  std::optional<Debrief> debrief;
  SharpScaler scaler;
  Surface expected;
};

INSTANTIATE_TEST_SUITE_P(Windows, ScaledFrames, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(ScaledFrames, EveryFrameIsTheWholeScreenScaled) {
  const WindowSize size = GetParam();
  const ScreenFit fit = FitScreen(size.w, size.h, 0);
  constexpr int kTicks = 300;
  int frames = 0, shownAsWhole = 0, debriefs = 0, menus = 0;
  long long presented = 0;
  Headless& h = *headless;
  h.Then([&] { SDL_SetWindowSize(PlayWindowOfSdl(), size.w, size.h); });
  h.Then([&] {
    App& app = h.app();
    PlayForm& play = PlayWindow();
    play.MakeSurfaces();
    play.Show();
    ScopedFakeHost host;  // a fresh Game and the same dice every run
    play.Timer1.SetEnabled(true);
    int tick = 0, debriefUntil = -1;
    // A wave won or lost shows its debrief over play for a while, and play goes on beneath.
    play.showDebrief = [&] {
      debrief.emplace();
      debrief->Show();
      debriefUntil = tick + 25;
      ++debriefs;
      if (Game.WaveCleared == kTrue) {
        NextWave();
      } else {
        NewGame();
      }
    };
    NewGame();
    Game.Wave = Variant::Int(5);
    NextWave();
    Game.MultiShotsLevel = 3;
    std::mt19937 dice(2026);
    for (; tick < kTicks; ++tick) {
      if (dice() % 2 == 0) {
        MouseEvent move;
        move.x = static_cast<float>(dice() % 695);
        play.Picture1_MouseMove(move);
      }
      if (dice() % 6 == 0)
        play.Picture1_MouseDown(MouseEvent{});
      if (tick == 60) {
        Game.Nukes = 1;
        play.Form_KeyDown(kKeyReturn);
      }
      if (tick == 100)  // every alien counted: the wave is over at this tick
        Game.WaveKills = static_cast<int16_t>(Game.Wave.AsDouble() + 1);
      if (tick == 200) {
        Game.Shields = 0;
        Game.Power = -100000;  // the ship blows up: the game is lost
      }
      if (tick % 90 == 30) {
        TheMainMenu().Show();
        ++menus;
      }
      if (tick % 90 == 55)
        TheMainMenu().Hide();
      if (tick == debriefUntil) {
        debrief->Hide();
        debrief.reset();
      }
      play.FrameTick();
      app.Redraw();
      ++frames;
      presented += app.PresentedPixels();
      shownAsWhole += app.PresentedPixels() >= static_cast<long long>(size.w) * size.h ? 1 : 0;
      const std::string difference = FirstDifference(WholeScaled(fit, size.w, size.h));
      ASSERT_EQ(difference, "") << "tick " << tick;
    }
  });
  h.Run();
  ASSERT_EQ(frames, kTicks);
  EXPECT_GE(debriefs, 2) << "a wave won and a game lost, each with its debrief";
  EXPECT_GE(menus, 3);
  // Only the frames that need it put the whole window up: the first, and no more than one in
  // ten after it; on average a frame puts up a small part of the window.
  EXPECT_LE(shownAsWhole, 1 + kTicks / 10);
  EXPECT_LT(presented / frames, static_cast<long long>(size.w) * size.h / 4);
}

TEST_P(ScaledFrames, ARedrawOfPlayAllocatesNothing) {
  // The scaler's tables and rows, and the rectangles handed on, are made when the window gets
  // its size; a redraw of play scales into them and allocates nothing.
  const WindowSize size = GetParam();
  long allocations = -1;
  int presented = 0;
  Headless& h = *headless;
  h.Then([&] { SDL_SetWindowSize(PlayWindowOfSdl(), size.w, size.h); });
  h.Then([&] {
    App& app = h.app();
    PlayForm& play = PlayWindow();
    play.MakeSurfaces();
    play.Show();
    ScopedFakeHost host;
    play.showDebrief = [] {};
    NewGame();
    Game.Shields = 10;
    play.Timer1.SetEnabled(true);
    for (int i = 0; i < 20; ++i) {
      play.FrameTick();
      app.Redraw();
    }
    countAllocations = true;
    allocationCount = 0;
    {
      std::vector<int> probe(100);  // the counter itself must see this one
      asm volatile("" : : "g"(probe.data()) : "memory");
    }
    ASSERT_EQ(allocationCount, 1);
    allocationCount = 0;
    for (int i = 0; i < 60; ++i) {
      MouseEvent move;
      move.x = static_cast<float>(100 + 7 * i);
      play.Picture1_MouseMove(move);
      play.FrameTick();
      app.Redraw();
      presented += app.PresentedPixels() > 0 ? 1 : 0;
    }
    countAllocations = false;
    allocations = allocationCount;
  });
  h.Run();
  EXPECT_EQ(allocations, 0) << "allocations in 60 ticks and redraws";
  EXPECT_EQ(presented, 60) << "every redraw put something up";
}

}  // namespace
}  // namespace zentrix::test
