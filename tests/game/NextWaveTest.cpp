// Laying out a wave: the rows of aliens, the wrap after the last wave, the shots and the cue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Rules.h"
#include "game/SideCounters.h"
#include "support/FakeHost.h"

namespace zentrix {
namespace {

// State -8, Y 89 and Column 300 are values no laid-out alien gets, so any record NextWave leaves
// alone is easy to tell apart.
constexpr AlienRecord kStale{-8, 1234.0f, 567.0f, 89, 300};

void FillAliensWithStaleRecords() {
  // Every record is overwritten, including index 0 and those past any wave.
  for (AlienRecord& alien : Game.Aliens) {
    alien = kStale;
  }
}

struct AlienSpot {
  int index;
  int16_t column;
  int16_t y;
};

// `waveBefore` is stored into Game.Wave; NextWave must then leave `wave` and show `waveCounter`,
// which is one more than `wave`.
struct LayoutCase {
  int16_t waveBefore;
  int16_t wave;
  const char* waveCounter;
  std::vector<AlienSpot> spots;  // must include the wave's last alien
};

// From -1 comes wave 0 with one alien; 4 gives a full row; 5 starts row two at alien 6, Y -55. For
// 998, the last alien is 999: row 998 / 5 = 199, so Y = -55 * 199 = -10945, and column 998 % 5 *
// 100 = 300.
const LayoutCase kLayouts[] = {
    {-1, 0, "1", {{1, 0, 0}}},
    {3, 4, "5", {{1, 0, 0}, {2, 100, 0}, {3, 200, 0}, {4, 300, 0}, {5, 400, 0}}},
    {4, 5, "6", {{1, 0, 0}, {5, 400, 0}, {6, 0, -55}}},
    {997,
     998,
     "999",
     {{1, 0, 0},
      {5, 400, 0},
      {6, 0, -55},
      {12, 100, -110},
      {995, 400, -10890},
      {996, 0, -10945},
      {997, 100, -10945},
      {998, 200, -10945},
      {999, 300, -10945}}},
};

TEST(NextWave, LaysOutRowsOfFiveAboveThePlayfield) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(testing::Message() << "Wave " << c.waveBefore << " -> " << c.wave);
    ScopedFakeHost host;
    FillAliensWithStaleRecords();
    Game.Wave = Variant::Int(c.waveBefore);

    NextWave();

    ASSERT_EQ(Game.Wave, Variant::Int(c.wave));
    EXPECT_EQ(host.captions[kWaveCounter], c.waveCounter);
    for (const AlienSpot& spot : c.spots) {
      SCOPED_TRACE(testing::Message() << "alien " << spot.index);
      EXPECT_EQ(Game.Aliens[spot.index].Column, spot.column);
      EXPECT_EQ(Game.Aliens[spot.index].Y, spot.y);
    }
    // Wave w has w + 1 aliens, numbered from 1.
    const int count = c.wave + 1;
    for (int i = 1; i <= count; ++i) {
      const AlienRecord& alien = Game.Aliens[i];
      EXPECT_EQ(alien.State, 0) << "alien " << i;
      EXPECT_EQ(alien.Phase, 0.0f) << "alien " << i;
      EXPECT_EQ(alien.X, 0.0f) << "alien " << i;
      // Column and row follow each other in reading order: 0..400 across, 55 up per row.
      EXPECT_EQ(alien.Column, 100 * ((i - 1) % 5)) << "alien " << i;
      EXPECT_EQ(alien.Y, -55 * ((i - 1) / 5)) << "alien " << i;
    }
    // NextWave writes records 1..count only, so record 0 and record count + 1 keep the stale
    // values.
    EXPECT_EQ(Game.Aliens[0].State, kStale.State) << "index 0 is never used";
    EXPECT_EQ(Game.Aliens[count + 1].State, kStale.State) << "records past the wave are kept";
    EXPECT_EQ(Game.Aliens[count + 1].Y, kStale.Y);
  }
}

TEST(NextWave, FreesTheShotsAndClearsTheWaveCount) {
  ScopedFakeHost host;
  Game.Wave = Variant::Int(2);
  Game.WaveKills = 3;
  Game.ShotSlot = 5;
  // Slot 0 is set live too, but only slots 1..kShotSlots are checked to be free afterwards.
  for (int slot = 0; slot <= kShotSlots; ++slot) {
    Game.ShotActive[slot] = kTrue;
    Game.ShotX[slot] = 77;
    Game.ShotY[slot] = -12;
  }

  NextWave();

  EXPECT_EQ(Game.WaveKills, 0);
  EXPECT_EQ(Game.ShotSlot, 0);
  for (int slot = 1; slot <= kShotSlots; ++slot) {
    EXPECT_EQ(Game.ShotActive[slot], kFalse) << "slot " << slot;
    EXPECT_EQ(Game.ShotX[slot], 0) << "slot " << slot;
    EXPECT_EQ(Game.ShotY[slot], 0) << "slot " << slot;
  }
}

