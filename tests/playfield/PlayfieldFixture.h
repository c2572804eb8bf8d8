// A fresh headless App with the real play window and its surfaces, the rules on a scripted host.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/GameState.h"
#include "playfield/PlayForm.h"
#include "support/FakeHost.h"
#include "support/Headless.h"

namespace zentrix::test {

class PlayfieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless.emplace();
    form = &PlayWindow();
    form->MakeSurfaces();  // loads the window, which installs itself as the host
    host.emplace();        // ...and then the scripted host takes over, over a zeroed Game
    // A quiet playfield: one wave of `Wave` + 1 aliens, all inert until a test wakes them,
    // and the stars standing still in the top-left corner.
    SetWave(0);
    Game.RechargerLevel = 1;
    Game.BatteriesLevel = 5;
    Game.PowerShotsLevel = 1;
    Game.MultiShotsLevel = 1;
    Game.ThrustersLevel = 1;
    Game.Power = 20000;
  }
  void TearDown() override {
    host.reset();
    DestroyPlayWindow();
    headless.reset();
  }

  static void SetWave(int wave) {
    Game.Wave = Variant::Int(static_cast<int16_t>(wave));
    for (int i = 1; i <= wave + 1; ++i) {
      Game.Aliens[i] = AlienRecord{};
      Game.Aliens[i].State = -8;
    }
  }

  SpriteSurfaces& S() { return form->Surfaces(); }

  // A pixel of frame `frameX` of `sheet` (w x h) where the sprite is solid: mask black, image
  // not black. Its offset inside the frame goes to (ox, oy); false when the frame is empty.
  static bool SolidPixel(const Surface& sheet, int frameX, int w, int h, int& ox, int& oy,
                         int fromX = 0) {
    for (int y = 0; y < h; ++y) {
      for (int x = fromX; x < w; ++x) {
        if (sheet.At(frameX + x, h + y) == 0 && sheet.At(frameX + x, y) != 0) {
          ox = x;
          oy = y;
          return true;
        }
      }
    }
    return false;
  }

  // Whether the frame's solid pixel shows on the back buffer with the frame's corner at (x, y).
  bool Shows(const Surface& sheet, int frameX, int w, int h, int x, int y) {
    int ox = 0, oy = 0;
    if (!SolidPixel(sheet, frameX, w, h, ox, oy)) {
      ADD_FAILURE() << "frame at " << frameX << " of the sheet has no solid pixel";
      return false;
    }
    return S().BackBuffer.At(x + ox, y + oy) == sheet.At(frameX + ox, oy);
  }

  // Whether the w x h rectangle at (x, y) of the back buffer is all black.
  bool Black(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) {
        if (S().BackBuffer.At(i, j) != 0) {
          return false;
        }
      }
    }
    return true;
  }

  std::optional<Headless> headless;
  PlayForm* form = nullptr;
  std::optional<ScopedFakeHost> host;
};

}  // namespace zentrix::test
