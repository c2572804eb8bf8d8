// The one set of game variables that every part of the game reads and writes by name.
#pragma once

#include <array>
#include <cstdint>

#include "game/Variant.h"

namespace zentrix {

// Booleans are 16-bit integers holding true as -1 and false as 0, as the save file keeps them.
using Bool16 = int16_t;
inline constexpr Bool16 kTrue = -1;
inline constexpr Bool16 kFalse = 0;

inline constexpr int kStarCount = 20;
inline constexpr int kShotSlots = 5;
inline constexpr int kAlienCapacity = 1000;  // indices 0..1000; 1..Wave+1 in use
inline constexpr int kSideCounters = 11;

// One alien of the current wave. Fields in this order; the save file writes them in another.
struct AlienRecord {
  int16_t State = 0;   // >= 0 alive; -1..-6 exploding; -7 to be counted; <= -8 inert
  float Phase = 0.0f;  // weave phase in degrees
  float X = 0.0f;      // left edge of the 76 x 50 sprite
  int16_t Y = 0;       // top edge of the sprite
  int16_t Column = 0;  // 0, 100, 200, 300 or 400
};

// At program start every variable is zero: numbers 0, booleans false, variants empty.
// Index 0 of every array exists and is never used.
struct GameState {
  int32_t Power = 0;
  int32_t Shields = 0;
  int16_t Nukes = 0;
  int32_t MultiShotsLevel = 0;
  int16_t PowerShotsLevel = 0;
  int16_t ThrustersLevel = 0;
  int16_t RechargerLevel = 0;
  int32_t BatteriesLevel = 0;
  Variant Wave;  // a 16-bit integer once a game has started
  int16_t WaveKills = 0;
  Bool16 WaveCleared = kFalse;
  Bool16 Paused = kFalse;
  Variant ShipX;  // a float32 once the mouse has moved over the playfield
  int16_t ShipFrame = 0;
  int16_t AlienFrame = 0;
  int16_t ShotSlot = 0;
  Bool16 NukeActive = kFalse;
  int16_t NukeX = 0;
  int16_t NukeY = 0;
  int16_t NukeStage = 0;
  int16_t NukeFrame = 0;

  std::array<Variant, kStarCount + 1> StarX{};
  std::array<Variant, kStarCount + 1> StarY{};
  std::array<Variant, kStarCount + 1> StarSpeed{};
  std::array<int16_t, kStarCount + 1> StarKind{};

  std::array<Bool16, kShotSlots + 1> ShotActive{};
  std::array<int16_t, kShotSlots + 1> ShotX{};
  std::array<int16_t, kShotSlots + 1> ShotY{};

  std::array<AlienRecord, kAlienCapacity + 1> Aliens{};
};

// The game's one instance. Tests reset it by assigning a fresh GameState.
extern GameState Game;

// Wave as the 16-bit number that the rules count with; an empty Wave counts as 0.
inline int16_t WaveNumber(const GameState& state) {
  return static_cast<int16_t>(state.Wave.AsDouble());
}

}  // namespace zentrix
