// The frame tick's rules, phase by phase: what changes in the game state, and what is to be drawn.
#pragma once

#include "game/DrawList.h"
#include "game/Playfield.h"

namespace zentrix {

// The phases, in the order a tick runs them. The window clears the frame between phases 1 and
// 3, presents it between phases 8 and 10, shows the gauge after phase 5 and the Debrief where a
// phase says it is due; every sprite a phase would draw it appends to `draws`, back to front.

// Phase 1: side-panel counter 8 shows Shields, so it runs -1 to -7 while the ship blows up.
void ShowShieldsCounter();

// Phase 3: each star falls by its speed; one that passes the bottom wraps to the top at a fresh
// x and is drawn there in the same tick.
void MoveStars(DrawList& draws);

// Phase 4: the ship, its shield, or the next frame of its explosion. Returns true when the game
// is lost: WaveCleared is then false and the Debrief is due; the window shows it (modally, so
// the tick waits for it) and then runs the remaining phases on whatever state it left.
[[nodiscard]] bool UpdateShip(DrawList& draws);

// Phase 5: recharge, the batteries' cap, and a shield charge spent when power ran out. Returns
// what the gauge is to show.
PowerGauge ChargePower();

// Phase 6: each shot in flight is drawn where it is, then climbs 20 pixels; one past the top is
// freed.
void UpdateShots(DrawList& draws);

// Phase 7: the warhead's flight, its seven-stage blast, and the resolve that strikes each live
// alien with probability 0.7.
void UpdateWarhead(DrawList& draws);

// Phase 8: every alien of the wave weaves down and is drawn, meets the shots and the ship, or
// plays its explosion, or is counted; then the shared animation frame moves on.
void UpdateAliens(DrawList& draws);

// Phase 10: true when every alien of the wave has been counted. WaveCleared is then true and the
// Debrief is due; the window shows it (the frame is already presented) and then calls
// WaveDebriefClosed.
[[nodiscard]] bool WaveOver();
void WaveDebriefClosed();

// Every power bonus for an alien shot down or struck by the warhead.
inline constexpr int32_t kKillBonus = 1000;
// What an alien that escapes past the bottom costs.
inline constexpr int32_t kEscapePenalty = 4000;
// What a shield charge buys when power runs out, whatever the batteries could hold.
inline constexpr int32_t kShieldRefill = 10000;

}  // namespace zentrix
