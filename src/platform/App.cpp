// The event loop: input routing to the topmost form, timers, composition and presentation.
#include "platform/App.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/Clock.h"
#include "platform/KeyTable.h"
#include "platform/Painter.h"
#include "platform/Presentation.h"

namespace zentrix {

namespace {

App* instance = nullptr;

constexpr int64_t kToolTipDelayMicros = 500000;
// The longest the loop sleeps with nothing due: it looks round now and then all the same.
constexpr int64_t kLongestIdleMicros = 250000;

enum MouseKind { kMove, kDown, kUp };

bool EnabledChain(const Control* c) {
  for (; c != nullptr; c = c->Parent()) {
    if (!c->enabled)
      return false;
  }
  return true;
}

}  // namespace

// An own-window form and the raster it is drawn into.
struct App::OwnWindow {
  const Form* form = nullptr;
  Surface raster;
};

App::App(const AppOptions& options) : options_(options) {
  instance = this;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Zentrix: cannot start the video system: %s\n", SDL_GetError());
    std::exit(1);
  }
  clock_ = options_.clock != nullptr ? options_.clock : std::make_shared<RealClock>();
  presentation_ = std::make_unique<Presentation>(options_.headless);
  screen_ = Surface(presentation_->DesignWidth(), presentation_->DesignHeight());
  SDL_StartTextInput();
}

App::~App() {
  ownWindows_.clear();
  presentation_.reset();
  SDL_Quit();
  instance = nullptr;
}

App& App::Instance() {
  return *instance;
}
bool App::Exists() {
  return instance != nullptr;
}

int App::ScreenWidth() const {
  return presentation_->DesignWidth();
}
int App::ScreenHeight() const {
  return presentation_->DesignHeight();
}
int App::Scale() const {
  return presentation_->Scale();
}

// --- clock and loop ---------------------------------------------------------------------

int64_t App::NowMicros() const {
  return clock_->NowMicros();
}

void App::AdvanceClock(int64_t micros) {
  clock_->Advance(micros);
}

void App::Run() {
  RunUntil([] { return false; });
}

void App::End() {
  ending_ = true;
  if (options_.exitProcessOnEnd) {
    std::fflush(nullptr);
    SDL_Quit();
    std::_Exit(0);
  }
}

void App::RunUntil(const std::function<bool()>& done) {
  while (!ending_ && !done()) {
    SDL_Event event;
    bool handled = false;
    while (!ending_ && !done() && SDL_PollEvent(&event) != 0) {
      // Motion waiting behind motion is dropped: one move carries the latest position.
      if (event.type == SDL_MOUSEMOTION) {
        SDL_Event next;
        SDL_PumpEvents();
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
            next.type == SDL_MOUSEMOTION) {
          continue;
        }
      }
      Dispatch(event);
      handled = true;
    }
    if (ending_ || done())
      break;
    FireTimers();
    if (ending_ || done())
      break;
    // Off the screen there is no one to show a picture to; tests compose when they look.
    if (dirty_ && presentation_->OnScreen())
      Redraw();
    if (!handled && !TimerCanFire())
      Idle();
  }
}

bool App::TimerCanFire() const {
  const int64_t now = NowMicros();
  return std::any_of(timers_.begin(), timers_.end(), [now](const Timer* t) {
    return t->Enabled() && !t->Running() && now >= t->DueMicros();
  });
}

void App::FireTimers() {
  auto clock = [this] { return NowMicros(); };
  for (size_t i = 0; i < timers_.size() && !ending_; ++i) {
    timers_[i]->FireIfDue(NowMicros(), clock);
  }
}

void App::Idle() {
  // Input posted while the timers ran is handled before any waiting.
  if (!InputQueueEmpty())
    return;
  const int64_t now = NowMicros();
  int64_t wake = now + kLongestIdleMicros;
  for (const Timer* t : timers_) {
    if (t->Enabled() && !t->Running())
      wake = std::min(wake, t->DueMicros());
  }
  if (hovered_ != nullptr && !hovered_->toolTip.empty() && !toolTipShown_) {
    wake = std::min(wake, hoverSince_ + kToolTipDelayMicros);
  }
  if (!clock_->Idle(wake)) {
    End();
    return;
  }
  if (hovered_ != nullptr && !hovered_->toolTip.empty() && !toolTipShown_ &&
      NowMicros() >= hoverSince_ + kToolTipDelayMicros) {
    toolTipShown_ = true;
    dirty_ = true;
  }
}

