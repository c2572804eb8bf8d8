// Where the mouse and the keys go: hit testing, hover and tooltips, capture, the buttons held and
// the presses a form was given, clicks. No SDL and no App: the loop hands it the form on top,
// where that form lies and the time, so it can be tested on forms alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Control.h"
#include "platform/Geometry.h"

namespace zentrix {

class Form;

// The form that takes the mouse and the keys (the topmost one; none while only own windows show)
// and its place in the window, in design pixels.
struct InputTarget {
  Form* form = nullptr;
  Rect rect;
};

// A tooltip on show: its text, and the pointer it hangs from, in design pixels.
struct ToolTip {
  std::string_view text;
  Point pointer;
};

class InputRouter {
 public:
  // How long the pointer rests on a control before its tooltip shows.
  static constexpr int64_t kToolTipDelayMicros = 500000;

  // --- input at a point in design pixels, fraction kept (the window may be scaled). Each
  // returns whether the window wants a redraw. ---------------------------------------------
  // A move: the hover follows it, and the control under it (or the captured one) hears it with
  // every button held and the shift keys `shift`.
  bool MouseMove(const InputTarget& top, float x, float y, int shift, int64_t nowMicros);
  // A press of `button` (kLeftButton ...): the control under it takes the capture and the focus.
  bool MouseDown(const InputTarget& top, float x, float y, int button, int shift);
  // A release: heard by the control under it (or the captured one), a click on the pressed
  // control when it is still under the pointer. The release of a press the form never saw is
  // not delivered.
  bool MouseUp(const InputTarget& top, float x, float y, int button, int shift);
  // The pointer left the window: nothing is hovered.
  bool PointerLeft(int64_t nowMicros);
  // A key: the form first with key preview on, then its focused control, else the form after.
  bool Key(const InputTarget& top, int keyCode);
  // Typed text, for the focused control.
  void Text(const InputTarget& top, std::string_view text);

  // --- the form stack changed ------------------------------------------------------------------
  // `form` came on top: the forms beneath lose the capture and every press they were given.
  void FormShown(const Form& form);
  // `form` went away: it loses the capture, its presses and its hover.
  void FormHidden(const Form& form);
  // What the pointer rests on now that the stack changed under it.
  void Rehover(const InputTarget& top, int64_t nowMicros);
  // A control is going away: the router keeps no reference to it.
  void Forget(const Control* control);

  // --- tooltips ------------------------------------------------------------------------------
  // When the tooltip of the hovered control falls due; INT64_MAX when none is waiting.
  int64_t ToolTipDueMicros() const;
  // Shows the hovered control's tooltip once it is due; true when it has just come up.
  bool ShowToolTipIfDue(int64_t nowMicros);
  // The tooltip on show, if any.
  std::optional<ToolTip> ShownToolTip() const;

  // --- state -----------------------------------------------------------------------------------
  Cursor PointerCursor() const { return cursor_; }
  Control* Hovered() const { return hovered_; }
  Control* Captured() const { return capture_; }
  int ButtonsHeld() const { return buttonsDown_; }
  // The held buttons whose press the form on top was given.
  int DeliveredButtons() const { return deliveredButtons_; }

 private:
  enum class Kind { kMove, kDown, kUp };
  bool Route(Kind kind, const InputTarget& top, float x, float y, int button, int shift);
  // Returns whether a tooltip on show went away.
  bool UpdateHover(const InputTarget& top, float x, float y, int64_t nowMicros);

  Control* capture_ = nullptr;
  Control* pressed_ = nullptr;
  Control* hovered_ = nullptr;
  int buttonsDown_ = 0;       // every button held
  int deliveredButtons_ = 0;  // the held buttons whose press the form on top was given
  // Where the pointer is, in design pixels; negative once it has left the window.
  float mouseX_ = -1.0f;
  float mouseY_ = -1.0f;
  int64_t hoverSince_ = 0;
  bool toolTipShown_ = false;
  Cursor cursor_ = Cursor::Arrow;
};

}  // namespace zentrix
