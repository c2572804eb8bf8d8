// Composes what the player sees into rasters: the forms shown over the play window, bottom to
// top, the tooltip above them, and each own-window form (the splash) into a raster of its own.
// Only what was invalidated is painted again. It draws only into memory; putting the rasters on
// a screen is the presentation's part.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Geometry.h"
#include "platform/InputRouter.h"
#include "platform/Raster.h"
#include "platform/TileRegion.h"

namespace zentrix {

class Control;
class Form;
class Painter;

// The parts of the screen painted again in one go.
using ScreenDamage = TileRegion;

class Compositor {
 public:
  // The play window's raster, `width` x `height` design pixels.
  Compositor(int width, int height);

  // --- what no longer shows what it should ------------------------------------------------------
  // A part of the screen, in design pixels.
  void Invalidate(const Rect& r) { damage_.Add(r); }
  void InvalidateAll() { damage_.AddWhole(); }
  // The whole raster of an own-window form.
  void InvalidateOwnWindow(const Form& form);

  // Paints again every part of the screen invalidated since the last call, and the tooltip where
  // it came, went or moved: the shown forms of `stack` (own windows aside) at the places
  // `placeOf` gives them, bottom to top, then `toolTip`. Then paints every invalidated own-window
  // form into its raster. Returns the parts of the screen painted, for the presentation.
  const ScreenDamage& Compose(const std::vector<Form*>& stack,
                              const std::function<Rect(const Form&)>& placeOf,
                              const std::optional<ToolTip>& toolTip);
  // Where the screen is composed: `target` (a view of the window's own pixels, the screen's
  // size) or, given none, the compositor's own raster. Composing straight into the window saves
  // copying every changed pixel once more on its way there. A target other than the last, or
  // one marked `fresh` (its pixels do not hold the last picture), is painted whole at the next
  // Compose.
  void SetTarget(Surface* target, bool fresh);
  // The screen as last composed: the target's pixels.
  const Surface& Screen() const { return *target_; }
  // Paints the whole screen afresh into `target` (the screen's size), invalidated or not: what
  // Screen() must equal after Compose, for tests to hold it against.
  void ComposeAll(Surface& target, const std::vector<Form*>& stack,
                  const std::function<Rect(const Form&)>& placeOf,
                  const std::optional<ToolTip>& toolTip);

  // An own-window form gets a raster of its size.
  void AddOwnWindow(Form& form);
  void RemoveOwnWindow(const Form& form);
  const Surface* OwnWindowRaster(const Form& form) const;
  // Calls `present` for every shown own-window form painted by the last Compose, with its raster.
  void ForEachRepaintedOwnWindow(
      const std::function<void(const Form&, const Surface&)>& present) const;

 private:
  struct OwnRaster {
    Form* form;
    Surface raster;
    bool damaged = true;
    bool repainted = false;
  };

  // A control that covers all of `area` of the screen with solid colour, with nothing painted
  // above it there: any part inside `area` is painted by painting the control (and its
  // children) alone. Found while painting one part, it serves the next ones of the same
  // Compose: most parts a frame changes lie in the playfield, and one search does for them all.
  struct Shortcut {
    Control* control = nullptr;
    Point origin;  // the control's top-left corner on the screen
    Rect area;
  };

  // Paints the part `clip` of the screen into `target`, through `shortcut` where it serves, and
  // leaves there a shortcut found on the way (none to be kept: null).
  void PaintArea(Surface& target, const Rect& clip, const std::vector<Form*>& stack,
                 const std::function<Rect(const Form&)>& placeOf,
                 const std::optional<ToolTip>& toolTip, Shortcut* shortcut);
  // The area where `control` (at `origin`, inside the form `top` at `topPlace`) covers the
  // screen with nothing above it: its opaque area, or nothing when any control, form or the
  // tooltip above it reaches into that.
  Rect ClearArea(Control& control, Point origin, const Form& top, const Rect& topPlace,
                 const std::vector<Form*>& stack, const std::function<Rect(const Form&)>& placeOf,
                 const std::optional<ToolTip>& toolTip) const;
  // Paints the part `clip` of the screen with every form and control there, bottom to top.
  void PaintEverything(Surface& target, const Rect& clip, const std::vector<Form*>& stack,
                       const std::function<Rect(const Form&)>& placeOf);
  void PaintControl(Control& control, const Painter& painter);
  // Where the tooltip is drawn, in design pixels.
  Rect ToolTipRect(const ToolTip& toolTip) const;
  void PaintToolTip(const Painter& painter, const ToolTip& toolTip);

  Surface screen_;
  Surface* target_ = &screen_;
  ScreenDamage damage_;
  ScreenDamage painted_;
  Rect toolTipShown_;  // where the tooltip was last painted; empty when none was
  std::vector<std::unique_ptr<OwnRaster>> ownWindows_;
};

}  // namespace zentrix