void App::Dispatch(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      End();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE && presentation_->IsPlayWindow(e.window.windowID))
        End();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
        dirty_ = true;
      if (e.window.event == SDL_WINDOWEVENT_LEAVE)
        UpdateHover(-1, -1);
      break;
    case SDL_MOUSEMOTION:
      if (presentation_->IsPlayWindow(e.motion.windowID)) {
        const Point p = presentation_->ToDesign(e.motion.x, e.motion.y);
        RouteMouse(kMove, p.x, p.y, 0);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (presentation_->IsPlayWindow(e.button.windowID) && ButtonBitOf(e.button.button) != 0) {
        const Point p = presentation_->ToDesign(e.button.x, e.button.y);
        RouteMouse(e.type == SDL_MOUSEBUTTONDOWN ? kDown : kUp, p.x, p.y,
                   ButtonBitOf(e.button.button));
      }
      break;
    case SDL_KEYDOWN: {
      int code = KeyCodeOfSymbol(e.key.keysym.sym);
      if (code != 0)
        RouteKey(code);
      break;
    }
    case SDL_TEXTINPUT: {
      Form* form = InputForm();
      if (form != nullptr && form->Focus() != nullptr && EnabledChain(form->Focus())) {
        form->Focus()->TextInput(e.text.text);
      }
      break;
    }
    default:
      break;
  }
}

// --- forms ------------------------------------------------------------------------------

void App::ShowForm(Form& form) {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &form), stack_.end());
  stack_.push_back(&form);
  if (form.ownWindow) {
    presentation_->ShowOwnWindow(form);
  } else {
    presentation_->ShowPlayWindow();
  }
  if (form.Focus() == nullptr) {
    // The first control that takes typing gets the focus when the form first shows.
    std::function<Control*(Control&)> first = [&](Control& c) -> Control* {
      if (&c != &form && c.AcceptsFocus())
        return &c;
      for (Control* child : c.Children()) {
        if (Control* found = first(*child))
          return found;
      }
      return nullptr;
    };
    form.SetFocus(first(form));
  }
  if (!form.ownWindow)
    ReleaseMouseBelow(form);
  dirty_ = true;
  UpdateActive();
  if (mouseX_ >= 0)
    UpdateHover(mouseX_, mouseY_);
}

void App::ReleaseMouseBelow(const Form& top) {
  // A button held over the play window as a dialog opens must not keep steering or firing under
  // the dialog: the forms beneath lose the capture and every press they were given. Their
  // buttons' releases, whenever they come, are no longer theirs.
  if (capture_ != nullptr && capture_->FormOf() != &top)
    capture_ = nullptr;
  if (pressed_ != nullptr && pressed_->FormOf() != &top)
    pressed_ = nullptr;
  deliveredButtons_ = 0;
}

void App::HideForm(Form& form) {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &form), stack_.end());
  if (form.ownWindow)
    presentation_->HideOwnWindow(form);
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
  dirty_ = true;
  UpdateActive();
}

Form* App::TopForm() const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if (!(*it)->ownWindow)
      return *it;
  }
  return nullptr;
}

Form* App::InputForm() const {
  return TopForm();
}

void App::UpdateActive() {
  Form* top = stack_.empty() ? nullptr : stack_.back();
  if (top == active_)
    return;
  Form* old = active_;
  active_ = top;
  if (old != nullptr)
    old->OnDeactivate();
  if (top != nullptr && top == active_)
    top->OnActivate();
}

Rect App::FormRect(const Form& form) const {
  if (form.placement == FormPlacement::TopLeft)
    return {0, 0, form.bounds.w, form.bounds.h};
  return {(ScreenWidth() - form.bounds.w) / 2, (ScreenHeight() - form.bounds.h) / 2, form.bounds.w,
          form.bounds.h};
}

