// The loop's side of the screen: what invalidates it, the redraw that composes and presents the
// changed parts, and the own windows' rasters beside the play window.
#include <cstdint>
#include <vector>

#include "platform/App.h"
#include "platform/Compositor.h"
#include "platform/InputRouter.h"
#include "platform/Presentation.h"

namespace zentrix {

// Marks the whole play window and every own-window form in the stack as needing paint, then sets
// dirty_ so the loop redraws. Own windows are named one by one because the compositor's
// whole-screen damage covers only the play window's raster.
void App::Invalidate() {
  compositor_->InvalidateAll();
  for (Form* form : stack_) {
    if (form->ownWindow)
      compositor_->InvalidateOwnWindow(*form);
  }
  dirty_ = true;
}

// `r` is in the form's own coordinates. It is moved to the screen and clipped to the form's place:
// for a form at (100, 50), r {2, 3, 10, 10} becomes {102, 53, 10, 10}. An own-window form is
// damaged whole, whatever `r` is. A hidden form on the play window adds nothing and leaves dirty_
// as it was.
void App::InvalidateRect(const Form& form, const Rect& r) {
  if (form.ownWindow) {
    compositor_->InvalidateOwnWindow(form);
  } else if (form.Shown()) {
    const Rect place = FormRect(form);
    compositor_->Invalidate(r.Offset(place.x, place.y).Intersect(place));
  } else {
    return;
  }
  dirty_ = true;
}

void App::Redraw() {
  // A full redraw invalidates everything and has the presentation put every pixel on screen next
  // time, not only the changed parts.
  if (fullRedraw_) {
    Invalidate();
    presentation_->PresentAllNext();
  }
  // Straight into the window's pixels where the presentation has them to give.
  bool fresh = false;
  // `fresh` is set when the target's pixels do not hold the last picture; SetTarget then has
  // Compose paint the target whole.
  Surface* target = presentation_->ComposeTarget(fresh);
  compositor_->SetTarget(target, fresh);
  const ScreenDamage& changed = compositor_->Compose(
      stack_, [this](const Form& form) { return FormRect(form); }, router_->ShownToolTip());
  dirty_ = false;
  // This is a reference to the compositor's own region, so its contents change at the next
  // Compose.
  lastComposed_ = &changed;
  presentation_->PresentPlayWindow(compositor_->Screen(), changed);
  // Only own windows painted by this Compose are handed to the presentation; the others keep what
  // they last showed.
  compositor_->ForEachRepaintedOwnWindow([this](const Form& form, const Surface& raster) {
    presentation_->PresentOwnWindow(form, raster);
  });
}

// Paints the whole screen into a new surface of the screen's size, whatever was invalidated. It
// leaves the compositor's damage and target alone.
Surface App::ComposeFresh() {
  Surface fresh(compositor_->Screen().Width(), compositor_->Screen().Height());
  compositor_->ComposeAll(
      fresh, stack_, [this](const Form& form) { return FormRect(form); }, router_->ShownToolTip());
  return fresh;
}

long long App::PresentedPixels() const {
  return presentation_->LastPresentedPixels();
}

const Surface& App::Composed() const {
  return compositor_->Screen();
}

// The compositor's raster comes first and starts damaged, so the next Compose paints it. Adding
// the same form twice keeps one raster.
void App::CreateOwnWindow(Form& form) {
  compositor_->AddOwnWindow(form);
  presentation_->CreateOwnWindow(form);
}

// The reverse of creation: the presentation lets go of the window before the compositor drops the
// raster it was shown from.
void App::DestroyOwnWindow(const Form& form) {
  presentation_->DestroyOwnWindow(form);
  compositor_->RemoveOwnWindow(form);
}

const Surface* App::OwnWindowRaster(const Form& form) const {
  return compositor_->OwnWindowRaster(form);
}

bool App::ShapeOwnWindow(const Form& form, const std::vector<uint8_t>& mask) {
  return presentation_->ShapeOwnWindow(form, mask);
}

}  // namespace zentrix