// Going from wave 10 to 11 changes only the wave caption, to "12". Power, upgrades, a wrapped
// star, the nuke in flight and the kills caption all stay, and no random number is drawn.
TEST(NextWave, KeepsTheRestOfTheGame) {
  ScopedFakeHost host;
  Game.Wave = Variant::Int(10);
  Game.Power = 23456;
  Game.Shields = 0;
  Game.Nukes = 4;
  Game.MultiShotsLevel = 3;
  Game.PowerShotsLevel = 5;
  Game.BatteriesLevel = 4;
  Game.StarX[3] = Variant::Single(17.0f);
  Game.StarY[3] = Variant::Int(0);
  Game.NukeActive = kTrue;
  Game.NukeY = 120;
  Game.NukeStage = 2;
  host.captions[kKillsCounter] = "57";

  NextWave();

  EXPECT_EQ(Game.Power, 23456);
  EXPECT_EQ(Game.Nukes, 4);
  EXPECT_EQ(Game.MultiShotsLevel, 3);
  EXPECT_EQ(Game.PowerShotsLevel, 5);
  EXPECT_EQ(Game.BatteriesLevel, 4);
  EXPECT_EQ(Game.StarX[3], Variant::Single(17.0f));
  EXPECT_EQ(Game.StarY[3], Variant::Int(0));
  EXPECT_EQ(Game.NukeActive, kTrue);
  EXPECT_EQ(Game.NukeY, 120);
  EXPECT_EQ(Game.NukeStage, 2);
  EXPECT_EQ(host.captions[kKillsCounter], "57");
  EXPECT_EQ(host.captions[kWaveCounter], "12");
  EXPECT_EQ(host.randomCalls, 0);
}

// From 998, the last wave, NextWave shows the completion message and wraps Wave to 0 with one
// alien. With Shields 0 it plays no cue, and it keeps Power, the upgrades and the kills caption.
TEST(NextWave, AfterTheLastWaveShowsTheMessageOnceAndStartsOver) {
  ScopedFakeHost host;
  FillAliensWithStaleRecords();
  Game.Wave = Variant::Int(998);
  Game.Power = 31000;
  Game.Shields = 0;
  Game.Nukes = 2;
  Game.RechargerLevel = 5;
  host.captions[kKillsCounter] = "499500";

  NextWave();

  const std::vector<FakeHost::Message> expected = {
      {"Zentrix",
       "you have completed the game... probably cheated too but who cares? You have saved "
       "humanity... or something"}};
  EXPECT_EQ(host.messages, expected);
  EXPECT_EQ(Game.Wave, Variant::Int(0));
  EXPECT_EQ(host.captions[kWaveCounter], "1");
  EXPECT_EQ(Game.Aliens[1].State, 0);
  EXPECT_EQ(Game.Aliens[1].Y, 0);
  EXPECT_EQ(Game.Aliens[1].Column, 0);
  EXPECT_EQ(Game.Aliens[2].State, kStale.State) << "only one alien comes";
  EXPECT_EQ(Game.Power, 31000);
  EXPECT_EQ(Game.Nukes, 2);
  EXPECT_EQ(Game.RechargerLevel, 5);
  EXPECT_EQ(host.captions[kKillsCounter], "499500");
  EXPECT_TRUE(host.playedSounds.empty());

  // The wave after that is the second one again, with no message.
  NextWave();
  // The count is still 1, so the message comes only with the wrap. Wave 0 then steps to 1 like any
  // other wave.
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Game.Wave, Variant::Int(1));
  EXPECT_EQ(host.captions[kWaveCounter], "2");
}

TEST(NextWave, TheWaveBeforeTheLastShowsNoMessage) {
  ScopedFakeHost host;
  Game.Wave = Variant::Int(997);

  NextWave();

  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Game.Wave, Variant::Int(998));
}

// The cue plays exactly when Shields are above 0: -7, -1 and 0 are silent, while 1 and 10 play it.
// Shields keep their value in every case.
TEST(NextWave, PlaysTheNewWaveCueOnlyWithAShieldCharge) {
  const struct {
    int32_t shields;
    bool cue;
  } cases[] = {{-7, false}, {-1, false}, {0, false}, {1, true}, {10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Shields " << c.shields);
    ScopedFakeHost host;
    Game.Wave = Variant::Int(3);
    Game.Shields = c.shields;

    NextWave();

    const std::vector<std::string> expected =
        c.cue ? std::vector<std::string>{"/prog/&H00003.ini"} : std::vector<std::string>{};
    EXPECT_EQ(host.playedSounds, expected);
    EXPECT_EQ(Game.Shields, c.shields) << "laying out a wave uses no charge";
  }
}

// The wrap does not suppress the cue: with Shields at 2, the step from 998 plays the cue as well
// as showing the message.
TEST(NextWave, TheCueStillPlaysAfterTheWrap) {
  ScopedFakeHost host;
  Game.Wave = Variant::Int(998);
  Game.Shields = 2;

  NextWave();

  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.playedSounds, std::vector<std::string>{"/prog/&H00003.ini"});
}

}  // namespace
}  // namespace zentrix
