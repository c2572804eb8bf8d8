// The play window's two custom controls: the side panel's frame and the power gauge.
#pragma once

#include <cstdint>

#include "platform/Control.h"

namespace zentrix {

// TEMPORARY STAND-IN until src/widgets lands: a grey rounded frame and a bare gauge that only
// keeps Max and Value. Replaced by GroovyLabel and GroovyValue.
class PlayBorder : public Control {
 public:
  void Paint(const Painter& painter) override {
    painter.RoundRect({0, 0, bounds.w, bounds.h}, CornerRadius(bounds.w, bounds.h), Rgb(0, 0, 0),
                      Rgb(128, 128, 128), 10);
  }
};

class PlayGauge : public Control {
 public:
  int32_t max = 100;
  int32_t value = 100;
};

inline void SetGaugeMax(PlayGauge& gauge, int32_t max) {
  gauge.max = max;
}
inline void SetGaugeValue(PlayGauge& gauge, int32_t value) {
  gauge.value = value;
}

}  // namespace zentrix
