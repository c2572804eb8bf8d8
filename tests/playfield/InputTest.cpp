// The player's controls: steering and shot costs, shot slots, the warhead key, pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayfieldFixture.h"
#include "platform/Control.h"

namespace zentrix::test {
namespace {

class Input : public PlayfieldTest {
 protected:
  void Move(float x) {
    MouseEvent e;
    e.x = x;
    form->Picture1_MouseMove(e);
  }
  void Click() { form->Picture1_MouseDown(MouseEvent{}); }
};

// The three cases fit a steering cost of 12 − 2 × level and a shot cost of 350 − 50 × level; one
// level drives both ThrustersLevel and PowerShotsLevel.
TEST_F(Input, SteeringAndShotsCostByLevel) {
  struct Case {
    int16_t level;
    int32_t steer;
    int32_t shot;
  };
  // The timer must run: with it stopped a click does nothing, as the end of
  // ShotSlotWalksThroughTheSlotsOfMultiShots shows.
  form->Timer1.SetEnabled(true);
  for (const Case& c : {Case{1, 10, 300}, Case{3, 6, 200}, Case{5, 2, 100}}) {
    SCOPED_TRACE(c.level);
    Game.ThrustersLevel = c.level;
    Game.PowerShotsLevel = c.level;
    Game.Power = 1000;
    Game.ShipX = Variant::Single(100.0f);
    // The move from 100 to 140.5 turns right, so frame 11 steps past the end and wraps.
    Game.ShipFrame = 11;
    Move(140.5f);
    EXPECT_EQ(Game.Power, 1000 - c.steer);
    EXPECT_EQ(Game.ShipX, Variant::Single(140.5f));
    EXPECT_EQ(Game.ShipFrame, 0) << "turning right past 11 wraps to 0";
    Move(140.5f);
    EXPECT_EQ(Game.Power, 1000 - c.steer) << "the same x changes nothing";
    EXPECT_EQ(Game.ShipFrame, 0);
    // A reset slot counter and a free slot 1 make each case's click fire into slot 1, whatever the
    // previous case left there.
    Game.ShotSlot = 0;
    Game.ShotActive[1] = kFalse;
    Click();
    EXPECT_EQ(Game.Power, 1000 - c.steer - c.shot);
    EXPECT_EQ(Game.ShotX[1], 134) << "140.5 - 6 = 134.5, halves to even";
    EXPECT_EQ(Game.ShotY[1], 354);
  }
  Game.ShipFrame = 0;
  Move(10.0f);
  EXPECT_EQ(Game.ShipFrame, 11) << "turning left past 0 wraps to 11";
  // The seven moves and three clicks leave three sounds in all.
  EXPECT_EQ(host->playedSounds.size(), 3u);
}

TEST_F(Input, FirstMoveFromAnEmptyShipX) {
  form->Timer1.SetEnabled(true);
  Game.Power = 100;
  Move(0.0f);  // empty counts as 0: no change at all
  EXPECT_EQ(Game.Power, 100);
  EXPECT_EQ(Game.ShipFrame, 0);
  // The empty ShipX is replaced by a Single 0 even though nothing else changed.
  EXPECT_EQ(Game.ShipX, Variant::Single(0.0f));
}

TEST_F(Input, ShotSlotWalksThroughTheSlotsOfMultiShots) {
  form->Timer1.SetEnabled(true);
  // At level 2 only slots 1 and 2 can fire; the counter still climbs on the third and fourth
  // clicks, which fire nothing and cost nothing.
  Game.MultiShotsLevel = 2;
  Game.ShipX = Variant::Single(300.0f);
  // Each row: clicks so far -> ShotSlot, and which slots fly.
  Click();
  Click();
  Click();
  Click();
  EXPECT_EQ(Game.ShotSlot, 4);
  EXPECT_EQ(Game.ShotActive[1], kTrue);
  EXPECT_EQ(Game.ShotActive[2], kTrue);
  EXPECT_EQ(Game.ShotActive[3], kFalse);
  // 20000 is the fixture's Power and 300 the shot cost at the fixture's PowerShotsLevel 1.
  EXPECT_EQ(Game.Power, 20000 - 2 * 300) << "only two shots paid for";
  // Slot 1's shot ends (the shot phase sets ShotSlot back to 0).
  Game.ShotActive[1] = kFalse;
  Game.ShotSlot = 0;
  Click();  // slot 1 again
  Click();  // slot 2 is busy: the click is lost
  EXPECT_EQ(Game.ShotActive[1], kTrue);
  EXPECT_EQ(Game.ShotSlot, 2);
  EXPECT_EQ(Game.Power, 20000 - 3 * 300);
  EXPECT_EQ(host->playedSounds.size(), 3u);

  form->Timer1.SetEnabled(false);
  Click();
  EXPECT_EQ(Game.ShotSlot, 2) << "a click with the timer stopped does nothing at all";
}

// A loaded game may hold a large ShotSlot with no shot in flight; click after click it stops at
// 32767 instead of wrapping to a negative slot outside the five.
TEST_F(Input, ShotSlotStopsAtItsMaximumInsteadOfWrapping) {
  struct Case {
    int16_t before;
    int16_t afterTwoClicks;
  };
  form->Timer1.SetEnabled(true);
  Game.MultiShotsLevel = 5;
  // 10000 climbs by one per click; 32766 reaches the maximum on the first click and then holds it,
  // like 32767.
  for (const Case& c : {Case{10000, 10002}, Case{32766, 32767}, Case{32767, 32767}}) {
    SCOPED_TRACE(c.before);
    Game.ShotSlot = c.before;
    Game.Power = 1000;
    // Cleared for each case so the emptiness check covers only that case's two clicks.
    host->playedSounds.clear();
    Click();
    Click();
    EXPECT_EQ(Game.ShotSlot, c.afterTwoClicks);
    EXPECT_EQ(Game.Power, 1000) << "no slot that high can fire";
    EXPECT_TRUE(host->playedSounds.empty());
  }
  for (int slot = 1; slot <= kShotSlots; ++slot)
    EXPECT_EQ(Game.ShotActive[slot], kFalse);
}

TEST_F(Input, EnterLaunchesOnlyWithAWarheadAndNoneInFlight) {
  struct Case {
    Bool16 nukeActive;
    int16_t nukes;
    bool paused;
    bool launches;
  };
  // In order: a free launch, a warhead already in flight, no warheads left, and a paused game,
  // which still launches.
  for (const Case& c : {Case{kFalse, 2, false, true}, Case{kTrue, 2, false, false},
                        Case{kFalse, 0, false, false}, Case{kFalse, 1, true, true}}) {
    SCOPED_TRACE(c.nukes);
    Game.NukeActive = c.nukeActive;
    Game.Nukes = c.nukes;
    // Stage 5 is a marker: a launch resets it to 0, and a refused Enter must leave it at 5.
    Game.NukeStage = 5;
    Game.Paused = c.paused ? kTrue : kFalse;
    form->Timer1.SetEnabled(!c.paused);
    Game.ShipX = Variant::Single(201.0f);
    host->playedSounds.clear();
    // The caption is overwritten beforehand so a launch must be seen rewriting it with the new
    // warhead count.
    host->captions[9] = "x";
    form->Form_KeyDown(13);
    if (c.launches) {
      EXPECT_EQ(host->playedSounds, std::vector<std::string>{"/prog/&H00005.ini"});
      EXPECT_EQ(Game.Nukes, c.nukes - 1);
      EXPECT_EQ(Game.NukeActive, kTrue);
      EXPECT_EQ(Game.NukeStage, 0);
      // The warhead starts 38 to the left of ShipX (201 − 38) on row 354, the row shots start
      // from.
      EXPECT_EQ(Game.NukeX, 163);
      EXPECT_EQ(Game.NukeY, 354);
      EXPECT_EQ(host->captions[9], std::to_string(c.nukes - 1));
    } else {
      EXPECT_TRUE(host->playedSounds.empty());
      EXPECT_EQ(Game.Nukes, c.nukes);
      EXPECT_EQ(Game.NukeStage, 5);
      EXPECT_EQ(host->captions[9], "x");
    }
    EXPECT_EQ(form->Timer1.Enabled(), !c.paused) << "Enter leaves the timer alone";
  }
}

TEST_F(Input, PauseTogglesTheTimerAndSteeringIsFreeWhilePaused) {
  form->Timer1.SetEnabled(true);
  Game.Power = 500;
  // Key 80 toggles Paused and stops or starts the timer together with it.
  form->Form_KeyDown(80);
  EXPECT_EQ(Game.Paused, kTrue);
  EXPECT_FALSE(form->Timer1.Enabled());
  Move(50.0f);
  EXPECT_EQ(Game.Power, 500);
  // From the zeroed ShipX a move right to 50 turns the ship one frame.
  EXPECT_EQ(Game.ShipFrame, 1);
  EXPECT_EQ(Game.ShipX, Variant::Single(50.0f));
  form->Form_KeyDown(80);
  EXPECT_EQ(Game.Paused, kFalse);
  EXPECT_TRUE(form->Timer1.Enabled());

  // Paused, then the menu resumes play without touching Paused: steering stays free.
  int menus = 0;
  // The menu callback stands in for a menu that resumes play by restarting the timer and nothing
  // else.
  form->showMainMenu = [&] {
    ++menus;
    EXPECT_FALSE(form->Timer1.Enabled()) << "Escape stops the timer before the menu shows";
    form->Timer1.SetEnabled(true);
  };
  form->Form_KeyDown(80);
  // 27 is Escape, which opens the menu while Paused is still true.
  form->Form_KeyDown(27);
  EXPECT_EQ(menus, 1);
  EXPECT_TRUE(form->Timer1.Enabled());
  Move(80.0f);
  // The timer runs again, but the free steering follows Paused, not the timer.
  EXPECT_EQ(Game.Power, 500);
  form->Form_KeyDown(80);
  EXPECT_EQ(Game.Paused, kFalse);
  EXPECT_TRUE(form->Timer1.Enabled());
  Move(90.0f);
  // Unpaused, the move costs the level-1 steering price of 10.
  EXPECT_EQ(Game.Power, 490);
}

}  // namespace
}  // namespace zentrix::test
