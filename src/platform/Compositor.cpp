// Painting the invalidated parts of the screen, the tooltip and the own windows into their rasters.
#include "platform/Compositor.h"

#include <algorithm>
#include <utility>

#include "platform/Form.h"
#include "platform/Painter.h"

namespace zentrix {

Compositor::Compositor(int width, int height)
    : screen_(width, height), damage_(width, height), painted_(width, height) {}

void Compositor::SetTarget(Surface* target, bool fresh) {
  Surface* next = target != nullptr ? target : &screen_;
  if (next == target_ && !fresh)
    return;
  target_ = next;
  damage_.AddWhole();
}

void Compositor::InvalidateOwnWindow(const Form& form) {
  for (auto& w : ownWindows_) {
    if (w->form == &form)
      w->damaged = true;
  }
}

void Compositor::PaintControl(Control& control, const Painter& painter) {
  // Nothing of a control outside the part being painted is touched, its children neither.
  if (!control.visible || painter.Clip().Empty())
    return;
  control.Paint(painter);
  for (Control* child : control.Children()) {
    if (child->visible)
      PaintControl(*child, painter.Child(child->bounds));
  }
}

Rect Compositor::ToolTipRect(const ToolTip& toolTip) const {
  const FontSpec font = MsSansSerif();
  const int w = TextWidth(font, toolTip.text) + 8, h = FontLineHeight(font) + 4;
  const Point pointer = toolTip.pointer;
  // Below the pointer, kept on the screen: above it when there is no room below.
  const int x = std::min(pointer.x, screen_.Width() - w);
  int y = pointer.y + 20;
  if (y + h > screen_.Height())
    y = pointer.y - h - 4;
  return {x, y, w, h};
}

void Compositor::PaintToolTip(const Painter& p, const ToolTip& toolTip) {
  const Rect r = ToolTipRect(toolTip);
  p.FillRect(r, Rgb(0, 0, 0));
  p.FillRect({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, Rgb(255, 255, 225));
  p.Text(MsSansSerif(), toolTip.text, Rgb(0, 0, 0), r.x + 4, r.y + 2);
}

namespace {

// Where painting `clip` can start: a control that covers all of it with solid colour and has
// nothing painted above it there, with its top-left corner in the window.
struct PaintStart {
  Control* control = nullptr;
  Point origin;
};

// The deepest such control inside `c` (at `origin`), or `c` itself, or none.
std::optional<PaintStart> CoverIn(Control& c, Point origin, const Rect& clip) {
  const auto& children = c.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Control& child = **it;
    if (!child.visible)
      continue;
    const Rect place = child.bounds.Offset(origin.x, origin.y);
    if (place.Intersect(clip).Empty())
      continue;
    // The topmost child that reaches the clip must hold all of it for the search to go deeper.
    if (place.Covers(clip)) {
      if (auto start = CoverIn(child, {place.x, place.y}, clip))
        return start;
    }
    break;
  }
  if (c.OpaqueArea().Offset(origin.x, origin.y).Covers(clip))
    return PaintStart{&c, origin};
  return std::nullopt;
}

// The opaque area, in the window, of the deepest control under the point (x, y) of `c` (at
// `origin`) that has one there; empty when none has.
Rect OpaqueUnder(Control& c, Point origin, int x, int y) {
  const auto& children = c.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Control& child = **it;
    const Rect place = child.bounds.Offset(origin.x, origin.y);
    if (!child.visible || !place.Contains(x, y))
      continue;
    const Rect inner = OpaqueUnder(child, {place.x, place.y}, x, y);
    if (!inner.Empty())
      return inner;
    break;
  }
  const Rect own = c.OpaqueArea().Offset(origin.x, origin.y);
  return own.Contains(x, y) ? own : Rect{};
}

}  // namespace

Rect Compositor::ClearArea(Control& control, Point origin, const Form& top, const Rect& topPlace,
                           const std::vector<Form*>& stack,
                           const std::function<Rect(const Form&)>& placeOf,
                           const std::optional<ToolTip>& toolTip) const {
  const Rect area = control.OpaqueArea().Offset(origin.x, origin.y).Intersect(topPlace);
  if (area.Empty())
    return {};
  // No control above it at any level up to its form: the siblings after it, and theirs.
  const Control* c = &control;
  while (c != &top) {
    const Control* parent = c->Parent();
    if (parent == nullptr)
      return {};
    const Point parentOrigin{origin.x - c->bounds.x, origin.y - c->bounds.y};
    const auto& siblings = parent->Children();
    for (auto it = std::find(siblings.begin(), siblings.end(), c) + 1; it < siblings.end(); ++it) {
      const Control& above = **it;
      if (above.visible &&
          !above.bounds.Offset(parentOrigin.x, parentOrigin.y).Intersect(area).Empty())
        return {};
    }
    c = parent;
    origin = parentOrigin;
  }
  // No form shown above its form there, and no tooltip.
  for (auto it = std::find(stack.begin(), stack.end(), &top); it < stack.end(); ++it) {
    if (*it == &top || (*it)->ownWindow || !(*it)->Shown())
      continue;
    if (!placeOf(**it).Intersect(area).Empty())
      return {};
  }
  if (toolTip && !ToolTipRect(*toolTip).Intersect(area).Empty())
    return {};
  return area;
}

