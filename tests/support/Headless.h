// Runs the real event loop headless on a manual clock, with a script playing the player's part.
#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/App.h"

namespace zentrix::test {

// Creates the App under SDL's dummy drivers with a clock that only the script moves. Script
// steps run one at a time whenever the loop (at any depth of modal showing) has nothing else to
// do; when the script is used up the program ends and Run returns.
//
// Anything else that ends the program (Quit, a window's close) drops the steps still queued,
// and with them every check they hold. So Run fails the running test when the program ended
// with steps left, unless the test said it expects that (ExpectEarlyEnd); and a test that
// expects an early end fails when its script ran out instead.
class Headless {
 public:
  // `presenting`: the game's own presentation on SDL's dummy video driver, so a redraw hands its
  // pixels to SDL as in the game (the benchmarks measure that); otherwise nothing is presented
  // at all. `scale`: the whole scale the presenting window shows the screen at, one design
  // pixel per window pixel unless asked; 0 fits it to the window, as the game does.
  explicit Headless(bool presenting = false, int scale = 1);
  ~Headless();

  App& app() { return *app_; }

  // Adds a step to the script.
  Headless& Then(std::function<void()> step);
  // Moves the clock on by one timer period, `count` times, one step each.
  Headless& Ticks(int count);
  // Mouse input at a point in the control's own pixels.
  Headless& MoveTo(const Control& control, int x, int y);
  Headless& Press(const Control& control, int x, int y, int button = 1);
  Headless& Release(const Control& control, int x, int y, int button = 1);
  Headless& ClickOn(const Control& control, int x = kMiddle, int y = kMiddle);
  Headless& Key(int keyCode);
  Headless& Type(const std::string& text);

  // A coordinate that stands for the middle of the control; any other value, negative ones
  // included (a point left of or above the control), is taken as it is.
  static constexpr int kMiddle = std::numeric_limits<int>::min();

  // Posts the input at once (for a step that has just found its control): a move onto the
  // control and a left click there, at a point in the control's own pixels.
  void PostMove(const Control& control, int x = kMiddle, int y = kMiddle);
  void PostClick(const Control& control, int x = kMiddle, int y = kMiddle);

  // The program is to end before the script runs out: the steps after the one that ends it
  // must never run. Give at least one such step, or the early end cannot be told from a script
  // that ran out.
  Headless& ExpectEarlyEnd();

  // Runs the loop until the script is used up (or the program ends another way), then fails
  // the running test if the script did not end as expected.
  void Run();
  // Runs `body` inside the loop (so modal forms it opens get the script), then the script.
  void RunWith(std::function<void()> body);

  size_t StepsLeft() const { return steps_.size(); }

 private:
  void CheckScriptEnd() const;

  std::unique_ptr<App> app_;
  std::deque<std::function<void()>> steps_;
  bool earlyEndExpected_ = false;
};

// Where the build put the game's pictures and cue files.
const std::string& GameFolder();

// The path a test saves a picture under for a look by eye: in the folder ZENTRIX_SCREEN_SHOTS
// names, or else in this build tree's test-pictures folder (made when missing). Never a fixed
// name in the shared temporary folder, where two build trees testing at once would write over
// each other's pictures.
std::string KeptPicturePath(const std::string& name);

}  // namespace zentrix::test
