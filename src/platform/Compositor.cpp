// Painting the shown forms, the tooltip and the own windows into their rasters.
#include "platform/Compositor.h"

#include <algorithm>

#include "platform/Form.h"
#include "platform/Painter.h"

namespace zentrix {

Compositor::Compositor(int width, int height) : screen_(width, height) {}

void Compositor::PaintControl(Control& control, const Painter& painter) {
  if (!control.visible)
    return;
  control.Paint(painter);
  for (Control* child : control.Children()) {
    if (child->visible)
      PaintControl(*child, painter.Child(child->bounds));
  }
}

void Compositor::PaintToolTip(const ToolTip& toolTip) {
  const FontSpec font = MsSansSerif();
  const int w = TextWidth(font, toolTip.text) + 8, h = FontLineHeight(font) + 4;
  const Point pointer = toolTip.pointer;
  // Below the pointer, kept on the screen: above it when there is no room below.
  int x = std::min(pointer.x, screen_.Width() - w), y = pointer.y + 20;
  if (y + h > screen_.Height())
    y = pointer.y - h - 4;
  Painter p(screen_);
  p.FillRect({x, y, w, h}, Rgb(0, 0, 0));
  p.FillRect({x + 1, y + 1, w - 2, h - 2}, Rgb(255, 255, 225));
  p.Text(font, toolTip.text, Rgb(0, 0, 0), x + 4, y + 2);
}

void Compositor::Compose(const std::vector<Form*>& stack,
                         const std::function<Rect(const Form&)>& placeOf,
                         const std::optional<ToolTip>& toolTip) {
  screen_.Fill(0);
  for (Form* form : stack) {
    if (form->ownWindow || !form->Shown())
      continue;
    const Rect r = placeOf(*form);
    PaintControl(*form, Painter(screen_, {r.x, r.y}, r));
  }
  if (toolTip)
    PaintToolTip(*toolTip);
  for (auto& w : ownWindows_) {
    if (!w->form->Shown())
      continue;
    w->raster.Fill(0);
    PaintControl(*w->form, Painter(w->raster));
  }
}

void Compositor::AddOwnWindow(Form& form) {
  if (OwnWindowRaster(form) != nullptr)
    return;
  ownWindows_.push_back(
      std::make_unique<OwnRaster>(OwnRaster{&form, Surface(form.bounds.w, form.bounds.h)}));
}

void Compositor::RemoveOwnWindow(const Form& form) {
  std::erase_if(ownWindows_, [&](const auto& w) { return w->form == &form; });
}

const Surface* Compositor::OwnWindowRaster(const Form& form) const {
  for (const auto& w : ownWindows_) {
    if (w->form == &form)
      return &w->raster;
  }
  return nullptr;
}

void Compositor::ForEachShownOwnWindow(
    const std::function<void(const Form&, const Surface&)>& present) const {
  for (const auto& w : ownWindows_) {
    if (w->form->Shown())
      present(*w->form, w->raster);
  }
}

}  // namespace zentrix
