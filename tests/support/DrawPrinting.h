// Sprite draws as a failed assertion prints them: "Alien frame 228 (76 x 50) at (125, 2)".
#pragma once

#include <ostream>

#include "game/DrawList.h"

namespace zentrix {

// Every Sheet enumerator has its case. The "?" after the switch is reached only by a value outside
// them, such as a cast integer.
inline const char* SheetName(Sheet sheet) {
  switch (sheet) {
    case Sheet::Star:
      return "Star";
    case Sheet::Ship:
      return "Ship";
    case Sheet::ShieldedShip:
      return "ShieldedShip";
    case Sheet::Explosion:
      return "Explosion";
    case Sheet::Shot:
      return "Shot";
    case Sheet::Nuke:
      return "Nuke";
    case Sheet::Alien:
      return "Alien";
  }
  return "?";
}

inline void PrintTo(Sheet sheet, std::ostream* os) {
  *os << SheetName(sheet);
}

// googletest finds these PrintTo overloads by argument-dependent lookup, so failed comparisons of
// sheets and draws print readable names instead of raw bytes.
inline void PrintTo(const SpriteDraw& d, std::ostream* os) {
  *os << SheetName(d.sheet) << " frame " << d.frameX << " (" << d.w << " x " << d.h << ") at ("
      << d.x << ", " << d.y << ")";
}

}  // namespace zentrix
