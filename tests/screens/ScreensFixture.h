// A fresh headless App per test with the real forms, and script steps that find the form on top.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/GameState.h"
#include "platform/App.h"
#include "screens/Screens.h"
#include "start/Wiring.h"
#include "support/Headless.h"

namespace zentrix::test {

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game = GameState{};
    headless.emplace();
    WireGame();
  }
  void TearDown() override {
    DestroyGameForms();
    headless.reset();
    Game = GameState{};
  }

  App& app() { return headless->app(); }
  Headless& h() { return *headless; }

  // The topmost form as a T, or null.
  template <class T>
  T* Top() {
    return dynamic_cast<T*>(app().TopForm());
  }

  // A click at the middle of (or at x, y inside) the control `select` names when the step runs:
  // the debrief and the shop only exist once the script has reached them.
  void ClickWhen(std::function<Control&()> select, int x = Headless::kMiddle,
                 int y = Headless::kMiddle) {
    h().Then([this, select, x, y] { h().PostClick(select(), x, y); });
  }
  void MoveWhen(std::function<Control&()> select, int x = Headless::kMiddle,
                int y = Headless::kMiddle) {
    h().Then([this, select, x, y] { h().PostMove(select(), x, y); });
  }

  // A pixel of the composed window at (x, y) inside `form`, as a colour.
  Colour PixelIn(const Form& form, int x, int y) {
    const Rect r = app().FormRect(form);
    return FromPixel(app().Composed().At(r.x + x, r.y + y));
  }

  std::optional<Headless> headless;
};

}  // namespace zentrix::test
