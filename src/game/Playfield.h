// The playfield's measures as the rules count with them, and the power its batteries hold.
#pragma once

#include <cstdint>

#include "game/GameState.h"

namespace zentrix {

// 699 pixels wide: the width every rule counts with (the weave's centre is a sixth of it, a
// wrapped star lands anywhere across it), whatever size the window's control happens to have.
inline constexpr int kFieldWidth = 699;
// 466.6 pixels high: a star at this depth wraps to the top, an alien past it has escaped.
inline constexpr double kFieldHeight = 466.6;

// Frames are composed 699 x 467: the height rounded to whole rows.
inline constexpr int kFrameWidth = kFieldWidth;
inline constexpr int kFrameHeight = 467;

// The ship flies at 391.6, drawn from row 392, and reaches down to 442.6: an alien meets it
// while the alien's middle row lies below the first and its top edge above the second.
inline constexpr double kShipLine = 391.6;
inline constexpr double kShipBottom = 442.6;
inline constexpr int kShipRow = 392;
// Shots and warheads start just above the ship (353.6 rounded).
inline constexpr int16_t kLaunchRow = 354;

// Each battery level holds 10000 power. The cap is applied once per tick and when the shop opens;
// in between, kill bonuses may lift Power above it.
inline constexpr int32_t kCapacityPerBattery = 10000;
inline int32_t PowerCapacity() {
  return Game.BatteriesLevel * kCapacityPerBattery;
}

// What the power gauge is to show: its Max, then its Value.
struct PowerGauge {
  int32_t capacity = 0;
  int32_t power = 0;
};

}  // namespace zentrix
