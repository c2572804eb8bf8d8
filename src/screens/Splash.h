// The saucer-shaped splash window and the start-up sequence its timer runs once.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Raster.h"
#include "platform/Region.h"
#include "platform/Timer.h"

namespace zentrix {

// The saucer outline: body and dome, two ellipses whose boxes are kept in twips so the outline
// fits the window at any twips-per-pixel ratio.
Region MakeSplashRegion(float scaleX, float scaleY, int16_t offsetX, int16_t offsetY);

class Splash : public Form {
 public:
  Splash();
  ~Splash() override;

  Image Picture;
  Timer Timer1;

  // The shape, kept from load to unload.
  const std::optional<Region>& SplashRegion() const { return splashRegion_; }
  // Whether the window took the shape (a driver that cannot shape windows leaves it square).
  bool Shaped() const { return shaped_; }

  void OnLoad() override;
  void OnUnload() override;
  void Timer1_Timer();

 private:
  std::optional<Region> splashRegion_;
  bool shaped_ = false;
  bool started_ = false;
};

}  // namespace zentrix
