// Starting a fresh game and laying out each wave.
#pragma once

#include <string_view>

namespace zentrix {

// The application's title, the caption of the game's message box.
inline constexpr std::string_view kAppTitle = "Zentrix";

// Shown when the player clears the last wave, before play starts over at the first.
inline constexpr std::string_view kGameCompletedText =
    "you have completed the game... probably cheated too but who cares? You have saved "
    "humanity... or something";

// The game has this many waves, 0 to 998; reaching wave 999 wraps round to wave 0.
inline constexpr int kWaveCount = 999;

// Puts the game into the shape of a fresh game: new starfield, no shields or warheads, every
// upgrade at level 1, full starting power, the side panel reset, then the first wave. The
// warhead, the ship's position and frame, the aliens' frame and the pause and debrief flags
// are left as they are. Does not start the play timer.
void NewGame();

// Moves on to the next wave: raises Wave (wrapping round after the last with a message box),
// lays its Wave + 1 aliens out in rows of five above the playfield and frees every shot slot.
// Stars, power, levels, shields, warheads, the kills total and the warhead are kept.
void NextWave();

}  // namespace zentrix
