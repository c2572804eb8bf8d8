// A wave played through the real event loop: steer, fire, hit, count, and the Debrief after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayfieldFixture.h"
#include "game/Rules.h"
#include "support/GameInvariants.h"

namespace zentrix::test {
namespace {

class Acceptance : public PlayfieldTest {};

TEST_F(Acceptance, ShootTheFirstAlienAndReachTheDebrief) {
  // Drops the fixture's host and runs the game through the form's own; SetHost(nullptr) at the end
  // undoes this.
  host.reset();
  SetHost(&form->host);
  struct Seen {
    int16_t state;
    std::string kills;
    int debriefs;
  };
  // Holds one entry per tick: alien 1's state, the kill counter's caption, and how many debriefs
  // have been shown so far.
  std::vector<Seen> afterTick;
  int debriefs = 0;
  bool presentedBeforeDebrief = false;
  form->showDebrief = [&] {
    ++debriefs;
    EXPECT_EQ(Game.WaveCleared, kTrue);
    EXPECT_EQ(PlayedStateViolations(Game, At::MidTick), std::vector<std::string>{});
    // The playfield already shows this tick's frame.
    const Surface& shown = form->Picture1.DrawingSurface();
    // Starts true; any sampled pixel, every fifth column of every seventh row, where the drawing
    // surface differs from the back buffer clears it.
    presentedBeforeDebrief = true;
    for (int y = 0; y < shown.Height(); y += 7) {
      for (int x = 0; x < shown.Width(); x += 5) {
        if (shown.At(x, y) != form->Surfaces().BackBuffer.At(x, y)) {
          presentedBeforeDebrief = false;
        }
      }
    }
    // Goes on to the next wave, which is why the checks at the end expect wave 1 with WaveKills
    // back at 0.
    NextWave();  // the player goes on
  };

  PlayForm& play = *form;
  headless->Then([&] {
    play.Show();
    NewGame();
    play.Timer1.SetEnabled(true);
  });
  headless->MoveTo(play.Picture1, 102, 300);
  headless->Then([&] {
    EXPECT_EQ(Game.ShipX, Variant::Single(100.0f)) << "mouse x in the drawing area";
    EXPECT_EQ(Game.ShipFrame, 1);
    EXPECT_EQ(Game.Power, 10000 - 10);
    EXPECT_EQ(PlayedStateViolations(Game, At::BetweenTicks), std::vector<std::string>{});
  });
  // Aim where the alien will be when the shot reaches it, and fire.
  headless->ClickOn(play.Picture1, 252, 300);
  headless->Then([&] {
    EXPECT_EQ(Game.ShotActive[1], kTrue);
    EXPECT_EQ(Game.ShotX[1], 244);
    EXPECT_EQ(PlayedStateViolations(Game, At::BetweenTicks), std::vector<std::string>{});
  });
  for (int tick = 0; tick < 40; ++tick) {
    // Captures tick by value, so each deferred check names its own tick.
    headless->Ticks(1).Then([&, tick] {
      afterTick.push_back({Game.Aliens[1].State, std::string(play.SideText[0].caption), debriefs});
      EXPECT_EQ(PlayedStateViolations(Game, At::AfterTick), std::vector<std::string>{})
          << "tick " << tick;
    });
  }
  headless->Run();

  int hit = -1;
  for (size_t i = 0; i < afterTick.size(); ++i) {
    // The hit is the first tick where alien 1's state is negative.
    if (afterTick[i].state < 0) {
      hit = static_cast<int>(i);
      break;
    }
  }
  ASSERT_GE(hit, 0) << "the shot never hit the alien";
  EXPECT_EQ(afterTick[hit].state, -1);
  // The 40 ticks must reach seven ticks past the hit for the checks below.
  ASSERT_LT(hit + 7, static_cast<int>(afterTick.size()));
  EXPECT_EQ(afterTick[hit + 6].kills, "0");
  EXPECT_EQ(afterTick[hit + 6].debriefs, 0);
  // The caption reads "0" six ticks after the hit and "1" at the seventh, the same tick the single
  // debrief fires.
  EXPECT_EQ(afterTick[hit + 7].kills, "1") << "counted seven ticks after the hit";
  EXPECT_EQ(afterTick[hit + 7].debriefs, 1) << "the wave ends in the tick that counts it";
  EXPECT_TRUE(presentedBeforeDebrief);
  EXPECT_EQ(debriefs, 1);
  EXPECT_EQ(WaveNumber(Game), 1);
  EXPECT_EQ(Game.WaveKills, 0);
  SetHost(nullptr);
}

}  // namespace
}  // namespace zentrix::test
