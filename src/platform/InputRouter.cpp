// The mouse and the keys routed to the form on top: hit testing, hover, tooltips, capture, clicks.
#include "platform/InputRouter.h"

#include <cmath>
#include <limits>

#include "platform/Form.h"

namespace zentrix {

namespace {

// A control takes input only when it and everything around it is enabled: a disabled control
// swallows what lands on it rather than passing it to the control beneath.
bool EnabledChain(const Control* c) {
  for (; c != nullptr; c = c->Parent()) {
    if (!c->enabled)
      return false;
  }
  return true;
}

// The topmost visible control under a point in `root`'s pixels, and the point in its own.
Control* HitTest(Control& root, int x, int y, Point& local) {
  const auto& children = root.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Control* child = *it;
    if (!child->visible)
      continue;
    int cx = x - child->bounds.x, cy = y - child->bounds.y;
    if (cx < 0 || cy < 0 || cx >= child->bounds.w || cy >= child->bounds.h)
      continue;
    if (Control* inner = HitTest(*child, cx, cy, local))
      return inner;
    if (child->HitTest(cx, cy)) {
      local = {cx, cy};
      return child;
    }
  }
  return nullptr;
}

// The pixel a point lies in.
int PixelOf(float v) {
  return static_cast<int>(std::floor(v));
}

// The control under a point of the window, or none when the point is off the form on top.
Control* ControlAt(const InputTarget& top, float x, float y, Point& local) {
  const int px = PixelOf(x), py = PixelOf(y);
  if (top.form == nullptr || !top.rect.Contains(px, py))
    return nullptr;
  return HitTest(*top.form, px - top.rect.x, py - top.rect.y, local);
}

}  // namespace

bool InputRouter::UpdateHover(const InputTarget& top, float x, float y, int64_t nowMicros) {
  Control* target = nullptr;
  if (x >= 0.0f) {
    Point local;
    target = ControlAt(top, x, y, local);
  }
  bool toolTipGone = false;
  if (target != hovered_) {
    toolTipGone = toolTipShown_;
    hovered_ = target;
    hoverSince_ = nowMicros;
    toolTipShown_ = false;
  }
  cursor_ = target != nullptr ? target->cursor : Cursor::Arrow;
  return toolTipGone;
}

bool InputRouter::MouseMove(const InputTarget& top, float x, float y, int shift,
                            int64_t nowMicros) {
  bool redraw = false;
  // Any movement starts the tooltip's wait again, as it does on the desktop.
  if (x != mouseX_ || y != mouseY_) {
    redraw = toolTipShown_;
    toolTipShown_ = false;
    hoverSince_ = nowMicros;
  }
  mouseX_ = x;
  mouseY_ = y;
  redraw = UpdateHover(top, x, y, nowMicros) || redraw;
  return Route(Kind::kMove, top, x, y, 0, shift) || redraw;
}

bool InputRouter::MouseDown(const InputTarget& top, float x, float y, int button, int shift) {
  return Route(Kind::kDown, top, x, y, button, shift);
}

bool InputRouter::MouseUp(const InputTarget& top, float x, float y, int button, int shift) {
  return Route(Kind::kUp, top, x, y, button, shift);
}

bool InputRouter::Route(Kind kind, const InputTarget& top, float x, float y, int button,
                        int shift) {
  // The buttons held, whoever was given their presses: a move reports them all.
  if (kind == Kind::kDown)
    buttonsDown_ |= button;
  if (kind == Kind::kUp)
    buttonsDown_ &= ~button;
  Form* form = top.form;
  if (form == nullptr)
    return false;
  Point local;
  Control* target = ControlAt(top, x, y, local);
  // Only the form on top takes the mouse, captured or not.
  if (capture_ != nullptr && capture_->FormOf() != form)
    capture_ = nullptr;
  if (capture_ != nullptr)
    target = capture_;
  MouseEvent e;
  e.button = kind == Kind::kMove ? buttonsDown_ : button;
  e.shift = shift;
  if (target != nullptr) {
    // In the control's own pixels, with the point's fraction: steering takes x as it comes.
    const Point p = target->PositionInForm();
    e.x = x - static_cast<float>(top.rect.x + p.x);
    e.y = y - static_cast<float>(top.rect.y + p.y);
  }
  switch (kind) {
    case Kind::kMove:
      if (target != nullptr && EnabledChain(target))
        target->MouseMove(e);
      break;
    case Kind::kDown:
      if (target == nullptr || !EnabledChain(target))
        break;
      capture_ = target;
      pressed_ = target;
      deliveredButtons_ |= button;
      if (target->AcceptsFocus())
        form->SetFocus(target);
      target->MouseDown(e);
      break;
    case Kind::kUp: {
      // The release of a press this form never saw (one held as the form came up) is not its.
      if ((deliveredButtons_ & button) == 0)
        break;
      deliveredButtons_ &= ~button;
      Control* pressed = pressed_;
      pressed_ = nullptr;
      if (deliveredButtons_ == 0)
        capture_ = nullptr;
      if (target == nullptr || !EnabledChain(target))
        break;
      target->MouseUp(e);
      // A click is a press and a release over the same control.
      Point hitLocal;
      if (pressed != nullptr && ControlAt(top, x, y, hitLocal) == pressed)
        pressed->Click();
      break;
    }
  }
  return true;
}

