// The game's two conversions from floating point to integer, used everywhere a value is stored.
#pragma once

#include <cmath>
#include <cstdint>

namespace zentrix {

// Halves go to even, like every integer conversion in the game. std::nearbyint obeys the
// current rounding mode, which nothing in the program changes from round-to-nearest-even.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }

inline int16_t RoundToInt16(double value) { return static_cast<int16_t>(std::nearbyint(value)); }
inline int32_t RoundToInt32(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Towards minus infinity, where a rule says floor.
inline int32_t FloorToInt32(double value) { return static_cast<int32_t>(std::floor(value)); }

}  // namespace zentrix
