// The game state's invariants in two levels: the bounds every state the rules run on must keep,
// and the stronger consistency the game's own play keeps. Pure over GameState, for any test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/GameState.h"

namespace zentrix::test {

// When a played state is looked at. Some rules hold only once a whole tick has run.
enum class At {
  AfterTick,     // a whole frame tick has run
  BetweenTicks,  // between two ticks: after input, or after a dialog the loop showed
  MidTick,       // inside a tick that waits on a dialog it opened: only what holds at any point
};

// How a message names the moment: "after the tick", "between ticks", "mid-tick".
const char* Describe(At at);

// Each broken invariant, as one line that names the variable and gives what it holds.
using ViolationSink = std::function<void(const std::string&)>;

// The loadable level: what any state the rules may run on holds, whatever it came from (the
// program's start, a game in play, a saved game just loaded). These are the bounds that keep
// every array index, sprite frame, integer sum and conversion of the rules in range, and every
// boolean reading the same whether a rule tests it against -1 or against 0.
void CheckLoadableState(const GameState& state, const ViolationSink& report);

// The played level: the loadable bounds and, on top, what the game's own play keeps: a started
// game (Wave a 16-bit integer, every level at least 1), stars on the field, aliens in their
// States, every alien of the wave counted exactly once, shots only in the slots Multi Shots
// opens, no warhead stage without a warhead.
void CheckPlayedState(const GameState& state, At at, const ViolationSink& report);

// The same checks, collected: empty when every invariant holds.
std::vector<std::string> LoadableStateViolations(const GameState& state);
std::vector<std::string> PlayedStateViolations(const GameState& state, At at);

}  // namespace zentrix::test
