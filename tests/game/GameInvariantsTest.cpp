// The game-state invariants the tick tests, the soak and the save fuzzer check: each rule fires
// on the state it is about, alone, at the level and moment it belongs to.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Rules.h"
#include "support/FakeHost.h"
#include "support/GameInvariants.h"

namespace zentrix::test {
namespace {

using Strings = std::vector<std::string>;

// A quiet NaN fails every ordered comparison, so the rows below expect the range checks to report
// it, printed as "nan".
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One table row: `change` edits the fresh first wave. The loadable list and the played list at
// moment `at` must then equal the expected strings exactly, including their order.
struct Case {
  const char* what;
  std::function<void(GameState&)> change;  // applied to a fresh first wave
  Strings loadable;                        // what the loadable level reports
  Strings played;                          // what the played level reports at `at`
  // Most rows run between ticks; the rest name AfterTick or MidTick as a fifth field.
  At at = At::BetweenTicks;
};

// Expected played-level messages when all five upgrade levels are 0, one per level in the order
// the checker walks them. For example, LevelsOutside(1) begins with "MultiShotsLevel = 0, outside
// 1..5".
Strings LevelsOutside(int lo) {
  Strings out;
  for (const char* name : {"MultiShotsLevel", "PowerShotsLevel", "ThrustersLevel", "RechargerLevel",
                           "BatteriesLevel"}) {
    out.push_back(std::string(name) + " = 0, outside " + std::to_string(lo) + "..5");
  }
  return out;
}

// The table is built once in a function-local static and returned by reference, so every call
// reads the same rows.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a fresh game", [](GameState&) {}, {}, {}},
      {"a fresh game, after a tick", [](GameState&) {}, {}, {}, At::AfterTick},
      {"a fresh game, mid-tick", [](GameState&) {}, {}, {}, At::MidTick},
      // Wave
      {"Wave empty, as before any game",
       [](GameState& g) { g.Wave = Variant(); },
       {},
       {"Wave is of kind 0, not a 16-bit integer"}},
      {"Wave a float32",
       [](GameState& g) { g.Wave = Variant::Single(0.0f); },
       {"Wave is of kind 4, neither empty nor a 16-bit integer"},
       {"Wave is of kind 4, not a 16-bit integer"}},
      {"Wave 999",
       [](GameState& g) { g.Wave = Variant::Int(999); },
       {"Wave = 999, outside 0..998"},
       {"Wave = 999, outside 0..998"}},
      {"Wave -1",
       [](GameState& g) { g.Wave = Variant::Int(-1); },
       {"Wave = -1, outside 0..998"},
       {"Wave = -1, outside 0..998"}},
      // levels
      {"MultiShotsLevel 6",
       [](GameState& g) { g.MultiShotsLevel = 6; },
       {"MultiShotsLevel = 6, outside 1..5"},
       {"MultiShotsLevel = 6, outside 1..5"}},
      {"PowerShotsLevel 0 with power",
       [](GameState& g) { g.PowerShotsLevel = 0; },
       {"PowerShotsLevel = 0, outside 1..5"},
       {"PowerShotsLevel = 0, outside 1..5"}},
      {"BatteriesLevel 300000",
       [](GameState& g) { g.BatteriesLevel = 300000; },
       {"BatteriesLevel = 300000, outside 1..5"},
       {"BatteriesLevel = 300000, outside 1..5"}},
      {"every level 0 with Power 0, as before any game",
       [](GameState& g) {
         // With Power 0 and every level 0, the state passes the loadable level, just as the
         // default state does. Play still requires each level to be at least 1, so it reports all
         // five.
         g.Power = 0;
         g.MultiShotsLevel = g.PowerShotsLevel = g.ThrustersLevel = g.RechargerLevel = 0;
         g.BatteriesLevel = 0;
       },
       {},
       LevelsOutside(1)},
      {"a level 6 with Power 0",
       [](GameState& g) {
         // With Power 0 the loadable messages give levels the range 0..5, while play keeps 1..5. A
         // 6 fails both, with different ranges in the text.
         g.Power = 0;
         g.ThrustersLevel = 6;
       },
       {"ThrustersLevel = 6, outside 0..5"},
       {"ThrustersLevel = 6, outside 1..5"}},
      // counts, frames and flags
      {"Shields 11",
       [](GameState& g) { g.Shields = 11; },
       {"Shields = 11, outside -2000000000..10"},
       {"Shields = 11, outside -1007..10"}},
      {"Shields -2000",
       [](GameState& g) { g.Shields = -2000; },
       {},
       {"Shields = -2000, outside -1007..10"}},
      {"Nukes -1",
       [](GameState& g) { g.Nukes = -1; },
       {"Nukes = -1, outside 0..10"},
       {"Nukes = -1, outside 0..10"}},
      {"ShipFrame 12",
       [](GameState& g) { g.ShipFrame = 12; },
       {"ShipFrame = 12, outside 0..11"},
       {"ShipFrame = 12, outside 0..11"}},
      {"NukeFrame 4",
       [](GameState& g) { g.NukeFrame = 4; },
       {"NukeFrame = 4, outside 0..3"},
       {"NukeFrame = 4, outside 0..3"}},
      {"NukeStage 9 in flight",
       [](GameState& g) {
         // Stage 9 is tested with a warhead active, so only the range message appears. With no
         // warhead, stage 3 passes the loadable level but play reports it.
         g.NukeActive = kTrue;
         g.NukeStage = 9;
       },
       {"NukeStage = 9, outside 0..8"},
       {"NukeStage = 9, outside 0..8"}},
      {"NukeStage 3 with no warhead",
       [](GameState& g) { g.NukeStage = 3; },
       {},
       {"NukeStage = 3 with no warhead active"}},
      {"ShotSlot -1",
       [](GameState& g) { g.ShotSlot = -1; },
       {"ShotSlot = -1, outside 0..32767"},
       {"ShotSlot = -1, outside 0..32767"}},
      {"WaveCleared 1",
       [](GameState& g) { g.WaveCleared = 1; },
       {"WaveCleared = 1, not a boolean (-1 or 0)"},
       {"WaveCleared = 1, not a boolean (-1 or 0)"}},
      {"Paused -2",
       [](GameState& g) { g.Paused = -2; },
       {"Paused = -2, not a boolean (-1 or 0)"},
       {"Paused = -2, not a boolean (-1 or 0)"}},
      {"NukeActive 1",
       [](GameState& g) { g.NukeActive = 1; },
       {"NukeActive = 1, not a boolean (-1 or 0)"},
       {"NukeActive = 1, not a boolean (-1 or 0)"}},
      {"ShipX a 16-bit integer",
       [](GameState& g) { g.ShipX = Variant::Int(5); },
       {"ShipX is neither empty nor a float32"},
       {"ShipX is neither empty nor a float32"}},
      {"ShipX NaN",
       [](GameState& g) { g.ShipX = Variant::Single(kNaN); },
       {"ShipX = nan, outside -1000..1000"},
       {"ShipX = nan, outside -1000..1000"}},
      {"ShipX beyond both edges", [](GameState& g) { g.ShipX = Variant::Single(-40.5f); }, {}, {}},
      // shots
      {"ShotActive(2) 3",
       [](GameState& g) { g.ShotActive[2] = 3; },
       {"ShotActive(2) = 3, not a boolean (-1 or 0)"},
       {"ShotActive(2) = 3, not a boolean (-1 or 0)"}},
      {"a shot in slot 3 with Multi Shots at 1",
       [](GameState& g) { g.ShotActive[3] = kTrue; },
       {},
       {"shot slot 3 in use with MultiShotsLevel 1"}},
      {"a shot in slot 0",
       [](GameState& g) { g.ShotActive[0] = kTrue; },
       {},
       {"shot slot 0 in use with MultiShotsLevel 1"}},
      {"ShotY(5) 30000",
       [](GameState& g) { g.ShotY[5] = 30000; },
       {"ShotY(5) = 30000, outside -1000..1000"},
       {"ShotY(5) = 30000, outside -1000..1000"}},
      // stars
      {"StarX(1) 1.5",
       [](GameState& g) { g.StarX[1] = Variant::Single(1.5f); },
       {"StarX(1) = 1.500000 of kind 4"},
       {"StarX(1) = 1.500000 of kind 4"}},
      {"StarX(2) 699",
       [](GameState& g) { g.StarX[2] = Variant::Single(699.0f); },
       {"StarX(2) = 699.000000 of kind 4"},
       {"StarX(2) = 699.000000 of kind 4"}},
      {"StarX(2) a 16-bit integer",
       [](GameState& g) { g.StarX[2] = Variant::Int(5); },
       {"StarX(2) = 5.000000 of kind 2"},
       {"StarX(2) = 5.000000 of kind 2"}},
      {"StarX(3) empty",
       [](GameState& g) { g.StarX[3] = Variant(); },
       {},
       {"StarX(3) = 0.000000 of kind 0"}},
      {"StarY(1) the integer 0 of a wrap",
       [](GameState& g) { g.StarY[1] = Variant::Int(0); },
       {},
       {}},
      {"StarY(1) the integer 7",
       [](GameState& g) { g.StarY[1] = Variant::Int(7); },
       {},
       {"StarY(1) = 7.000000 of kind 2"}},
      {"StarY(1) 480, below the wrap line",
       [](GameState& g) { g.StarY[1] = Variant::Single(480); },
       {},
       {"StarY(1) = 480.000000 of kind 4"}},
      {"StarY(1) 501",
       [](GameState& g) { g.StarY[1] = Variant::Single(501); },
       {"StarY(1) = 501.000000 of kind 4"},
       {"StarY(1) = 501.000000 of kind 4"}},
      {"StarSpeed(1) 20",
       [](GameState& g) { g.StarSpeed[1] = Variant::Single(20); },
       {"StarSpeed(1) = 20.000000 of kind 4"},
       {"StarSpeed(1) = 20.000000"}},
      {"StarKind(4) 2",
       [](GameState& g) { g.StarKind[4] = 2; },
       {"StarKind(4) = 2, outside 0..1"},
       {"StarKind(4) = 2, outside 0..1"}},
      // aliens
      {"Aliens(1).State 1",
       [](GameState& g) { g.Aliens[1].State = 1; },
       {},
       {"Aliens(1).State = 1, outside -8..0"}},
      {"Aliens(1) inert but not counted",
       [](GameState& g) { g.Aliens[1].State = -8; },
       {},
       {"aliens 1..1 with State <= -8: 1, but WaveKills = 0"}},
      {"Aliens(1).Column 50",
       [](GameState& g) { g.Aliens[1].Column = 50; },
       {"Aliens(1).Column = 50"},
       {"Aliens(1).Column = 50"}},
      {"Aliens(1).X NaN",
       [](GameState& g) { g.Aliens[1].X = kNaN; },
       {"Aliens(1).X = nan, outside -100..800"},
       {"Aliens(1).X = nan, outside -100..800"}},
      {"Aliens(1).Y 2000",
       [](GameState& g) { g.Aliens[1].Y = 2000; },
       {"Aliens(1).Y = 2000, outside -11000..1000"},
       {"Aliens(1).Y = 2000, outside -11000..1000"}},
      {"Aliens(1).Phase -1",
       [](GameState& g) { g.Aliens[1].Phase = -1; },
       {"Aliens(1).Phase = -1, outside 0..31500"},
       {"Aliens(1).Phase = -1, outside 0..31500"}},
      {"a record above the wave is not looked at",
       [](GameState& g) {
         // Only aliens 1..Wave+1 are walked. The first wave has a single alien, so record 2 can
         // hold any value without a message at either level.
         g.Aliens[2].State = 5;
         g.Aliens[2].Column = 50;
         g.Aliens[2].X = kNaN;
       },
       {},
       {}},
      // WaveKills and the moment
      {"a cleared wave waiting on its Debrief",
       [](GameState& g) {
         // One alien at State -8 and WaveKills 1 agree. Mid-tick, this cleared wave raises no
         // message at either level.
         g.Aliens[1].State = -8;
         g.WaveKills = 1;
       },
       {},
       {},
       At::MidTick},
      {"a cleared wave between ticks",
       [](GameState& g) {
         // The same cleared wave seen between ticks also passes both levels.
         g.Aliens[1].State = -8;
         g.WaveKills = 1;
       },
       {},
       {}},
      {"a cleared wave after a whole tick",
       [](GameState& g) {
         // After a whole tick, the played level allows WaveKills only 0..0, so the same state is
         // reported there. The loadable level still accepts it.
         g.Aliens[1].State = -8;
         g.WaveKills = 1;
       },
       {},
       {"WaveKills = 1, outside 0..0"},
       At::AfterTick},
      {"WaveKills 1001",
       [](GameState& g) { g.WaveKills = 1001; },
       {"WaveKills = 1001, outside 0..1000"},
       {"aliens 1..1 with State <= -8: 0, but WaveKills = 1001", "WaveKills = 1001, outside 0..1"}},
      {"WaveKills -1",
       [](GameState& g) { g.WaveKills = -1; },
       {"WaveKills = -1, outside 0..1000"},
       {"aliens 1..1 with State <= -8: 0, but WaveKills = -1", "WaveKills = -1, outside 0..1"}},
      // positions
      {"Power 2e9",
       [](GameState& g) { g.Power = 2'000'000'000; },
       {"Power = 2000000000, outside -1000000000..1000000000"},
       {"Power = 2000000000, outside -1000000000..1000000000"}},
      {"NukeX 5000",
       [](GameState& g) { g.NukeX = 5000; },
       {"NukeX = 5000, outside -1000..1000"},
       {"NukeX = 5000, outside -1000..1000"}},
      // several at once, in the order the state is walked
      {"two faults",
       [](GameState& g) {
         // Two faults in one state are listed in walk order: Nukes comes before the alien records
         // at both levels.
         g.Nukes = 11;
         g.Aliens[1].Column = 450;
       },
       {"Nukes = 11, outside 0..10", "Aliens(1).Column = 450"},
       {"Nukes = 11, outside 0..10", "Aliens(1).Column = 450"}},
  };
  return cases;
}

// Each row runs under its own ScopedFakeHost. NewGame lays out the first wave, the row's change
// edits the global Game, and both lists are compared with what the row expects.
TEST(GameInvariants, EachRuleFiresAtItsOwnLevelAndMoment) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    ScopedFakeHost host;
    NewGame();
    c.change(Game);
    EXPECT_EQ(LoadableStateViolations(Game), c.loadable);
    EXPECT_EQ(PlayedStateViolations(Game, c.at), c.played);
    // Play keeps everything a loaded state must hold.
    if (!c.loadable.empty()) {
      // Only one direction is required: what a load rejects, play rejects too. The reverse does
      // not hold, as the "Shields -2000" row shows.
      EXPECT_FALSE(c.played.empty()) << "the played level lets through what a load may not";
    }
  }
}

