// Forms: windows of controls with a load/activate/deactivate/unload life and modal showing.
#pragma once

#include <string>

#include "platform/Control.h"

namespace zentrix {

enum class FormPlacement { TopLeft, Centred };

class Form : public Control {
 public:
  Form();
  ~Form() override;

  std::string caption;
  Colour backColour = Rgb(0, 0, 0);
  bool keyPreview = false;
  FormPlacement placement = FormPlacement::Centred;
  // A form in a small window of its own (the splash), instead of drawn over the play window.
  bool ownWindow = false;

  bool Loaded() const { return loaded_; }
  bool Shown() const { return shown_; }

  // Loads the form if needed (running OnLoad once) without showing it.
  void Load();
  // Shows the form modeless, on top; showing it again while shown changes nothing.
  void Show();
  // Shows the form on top and waits, running the event loop, until it is hidden or unloaded.
  // Whatever shows it waits too, so the form beneath it is its owner in every way that matters.
  void ShowModal();
  void Hide();
  void Unload();

  // The control that receives typed keys.
  Control* Focus() const { return focus_; }
  void SetFocus(Control* control);

  // Events of the form's life, for the screens to fill in.
  virtual void OnLoad() {}
  virtual void OnUnload() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // With key preview on, the form sees keys before the focused control; setting keyCode to 0
  // keeps the key from the control.
  virtual void OnKeyDown(int& /*keyCode*/) {}

  void Paint(const Painter& painter) override;
  Rect OpaqueArea() const override { return {0, 0, bounds.w, bounds.h}; }

 private:
  friend class App;
  bool loaded_ = false;
  bool shown_ = false;
  Control* focus_ = nullptr;
};

}  // namespace zentrix