bool InputRouter::PointerLeft(int64_t nowMicros) {
  return UpdateHover({}, -1.0f, -1.0f, nowMicros);
}

bool InputRouter::Key(const InputTarget& top, int keyCode) {
  Form* form = top.form;
  if (form == nullptr)
    return false;
  if (form->keyPreview)
    form->OnKeyDown(keyCode);
  // A form that previews keys keeps one from its control by setting it to 0.
  if (keyCode == 0)
    return false;
  if (form->Focus() != nullptr && EnabledChain(form->Focus()))
    form->Focus()->KeyDown(keyCode);
  if (!form->keyPreview && keyCode != 0)
    form->OnKeyDown(keyCode);
  return true;
}

void InputRouter::Text(const InputTarget& top, std::string_view text) {
  Form* form = top.form;
  if (form != nullptr && form->Focus() != nullptr && EnabledChain(form->Focus()))
    form->Focus()->TextInput(text);
}

void InputRouter::FormShown(const Form& form) {
  // An own window (the splash) is not drawn over the play window and takes no input.
  if (form.ownWindow)
    return;
  // A button held over the play window as a dialog opens must not keep steering or firing under
  // the dialog: the forms beneath lose the capture and every press they were given. Their
  // buttons' releases, whenever they come, are no longer theirs.
  if (capture_ != nullptr && capture_->FormOf() != &form)
    capture_ = nullptr;
  if (pressed_ != nullptr && pressed_->FormOf() != &form)
    pressed_ = nullptr;
  deliveredButtons_ = 0;
}

void InputRouter::FormHidden(const Form& form) {
  if (capture_ != nullptr && capture_->FormOf() == &form)
    capture_ = nullptr;
  if (pressed_ != nullptr && pressed_->FormOf() == &form)
    pressed_ = nullptr;
  // Presses given to a form that goes away are nobody's to release.
  if (!form.ownWindow)
    deliveredButtons_ = 0;
  if (hovered_ != nullptr && hovered_->FormOf() == &form) {
    hovered_ = nullptr;
    toolTipShown_ = false;
  }
}

void InputRouter::Rehover(const InputTarget& top, int64_t nowMicros) {
  if (mouseX_ >= 0.0f)
    UpdateHover(top, mouseX_, mouseY_, nowMicros);
}

void InputRouter::Forget(const Control* control) {
  if (capture_ == control)
    capture_ = nullptr;
  if (pressed_ == control)
    pressed_ = nullptr;
  if (hovered_ == control) {
    hovered_ = nullptr;
    toolTipShown_ = false;
  }
}

int64_t InputRouter::ToolTipDueMicros() const {
  if (hovered_ == nullptr || hovered_->toolTip.empty() || toolTipShown_)
    return std::numeric_limits<int64_t>::max();
  return hoverSince_ + kToolTipDelayMicros;
}

bool InputRouter::ShowToolTipIfDue(int64_t nowMicros) {
  if (nowMicros < ToolTipDueMicros())
    return false;
  toolTipShown_ = true;
  return true;
}

std::optional<ToolTip> InputRouter::ShownToolTip() const {
  if (!toolTipShown_ || hovered_ == nullptr || hovered_->toolTip.empty())
    return std::nullopt;
  return ToolTip{hovered_->toolTip, {PixelOf(mouseX_), PixelOf(mouseY_)}};
}

}  // namespace zentrix