// The default state is what a save written before any game holds. It must load, yet play reports
// its empty Wave, of kind 0.
TEST(GameInvariants, TheProgramsStartIsLoadableButNoGameInPlay) {
  const GameState start{};
  EXPECT_EQ(LoadableStateViolations(start), Strings{});
  EXPECT_EQ(PlayedStateViolations(start, At::BetweenTicks),
            Strings{"Wave is of kind 0, not a 16-bit integer"});
}

// Wave 997 followed by NextWave reaches the last wave, 998, which has 999 aliens. The injected
// Column at record 999 shows that both levels walk all the way to the last alien.
TEST(GameInvariants, TheLargestWaveIsWalkedToItsLastAlien) {
  ScopedFakeHost host;
  NewGame();
  Game.Wave = Variant::Int(997);
  NextWave();
  // ASSERT stops this test if the wave is not the last one, because the checks that follow rely on
  // record 999 being in the wave.
  ASSERT_EQ(WaveNumber(Game), kWaveCount - 1);
  EXPECT_EQ(PlayedStateViolations(Game, At::AfterTick), Strings{});
  Game.Aliens[999].Column = 7;
  EXPECT_EQ(LoadableStateViolations(Game), Strings{"Aliens(999).Column = 7"});
  EXPECT_EQ(PlayedStateViolations(Game, At::AfterTick), Strings{"Aliens(999).Column = 7"});
}

