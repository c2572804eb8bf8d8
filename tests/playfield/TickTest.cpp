// The frame tick's rules: shields and the ship's end, power cap, stars, aliens, shots, warhead.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlayfieldFixture.h"
#include "game/SoundCue.h"

namespace zentrix::test {
namespace {

// The recorded path of a cue: the literal without its first character, after "/prog/".
std::string Cue(std::string_view literal) {
  return "/prog/" + std::string(literal.substr(1));
}

class Tick : public PlayfieldTest {};

TEST_F(Tick, ShieldUnderflowUsesAChargeOrBlowsUpTheShip) {
  struct Case {
    int32_t shields;
    int32_t shieldsAfter;
    int32_t powerAfter;
    bool cue;
  };
  // Power −50 becomes −49 after the recharge; a shield left spends one charge, refills Power to
  // 10000 and plays the cue, while none left drops Shields to −1 and Power to 0, silently.
  for (const Case& c : {Case{2, 1, 10000, true}, Case{1, 0, 10000, true}, Case{0, -1, 0, false}}) {
    SCOPED_TRACE(c.shields);
    Game.Shields = c.shields;
    Game.Power = -50;  // -49 after the recharge
    host->playedSounds.clear();
    form->FrameTick();
    EXPECT_EQ(Game.Shields, c.shieldsAfter);
    EXPECT_EQ(Game.Power, c.powerAfter);
    EXPECT_EQ(form->PowerBar.Value(), c.powerAfter)
        << "the gauge shows the refill in the same tick";
    EXPECT_EQ(host->playedSounds,
              c.cue ? std::vector<std::string>{Cue(kCueShieldUsed)} : std::vector<std::string>{});
  }
}

TEST_F(Tick, ShipExplodesForSixTicksAndTheSeventhShowsTheLostDebrief) {
  int debriefs = 0;
  form->showDebrief = [&] {
    ++debriefs;
    EXPECT_EQ(Game.WaveCleared, kFalse);
  };
  Game.Shields = 0;
  Game.Power = -50;
  Game.ShipX = Variant::Single(300.0f);
  form->FrameTick();  // the underflow: no charge left
  ASSERT_EQ(Game.Shields, -1);
  const std::string boom = Cue(kCueExplosion);
  // Each tick after the underflow sets caption 8 to −tick; only the first plays the explosion.
  for (int tick = 1; tick <= 7; ++tick) {
    SCOPED_TRACE(tick);
    host->playedSounds.clear();
    form->FrameTick();
    EXPECT_EQ(host->captions[8], std::to_string(-tick));
    EXPECT_EQ(host->playedSounds,
              tick == 1 ? std::vector<std::string>{boom} : std::vector<std::string>{});
    if (tick <= 6) {
      // x 268 is ShipX 300 less half of the 64-pixel explosion; frames step 64 along the sheet.
      EXPECT_TRUE(Shows(S().ExplosionSheet, 64 * (tick - 1), 64, 64, 268, 392))
          << "explosion frame " << tick - 1 << " centred on ShipX";
      EXPECT_EQ(debriefs, 0);
    } else {
      EXPECT_EQ(debriefs, 1) << "the game-over Debrief comes on the tick after the explosion";
      EXPECT_EQ(Game.Shields, -7);
    }
  }
}

// BatteriesLevel 2 caps Power at 20000, but the cap is applied before the kill bonus lands, so one
// tick ends above it.
TEST_F(Tick, PowerCapMeetsAKillBonusOnlyInTheNextTick) {
  Game.BatteriesLevel = 2;
  Game.Power = 19500;
  SetWave(0);
  AlienRecord& alien = Game.Aliens[1];
  alien = AlienRecord{};  // live at Y 100: moves to 102 and weaves to X 125.2
  alien.Y = 100;
  Game.ShotActive[1] = kTrue;
  Game.ShotX[1] = 157;
  Game.ShotY[1] = 140;  // 120 after its move: within 25 of the alien
  form->FrameTick();
  EXPECT_EQ(form->PowerBar.Max(), 20000);
  EXPECT_EQ(form->PowerBar.Value(), 19501);
  // 19500 + 1 recharge + 1000 for the kill; the gauge still shows 19501.
  EXPECT_EQ(Game.Power, 20501);
  EXPECT_EQ(alien.State, -1);
  form->FrameTick();
  EXPECT_EQ(Game.Power, 20000);
  EXPECT_EQ(form->PowerBar.Value(), 20000);
}

TEST_F(Tick, StarWrapsToIntegerZeroWithAFreshXAndIsDrawnAtTheTop) {
  Game.StarX[1] = Variant::Single(100.0f);
  Game.StarY[1] = Variant::Single(460.0f);
  Game.StarSpeed[1] = Variant::Single(7.0f);
  Game.StarKind[1] = 1;
  Game.StarX[2] = Variant::Single(200.0f);
  Game.StarY[2] = Variant::Single(300.0f);
  Game.StarSpeed[2] = Variant::Single(0.0f);
  // The one die is spent on star 1's new x when it wraps past the bottom.
  host->randoms = {0.5f};
  form->FrameTick();
  EXPECT_EQ(Game.StarY[1], Variant::Int(0));
  EXPECT_EQ(Game.StarX[1], Variant::Single(349.0f));  // floor(0.5 x 699)
  EXPECT_EQ(host->randomCalls, 1);
  // Star kind 1 uses the frame at sheet x 3; star 2, kind 0 from the zeroed Game, uses x 0.
  EXPECT_TRUE(Shows(S().StarSheet, 3, 3, 3, 349, 0));
  EXPECT_EQ(Game.StarY[2], Variant::Single(300.0f)) << "a star of speed 0 stands still";
  EXPECT_TRUE(Shows(S().StarSheet, 0, 3, 3, 200, 300));
  form->FrameTick();
  EXPECT_EQ(Game.StarY[1], Variant::Single(7.0f)) << "the next move makes it a float32 again";
}

TEST_F(Tick, NewAlienWeavesFromX125AndFallsByWaveKills) {
  struct Case {
    int16_t waveKills;
    int16_t column;
    int16_t fall;
    float phase;
  };
  // Fall is 2 + WaveKills / 3 in integers (8 gives 4), phase 5 + 0.2 × WaveKills; with no kills X
  // is 116.5 + 100 × sin(5°) ≈ 125.2 plus the column.
  for (const Case& c : {Case{0, 0, 2, 5.0f}, Case{0, 300, 2, 5.0f}, Case{2, 100, 2, 5.4f},
                        Case{3, 0, 3, 5.6f}, Case{8, 400, 4, 6.6f}}) {
    SCOPED_TRACE(c.waveKills);
    SetWave(10);  // WaveKills stays below Wave + 1: no wave end
    Game.WaveKills = c.waveKills;
    Game.AlienFrame = 3;
    AlienRecord& alien = Game.Aliens[1];
    alien = AlienRecord{};
    alien.Column = c.column;
    form->FrameTick();
    EXPECT_EQ(alien.Y, c.fall);
    // Worked in double and rounded once to float, so exact equality pins the rounding the tick
    // uses.
    EXPECT_EQ(alien.Phase, static_cast<float>(0.0 + 5.0 + 0.2 * c.waveKills));
    EXPECT_FLOAT_EQ(alien.Phase, c.phase);
    EXPECT_EQ(alien.X,
              static_cast<float>(699 / 6.0 + 100.0 * std::sin(alien.Phase * 0.01745) + c.column));
    if (c.waveKills == 0) {
      EXPECT_NEAR(alien.X, 125.2f + c.column, 0.05f);
      // Frame 3, drawn at the integer part of X, on row 2 after the fall.
      EXPECT_TRUE(Shows(S().AlienSheet, 76 * 3, 76, 50, 125 + c.column, 2));
    }
    EXPECT_EQ(Game.AlienFrame, 4);
  }
}

TEST_F(Tick, EscapedAlienCosts4000WithoutCueAndIsCountedNextTick) {
  SetWave(1);
  AlienRecord& alien = Game.Aliens[1];
  alien = AlienRecord{};
  // 465 + 2 = 467 puts it past the bottom edge.
  alien.Y = 465;
  form->FrameTick();
  EXPECT_EQ(alien.Y, 467);
  EXPECT_EQ(alien.State, -7);
  // 20001 is the fixture's Power plus the tick's recharge of 1; escaping costs 4000 and plays no
  // cue.
  EXPECT_EQ(Game.Power, 20001 - 4000);
  EXPECT_TRUE(host->playedSounds.empty());
  EXPECT_EQ(host->captions[0], "0");
  form->FrameTick();
  // The escape is counted a tick later, as a wave kill that moves State from −7 to −8.
  EXPECT_EQ(host->captions[0], "1");
  EXPECT_EQ(Game.WaveKills, 1);
  EXPECT_EQ(alien.State, -8);
  EXPECT_TRUE(host->playedSounds.empty());
}

TEST_F(Tick, TwoShotsOnOneAlienOnlyTheLowerSlotHits) {
  SetWave(0);
  Game.Aliens[1] = AlienRecord{};
  Game.Aliens[1].Y = 100;
  for (int slot : {2, 4}) {
    Game.ShotActive[slot] = kTrue;
    Game.ShotX[slot] = 160;
    Game.ShotY[slot] = 130;
  }
  // ShotSlot 4 shows that freeing a shot resets it to 0.
  Game.ShotSlot = 4;
  form->FrameTick();
  EXPECT_EQ(Game.Aliens[1].State, -1);
  EXPECT_EQ(Game.ShotActive[2], kFalse);
  // Both shots move 20 up to row 110; slot 2 is checked first, hits and is freed, so slot 4 flies
  // on.
  EXPECT_EQ(Game.ShotY[2], -32);
  EXPECT_EQ(Game.ShotActive[4], kTrue);
  EXPECT_EQ(Game.ShotY[4], 110);
  EXPECT_EQ(Game.ShotSlot, 0);
  // 20001 with the recharge, plus 1000 for the single kill.
  EXPECT_EQ(Game.Power, 20001 + 1000);
}

TEST_F(Tick, ShotIsDrawnTwentyTimesAndFreedAtTheTop) {
  Game.PowerShotsLevel = 3;
  Game.ShotActive[1] = kTrue;
  Game.ShotX[1] = 300;
  Game.ShotY[1] = 354;
  std::vector<int> drawnAt;
  for (int tick = 1; tick <= 25 && Game.ShotActive[1] == kTrue; ++tick) {
    const int y = Game.ShotY[1];
    // Set to 3 before every tick so the check below sees it fall to 0 only on the tick the shot is
    // freed.
    Game.ShotSlot = 3;
    form->FrameTick();
    drawnAt.push_back(y);
    if (y >= 0) {
      // The shot is drawn at the row it held before the tick's move, using the sheet frame at x 24
      // for PowerShotsLevel 3.
      EXPECT_TRUE(Shows(S().ShotSheet, 24, 12, 32, 300, y)) << "frame x 24 at y " << y;
    }
    EXPECT_EQ(Game.ShotSlot, Game.ShotActive[1] == kTrue ? 3 : 0);
  }
  ASSERT_EQ(drawnAt.size(), 20u);
  EXPECT_EQ(drawnAt.front(), 354);
  // 20 draws, 20 rows apart: 354 − 19 × 20 = −26; the last move to −46 frees it.
  EXPECT_EQ(drawnAt.back(), -26);
  EXPECT_EQ(Game.ShotY[1], -46);
}

TEST_F(Tick, WarheadFliesBurstsAndResolves) {
  SetWave(3);
  const int16_t states[] = {0, -8, 0, 0};
  for (int i = 1; i <= 4; ++i) {
    // Aliens 1, 3 and 4 are live and alien 2 is already gone.
    Game.Aliens[i].State = states[i - 1];
    Game.Aliens[i].Y = -2000;  // far above: untouched by anything but the resolve
  }
  Game.NukeActive = kTrue;
  Game.NukeStage = 0;
  Game.NukeX = 300;
  Game.NukeY = 354;
  Game.NukeFrame = 2;
  // One die per live alien, in order 1, 3, 4.
  host->randoms = {0.69f, 0.7f, 0.1f};
  for (int tick = 1; tick <= 21; ++tick) {
    SCOPED_TRACE(tick);
    const int y = 354 - 10 * (tick - 1);
    // The warhead climbs 10 a tick, cycling through four 76-wide frames from NukeFrame 2; 21
    // climbs end at 354 − 210 = 144.
    const int frame = (2 + tick - 1) % 4;
    form->FrameTick();
    EXPECT_TRUE(Shows(S().NukeSheet, 76 * frame, 76, 51, 300, y));
  }
  EXPECT_EQ(Game.NukeY, 144);
  EXPECT_EQ(Game.NukeStage, 1);
  for (int stage = 1; stage <= 7; ++stage) {
    SCOPED_TRACE(stage);
    form->FrameTick();
    if (stage <= 6) {
      // Stages 1 to 6 show the explosion frames at the warhead's last position.
      EXPECT_TRUE(Shows(S().ExplosionSheet, 64 * (stage - 1), 64, 64, 300, 144));
    } else {
      EXPECT_TRUE(Black(300, 144, 64, 64)) << "stage 7 draws nothing";
    }
    EXPECT_EQ(Game.NukeActive, kTrue);
  }
  EXPECT_EQ(host->randomCalls, 0);
  const int32_t power = Game.Power;
  host->playedSounds.clear();
  form->FrameTick();  // the 29th: resolve
  EXPECT_EQ(Game.NukeActive, kFalse);
  EXPECT_EQ(Game.NukeStage, 0);
  EXPECT_EQ(host->randomCalls, 3) << "one die per live alien";
  EXPECT_EQ(Game.Aliens[1].State, -2) << "struck, and its explosion starts in the same tick";
  EXPECT_EQ(Game.Aliens[2].State, -8);
  EXPECT_EQ(Game.Aliens[3].State, 0) << "0.7 is not below 0.7";
  EXPECT_EQ(Game.Aliens[4].State, -2);
  // The tick's recharge of 1 plus 1000 for each of the two struck aliens.
  EXPECT_EQ(Game.Power, power + 1 + 2000);
  EXPECT_EQ(host->playedSounds, (std::vector<std::string>{Cue(kCueExplosion), Cue(kCueExplosion)}));
}

TEST_F(Tick, CollisionTakesYAsItIsNotItsAbsoluteValue) {
  struct Case {
    int16_t y;
    bool collides;
  };
  // -398 lies in the band that |Y| would have matched; 382 is the ship's row on the playfield.
  for (const Case& c :
       {Case{-400, false}, Case{-380, false}, Case{380, true}, Case{440, true}, Case{441, false}}) {
    SCOPED_TRACE(c.y);
    SetWave(0);
    Game.Aliens[1] = AlienRecord{};
    Game.Aliens[1].Y = c.y;
    Game.Shields = 1;
    // 163.2 is the fresh alien's X of 125.2 plus 38, half the ship's width.
    Game.ShipX = Variant::Single(163.2f);  // lined up with the alien's centre
    host->playedSounds.clear();
    form->FrameTick();
    EXPECT_EQ(Game.Aliens[1].State, c.collides ? -1 : 0);
    // A collision kills the alien, costs one shield and plays one cue.
    EXPECT_EQ(Game.Shields, c.collides ? 0 : 1);
    EXPECT_EQ(host->playedSounds.size(), c.collides ? 1u : 0u);
  }
}

TEST_F(Tick, BackBufferHoldsShipStarAndAlienAndClipsAtEdges) {
  Game.StarX[5] = Variant::Single(600.0f);
  Game.StarY[5] = Variant::Single(100.0f);
  Game.StarSpeed[5] = Variant::Single(4.0f);
  Game.StarKind[5] = 1;
  // The ship's frame is drawn from ShipX − 38, so from x −36.
  Game.ShipX = Variant::Single(2.0f);  // the ship hangs 36 pixels past the left edge
  Game.ShipFrame = 0;
  SetWave(0);
  Game.Aliens[1] = AlienRecord{};
  Game.Aliens[1].Y = -30;  // entering from above: 28 rows cut off at the top
  Game.Aliens[1].Column = 400;
  Game.AlienFrame = 0;
  form->FrameTick();

  // Star 5 moves 4 down before it is drawn, from row 100 to 104.
  EXPECT_TRUE(Shows(S().StarSheet, 3, 3, 3, 600, 104));
  // The ship's visible half: a solid pixel right of the frame's centre.
  int ox = 0, oy = 0;
  // Searching from x 40 keeps the solid pixel at x 4 or more, in the part of the ship that falls
  // inside the buffer.
  ASSERT_TRUE(SolidPixel(S().ShipSheet, 0, 76, 51, ox, oy, 40));
  EXPECT_EQ(S().BackBuffer.At(-36 + ox, 392 + oy), S().ShipSheet.At(ox, oy));
  // Nothing wraps to the right edge, at the ship's rows or the alien's.
  EXPECT_TRUE(Black(640, 392, 59, 51));
  EXPECT_TRUE(Black(500, kFrameHeight - 30, 120, 30)) << "the alien's cut-off rows stay cut off";
  // The alien's lower rows show at 525, 0..19.
  ASSERT_TRUE(SolidPixel(S().AlienSheet, 0, 76, 50, ox, oy));
  // Y −30 after the fall of 2; the alien's X is 125.2 + 400, drawn from x 525.
  const int alienY = -28;
  bool found = false;
  for (int y = 0; y < 50 && !found; ++y) {
    for (int x = 0; x < 76 && !found; ++x) {
      const int by = alienY + y;
      if (by >= 0 && S().AlienSheet.At(x, 50 + y) == 0 && S().AlienSheet.At(x, y) != 0) {
        EXPECT_EQ(S().BackBuffer.At(525 + x, by), S().AlienSheet.At(x, y));
        found = true;
      }
    }
  }
  EXPECT_TRUE(found) << "some of the alien shows below the top edge";
  // Presented: the drawing area holds the back buffer's top-left 695 x 463.
  const Surface& shown = form->Picture1.DrawingSurface();
  EXPECT_EQ(shown.Width(), 695);
  // The centre of star 5's plus sign, one right of and one below its corner at (600, 104).
  EXPECT_EQ(shown.At(601, 105), S().BackBuffer.At(601, 105));
  EXPECT_EQ(shown.At(694, 462), S().BackBuffer.At(694, 462));
}

}  // namespace
}  // namespace zentrix::test
