// What the player's mouse and keys do to the game state between ticks.
#pragma once

namespace zentrix {

// The mouse moved over the playfield to `x`: the ship turns one frame towards it (however far the
// mouse went), the move costs 12 - 2 x ThrustersLevel while play runs (`timerRunning` and not
// Paused), and the ship follows to x. A move to the same x changes nothing.
void Steer(float x, bool timerRunning);

// One attempt to fire: the next shot slot, if MultiShotsLevel allows it and it is free, takes a
// shot above the ship for 350 - 50 x PowerShotsLevel, with its cue.
void FireShot();

// The P key: Paused flips. Returns whether the play timer is to run from now on.
[[nodiscard]] bool TogglePause();

// The Enter key: with a warhead held and none in flight, one is launched from above the ship,
// with its cue, and counter 9 shows the warheads left. Paused or not.
void LaunchWarhead();

}  // namespace zentrix