// The callback and list forms must report the same strings in the same order. Nukes 12 and
// StarKind(3) -1 are both loadable faults, so the sink hears exactly two.
TEST(GameInvariants, TheSinkHearsWhatTheListHolds) {
  ScopedFakeHost host;
  NewGame();
  Game.Nukes = 12;
  Game.StarKind[3] = -1;
  Strings heard;
  // The lambda appends each message as it is reported, so `heard` keeps the checker's order for
  // the comparison.
  CheckPlayedState(Game, At::AfterTick, [&](const std::string& what) { heard.push_back(what); });
  EXPECT_EQ(heard, PlayedStateViolations(Game, At::AfterTick));
  heard.clear();
  CheckLoadableState(Game, [&](const std::string& what) { heard.push_back(what); });
  EXPECT_EQ(heard, LoadableStateViolations(Game));
  EXPECT_EQ(heard.size(), 2u);
}

// Describe gives each moment the wording the played-level messages use for it.
TEST(GameInvariants, TheMomentsAreNamedAsTheMessagesSayThem) {
  EXPECT_STREQ(Describe(At::AfterTick), "after the tick");
  EXPECT_STREQ(Describe(At::BetweenTicks), "between ticks");
  EXPECT_STREQ(Describe(At::MidTick), "mid-tick");
}

}  // namespace
}  // namespace zentrix::test
