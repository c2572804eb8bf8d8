// The event loop: events read and coalesced, timers fired, the window redrawn, the loop idling on
// its clock; and the stack of shown forms, with its activation and focus.
#include "platform/App.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Clock.h"
#include "platform/Compositor.h"
#include "platform/InputRouter.h"
#include "platform/KeyTable.h"
#include "platform/Presentation.h"
#include "platform/System.h"

namespace zentrix {

namespace {

App* instance = nullptr;

// The longest the loop sleeps with nothing due: it looks round now and then all the same.
constexpr int64_t kLongestIdleMicros = 250000;

}  // namespace

App::App(const AppOptions& options) : options_(options) {
  instance = this;
  StartVideo();
  clock_ = options_.clock != nullptr ? options_.clock : std::make_shared<RealClock>();
  presentation_ = std::make_unique<Presentation>(
      PresentationOptions{options_.headless, options_.window, options_.scale});
  compositor_ =
      std::make_unique<Compositor>(presentation_->DesignWidth(), presentation_->DesignHeight());
  router_ = std::make_unique<InputRouter>();
  SDL_StartTextInput();
}

App::~App() {
  router_.reset();
  compositor_.reset();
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
double App::OwnWindowScale() const {
  return presentation_->OwnWindowScale();
}

void App::StartVideo() {
  std::string failure;
  if (StartVideoDriver(failure))
    return;
  std::fprintf(stderr, "zentrix: cannot open a display: %s\n", failure.c_str());
  std::exit(1);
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
  if (options_.exitProcessOnEnd)
    LeaveProgram();
}

void App::RunUntil(const std::function<bool()>& done) {
  while (!ending_ && !done()) {
    const bool handled = PumpEvents(done);
    if (ending_ || done())
      break;
    // Out of sight (a page in a background tab) the game stands still: no tick and no picture
    // until it is seen again, and then it goes on from the same tick.
    const bool held = HeldOutOfSight();
    // Off the screen there is no one to show a picture to; tests compose when they look.
    const bool canPresent = !held && dirty_ && presentation_->OnScreen();
    // The first picture (the splash) goes up before any timer runs: it is on the screen while
    // the start-up it announces runs in its timer's first tick.
    if (canPresent && lastPresent_ == kNeverPresented)
      Present();
    if (!held)
      FireTimers();
    if (ending_ || done())
      break;
    // At most one picture per timer period: the mouse moves faster than anything is drawn.
    if (!held && dirty_ && presentation_->OnScreen() && NowMicros() >= NextPresentMicros())
      Present();
    if (!handled && (held || !TimerCanFire()))
      Idle(held);
  }
}

// Dispatches every event waiting; true when there was any.
bool App::PumpEvents(const std::function<bool()>& done) {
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
  return handled;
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
    if (timers_[i]->FireIfDue(NowMicros(), clock))
      NoteTimerFired();
  }
}

int64_t App::NextPresentMicros() const {
  return lastPresent_ + Timer::kMinimumPeriodMicros;
}

void App::Present() {
  Redraw();
  // The pictures keep to a grid one timer period apart, as the ticks they show do: a picture a
  // little late must not make the next one later, or every few ticks one would wait behind the
  // tick after it and never be shown. After a pause the grid starts again from now.
  const int64_t now = NowMicros();
  const int64_t period = Timer::kMinimumPeriodMicros;
  lastPresent_ = now - lastPresent_ < 2 * period ? lastPresent_ + period : now;
}

void App::Idle(bool held) {
  // Input posted while the timers ran is handled before any waiting.
  if (!InputQueueEmpty())
    return;
  const int64_t now = NowMicros();
  int64_t wake = now + kLongestIdleMicros;
  if (!held) {
    for (const Timer* t : timers_) {
      if (t->Enabled() && !t->Running())
        wake = std::min(wake, t->DueMicros());
    }
    wake = std::min(wake, router_->ToolTipDueMicros());
    if (dirty_ && presentation_->OnScreen())
      wake = std::min(wake, NextPresentMicros());
  }
  if (!clock_->Idle(wake)) {
    End();
    return;
  }
  if (router_->ShowToolTipIfDue(NowMicros()))
    dirty_ = true;
}

void App::Dispatch(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      End();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE && presentation_->IsPlayWindow(e.window.windowID))
        End();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // The window system lost what was on the screen: all of it goes up again.
        if (presentation_->IsPlayWindow(e.window.windowID)) {
          presentation_->PresentAllNext();
        } else {
          for (Form* form : stack_) {
            if (form->ownWindow)
              compositor_->InvalidateOwnWindow(*form);
          }
        }
        dirty_ = true;
      }
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
          presentation_->IsPlayWindow(e.window.windowID)) {
        presentation_->WindowResized();
        dirty_ = true;
      }
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
        if (router_->PointerLeft(NowMicros()))
          dirty_ = true;
        presentation_->SetCursor(router_->PointerCursor());
      }
      break;
    case SDL_MOUSEMOTION:
      if (presentation_->IsPlayWindow(e.motion.windowID)) {
        const PointF p = presentation_->ToDesign(e.motion.x, e.motion.y);
        if (router_->MouseMove(Target(), p.x, p.y, HeldShiftKeys(), NowMicros()))
          dirty_ = true;
        presentation_->SetCursor(router_->PointerCursor());
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = ButtonBitOf(e.button.button);
      if (!presentation_->IsPlayWindow(e.button.windowID) || button == 0)
        break;
      const PointF p = presentation_->ToDesign(e.button.x, e.button.y);
      const bool redraw = e.type == SDL_MOUSEBUTTONDOWN
                              ? router_->MouseDown(Target(), p.x, p.y, button, HeldShiftKeys())
                              : router_->MouseUp(Target(), p.x, p.y, button, HeldShiftKeys());
      if (redraw)
        dirty_ = true;
      break;
    }
    case SDL_KEYDOWN: {
      // F11 is the window's, in play and in every dialog; the game never hears it. One press is
      // one switch: the key's repeats while it is held would flip the window 20 or 30 times a
      // second (a repeat long after the last key-down is a press whose release was lost).
      if (e.key.keysym.sym == SDLK_F11) {
        if (f11Presses_.Down(e.key.repeat != 0, clock_->NowMicros())) {
          presentation_->ToggleFullScreen();
          dirty_ = true;
        }
        break;
      }
      const int code = KeyCodeOfSymbol(e.key.keysym.sym);
      if (code != 0 && router_->Key(Target(), code))
        dirty_ = true;
      break;
    }
    case SDL_TEXTINPUT:
      router_->Text(Target(), e.text.text);
      break;
    default:
      break;
  }
}

