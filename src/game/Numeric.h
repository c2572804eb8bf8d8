// The game's two conversions from floating point to integer, used everywhere a value is stored.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zentrix {

// Halves go to even, like every integer conversion in the game. std::nearbyint obeys the
// current rounding mode, which nothing in the program changes from round-to-nearest-even.
inline double RoundHalfEven(double value) {
  return std::nearbyint(value);
}

// Out-of-range or non-finite values saturate instead of invoking undefined behaviour; the
// game's own play never produces them.
template <typename Int>
inline Int SaturateTo(double value) {
  if (!(value == value))
    return 0;
  if (value <= static_cast<double>(std::numeric_limits<Int>::min()))
    return std::numeric_limits<Int>::min();
  if (value >= static_cast<double>(std::numeric_limits<Int>::max()))
    return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

inline int16_t RoundToInt16(double value) {
  return SaturateTo<int16_t>(std::nearbyint(value));
}
inline int32_t RoundToInt32(double value) {
  return SaturateTo<int32_t>(std::nearbyint(value));
}

// One more, held at the 16-bit maximum instead of wrapping round to a negative number.
inline int16_t IncrementSaturated(int16_t value) {
  return value == std::numeric_limits<int16_t>::max() ? value : static_cast<int16_t>(value + 1);
}

// Towards minus infinity, where a rule says floor.
inline int32_t FloorToInt32(double value) {
  return SaturateTo<int32_t>(std::floor(value));
}

}  // namespace zentrix
