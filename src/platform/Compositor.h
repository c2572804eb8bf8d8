// Composes what the player sees into rasters: the forms shown over the play window, bottom to
// top, the tooltip above them, and each own-window form (the splash) into a raster of its own.
// It draws only into memory; putting the rasters on a screen is the presentation's part.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Geometry.h"
#include "platform/InputRouter.h"
#include "platform/Raster.h"

namespace zentrix {

class Control;
class Form;
class Painter;

class Compositor {
 public:
  // The play window's raster, `width` x `height` design pixels.
  Compositor(int width, int height);

  // Paints every shown form of `stack` (own windows aside) at the place `placeOf` gives it, then
  // `toolTip`, then every shown own-window form into its raster.
  void Compose(const std::vector<Form*>& stack, const std::function<Rect(const Form&)>& placeOf,
               const std::optional<ToolTip>& toolTip);
  // The play window's raster as last composed.
  const Surface& Screen() const { return screen_; }

  // An own-window form gets a raster of its size.
  void AddOwnWindow(Form& form);
  void RemoveOwnWindow(const Form& form);
  const Surface* OwnWindowRaster(const Form& form) const;
  // Calls `present` for every shown own-window form with its raster, in the order they were made.
  void ForEachShownOwnWindow(const std::function<void(const Form&, const Surface&)>& present) const;

 private:
  struct OwnRaster {
    Form* form;
    Surface raster;
  };

  void PaintControl(Control& control, const Painter& painter);
  void PaintToolTip(const ToolTip& toolTip);

  Surface screen_;
  std::vector<std::unique_ptr<OwnRaster>> ownWindows_;
};

}  // namespace zentrix