Cursor App::PointerCursor() const {
  return presentation_->CursorShown();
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
  router_->FormShown(form);
  if (form.ownWindow)
    compositor_->InvalidateOwnWindow(form);
  else
    compositor_->Invalidate(FormRect(form));
  dirty_ = true;
  UpdateActive();
  router_->Rehover(Target(), NowMicros());
  presentation_->SetCursor(router_->PointerCursor());
}

void App::HideForm(Form& form) {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &form), stack_.end());
  if (form.ownWindow)
    presentation_->HideOwnWindow(form);
  router_->FormHidden(form);
  // What the form covered shows what lies beneath it again.
  if (!form.ownWindow)
    compositor_->Invalidate(FormRect(form));
  dirty_ = true;
  UpdateActive();
  // The pointer now rests on whatever lay beneath: its shape and hover follow at once, as when a
  // form is shown, not at the next move (the playfield's cross, a side icon's tooltip).
  router_->Rehover(Target(), NowMicros());
  presentation_->SetCursor(router_->PointerCursor());
}

Form* App::TopForm() const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if (!(*it)->ownWindow)
      return *it;
  }
  return nullptr;
}

// Only the form on top takes the mouse and the keys: a modal dialog keeps them from the play
// window beneath it.
Form* App::InputForm() const {
  return TopForm();
}

InputTarget App::Target() const {
  Form* form = InputForm();
  return form != nullptr ? InputTarget{form, FormRect(*form)} : InputTarget{};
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
  router_->Forget(control);
  if (active_ == control)
    active_ = nullptr;
  stack_.erase(std::remove(stack_.begin(), stack_.end(), control), stack_.end());
}

// --- timers -----------------------------------------------------------------------------

void App::RegisterTimer(Timer* timer) {
  timers_.push_back(timer);
}

void App::UnregisterTimer(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

}  // namespace zentrix