void App::ForgetControl(const Control* control) {
  if (capture_ == control)
    capture_ = nullptr;
  if (pressed_ == control)
    pressed_ = nullptr;
  if (hovered_ == control) {
    hovered_ = nullptr;
    toolTipShown_ = false;
  }
  if (active_ == control)
    active_ = nullptr;
  stack_.erase(std::remove(stack_.begin(), stack_.end(), control), stack_.end());
}

// --- input ------------------------------------------------------------------------------

Control* App::HitTest(Control& root, int x, int y, Point& local) const {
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

void App::UpdateHover(int x, int y) {
  Control* target = nullptr;
  if (Form* form = InputForm(); form != nullptr && x >= 0) {
    Rect r = FormRect(*form);
    Point local;
    if (r.Contains(x, y))
      target = HitTest(*form, x - r.x, y - r.y, local);
  }
  if (target != hovered_) {
    if (toolTipShown_)
      dirty_ = true;
    hovered_ = target;
    hoverSince_ = NowMicros();
    toolTipShown_ = false;
  }
  presentation_->SetCursor(target != nullptr ? target->cursor : Cursor::Arrow);
}

void App::RouteMouse(int kind, int x, int y, int button) {
  if (kind == kMove) {
    if (x != mouseX_ || y != mouseY_) {
      if (toolTipShown_)
        dirty_ = true;
      toolTipShown_ = false;
      hoverSince_ = NowMicros();
    }
    mouseX_ = x;
    mouseY_ = y;
    UpdateHover(x, y);
  }
  // The buttons held, whoever was given their presses: a move reports them all.
  if (kind == kDown)
    buttonsDown_ |= button;
  if (kind == kUp)
    buttonsDown_ &= ~button;
  Form* form = InputForm();
  if (form == nullptr)
    return;
  Rect r = FormRect(*form);
  Point local;
  Control* target = r.Contains(x, y) ? HitTest(*form, x - r.x, y - r.y, local) : nullptr;
  // Only the form on top takes the mouse, captured or not.
  if (capture_ != nullptr && capture_->FormOf() != form)
    capture_ = nullptr;
  if (capture_ != nullptr) {
    target = capture_;
    Point p = capture_->PositionInWindow();
    local = {x - p.x, y - p.y};
  }
  MouseEvent e;
  e.button = kind == kMove ? buttonsDown_ : button;
  e.shift = HeldShiftKeys();
  e.x = static_cast<float>(local.x);
  e.y = static_cast<float>(local.y);
  switch (kind) {
    case kMove:
      if (target != nullptr && EnabledChain(target))
        target->MouseMove(e);
      break;
    case kDown:
      if (target == nullptr || !EnabledChain(target))
        break;
      capture_ = target;
      pressed_ = target;
      deliveredButtons_ |= button;
      if (target->AcceptsFocus())
        form->SetFocus(target);
      target->MouseDown(e);
      break;
    case kUp: {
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
      Control* under = r.Contains(x, y) ? HitTest(*form, x - r.x, y - r.y, hitLocal) : nullptr;
      if (pressed != nullptr && under == pressed)
        pressed->Click();
      break;
    }
    default:
      break;
  }
  dirty_ = true;
}

void App::RouteKey(int keyCode) {
  Form* form = InputForm();
  if (form == nullptr)
    return;
  if (form->keyPreview)
    form->OnKeyDown(keyCode);
  if (keyCode == 0)
    return;
  if (form->Focus() != nullptr && EnabledChain(form->Focus()))
    form->Focus()->KeyDown(keyCode);
  if (!form->keyPreview && keyCode != 0)
    form->OnKeyDown(keyCode);
  dirty_ = true;
}

void App::SetShiftState(int shift) {
  HoldShiftKeys(shift);
}

void App::PostMouseMove(int x, int y) {
  const Point p = presentation_->ToWindow(x, y);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = presentation_->PlayWindowId();
  e.motion.x = p.x;
  e.motion.y = p.y;
  SDL_PushEvent(&e);
}

void App::PostMouseButton(int x, int y, int button, bool down) {
  const Point p = presentation_->ToWindow(x, y);
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = presentation_->PlayWindowId();
  e.button.button = SdlButtonOf(button);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = p.x;
  e.button.y = p.y;
  SDL_PushEvent(&e);
}

void App::PostKey(int keyCode) {
  const SDL_Keycode symbol = SymbolOfKeyCode(keyCode);
  // A key no keyboard gives would vanish in the loop and leave a test passing on nothing.
  if (symbol == SDLK_UNKNOWN)
    throw std::invalid_argument("PostKey: no key has the code " + std::to_string(keyCode));
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = symbol;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
  SDL_PushEvent(&e);
}

void App::PostText(const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof(e.text.text), "%s", text.c_str());
  SDL_PushEvent(&e);
}

