// A fresh game started at a given wave, with shields enough that the ship lasts through a
// benchmark's ticks: the starting point of the benchmarks that play.
#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "game/Rules.h"

namespace zentrix::bench {

inline void StartGameAtWave(int wave) {
  Game = GameState{};
  NewGame();
  if (wave > 0) {
    Game.Wave = Variant::Int(static_cast<int16_t>(wave - 1));
    NextWave();
  }
  Game.Shields = 10;
}

}  // namespace zentrix::bench
