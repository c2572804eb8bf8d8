// Forms: loading, showing (modeless and modal), hiding and unloading.
#include "platform/Form.h"

#include "platform/App.h"

namespace zentrix {

Form::Form() = default;

Form::~Form() {
  if (App::Exists()) {
    App& app = App::Instance();
    if (shown_)
      app.HideForm(*this);
    if (ownWindow)
      app.DestroyOwnWindow(*this);
  }
}

void Form::Load() {
  if (loaded_)
    return;
  loaded_ = true;
  if (ownWindow)
    App::Instance().CreateOwnWindow(*this);
  OnLoad();
}

void Form::Show() {
  Load();
  if (shown_)
    return;
  shown_ = true;
  App::Instance().ShowForm(*this);
}

void Form::ShowModal() {
  Show();
  App::Instance().RunUntil([this] { return !shown_ || !loaded_; });
}

void Form::Hide() {
  if (!shown_)
    return;
  shown_ = false;
  // A form that outlives the application (a static one, at exit) has nothing left to leave.
  if (App::Exists())
    App::Instance().HideForm(*this);
}

void Form::Unload() {
  if (!loaded_)
    return;
  Hide();
  loaded_ = false;
  OnUnload();
  if (ownWindow && App::Exists())
    App::Instance().DestroyOwnWindow(*this);
}

void Form::SetFocus(Control* control) {
  if (focus_ == control)
    return;
  if (focus_ != nullptr)
    focus_->FocusChanged(false);
  focus_ = control;
  if (focus_ != nullptr)
    focus_->FocusChanged(true);
}

void Form::Paint(const Painter& painter) {
  painter.FillRect({0, 0, bounds.w, bounds.h}, backColour);
}

}  // namespace zentrix
