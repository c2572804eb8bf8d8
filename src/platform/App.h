// The application: the event loop, the stack of shown forms and the timers, tying together the
// clock, the presentation, the input router and the compositor.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/KeyPresses.h"
#include "platform/Raster.h"
#include "platform/TileRegion.h"
#include "platform/Timer.h"

union SDL_Event;

namespace zentrix {

class Clock;
class Compositor;
class InputRouter;
class Presentation;
struct InputTarget;

struct AppOptions {
  // The clock the loop runs on; none: the real clock. Tests give a ManualClock, which moves only
  // when they move it and runs their script whenever the loop has nothing to do.
  std::shared_ptr<Clock> clock;
  // The real game leaves the process at once when it ends; tests only unwind the loops.
  bool exitProcessOnEnd = true;
  // Headless runs (the tests, the benchmarks) keep every window off the screen and draw nothing
  // to one; the loop composes the window's raster only when asked (Redraw).
  bool headless = false;
  // A normal, resizable window beside other programs instead of the whole display.
  bool window = false;
  // The game's screen at this whole scale; 0 fits it to the window.
  int scale = 0;
};

class App {
 public:
  explicit App(const AppOptions& options = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Instance();
  static bool Exists();

  // --- clock and loop -------------------------------------------------------------------
  int64_t NowMicros() const;
  // Moves a manual clock on; the real clock refuses (std::logic_error).
  void AdvanceClock(int64_t micros);

  // Runs the event loop until the program ends.
  void Run();
  // Runs the event loop until `done` says so or the program ends.
  void RunUntil(const std::function<bool()>& done);
  // Ends the program at once.
  void End();
  bool Ending() const { return ending_; }

  // --- forms ----------------------------------------------------------------------------
  void ShowForm(Form& form);
  void HideForm(Form& form);
  Form* TopForm() const;
  Form* ActiveForm() const { return active_; }
  const std::vector<Form*>& FormStack() const { return stack_; }

  // A form's place in the window, in design pixels.
  Rect FormRect(const Form& form) const;
  // The game's screen, in design pixels: 800 x 600, whatever the window's size.
  int ScreenWidth() const;
  int ScreenHeight() const;
  // How many window pixels an own window's design pixel takes.
  double OwnWindowScale() const;
  int TwipsPerPixelX() const { return 15; }
  int TwipsPerPixelY() const { return 15; }

  // --- drawing: a frame costs what changed -------------------------------------------------
  // Everything is to be painted again at the next redraw.
  void Invalidate();
  // The part `r` of `form` (in the form's own pixels) is to be painted again: a control that
  // changed asks this for its own rectangle. Nothing of a form off the screen is.
  void InvalidateRect(const Form& form, const Rect& r);
  // Paints again what was invalidated and hands the presentation only those parts.
  void Redraw();
  // The window's raster as last composed.
  const Surface& Composed() const;
  // The whole window painted afresh, invalidated or not: what Composed() must equal after a
  // Redraw. For tests.
  Surface ComposeFresh();
  // The play window's pixels the last redraw put up, bars included (for tests and benchmarks).
  long long PresentedPixels() const;
  // The parts of the screen the last redraw composed; none before the first (for the
  // benchmarks).
  const TileRegion* LastComposedParts() const { return lastComposed_; }
  // Every redraw paints and presents everything (true), not only what changed (false, the
  // game's way). The pictures are the same either way; tests compare the two.
  void SetFullRedraw(bool full) { fullRedraw_ = full; }

  // --- input, also used by tests to play the part of the player ----------------------------
  void PostMouseMove(int x, int y);
  void PostMouseButton(int x, int y, int button, bool down);
  void PostKey(int keyCode);
  void PostText(const std::string& text);
  // The keyboard's shift keys as the mouse events report them (tests hold them this way).
  void SetShiftState(int shift);
  // True when no input is waiting.
  bool InputQueueEmpty();
  // The pointer's shape as last set on the play window.
  Cursor PointerCursor() const;

  // A control is going away: drop every reference the loop keeps to it.
  void ForgetControl(const Control* control);

  // --- timers ----------------------------------------------------------------------------
  void RegisterTimer(Timer* timer);
  void UnregisterTimer(Timer* timer);

  // The raster an own-window form (the splash) is drawn into, for tests.
  const Surface* OwnWindowRaster(const Form& form) const;
  // Applies a shape mask (non-zero = inside, one byte per pixel of the window: the form's size
  // times OwnWindowScale) to an own-window form. False when the video driver can't shape
  // windows; the window then stays rectangular.
  bool ShapeOwnWindow(const Form& form, const std::vector<uint8_t>& mask);
  // Makes the small window of an own-window form (done when the form loads).
  void CreateOwnWindow(Form& form);
  void DestroyOwnWindow(const Form& form);

 private:
  // Starts SDL's video on a display the player can see, or says why not and ends the program.
  void StartVideo();
  bool PumpEvents(const std::function<bool()>& done);
  void Dispatch(const SDL_Event& event);
  void FireTimers();
  bool TimerCanFire() const;
  // Waits for the next thing due; `held`: for input alone, the timers held out of sight.
  void Idle(bool held);
  // When the next picture may go up.
  int64_t NextPresentMicros() const;
  // Redraws and puts the picture up, keeping the pictures' grid.
  void Present();
  void UpdateActive();
  Form* InputForm() const;
  InputTarget Target() const;

  AppOptions options_;
  bool ending_ = false;
  bool dirty_ = true;  // something may want painting or presenting
  bool fullRedraw_ = false;
  static constexpr int64_t kNeverPresented = INT64_MIN / 2;
  int64_t lastPresent_ = kNeverPresented;  // the grid time of the last picture
  const TileRegion* lastComposed_ = nullptr;

  std::shared_ptr<Clock> clock_;
  std::unique_ptr<Presentation> presentation_;
  KeyPresses f11Presses_;
  std::unique_ptr<Compositor> compositor_;
  std::unique_ptr<InputRouter> router_;

  std::vector<Form*> stack_;
  Form* active_ = nullptr;
  std::vector<Timer*> timers_;
};

}  // namespace zentrix
