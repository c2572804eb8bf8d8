// The headless driver: dummy SDL drivers, a manual clock and a scripted player.
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "os/Os.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace zentrix::test {

// Built once, on the first call, from the ZENTRIX_GAME_DIR macro, and handed out by reference so
// that every caller sees the same string.
const std::string& GameFolder() {
  static const std::string folder = ZENTRIX_GAME_DIR;
  return folder;
}

std::string KeptPicturePath(const std::string& name) {
  const char* asked = std::getenv("ZENTRIX_SCREEN_SHOTS");
  // An empty ZENTRIX_SCREEN_SHOTS counts as unset, so the build tree's folder is used.
  const std::filesystem::path folder =
      asked != nullptr && *asked != '\0' ? asked : ZENTRIX_TEST_PICTURES_DIR;
  // The error_code overload keeps a failed create_directories from throwing here, and the path is
  // returned either way.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return (folder / name).string();
}

Headless::Headless(bool presenting, int scale) {
  SetEnvironmentDefault("SDL_VIDEODRIVER", "dummy");
  SetEnvironmentDefault("SDL_AUDIODRIVER", "dummy");
  SetProgramFolder(GameFolder());
  // The environment defaults and the program folder are set before the App is made below.
  AppOptions options;
  // The script's next step runs whenever the loop has nothing to do; none left ends the program.
  options.clock = std::make_shared<ManualClock>([this] {
    if (steps_.empty())
      return false;
    // The step leaves the queue before it runs, so StepsLeft and CheckScriptEnd count only the
    // steps still to come, even when this one ends the program.
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return true;
  });
  // With this off, Run returns to the test, so CheckScriptEnd gets to run afterwards.
  options.exitProcessOnEnd = false;
  options.headless = !presenting;
  options.scale = scale;
  app_ = std::make_unique<App>(options);
}

Headless::~Headless() = default;

Headless& Headless::Then(std::function<void()> step) {
  steps_.push_back(std::move(step));
  return *this;
}

Headless& Headless::Ticks(int count) {
  // Each period is its own step, so the loop deals with one timer tick before the clock moves
  // again.
  for (int i = 0; i < count; ++i) {
    Then([this] { app_->AdvanceClock(Timer::kMinimumPeriodMicros); });
  }
  return *this;
}

namespace {

Point PointIn(const Control& control, int x, int y) {
  const Point p = control.PositionInWindow();
  // For example, a control 200 wide at window x 50, given kMiddle, gives 50 + 100 = 150.
  return {p.x + (x != Headless::kMiddle ? x : control.bounds.w / 2),
          p.y + (y != Headless::kMiddle ? y : control.bounds.h / 2)};
}

}  // namespace

void Headless::PostMove(const Control& control, int x, int y) {
  const Point p = PointIn(control, x, y);
  app_->PostMouseMove(p.x, p.y);
}

void Headless::PostClick(const Control& control, int x, int y) {
  const Point p = PointIn(control, x, y);
  // The move comes first, so the control sees the pointer over it before button 1 goes down and
  // comes up at the same point.
  app_->PostMouseMove(p.x, p.y);
  app_->PostMouseButton(p.x, p.y, 1, true);
  app_->PostMouseButton(p.x, p.y, 1, false);
}

Headless& Headless::MoveTo(const Control& control, int x, int y) {
  // The control is captured by reference, so it must still exist when the step runs.
  return Then([this, &control, x, y] { PostMove(control, x, y); });
}

Headless& Headless::Press(const Control& control, int x, int y, int button) {
  return Then([this, &control, x, y, button] {
    Point p = control.PositionInWindow();
    app_->PostMouseButton(p.x + x, p.y + y, button, true);
  });
}

Headless& Headless::Release(const Control& control, int x, int y, int button) {
  return Then([this, &control, x, y, button] {
    Point p = control.PositionInWindow();
    app_->PostMouseButton(p.x + x, p.y + y, button, false);
  });
}

Headless& Headless::ClickOn(const Control& control, int x, int y) {
  return Then([this, &control, x, y] { PostClick(control, x, y); });
}

Headless& Headless::Key(int keyCode) {
  return Then([this, keyCode] { app_->PostKey(keyCode); });
}

Headless& Headless::Type(const std::string& text) {
  return Then([this, text] { app_->PostText(text); });
}

// This only sets a flag; it changes the check that Run makes once the loop has ended.
Headless& Headless::ExpectEarlyEnd() {
  earlyEndExpected_ = true;
  return *this;
}

void Headless::CheckScriptEnd() const {
  if (earlyEndExpected_) {
    EXPECT_FALSE(steps_.empty())
        << "the script ran out: the program was expected to end before its last steps";
  } else {
    EXPECT_TRUE(steps_.empty()) << "the program ended with " << steps_.size()
                                << " script steps left: their checks never ran";
  }
}

void Headless::Run() {
  app_->Run();
  CheckScriptEnd();
}

void Headless::RunWith(std::function<void()> body) {
  // Pushed to the front, so the body runs first, inside the loop, ahead of any steps already
  // queued.
  steps_.push_front(std::move(body));
  app_->Run();
  CheckScriptEnd();
}

}  // namespace zentrix::test
