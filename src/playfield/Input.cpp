// The player's controls between ticks: steering, firing, the warhead, pause and the menu.
#include "game/GameState.h"
#include "game/Numeric.h"
#include "game/SideCounters.h"
#include "game/SoundCue.h"
#include "platform/Control.h"
#include "playfield/PlayForm.h"

namespace zentrix {

namespace {
// Shots and warheads start here, just above the ship (353.6 rounded).
constexpr int16_t kLaunchY = 354;
}  // namespace

void PlayForm::Picture1_MouseMove(const MouseEvent& e) {
  const double x = e.x;
  const double oldX = Game.ShipX.AsDouble();  // empty counts as 0
  // The ship turns one frame per mouse event, however far the mouse went.
  if (x > oldX) {
    Game.ShipFrame = static_cast<int16_t>(Game.ShipFrame + 1);
  }
  if (x < oldX) {
    Game.ShipFrame = static_cast<int16_t>(Game.ShipFrame - 1);
  }
  if (Game.ShipFrame < 0) {
    Game.ShipFrame = 11;
  }
  if (Game.ShipFrame > 11) {
    Game.ShipFrame = 0;
  }
  // Steering is free while paused or between games; power is not checked first, the tick
  // deals with a shortfall.
  if (x != oldX && Game.Paused == kFalse && Timer1.Enabled()) {
    Game.Power -= 12 - 2 * Game.ThrustersLevel;
  }
  Game.ShipX = Variant::Single(e.x);
}

void PlayForm::Picture1_MouseDown(const MouseEvent& /*e*/) {
  if (Timer1.Enabled()) {
    FireShot();
  }
}

void PlayForm::FireShot() {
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
  Game.ShotX[slot] = RoundToInt16((Game.ShipX - Variant::Int(6)).AsDouble());
  Game.ShotY[slot] = kLaunchY;
  Game.ShotActive[slot] = kTrue;
  PlaySoundCue(kCueShot);
}

void PlayForm::OnKeyDown(int& keyCode) {
  Form_KeyDown(keyCode);
}

void PlayForm::Form_KeyDown(int keyCode) {
  switch (keyCode) {
    case kKeyEscape:
      Timer1.SetEnabled(false);
      // The menu restarts the timer itself when the player goes back to the game.
      if (showMainMenu) {
        showMainMenu();
      }
      break;
    case kKeyP:
      if (Game.Paused == kFalse) {
        Game.Paused = kTrue;
        Timer1.SetEnabled(false);
      } else {
        Game.Paused = kFalse;
        Timer1.SetEnabled(true);
      }
      break;
    case kKeyReturn:
      // Not looking at the timer: a warhead launched while paused waits on the pad.
      if (Game.NukeActive == kFalse && Game.Nukes > 0) {
        PlaySoundCue(kCueLaunch);
        Game.Nukes = static_cast<int16_t>(Game.Nukes - 1);
        Game.NukeActive = kTrue;
        Game.NukeStage = 0;
        Game.NukeX = RoundToInt16((Game.ShipX - Variant::Int(38)).AsDouble());
        Game.NukeY = kLaunchY;
        SetSideCounter(kNukesCounter, Game.Nukes);
      }
      break;
    default:
      break;
  }
}

}  // namespace zentrix
