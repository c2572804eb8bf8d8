// The player's input on the game state alone: steering, firing, pausing and launching.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/PlayerInput.h"
#include "game/SideCounters.h"
#include "support/FakeHost.h"

namespace zentrix {
namespace {

// Expected paths of the shot and launch cues: the fake host's program folder followed by each
// cue's file, the same paths the sound cue tests expect; the input rules must play exactly these
// and no others.
const std::string kShotCue = "/prog/&H00001.ini";
const std::string kLaunchCue = "/prog/&H00005.ini";

// At Thrusters level 1 a move costs 10 power, and each level after it costs 2 less, down to 2 at
// level 5. A move while Paused, or with the timer stopped, costs nothing, yet it still moves and
// turns the ship.
TEST(InputRules, SteeringCostsByThrustersLevelOnlyWhilePlayRuns) {
  struct Case {
    int16_t thrusters;
    bool paused;
    bool timerRunning;
    int32_t cost;
  };
  for (const Case& c : {Case{1, false, true, 10}, Case{2, false, true, 8}, Case{3, false, true, 6},
                        Case{4, false, true, 4}, Case{5, false, true, 2}, Case{1, true, true, 0},
                        Case{1, false, false, 0}, Case{1, true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.thrusters << (c.paused ? ", paused" : "")
                                    << (c.timerRunning ? "" : ", timer stopped"));
    ScopedFakeHost host;
    Game.ThrustersLevel = c.thrusters;
    Game.Paused = c.paused ? kTrue : kFalse;
    // Starting at 5 lets a cost of 10 take Power to -5, which the expectation accepts, so Steer
    // must not refuse a move it cannot pay for.
    Game.Power = 5;  // not looked at first: a move may take it below zero
    Game.ShipX = Variant::Single(100.0f);
    Steer(140.5f, c.timerRunning);
    EXPECT_EQ(Game.Power, 5 - c.cost);
    EXPECT_EQ(Game.ShipX, Variant::Single(140.5f));
    // A move to the right turns the ship one frame, whether it was paid for or not, so the frame
    // reads 1 in every case.
    EXPECT_EQ(Game.ShipFrame, 1) << "the ship turns whether or not the move costs";
    // A second call to the x the ship already holds must neither charge again nor turn the ship
    // further.
    Steer(140.5f, c.timerRunning);
    EXPECT_EQ(Game.Power, 5 - c.cost) << "a move to the same x changes nothing";
    EXPECT_EQ(Game.ShipFrame, 1);
    EXPECT_TRUE(host.playedSounds.empty());
  }
}

// However far the move, the ship turns one frame towards it: right adds one, with 11 wrapping to
// 0, and left takes one, with 0 wrapping to 11. No move leaves the frame alone, while 99.9 from
// 100 is already a move left.
TEST(InputRules, TheShipTurnsOneFramePerMoveTowardsIt) {
  struct Case {
    Variant shipX;
    float x;
    int16_t frame;
    int16_t frameAfter;
  };
  for (const Case& c :
       {Case{Variant::Single(100.0f), 100.5f, 11, 0}, Case{Variant::Single(100.0f), 600.0f, 4, 5},
        Case{Variant::Single(100.0f), 10.0f, 0, 11}, Case{Variant::Single(100.0f), 99.9f, 6, 5},
        Case{Variant::Single(100.0f), 100.0f, 6, 6}, Case{Variant(), 0.0f, 6, 6},
        Case{Variant(), -3.0f, 6, 5}, Case{Variant(), 3.0f, 6, 7}}) {
    SCOPED_TRACE(testing::Message() << c.shipX.AsDouble() << " -> " << c.x);
    ScopedFakeHost host;
    Game.Power = 1000;
    Game.ShipX = c.shipX;
    Game.ShipFrame = c.frame;
    Steer(c.x, true);
    EXPECT_EQ(Game.ShipFrame, c.frameAfter);
    EXPECT_EQ(Game.ShipX, Variant::Single(c.x))
        << "an empty ShipX counts as 0 and becomes a float32";
  }
}

TEST(InputRules, AShotCostsByPowerShotsLevelAndStartsCentredAboveTheShip) {
  struct Case {
    int16_t level;
    float shipX;
    int32_t cost;
    int16_t shotX;
  };
  for (const Case& c :
       {Case{1, 140.5f, 300, 134}, Case{2, 141.5f, 250, 136}, Case{3, 300.0f, 200, 294},
        Case{4, 2.0f, 150, -4}, Case{5, 700.25f, 100, 694}}) {
    SCOPED_TRACE(c.level);
    ScopedFakeHost host;
    Game.PowerShotsLevel = c.level;
    Game.MultiShotsLevel = 1;
    Game.Power = 50;  // not looked at first
    Game.ShipX = Variant::Single(c.shipX);
    FireShot();
    EXPECT_EQ(Game.Power, 50 - c.cost);
    EXPECT_EQ(Game.ShotX[1], c.shotX) << "ShipX - 6, halves to even";
    EXPECT_EQ(Game.ShotY[1], 354);
    EXPECT_EQ(Game.ShotActive[1], kTrue);
    EXPECT_EQ(Game.ShotSlot, 1);
    EXPECT_EQ(host.playedSounds, std::vector<std::string>{kShotCue});
  }
}

// With MultiShotsLevel 2 only slots 1 and 2 can fire. Clicks three and four move ShotSlot on but
// fire nothing. Once slot 1 is freed the counter starts again, but the click after that finds slot
// 2 still in flight and is lost. Only a shot that fires costs its 300.
TEST(InputRules, ClicksWalkTheSlotsOfMultiShotsAndABusySlotLosesTheClick) {
  ScopedFakeHost host;
  Game.PowerShotsLevel = 1;
  Game.MultiShotsLevel = 2;
  Game.Power = 20000;
  Game.ShipX = Variant::Single(300.0f);
  struct Step {
    bool freeSlot1First;  // slot 1's shot ended before this click (ShotSlot back to 0)
    int16_t slotAfter;
    bool fires;
  };
  const Step steps[] = {{false, 1, true},  {false, 2, true}, {false, 3, false},
                        {false, 4, false}, {true, 1, true},  {false, 2, false}};
  int fired = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.slotAfter);
    if (s.freeSlot1First) {
      Game.ShotActive[1] = kFalse;
      Game.ShotSlot = 0;
    }
    FireShot();
    fired += s.fires ? 1 : 0;
    EXPECT_EQ(Game.ShotSlot, s.slotAfter) << "every click moves the counter on";
    EXPECT_EQ(Game.Power, 20000 - 300 * fired);
    EXPECT_EQ(host.playedSounds.size(), static_cast<size_t>(fired));
  }
  // Slot 3 lies past MultiShotsLevel, so no click ever put a shot in it.
  EXPECT_EQ(Game.ShotActive[3], kFalse);
}

// ShotSlot saturates at 32767 on both clicks; a slot that far past any MultiShotsLevel fires
// nothing and plays no cue.
TEST(InputRules, ShotSlotStopsAtItsMaximumInsteadOfWrapping) {
  for (int16_t before : {int16_t{32766}, int16_t{32767}}) {
    ScopedFakeHost host;
    Game.MultiShotsLevel = 5;
    Game.ShotSlot = before;
    FireShot();
    FireShot();
    EXPECT_EQ(Game.ShotSlot, 32767);
    EXPECT_TRUE(host.playedSounds.empty());
  }
}

// In a running game the first P pauses and returns false, and the second resumes and returns true.
TEST(InputRules, PTogglesPausedAndSaysWhetherTheTimerRuns) {
  ScopedFakeHost host;
  EXPECT_FALSE(TogglePause());
  EXPECT_EQ(Game.Paused, kTrue);
  EXPECT_TRUE(TogglePause());
  EXPECT_EQ(Game.Paused, kFalse);
}

// A launch needs NukeActive false and Nukes above zero; Paused does not block it. A launch takes
// one warhead, resets NukeStage, puts the warhead at ShipX - 38 rounded half to even and Y 354,
// plays the launch cue and writes the new count to the nukes counter. A refused launch changes
// none of these.
TEST(InputRules, EnterLaunchesOnlyWithAWarheadAndNoneInFlight) {
  struct Case {
    Bool16 nukeActive;
    int16_t nukes;
    Bool16 paused;
    bool launches;
  };
  for (const Case& c : {Case{kFalse, 2, kFalse, true}, Case{kTrue, 2, kFalse, false},
                        Case{kFalse, 0, kFalse, false}, Case{kFalse, 1, kTrue, true}}) {
    SCOPED_TRACE(testing::Message() << c.nukes << (c.nukeActive ? ", one in flight" : ""));
    ScopedFakeHost host;
    Game.NukeActive = c.nukeActive;
    Game.Nukes = c.nukes;
    Game.Paused = c.paused;
    Game.NukeStage = 5;
    Game.NukeFrame = 2;
    Game.NukeX = 7;
    Game.ShipX = Variant::Single(201.5f);
    // No count would produce this caption, so any write to the nukes counter shows up.
    host.captions[kNukesCounter] = "x";
    LaunchWarhead();
    EXPECT_EQ(Game.NukeFrame, 2) << "the flight goes on from the last warhead's frame";
    if (c.launches) {
      EXPECT_EQ(host.playedSounds, std::vector<std::string>{kLaunchCue});
      EXPECT_EQ(Game.Nukes, c.nukes - 1);
      EXPECT_EQ(Game.NukeActive, kTrue);
      EXPECT_EQ(Game.NukeStage, 0);
      EXPECT_EQ(Game.NukeX, 164) << "201.5 - 38 = 163.5, halves to even";
      EXPECT_EQ(Game.NukeY, 354);
      EXPECT_EQ(host.captions[kNukesCounter], std::to_string(c.nukes - 1));
    } else {
      EXPECT_TRUE(host.playedSounds.empty());
      EXPECT_EQ(Game.Nukes, c.nukes);
      EXPECT_EQ(Game.NukeStage, 5);
      EXPECT_EQ(Game.NukeX, 7);
      EXPECT_EQ(host.captions[kNukesCounter], "x");
    }
  }
}

}  // namespace
}  // namespace zentrix