void Compositor::PaintArea(Surface& target, const Rect& clip, const std::vector<Form*>& stack,
                           const std::function<Rect(const Form&)>& placeOf,
                           const std::optional<ToolTip>& toolTip, Shortcut* shortcut) {
  if (shortcut != nullptr && shortcut->control != nullptr && shortcut->area.Covers(clip)) {
    // Nothing above the control there, the tooltip neither: the control alone paints it.
    PaintControl(*shortcut->control, Painter(target, shortcut->origin, clip));
    return;
  }
  // Most of what changes in play is a part of the playfield with nothing above it: only the
  // control that covers it needs painting, not every form and panel beneath. A part that also
  // reaches past that control (a tile over the playfield's edge) has the covered piece painted
  // so, and only the rest in full.
  Form* top = nullptr;
  Rect topPlace;
  for (auto it = stack.rbegin(); it != stack.rend() && top == nullptr; ++it) {
    if ((*it)->ownWindow || !(*it)->Shown())
      continue;
    const Rect r = placeOf(**it);
    if (!r.Intersect(clip).Empty()) {
      top = *it;
      topPlace = r;
    }
  }
  Rect covered;
  if (top != nullptr && topPlace.Covers(clip)) {
    const Point middle{clip.x + clip.w / 2, clip.y + clip.h / 2};
    covered = OpaqueUnder(*top, {topPlace.x, topPlace.y}, middle.x, middle.y).Intersect(clip);
  }
  std::optional<PaintStart> start;
  if (!covered.Empty())
    start = CoverIn(*top, {topPlace.x, topPlace.y}, covered);
  if (start) {
    PaintControl(*start->control, Painter(target, start->origin, covered));
    if (shortcut != nullptr) {
      const Rect area =
          ClearArea(*start->control, start->origin, *top, topPlace, stack, placeOf, toolTip);
      if (!area.Empty())
        *shortcut = {start->control, start->origin, area};
    }
    // What is left of the clip round the covered piece: up to four strips.
    const Rect rest[] = {
        {clip.x, clip.y, clip.w, covered.y - clip.y},
        {clip.x, covered.Bottom(), clip.w, clip.Bottom() - covered.Bottom()},
        {clip.x, covered.y, covered.x - clip.x, covered.h},
        {covered.Right(), covered.y, clip.Right() - covered.Right(), covered.h},
    };
    for (const Rect& strip : rest) {
      if (!strip.Empty())
        PaintEverything(target, strip, stack, placeOf);
    }
  } else {
    PaintEverything(target, clip, stack, placeOf);
  }
  if (toolTip)
    PaintToolTip(Painter(target, {0, 0}, clip), *toolTip);
}

void Compositor::PaintEverything(Surface& target, const Rect& clip, const std::vector<Form*>& stack,
                                 const std::function<Rect(const Form&)>& placeOf) {
  const auto onScreen = [](const Form* form) { return !form->ownWindow && form->Shown(); };
  // The screen is black behind the forms. Where the lowest form covers all of the part with
  // solid colour, its own paint covers that black, which need not be laid first.
  const auto lowest = std::find_if(stack.begin(), stack.end(), onScreen);
  Rect covered;
  if (lowest != stack.end()) {
    const Rect r = placeOf(**lowest);
    covered = (*lowest)->OpaqueArea().Offset(r.x, r.y);
  }
  if (!covered.Covers(clip))
    Painter(target, {0, 0}, clip).FillRect(clip, Rgb(0, 0, 0));
  for (Form* form : stack) {
    if (!onScreen(form))
      continue;
    const Rect r = placeOf(*form);
    PaintControl(*form, Painter(target, {r.x, r.y}, r.Intersect(clip)));
  }
}

const ScreenDamage& Compositor::Compose(const std::vector<Form*>& stack,
                                        const std::function<Rect(const Form&)>& placeOf,
                                        const std::optional<ToolTip>& toolTip) {
  // The tooltip is nobody's control: it is repainted where it came, went or moved.
  const Rect toolTipNow = toolTip ? ToolTipRect(*toolTip) : Rect{};
  if (!(toolTipNow == toolTipShown_)) {
    damage_.Add(toolTipShown_);
    damage_.Add(toolTipNow);
    toolTipShown_ = toolTipNow;
  }
  // Swapped, not copied: composing allocates nothing.
  std::swap(painted_, damage_);
  damage_.Clear();
  Surface& target = *target_;
  Shortcut shortcut;
  if (painted_.Whole()) {
    PaintArea(target, {0, 0, target.Width(), target.Height()}, stack, placeOf, toolTip, nullptr);
  } else {
    for (const Rect& r : painted_.Rects())
      PaintArea(target, r, stack, placeOf, toolTip, &shortcut);
  }
  for (auto& w : ownWindows_) {
    w->repainted = w->damaged && w->form->Shown();
    if (!w->repainted)
      continue;
    w->damaged = false;
    w->raster.Fill(0);
    PaintControl(*w->form, Painter(w->raster));
  }
  return painted_;
}

void Compositor::ComposeAll(Surface& target, const std::vector<Form*>& stack,
                            const std::function<Rect(const Form&)>& placeOf,
                            const std::optional<ToolTip>& toolTip) {
  PaintArea(target, {0, 0, target.Width(), target.Height()}, stack, placeOf, toolTip, nullptr);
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

void Compositor::ForEachRepaintedOwnWindow(
    const std::function<void(const Form&, const Surface&)>& present) const {
  for (const auto& w : ownWindows_) {
    if (w->repainted)
      present(*w->form, w->raster);
  }
}

}  // namespace zentrix
