// What the player's mouse and keys do to the game state between ticks.
#include "game/PlayerInput.h"

#include "game/DrawList.h"
#include "game/GameState.h"
#include "game/Numeric.h"
#include "game/Playfield.h"
#include "game/SideCounters.h"
#include "game/SoundCue.h"

namespace zentrix {

namespace {
constexpr int kLastShipFrame = 11;
}  // namespace

void Steer(float x, bool timerRunning) {
  const double newX = x;
  const double oldX = Game.ShipX.AsDouble();  // empty counts as 0
  // The ship turns one frame per mouse event, however far the mouse went.
  if (newX > oldX) {
    Game.ShipFrame = static_cast<int16_t>(Game.ShipFrame + 1);
  }
  if (newX < oldX) {
    Game.ShipFrame = static_cast<int16_t>(Game.ShipFrame - 1);
  }
  if (Game.ShipFrame < 0) {
    Game.ShipFrame = kLastShipFrame;
  }
  if (Game.ShipFrame > kLastShipFrame) {
    Game.ShipFrame = 0;
  }
  // Steering is free while paused or between games; power is not checked first, the tick
  // deals with a shortfall.
  if (newX != oldX && Game.Paused == kFalse && timerRunning) {
    Game.Power -= 12 - 2 * Game.ThrustersLevel;
  }
  Game.ShipX = Variant::Single(x);
}

void FireShot() {
  // Every attempt moves the counter on, whether or not it fires; a shot that ends sets it back.
  // It stops at 32767: a loaded game may start high with no shot in flight, and a wrap to a
  // negative slot would index outside the five.
  Game.ShotSlot = IncrementSaturated(Game.ShotSlot);
  const int slot = Game.ShotSlot;
  if (slot > Game.MultiShotsLevel || slot > kShotSlots) {
    return;
  }
  if (Game.ShotActive[slot] == kTrue) {
    return;
  }
  Game.Power -= 350 - 50 * Game.PowerShotsLevel;
  // Centred on the ship.
  Game.ShotX[slot] = RoundToInt16((Game.ShipX - Variant::Int(kShotW / 2)).AsDouble());
  Game.ShotY[slot] = kLaunchRow;
  Game.ShotActive[slot] = kTrue;
  PlaySoundCue(kCueShot);
}

bool TogglePause() {
  Game.Paused = Game.Paused == kFalse ? kTrue : kFalse;
  return Game.Paused == kFalse;
}

void LaunchWarhead() {
  // Not looking at the timer: a warhead launched while paused waits on the pad.
  if (Game.NukeActive == kFalse && Game.Nukes > 0) {
    PlaySoundCue(kCueLaunch);
    Game.Nukes = static_cast<int16_t>(Game.Nukes - 1);
    Game.NukeActive = kTrue;
    Game.NukeStage = 0;
    // Centred on the ship; NukeFrame goes on from where the last warhead left it.
    Game.NukeX = RoundToInt16((Game.ShipX - Variant::Int(kNukeW / 2)).AsDouble());
    Game.NukeY = kLaunchRow;
    SetSideCounter(kNukesCounter, Game.Nukes);
  }
}

}  // namespace zentrix
