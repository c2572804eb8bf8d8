// A fresh game: the variables it sets, the ones it keeps, the side panel and the starfield.
#include <gtest/gtest.h>

#include <cmath>

#include "game/GameState.h"
#include "game/Rules.h"
#include "support/FakeHost.h"

namespace zentrix {
namespace {

// Fills the game with values no fresh game has, so that anything NewGame forgets shows up.
void FillWithLeftovers() {
  Game.Power = -123;
  Game.Shields = 7;
  Game.Nukes = 9;
  Game.MultiShotsLevel = 5;
  Game.PowerShotsLevel = 4;
  Game.ThrustersLevel = 3;
  Game.RechargerLevel = 2;
  Game.BatteriesLevel = 5;
  Game.Wave = Variant::Int(41);
  Game.WaveKills = 17;
  Game.ShotSlot = 4;
  Game.WaveCleared = kTrue;
  Game.Paused = kTrue;
  Game.ShipX = Variant::Single(321.5f);
  Game.ShipFrame = 7;
  Game.AlienFrame = 13;
  Game.NukeActive = kTrue;
  Game.NukeX = 250;
  Game.NukeY = -80;
  Game.NukeStage = 3;
  Game.NukeFrame = 2;
  for (int slot = 1; slot <= kShotSlots; ++slot) {
    Game.ShotActive[slot] = kTrue;
    Game.ShotX[slot] = static_cast<int16_t>(10 * slot);
    Game.ShotY[slot] = static_cast<int16_t>(20 * slot);
  }
  for (int i = 1; i <= 42; ++i) {
    Game.Aliens[i] = AlienRecord{-8, 900.0f, 33.0f, 400, 200};
  }
}

TEST(NewGame, SetsTheFreshGameAndKeepsTheRest) {
  ScopedFakeHost host;
  FillWithLeftovers();
  host.captions = {"812", "42", "7", "5", "4", "3", "2", "5", "7", "9", "untouched"};

  NewGame();

  EXPECT_EQ(Game.Power, 10000);
  EXPECT_EQ(Game.Shields, 0);
  EXPECT_EQ(Game.Nukes, 0);
  EXPECT_EQ(Game.MultiShotsLevel, 1);
  EXPECT_EQ(Game.PowerShotsLevel, 1);
  EXPECT_EQ(Game.ThrustersLevel, 1);
  EXPECT_EQ(Game.RechargerLevel, 1);
  EXPECT_EQ(Game.BatteriesLevel, 1);
  EXPECT_EQ(Game.Wave, Variant::Int(0)) << "Wave must be the 16-bit integer 0";
  EXPECT_EQ(Game.WaveKills, 0);
  EXPECT_EQ(Game.ShotSlot, 0);
  for (int slot = 1; slot <= kShotSlots; ++slot) {
    EXPECT_EQ(Game.ShotActive[slot], kFalse) << "slot " << slot;
    EXPECT_EQ(Game.ShotX[slot], 0) << "slot " << slot;
    EXPECT_EQ(Game.ShotY[slot], 0) << "slot " << slot;
  }

  const AlienRecord& first = Game.Aliens[1];
  EXPECT_EQ(first.State, 0);
  EXPECT_EQ(first.Phase, 0.0f);
  EXPECT_EQ(first.X, 0.0f);
  EXPECT_EQ(first.Y, 0);
  EXPECT_EQ(first.Column, 0);
  // The one-alien wave leaves the records of the earlier, larger wave alone.
  EXPECT_EQ(Game.Aliens[2].State, -8);
  EXPECT_EQ(Game.Aliens[2].Column, 200);

  // Kept as they were.
  EXPECT_EQ(Game.WaveCleared, kTrue);
  EXPECT_EQ(Game.Paused, kTrue);
  EXPECT_EQ(Game.ShipX, Variant::Single(321.5f));
  EXPECT_EQ(Game.ShipFrame, 7);
  EXPECT_EQ(Game.AlienFrame, 13);
  EXPECT_EQ(Game.NukeActive, kTrue);
  EXPECT_EQ(Game.NukeX, 250);
  EXPECT_EQ(Game.NukeY, -80);
  EXPECT_EQ(Game.NukeStage, 3);
  EXPECT_EQ(Game.NukeFrame, 2);

  const std::array<std::string, kSideCounters> expected = {"0", "1", "0", "1", "1",        "1",
                                                           "1", "1", "0", "0", "untouched"};
  EXPECT_EQ(host.captions, expected);

  // Shields were 7 before, but a new game drops them first, so its first wave is silent.
  EXPECT_TRUE(host.playedSounds.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST(NewGame, FromTheProgramsStartingState) {
  ScopedFakeHost host;

  NewGame();

  EXPECT_EQ(Game.Wave, Variant::Int(0));
  EXPECT_EQ(Game.Power, 10000);
  EXPECT_EQ(Game.ShipX, Variant()) << "ShipX stays empty until the mouse moves";
  EXPECT_EQ(host.captions[1], "1");
  EXPECT_EQ(host.captions[10], "0");
  EXPECT_TRUE(host.playedSounds.empty());
}

struct StarCase {
  float r;
  float x, y, speed;
  int16_t kind;
};

// Each random number used for all four draws of a star. Several products land just below a
// whole number in exact arithmetic but round up to it in float32; the game keeps the float32
// result (exact arithmetic would give the value in the comment).
const StarCase kStarCases[] = {
    {0.0f, 0, 0, 0, 0},
    {0.5f, 349, 233, 10, 1},
    {0x1.fffffep-1f, 698, 465, 19, 1},  // the largest float below 1
    {0x1.ff447cp-1f, 698, 465, 19, 1},  // x: exactly 697.99999
    {0x1.fee6bap-1f, 697, 465, 19, 1},  // y: exactly 464.99999
    {0x1.666666p-2f, 244, 163, 7, 0},   // 0.35f; speed: exactly 6.9999999
    {0x1.666666p-1f, 489, 326, 14, 1},  // 0.7f;  speed: exactly 13.9999998
};

TEST(NewGame, StarArithmeticIsFloat32) {
  for (const StarCase& c : kStarCases) {
    ScopedFakeHost host;
    host.randoms.assign(4 * kStarCount, c.r);

    NewGame();

    for (int i = 1; i <= kStarCount; ++i) {
      SCOPED_TRACE(testing::Message() << "r = " << std::hexfloat << c.r << ", star " << i);
      EXPECT_EQ(Game.StarX[i], Variant::Single(c.x));
      EXPECT_EQ(Game.StarY[i], Variant::Single(c.y));
      EXPECT_EQ(Game.StarSpeed[i], Variant::Single(c.speed));
      EXPECT_EQ(Game.StarKind[i], c.kind);
    }
  }
}

TEST(NewGame, DrawsFourNumbersPerStarInOrder) {
  ScopedFakeHost host;
  // Star i gets x from 0.01 i, y from 0.02 i, speed from 0.03 i and kind from 0.04 i.
  for (int i = 1; i <= kStarCount; ++i) {
    for (int draw = 1; draw <= 4; ++draw) {
      host.randoms.push_back(static_cast<float>(draw * i) / 100.0f);
    }
  }

  NewGame();

  EXPECT_EQ(host.randomCalls, 4 * kStarCount);
  for (int i = 1; i <= kStarCount; ++i) {
    SCOPED_TRACE(testing::Message() << "star " << i);
    const float r1 = static_cast<float>(i) / 100.0f;
    const float r2 = static_cast<float>(2 * i) / 100.0f;
    const float r3 = static_cast<float>(3 * i) / 100.0f;
    EXPECT_EQ(Game.StarX[i], Variant::Single(std::floor(r1 * 699.0f)));
    EXPECT_EQ(Game.StarY[i], Variant::Single(std::floor(r2 * 466.0f)));
    EXPECT_EQ(Game.StarSpeed[i], Variant::Single(std::floor(r3 * 20.0f)));
    EXPECT_EQ(Game.StarKind[i], i >= 13 ? 1 : 0);
  }
  EXPECT_EQ(Game.StarX[0], Variant()) << "index 0 is never used";
}

}  // namespace
}  // namespace zentrix