bool App::InputQueueEmpty() {
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0;
}

// --- timers -----------------------------------------------------------------------------

void App::RegisterTimer(Timer* timer) {
  timers_.push_back(timer);
}

void App::UnregisterTimer(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

// --- drawing ----------------------------------------------------------------------------

void App::PaintControl(Control& control, const Painter& painter) {
  if (!control.visible)
    return;
  control.Paint(painter);
  for (Control* child : control.Children()) {
    if (child->visible)
      PaintControl(*child, painter.Child(child->bounds));
  }
}

void App::PaintToolTip() {
  if (!toolTipShown_ || hovered_ == nullptr || hovered_->toolTip.empty())
    return;
  const FontSpec font = MsSansSerif();
  const int w = TextWidth(font, hovered_->toolTip) + 8, h = FontLineHeight(font) + 4;
  int x = std::min(mouseX_, screen_.Width() - w), y = mouseY_ + 20;
  if (y + h > screen_.Height())
    y = mouseY_ - h - 4;
  Painter p(screen_);
  p.FillRect({x, y, w, h}, Rgb(0, 0, 0));
  p.FillRect({x + 1, y + 1, w - 2, h - 2}, Rgb(255, 255, 225));
  p.Text(font, hovered_->toolTip, Rgb(0, 0, 0), x + 4, y + 2);
}

void App::Redraw() {
  screen_.Fill(0);
  for (Form* form : stack_) {
    if (form->ownWindow || !form->Shown())
      continue;
    Rect r = FormRect(*form);
    PaintControl(*form, Painter(screen_, {r.x, r.y}, r));
  }
  PaintToolTip();
  for (auto& w : ownWindows_) {
    if (!w->form->Shown())
      continue;
    Form& form = const_cast<Form&>(*w->form);
    w->raster.Fill(0);
    Painter p(w->raster);
    PaintControl(form, p);
  }
  dirty_ = false;
  Present();
}

void App::Present() {
  presentation_->PresentPlayWindow(screen_);
  for (auto& w : ownWindows_) {
    if (w->form->Shown())
      presentation_->PresentOwnWindow(*w->form, w->raster);
  }
}

// --- own windows ------------------------------------------------------------------------

App::OwnWindow* App::FindOwnWindow(const Form& form) const {
  for (const auto& w : ownWindows_) {
    if (w->form == &form)
      return w.get();
  }
  return nullptr;
}

void App::CreateOwnWindow(Form& form) {
  if (FindOwnWindow(form) != nullptr)
    return;
  auto w = std::make_unique<OwnWindow>();
  w->form = &form;
  w->raster = Surface(form.bounds.w, form.bounds.h);
  ownWindows_.push_back(std::move(w));
  presentation_->CreateOwnWindow(form);
}

void App::DestroyOwnWindow(const Form& form) {
  presentation_->DestroyOwnWindow(form);
  std::erase_if(ownWindows_, [&](const auto& w) { return w->form == &form; });
}

const Surface* App::OwnWindowRaster(const Form& form) const {
  OwnWindow* w = FindOwnWindow(form);
  return w != nullptr ? &w->raster : nullptr;
}

bool App::ShapeOwnWindow(const Form& form, const std::vector<uint8_t>& mask) {
  return presentation_->ShapeOwnWindow(form, mask);
}

}  // namespace zentrix
