// The frame tick's rules on the game state alone: what each phase changes, and the sprites it
// reports, in order, with their frames and corners.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/DrawList.h"
#include "game/GameState.h"
#include "game/SideCounters.h"
#include "game/SoundCue.h"
#include "game/Tick.h"
#include "support/DrawPrinting.h"
#include "support/FakeHost.h"

namespace zentrix {
namespace {

// Expected path of a cue played through the fake host: its folder /prog, then the literal with its
// first character, the separator, dropped.
std::string Cue(std::string_view literal) {
  return "/prog/" + std::string(literal.substr(1));
}

// Paths for several cues, in the order given, for comparison with host.playedSounds.
std::vector<std::string> Cues(std::initializer_list<std::string_view> literals) {
  std::vector<std::string> paths;
  for (std::string_view literal : literals) {
    paths.push_back(Cue(literal));
  }
  return paths;
}

// Builds an expected draw with the width and height of the sheet's frames, so a test names only
// the frame x and the corner.
SpriteDraw Draw(Sheet sheet, int frameX, int x, int y) {
  const FrameSize size = SheetFrameSize(sheet);
  return SpriteDraw{sheet, frameX, size.w, size.h, x, y};
}

// Copies the list into a vector so that whole lists can be compared with EXPECT_EQ.
std::vector<SpriteDraw> Drawn(const DrawList& draws) {
  return std::vector<SpriteDraw>(draws.begin(), draws.end());
}

// A wave of `wave` + 1 aliens, every one already counted: no alien moves, draws or scores until a
// test wakes it.
void QuietWave(int wave) {
  // Wave n holds n + 1 aliens at indices 1 to n + 1, so each of them is reset; State -8 marks an
  // alien as counted.
  Game.Wave = Variant::Int(static_cast<int16_t>(wave));
  for (int i = 1; i <= wave + 1; ++i) {
    Game.Aliens[i] = AlienRecord{};
    Game.Aliens[i].State = -8;
  }
}

// Where a fresh alien (Phase 0) weaves to in its first tick with `waveKills` counted: the weave is
// formed in double and stored as a float32 once.
float FirstWeaveX(int16_t column, int16_t waveKills) {
  // The phase moves on from 0 by 5 degrees plus 0.2 per counted kill, so WaveKills 2 gives 5.4.
  const float phase = static_cast<float>(0.0 + 5.0 + 0.2 * waveKills);
  // X is 116.5, from 699 / 6.0, plus 100 times the sine of the phase in radians, plus the Column.
  // For phase 5, sin(0.08725) is about 0.0871, so X is about 125.21 before the Column is added.
  return static_cast<float>(699 / 6.0 + 100.0 * std::sin(phase * 0.01745) + column);
}

// --- the draw list --------------------------------------------------------------------------

TEST(DrawList, EachDrawTakesItsSheetsFrameSizeAndKeepsItsRectangle) {
  // Every draw takes its width and height from its sheet, never from the caller, and keeps even a
  // negative corner as given.
  struct Case {
    Sheet sheet;
    int w;
    int h;
  };
  DrawList draws;
  const Case cases[] = {{Sheet::Star, 3, 3},           {Sheet::Ship, 76, 51},
                        {Sheet::ShieldedShip, 76, 51}, {Sheet::Explosion, 64, 64},
                        {Sheet::Shot, 12, 32},         {Sheet::Nuke, 76, 51},
                        {Sheet::Alien, 76, 50}};
  for (const Case& c : cases) {
    draws.Add(c.sheet, 7, -5, 400);
  }
  ASSERT_EQ(draws.Size(), 7);
  for (int i = 0; i < draws.Size(); ++i) {
    SCOPED_TRACE(SheetName(cases[i].sheet));
    EXPECT_EQ(draws[i], (SpriteDraw{cases[i].sheet, 7, cases[i].w, cases[i].h, -5, 400}));
    EXPECT_EQ(draws[i].Dest(), (DrawRect{-5, 400, cases[i].w, cases[i].h}));
  }
  // Clear empties the list so it can be filled again.
  draws.Clear();
  EXPECT_TRUE(draws.Empty());
}

TEST(DrawList, HoldsTheMostATickDrawsAndDropsRatherThanOverflows) {
  // 20 stars, the ship, five shots, one warhead and up to 999 aliens: the most one tick can add.
  EXPECT_EQ(DrawList::kCapacity, 20 + 1 + 5 + 1 + 999);
  DrawList draws;
  // This adds three more than the list holds. The extra adds are dropped, and the last kept entry
  // has x kCapacity - 1, so no earlier entry is overwritten.
  for (int i = 0; i < DrawList::kCapacity + 3; ++i) {
    draws.Add(Sheet::Alien, 0, i, 0);
  }
  EXPECT_EQ(draws.Size(), DrawList::kCapacity);
  EXPECT_EQ(draws[DrawList::kCapacity - 1].x, DrawList::kCapacity - 1);
}

// --- phase 1: the shields counter --------------------------------------------------------------

TEST(TickRules, ShieldsCounterShowsShieldsNegativesIncluded) {
  // The caption shows Shields exactly, including 0 and the negatives of an explosion or a lost
  // game.
  ScopedFakeHost host;
  for (int32_t shields : {3, 0, -1, -7}) {
    Game.Shields = shields;
    ShowShieldsCounter();
    EXPECT_EQ(host.captions[kShieldsCounter], std::to_string(shields));
  }
}

// --- phase 3: the stars --------------------------------------------------------------------------

TEST(TickRules, StarsFallByTheirSpeedAndWrapAt466Point6) {
  // Stars fall by their speed. A star whose Y goes past 466.6 restarts at Int 0, with a new x
  // taken from the next random number. For example, 460 + 7 = 467 wraps while 459 + 7 = 466 stays.
  struct Case {
    int star;
    float y;
    float speed;
    int16_t kind;
    Variant yAfter;
    float xAfter;  // a wrapped star's fresh x comes from the next random number
  };
  // Random numbers for the wraps, in star order: 0.5 -> 349, 0.9999 -> 698.
  const Case cases[] = {
      {1, 460.0f, 7.0f, 1, Variant::Int(0), 349.0f},
      {2, 459.0f, 7.0f, 0, Variant::Single(466.0f), 100.0f},  // 466 is still on the playfield
      {3, 300.0f, 0.0f, 1, Variant::Single(300.0f), 100.0f},  // speed 0 stands still
      {4, 448.0f, 19.0f, 0, Variant::Int(0), 698.0f},
  };
  ScopedFakeHost host;
  // Every star first stands at x 100, y 10 x index, speed 0, so the stars not in the table are
  // drawn where they are; star 20, at y 200, is the last draw.
  for (int i = 1; i <= kStarCount; ++i) {
    Game.StarX[i] = Variant::Single(100.0f);
    Game.StarY[i] = Variant::Single(10.0f * i);
    Game.StarSpeed[i] = Variant::Single(0.0f);
    Game.StarKind[i] = 0;
  }
  for (const Case& c : cases) {
    Game.StarY[c.star] = Variant::Single(c.y);
    Game.StarSpeed[c.star] = Variant::Single(c.speed);
    Game.StarKind[c.star] = c.kind;
  }
  // These are used in star order, one per wrapped star: star 1 takes 0.5 and star 4 takes 0.9999.
  host.randoms = {0.5f, 0.9999f};
  DrawList draws;
  MoveStars(draws);

  EXPECT_EQ(host.randomCalls, 2) << "one random number per wrapped star, none for the others";
  ASSERT_EQ(draws.Size(), kStarCount) << "every star is drawn, standing or not";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.star);
    EXPECT_EQ(Game.StarY[c.star], c.yAfter);
    EXPECT_EQ(Game.StarX[c.star], Variant::Single(c.xAfter));
    // A star's frame x is 3 x StarKind, since its frames are 3 wide.
    EXPECT_EQ(draws[c.star - 1], Draw(Sheet::Star, 3 * c.kind, static_cast<int>(c.xAfter),
                                      static_cast<int>(c.yAfter.AsDouble())))
        << "a wrapped star is drawn at the top in the same tick";
  }
  EXPECT_EQ(draws[19], Draw(Sheet::Star, 0, 100, 200)) << "stars are drawn in index order";

  // A second move: star 1, stored as Int 0 by the wrap, falls 7 and is stored as Single 7.
  MoveStars(draws);
  EXPECT_EQ(Game.StarY[1], Variant::Single(7.0f)) << "the next move makes it a float32 again";
}

// --- phase 4: the ship ---------------------------------------------------------------------------

TEST(TickRules, ShipIsDrawnByShieldsOrExplodesOrTheGameIsLost) {
  // While Shields is 0 or above, the ship is drawn centred on ShipX, 38 left of it at y 392, with
  // frame x 76 x ShipFrame, and shielded while Shields is above 0. From -1 down to -6 it shows
  // explosion frame 64 x (-1 - Shields) at ShipX - 32 and takes one more from Shields, with the
  // explosion cue only at -1. At -7 or below nothing is drawn and the game is lost.
  struct Case {
    const char* what;
    int32_t shields;
    Variant shipX;
    int16_t shipFrame;
    std::optional<SpriteDraw> draw;
    int32_t shieldsAfter;
    bool cue;
    bool lost;
  };
  const Case cases[] = {
      {"no charge", 0, Variant::Single(300.5f), 3, Draw(Sheet::Ship, 228, 262, 392), 0, false,
       false},  // 262.5 rounds to even
      {"shielded", 2, Variant::Single(301.5f), 11, Draw(Sheet::ShieldedShip, 836, 264, 392), 2,
       false, false},
      {"never steered: ShipX counts as 0", 0, Variant(), 0, Draw(Sheet::Ship, 0, -38, 392), 0,
       false, false},
      {"explosion starts", -1, Variant::Single(300.0f), 5, Draw(Sheet::Explosion, 0, 268, 392), -2,
       true, false},
      {"last explosion frame", -6, Variant::Single(300.0f), 5,
       Draw(Sheet::Explosion, 320, 268, 392), -7, false, false},
      {"lost", -7, Variant::Single(300.0f), 5, std::nullopt, -7, false, true},
      {"lost long ago", -20, Variant::Single(300.0f), 5, std::nullopt, -20, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedFakeHost host;
    Game.Shields = c.shields;
    Game.ShipX = c.shipX;
    Game.ShipFrame = c.shipFrame;
    // Set to true first, so the test can see a lost game clear it.
    Game.WaveCleared = kTrue;
    DrawList draws;
    const bool lost = UpdateShip(draws);
    EXPECT_EQ(lost, c.lost);
    EXPECT_EQ(Game.WaveCleared, c.lost ? kFalse : kTrue) << "the lost Debrief reads WaveCleared";
    EXPECT_EQ(Game.Shields, c.shieldsAfter);
    EXPECT_EQ(Drawn(draws), c.draw ? std::vector<SpriteDraw>{*c.draw} : std::vector<SpriteDraw>{});
    EXPECT_EQ(host.playedSounds, c.cue ? Cues({kCueExplosion}) : std::vector<std::string>{});
  }
}

// Starting at Shields -1, ticks 1 to 6 draw explosion frames 0 to 5 at 100 - 32 = 68 and take
// Shields down to -7. Tick 7 and every later tick report the game lost, with nothing drawn.
TEST(TickRules, ShipExplodesThroughSixFramesThenTheGameIsLost) {
  ScopedFakeHost host;
  Game.Shields = -1;
  Game.ShipX = Variant::Single(100.0f);
  for (int tick = 1; tick <= 8; ++tick) {
    SCOPED_TRACE(tick);
    host.playedSounds.clear();
    DrawList draws;
    const bool lost = UpdateShip(draws);
    if (tick <= 6) {
      EXPECT_FALSE(lost);
      EXPECT_EQ(Drawn(draws),
                std::vector<SpriteDraw>{Draw(Sheet::Explosion, 64 * (tick - 1), 68, 392)});
      EXPECT_EQ(Game.Shields, -1 - tick);
    } else {
      EXPECT_TRUE(lost) << "every tick from the seventh on finds the game lost";
      EXPECT_TRUE(draws.Empty());
      EXPECT_EQ(Game.Shields, -7);
    }
    // The explosion cue plays only in the tick that starts with Shields at -1.
    EXPECT_EQ(host.playedSounds.size(), tick == 1 ? 1u : 0u);
  }
}

// --- phase 5: power ------------------------------------------------------------------------------

TEST(TickRules, PowerRechargesIsCappedAndRunningOutCostsAShield) {
  // Each tick adds RechargerLevel to Power and caps it at BatteriesLevel x 10000, so a kill bonus
  // above the cap is cut. If Power is still below 0, a shield charge refills it to 10000 whatever
  // the batteries, with the shield cue. With Shields at 0 or below, Power becomes 0 instead and
  // Shields drops by one without a cue.
  struct Case {
    const char* what;
    int16_t recharger;
    int32_t batteries;
    int32_t power;
    int32_t shields;
    int32_t powerAfter;
    int32_t shieldsAfter;
    bool cue;
  };
  const Case cases[] = {
      {"recharge", 1, 1, 5000, 0, 5001, 0, false},
      {"recharger at 5", 5, 3, 100, 0, 105, 0, false},
      {"up to the cap", 1, 1, 9999, 0, 10000, 0, false},
      {"batteries 2, below the cap", 1, 2, 19500, 0, 19501, 0, false},
      {"batteries 2, a kill bonus above the cap", 1, 2, 20501, 0, 20000, 0, false},
      {"-1 recharged to 0 is no shortfall", 1, 1, -1, 0, 0, 0, false},
      {"short with two charges", 1, 1, -50, 2, 10000, 1, true},
      {"short with the last charge", 1, 1, -50, 1, 10000, 0, true},
      {"refill is 10000 whatever the batteries", 1, 5, -50, 1, 10000, 0, true},
      {"short with no charge", 1, 1, -50, 0, 0, -1, false},
      {"short while exploding", 1, 1, -50, -3, 0, -4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedFakeHost host;
    Game.RechargerLevel = c.recharger;
    Game.BatteriesLevel = c.batteries;
    Game.Power = c.power;
    Game.Shields = c.shields;
    const PowerGauge gauge = ChargePower();
    EXPECT_EQ(Game.Power, c.powerAfter);
    EXPECT_EQ(Game.Shields, c.shieldsAfter);
    EXPECT_EQ(gauge.capacity, c.batteries * 10000);
    EXPECT_EQ(gauge.power, c.powerAfter) << "the gauge shows a refill in the same tick";
    EXPECT_EQ(host.playedSounds, c.cue ? Cues({kCueShieldUsed}) : std::vector<std::string>{});
  }
}

// --- phase 6: shots ------------------------------------------------------------------------------

TEST(TickRules, ShotIsDrawnTwentyTimesWithItsLevelsFrameAndFreedAtTheTop) {
  // A shot is drawn at its Y and then climbs 20. From 354 it is drawn at 354 down to -26, twenty
  // draws, then ends at -46 and is freed; only in that tick does ShotSlot go back to 0.
  for (int16_t level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    ScopedFakeHost host;
    Game.PowerShotsLevel = level;
    Game.ShotActive[2] = kTrue;
    Game.ShotX[2] = 300;
    Game.ShotY[2] = 354;
    std::vector<SpriteDraw> drawn;
    // The 25-tick limit stops the loop if a shot never ends; the assertion after it demands
    // exactly 20 draws.
    for (int tick = 1; tick <= 25 && Game.ShotActive[2] == kTrue; ++tick) {
      // Set back to 3 every tick, so a return to 0 can only come from a shot ending in this tick.
      Game.ShotSlot = 3;
      DrawList draws;
      UpdateShots(draws);
      ASSERT_EQ(draws.Size(), 1);
      drawn.push_back(draws[0]);
      EXPECT_EQ(Game.ShotSlot, Game.ShotActive[2] == kTrue ? 3 : 0)
          << "only a shot that ends sends the slots back to the first";
    }
    ASSERT_EQ(drawn.size(), 20u);
    for (size_t i = 0; i < drawn.size(); ++i) {
      // The frame x is 12 x (PowerShotsLevel - 1): one shot-wide frame per level.
      EXPECT_EQ(drawn[i], Draw(Sheet::Shot, 12 * (level - 1), 300, 354 - 20 * static_cast<int>(i)));
    }
    EXPECT_EQ(Game.ShotY[2], -46);
  }
}

TEST(TickRules, OnlyShotsInFlightAreDrawnInSlotOrder) {
  ScopedFakeHost host;
  Game.PowerShotsLevel = 2;
  // The slots are armed out of order, 4, 1, 3, so the draws can only come out 1, 3, 4 if the phase
  // walks the slots in order.
  for (int slot : {4, 1, 3}) {
    Game.ShotActive[slot] = kTrue;
    Game.ShotX[slot] = static_cast<int16_t>(100 * slot);
    Game.ShotY[slot] = static_cast<int16_t>(10 * slot);
  }
  DrawList draws;
  UpdateShots(draws);
  EXPECT_EQ(Drawn(draws),
            (std::vector<SpriteDraw>{Draw(Sheet::Shot, 12, 100, 10), Draw(Sheet::Shot, 12, 300, 30),
                                     Draw(Sheet::Shot, 12, 400, 40)}));
}

// --- phase 7: the warhead ------------------------------------------------------------------------

TEST(TickRules, WarheadFlies21TicksBurstsSevenAndResolvesInThe29th) {
  // The warhead flies 21 ticks, drawn at NukeY and then rising 10, its frame turning through four
  // starting from NukeFrame; the 21st move reaches Y 144 and starts stage 1. Stages 1 to 7 show
  // explosion frames at the burst point. Tick 29 resolves it: one random number per live alien,
  // and each number below 0.7 strikes its alien to State -1 for 1000 power.
  ScopedFakeHost host;
  QuietWave(3);
  // Alien 2 is already counted, so only aliens 1, 3 and 4 take random numbers, in index order:
  // 0.69, 0.7 and 0.1.
  const int16_t states[] = {0, -8, 0, 0};
  for (int i = 1; i <= 4; ++i) {
    Game.Aliens[i].State = states[i - 1];
  }
  Game.Power = 500;
  Game.NukeActive = kTrue;
  Game.NukeStage = 0;
  Game.NukeX = 300;
  Game.NukeY = 354;
  Game.NukeFrame = 2;
  host.randoms = {0.69f, 0.7f, 0.1f};
  for (int tick = 1; tick <= 29; ++tick) {
    SCOPED_TRACE(tick);
    DrawList draws;
    UpdateWarhead(draws);
    if (tick <= 21) {
      const int frame = (2 + tick - 1) % 4;  // frames 2, 3, 0, 1, ...
      EXPECT_EQ(Drawn(draws),
                std::vector<SpriteDraw>{Draw(Sheet::Nuke, 76 * frame, 300, 354 - 10 * (tick - 1))});
    } else if (tick <= 28) {
      // Ticks 22 to 28 are stages 1 to 7.
      const int stage = tick - 21;
      // Stage 7 asks for frame x 384, past the sheet's six frames: reported, and drawn as nothing.
      EXPECT_EQ(Drawn(draws),
                std::vector<SpriteDraw>{Draw(Sheet::Explosion, 64 * (stage - 1), 300, 144)});
    } else {
      EXPECT_TRUE(draws.Empty()) << "the resolve draws nothing";
    }
    if (tick == 21) {
      EXPECT_EQ(Game.NukeY, 144);
      EXPECT_EQ(Game.NukeStage, 1);
    }
    EXPECT_EQ(Game.NukeActive, tick < 29 ? kTrue : kFalse);
    EXPECT_EQ(host.randomCalls, tick < 29 ? 0 : 3) << "one die per live alien, at the resolve";
  }
  EXPECT_EQ(Game.NukeStage, 0);
  EXPECT_EQ(Game.Aliens[1].State, -1);
  EXPECT_EQ(Game.Aliens[2].State, -8);
  EXPECT_EQ(Game.Aliens[3].State, 0) << "0.7 is not below 0.7";
  EXPECT_EQ(Game.Aliens[4].State, -1);
  // Two aliens struck, at 1000 power each.
  EXPECT_EQ(Game.Power, 500 + 2000);
  EXPECT_TRUE(host.playedSounds.empty()) << "the struck aliens' cues come in their own phase";
}

// A warhead with NukeActive false does nothing. An active one at stage -1 draws nothing and stays
// as it is. At stage 8 or beyond it resolves; with every alien counted it takes no random number
// and only ends, with NukeActive false and NukeStage 0.
TEST(TickRules, WarheadAtRestOrResolvingOverNoLiveAlienOnlyEnds) {
  struct Case {
    Bool16 active;
    int16_t stage;
    Bool16 activeAfter;
    int16_t stageAfter;
  };
  for (const Case& c : {Case{kFalse, 3, kFalse, 3}, Case{kTrue, -1, kTrue, -1},
                        Case{kTrue, 8, kFalse, 0}, Case{kTrue, 12, kFalse, 0}}) {
    SCOPED_TRACE(c.stage);
    ScopedFakeHost host;
    QuietWave(5);
    Game.Power = 100;
    Game.NukeActive = c.active;
    Game.NukeStage = c.stage;
    Game.NukeY = 200;
    DrawList draws;
    UpdateWarhead(draws);
    EXPECT_TRUE(draws.Empty());
    EXPECT_EQ(Game.NukeActive, c.activeAfter);
    EXPECT_EQ(Game.NukeStage, c.stageAfter);
    EXPECT_EQ(Game.NukeY, 200);
    EXPECT_EQ(Game.Power, 100);
    EXPECT_EQ(host.randomCalls, 0);
  }
}

// --- phase 8: the aliens -------------------------------------------------------------------------

TEST(TickRules, NewAlienWeavesAndFallsFasterAsTheWaveIsCounted) {
  // A live alien falls 2 + 0.2 x WaveKills, rounded half to even, so 2, 2.4 and 2.6 give 2, 2 and
  // 3, while 3.4 and 3.6 give 3 and 4. Its phase gains 5 + 0.2 x WaveKills. It is drawn at X
  // rounded to nearest with AlienFrame's frame, and then AlienFrame moves on by one.
  struct Case {
    int16_t waveKills;
    int16_t column;
    int16_t fall;  // 2 + 0.2 x WaveKills, rounded half to even
    float phase;
  };
  for (const Case& c : {Case{0, 0, 2, 5.0f}, Case{0, 400, 2, 5.0f}, Case{2, 100, 2, 5.4f},
                        Case{3, 0, 3, 5.6f}, Case{7, 200, 3, 6.4f}, Case{8, 300, 4, 6.6f}}) {
    SCOPED_TRACE(c.waveKills);
    ScopedFakeHost host;
    // Aliens 2 to 11 are counted, so alien 1 is the only one that moves or draws.
    QuietWave(10);
    Game.WaveKills = c.waveKills;
    Game.AlienFrame = 3;
    AlienRecord& alien = Game.Aliens[1];
    alien = AlienRecord{};
    alien.Column = c.column;
    DrawList draws;
    UpdateAliens(draws);
    EXPECT_EQ(alien.Y, c.fall);
    EXPECT_FLOAT_EQ(alien.Phase, c.phase);
    EXPECT_EQ(alien.X, FirstWeaveX(c.column, c.waveKills));
    EXPECT_EQ(Drawn(draws),
              std::vector<SpriteDraw>{
                  Draw(Sheet::Alien, 76 * 3, static_cast<int>(std::nearbyint(alien.X)), c.fall)});
    if (c.waveKills == 0) {
      EXPECT_EQ(draws[0].x, 125 + c.column) << "x 116.5 + 100 sin(0.08725) + Column, about 125.2";
    }
    EXPECT_EQ(Game.AlienFrame, 4);
  }
}

// An alien whose Y passes 466 after its fall escapes: its State becomes -7 and 4000 power is taken
// off, yet it is still drawn this tick. So 464 + 2 = 466 stays, while 465 + 2 and 464 + 3 escape.
// The next tick counts it with no draw or cue: the kills caption and WaveKills go up by one, and
// State becomes -8.
TEST(TickRules, AnAlienPastTheBottomEscapesForA4000PenaltyAndIsCountedNextTick) {
  struct Case {
    int16_t y;
    int16_t waveKills;
    bool escapes;
  };
  for (const Case& c :
       {Case{464, 0, false}, Case{465, 0, true}, Case{462, 3, false}, Case{464, 3, true}}) {
    SCOPED_TRACE(c.y);
    ScopedFakeHost host;
    QuietWave(9);
    Game.WaveKills = c.waveKills;
    Game.Power = 20000;
    AlienRecord& alien = Game.Aliens[2];
    alien = AlienRecord{};
    alien.Y = c.y;
    DrawList draws;
    UpdateAliens(draws);
    // The fall is 3 once WaveKills reaches 3, as in the weave test.
    const int16_t yAfter = static_cast<int16_t>(c.y + (c.waveKills >= 3 ? 3 : 2));
    EXPECT_EQ(alien.Y, yAfter);
    EXPECT_EQ(alien.State, c.escapes ? -7 : 0);
    EXPECT_EQ(Game.Power, c.escapes ? 16000 : 20000);
    ASSERT_EQ(draws.Size(), 1) << "drawn this tick either way, below the frame if escaped";
    EXPECT_EQ(draws[0].y, yAfter);
    EXPECT_TRUE(host.playedSounds.empty()) << "no explosion, no cue";
    if (!c.escapes)
      continue;
    draws.Clear();
    UpdateAliens(draws);
    EXPECT_TRUE(draws.Empty());
    EXPECT_EQ(host.captions[kKillsCounter], "1");
    EXPECT_EQ(Game.WaveKills, c.waveKills + 1);
    EXPECT_EQ(alien.State, -8);
    EXPECT_TRUE(host.playedSounds.empty());
  }
}

// Across, a shot reaches this alien from ShotX 126 to 201, 37.21 and 37.79 either side of its
// centre. Down, it reaches from ShotY 78 to 126, 24 either side of the alien's Y of 102. A hit
// sets State -1, moves the shot to Y -32 and frees it, returns ShotSlot to 0 and adds 1000 power.
TEST(TickRules, ShotHitsWithinHalfAnAlienAcrossAnd25RowsDown) {
  // A fresh alien at Y 100 falls to 102 and weaves to X 125.21: its centre is at 163.21.
  struct Case {
    int16_t shotX;
    int16_t shotY;  // before the shot phase, which is not run here
    bool hits;
  };
  for (const Case& c :
       {Case{126, 126, true}, Case{125, 126, false}, Case{201, 102, true}, Case{202, 102, false},
        Case{150, 127, false}, Case{150, 78, true}, Case{150, 77, false}}) {
    SCOPED_TRACE(testing::Message() << c.shotX << ", " << c.shotY);
    ScopedFakeHost host;
    QuietWave(0);
    Game.Power = 5000;
    Game.Aliens[1] = AlienRecord{};
    Game.Aliens[1].Y = 100;
    Game.ShotActive[1] = kTrue;
    Game.ShotX[1] = c.shotX;
    Game.ShotY[1] = c.shotY;
    Game.ShotSlot = 1;
    DrawList draws;
    UpdateAliens(draws);
    EXPECT_EQ(Game.Aliens[1].State, c.hits ? -1 : 0);
    EXPECT_EQ(Game.ShotActive[1], c.hits ? kFalse : kTrue);
    EXPECT_EQ(Game.ShotY[1], c.hits ? -32 : c.shotY);
    EXPECT_EQ(Game.ShotSlot, c.hits ? 0 : 1);
    EXPECT_EQ(Game.Power, c.hits ? 6000 : 5000);
    EXPECT_EQ(draws.Size(), 1) << "the alien is drawn before the shots meet it";
    EXPECT_EQ(draws[0].sheet, Sheet::Alien);
  }
}

// Slots 2 and 4 are both in reach. Slot 2 is tried first and takes the alien, so slot 4 finds it
// dead and flies on, and only one 1000 is paid.
TEST(TickRules, TwoShotsInReachOnlyTheLowerSlotHits) {
  ScopedFakeHost host;
  QuietWave(0);
  Game.Power = 20000;
  Game.Aliens[1] = AlienRecord{};
  Game.Aliens[1].Y = 100;
  for (int slot : {2, 4}) {
    Game.ShotActive[slot] = kTrue;
    Game.ShotX[slot] = 160;
    Game.ShotY[slot] = 110;
  }
  // Set to 4 to show that a hit returns ShotSlot to 0 from any slot.
  Game.ShotSlot = 4;
  DrawList draws;
  UpdateAliens(draws);
  EXPECT_EQ(Game.Aliens[1].State, -1);
  EXPECT_EQ(Game.ShotActive[2], kFalse);
  EXPECT_EQ(Game.ShotY[2], -32);
  EXPECT_EQ(Game.ShotActive[4], kTrue) << "the second flies on through the dead alien";
  EXPECT_EQ(Game.ShotY[4], 110);
  EXPECT_EQ(Game.ShotSlot, 0);
  EXPECT_EQ(Game.Power, 21000);
}

// Three aliens in one place, the first of them good for two hits, and two shots in reach of
// it: the shots go in slot order, both into the first alien; neither is left for the others. A
// shot out of reach flies on, and a slot holding anything but true has no shot in it.
TEST(TickRules, ShotsMeetTheAliensInSlotOrderAndAreGoneOnceTheyHit) {
  ScopedFakeHost host;
  QuietWave(3);
  Game.Power = 20000;
  for (int i : {1, 2, 4}) {
    Game.Aliens[i] = AlienRecord{};
    Game.Aliens[i].Y = 100;
  }
  // State 1 lets alien 1 take both hits; each hit pays 1000, so Power ends at 22000.
  Game.Aliens[1].State = 1;
  for (int slot : {1, 2, 3, 5}) {
    Game.ShotActive[slot] = kTrue;
    Game.ShotX[slot] = 160;
    Game.ShotY[slot] = 110;
  }
  // 1 is not kTrue, so slot 2 counts as empty and keeps its Y.
  Game.ShotActive[2] = 1;
  // Moved far out of reach, so slot 5 flies on.
  Game.ShotX[5] = 600;
  Game.ShotSlot = 5;
  DrawList draws;
  UpdateAliens(draws);
  EXPECT_EQ(Game.Aliens[1].State, -1);
  EXPECT_EQ(Game.Aliens[2].State, 0);
  EXPECT_EQ(Game.Aliens[4].State, 0);
  for (int slot : {1, 3}) {
    EXPECT_EQ(Game.ShotActive[slot], kFalse) << "slot " << slot;
    EXPECT_EQ(Game.ShotY[slot], -32) << "slot " << slot;
  }
  EXPECT_EQ(Game.ShotActive[2], 1);
  EXPECT_EQ(Game.ShotY[2], 110);
  EXPECT_EQ(Game.ShotActive[5], kTrue);
  EXPECT_EQ(Game.Power, 22000);
}

// After its fall of 2, a live alien lined up with the ship collides when its Y is 367 to 442: 365
// and 440 collide, while 364, 441, -400 and -380 do not. A collision kills the alien and takes one
// from Shields. The shield cue plays only when Shields was above 0; at 0 or below, Shields still
// drops.
TEST(TickRules, CollisionWithTheShipCostsAShieldAndTakesYAsItIs) {
  struct Case {
    int16_t y;  // before the fall of 2
    int32_t shields;
    float shipX;
    bool collides;
    bool cue;
  };
  // A fresh alien weaves to X 125.21: lined up with a ship at 163.2.
  for (const Case& c : {Case{-400, 1, 163.2f, false, false}, Case{-380, 1, 163.2f, false, false},
                        Case{364, 1, 163.2f, false, false}, Case{365, 1, 163.2f, true, true},
                        Case{440, 1, 163.2f, true, true}, Case{441, 1, 163.2f, false, false},
                        Case{400, 1, 250.0f, false, false}, Case{400, 0, 163.2f, true, false},
                        Case{400, -3, 163.2f, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.y << ", shields " << c.shields << ", ship " << c.shipX);
    ScopedFakeHost host;
    QuietWave(0);
    Game.Power = 5000;
    Game.Aliens[1] = AlienRecord{};
    Game.Aliens[1].Y = c.y;
    Game.Shields = c.shields;
    // 163.2 puts the ship's centre on the alien's, which is about 163.21; 250 is out of line.
    Game.ShipX = Variant::Single(c.shipX);
    DrawList draws;
    UpdateAliens(draws);
    EXPECT_EQ(Game.Aliens[1].State, c.collides ? -1 : 0);
    EXPECT_EQ(Game.Shields, c.collides ? c.shields - 1 : c.shields);
    EXPECT_EQ(Game.Power, 5000) << "a collision refills no power";
    EXPECT_EQ(host.playedSounds, c.cue ? Cues({kCueShieldUsed}) : std::vector<std::string>{});
  }
}

// States -1 through -6 draw explosion frames 0 to 5 at the alien's X rounded and its Y, with the
// explosion cue only in the first tick. The seventh tick counts the alien: State -8, kills caption
// 41 to 42 and WaveKills 1, with nothing drawn.
TEST(TickRules, AlienExplodesInSixFramesWhereItDiedAndIsCountedInTheSeventhTick) {
  ScopedFakeHost host;
  QuietWave(1);
  host.captions[kKillsCounter] = "41";
  AlienRecord& alien = Game.Aliens[2];
  alien.State = -1;
  alien.X = 124.5f;  // drawn at 124: halves to even
  alien.Y = 200;
  alien.Phase = 90.0f;
  for (int tick = 1; tick <= 8; ++tick) {
    SCOPED_TRACE(tick);
    host.playedSounds.clear();
    DrawList draws;
    UpdateAliens(draws);
    if (tick <= 6) {
      EXPECT_EQ(Drawn(draws),
                std::vector<SpriteDraw>{Draw(Sheet::Explosion, 64 * (tick - 1), 124, 200)});
      EXPECT_EQ(alien.State, -1 - tick);
    } else {
      EXPECT_TRUE(draws.Empty());
      EXPECT_EQ(alien.State, -8);
    }
    EXPECT_EQ(host.playedSounds, tick == 1 ? Cues({kCueExplosion}) : std::vector<std::string>{});
    EXPECT_EQ(host.captions[kKillsCounter], tick >= 7 ? "42" : "41");
    EXPECT_EQ(Game.WaveKills, tick >= 7 ? 1 : 0);
  }
  EXPECT_EQ(alien.Y, 200) << "an exploding alien no longer moves";
  EXPECT_EQ(alien.Phase, 90.0f);
}

// Aliens are handled in index order, and each one's fall reads WaveKills as it is moved. Alien 2's
// count lifts WaveKills from 2 to 3 between the other two, so alien 1 falls 2 and alien 3 falls 3.
TEST(TickRules, ACountEarlierInTheTickSpeedsUpTheAliensAfterIt) {
  ScopedFakeHost host;
  QuietWave(2);
  Game.WaveKills = 2;
  Game.Aliens[1].State = 0;  // before the count: falls 2
  Game.Aliens[1].Y = 0;
  Game.Aliens[2].State = -7;  // counted: WaveKills 3
  Game.Aliens[3].State = 0;   // after it: falls 3
  Game.Aliens[3].Y = 0;
  DrawList draws;
  UpdateAliens(draws);
  EXPECT_EQ(Game.Aliens[1].Y, 2);
  EXPECT_EQ(Game.Aliens[3].Y, 3);
  EXPECT_EQ(Game.WaveKills, 3);
}

// AlienFrame moves on by one each tick, once rather than once per alien, and wraps as a 16-bit
// number. Before a live alien is drawn, a frame outside 0 to 11 becomes 0, so 12 draws frame 0 and
// leaves 1. With no live alien, 12 simply becomes 13.
TEST(TickRules, AlienFrameIsSharedAndWrapsOnlyWhenALiveAlienIsDrawn) {
  struct Case {
    int16_t frameBefore;
    bool live;
    int16_t frameAfter;
    // -1 marks the cases where nothing is drawn.
    int frameDrawn;
  };
  // A wave that never ends (a loaded save whose WaveKills disagrees with its counted aliens) runs
  // the 16-bit frame past 32767 to -32768; any frame outside 0 to 11 starts again at 0, or every
  // live alien would draw nothing for some 32,768 ticks.
  for (const Case& c : {Case{11, true, 12, 11}, Case{12, true, 1, 0}, Case{12, false, 13, -1},
                        Case{0, true, 1, 0}, Case{32767, false, -32768, -1},
                        Case{-32768, true, 1, 0}, Case{-1, true, 1, 0}, Case{32767, true, 1, 0}}) {
    SCOPED_TRACE(c.frameBefore);
    ScopedFakeHost host;
    QuietWave(4);
    Game.AlienFrame = c.frameBefore;
    if (c.live) {
      for (int i : {2, 4}) {
        Game.Aliens[i] = AlienRecord{};
        Game.Aliens[i].Column = static_cast<int16_t>(100 * (i - 1));
        // These aliens are far above the ship: each falls 2 to -198 and is drawn without touching
        // anything.
        Game.Aliens[i].Y = -200;
      }
    }
    DrawList draws;
    UpdateAliens(draws);
    EXPECT_EQ(Game.AlienFrame, c.frameAfter);
    ASSERT_EQ(draws.Size(), c.live ? 2 : 0);
    for (const SpriteDraw& d : draws) {
      EXPECT_EQ(d.frameX, 76 * c.frameDrawn) << "every live alien shows the same frame";
      EXPECT_EQ(d.y, -198);
    }
  }
}

// The phase is checked after the tick's 5 degrees. 30996 + 5 = 31001 is past 31000, so X is weaved
// from 31001 and then Phase is set to 0.
TEST(TickRules, PhasePast31000StartsTheWeaveOver) {
  ScopedFakeHost host;
  QuietWave(0);
  Game.Aliens[1] = AlienRecord{};
  Game.Aliens[1].Y = -500;
  Game.Aliens[1].Phase = 30996.0f;  // 31001 after this tick's 5 degrees
  DrawList draws;
  UpdateAliens(draws);
  EXPECT_EQ(Game.Aliens[1].Phase, 0.0f);
  EXPECT_EQ(Game.Aliens[1].X, static_cast<float>(699 / 6.0 + 100.0 * std::sin(31001.0f * 0.01745)))
      << "this tick still weaves by the phase before the wrap";
}

TEST(TickRules, EveryAlienWeavesByItsOwnPhaseWhenPhasesDiffer) {
  // Runs of aliens on one phase, broken by others on their own, and a phase met again after a
  // different one: each alien's x comes from its own phase all the same.
  ScopedFakeHost host;
  // Mixed phases with repeats; the columns cycle from 0 to 400 by alien index.
  const float phases[] = {0.0f, 0.0f, 40.0f, 40.0f, 0.0f, 123.5f, 0.0f, 0.0f};
  constexpr int kCount = static_cast<int>(std::size(phases));
  QuietWave(kCount - 1);
  for (int i = 1; i <= kCount; ++i) {
    Game.Aliens[i] = AlienRecord{};
    Game.Aliens[i].Phase = phases[i - 1];
    Game.Aliens[i].Column = static_cast<int16_t>(100 * ((i - 1) % 5));
    Game.Aliens[i].Y = -500;
  }
  DrawList draws;
  UpdateAliens(draws);
  for (int i = 1; i <= kCount; ++i) {
    // The expected phase is formed in double and rounded to float once, as FirstWeaveX does.
    const float phase = static_cast<float>(phases[i - 1] + 5.0);
    EXPECT_EQ(Game.Aliens[i].X, static_cast<float>(699 / 6.0 + 100.0 * std::sin(phase * 0.01745) +
                                                   100 * ((i - 1) % 5)))
        << "alien " << i;
  }
}

// --- phase 10: the wave's end --------------------------------------------------------------------

TEST(TickRules, TheWaveIsOverOnceEveryAlienIsCounted) {
  // WaveOver is true once WaveKills exceeds Wave, that is, once all Wave + 1 aliens are counted.
  // It sets WaveCleared but leaves WaveKills as it is. WaveDebriefClosed then sets WaveKills to 0,
  // even when the wave was not over.
  struct Case {
    int16_t wave;
    int16_t waveKills;
    bool over;
  };
  for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{4, 4, false}, Case{4, 5, true},
                        Case{998, 999, true}}) {
    SCOPED_TRACE(testing::Message() << c.waveKills << " of " << c.wave + 1);
    ScopedFakeHost host;
    Game.Wave = Variant::Int(c.wave);
    Game.WaveKills = c.waveKills;
    Game.WaveCleared = kFalse;
    EXPECT_EQ(WaveOver(), c.over);
    EXPECT_EQ(Game.WaveCleared, c.over ? kTrue : kFalse) << "the Debrief reads WaveCleared";
    EXPECT_EQ(Game.WaveKills, c.waveKills) << "counted on until the Debrief has closed";
    WaveDebriefClosed();
    EXPECT_EQ(Game.WaveKills, 0);
  }
}

// --- a whole tick's draws ------------------------------------------------------------------------

TEST(TickRules, ATicksDrawsComeBackToFrontInPhaseOrder) {
  // One tick with its draw phases in order: the twenty stars, the shielded ship at 350 - 38 = 312,
  // and the shot where it stands. Then come warhead stage 2 as explosion frame 64, the live alien,
  // and exploding alien 3 at State -3 as frame 128. Counted alien 2 and ChargePower draw nothing.
  ScopedFakeHost host;
  QuietWave(2);
  Game.Shields = 1;
  Game.ShipX = Variant::Single(350.0f);
  Game.PowerShotsLevel = 1;
  Game.BatteriesLevel = 1;
  Game.ShotActive[3] = kTrue;
  Game.ShotX[3] = 10;
  Game.ShotY[3] = 300;
  Game.NukeActive = kTrue;
  Game.NukeStage = 2;
  Game.NukeX = 500;
  Game.NukeY = 144;
  Game.Aliens[1] = AlienRecord{};  // live, far above
  Game.Aliens[1].Y = -1000;
  Game.Aliens[3].State = -3;  // exploding
  Game.Aliens[3].X = 50.0f;
  Game.Aliens[3].Y = 60;

  DrawList draws;
  MoveStars(draws);
  ASSERT_FALSE(UpdateShip(draws));
  ChargePower();
  UpdateShots(draws);
  UpdateWarhead(draws);
  UpdateAliens(draws);

  ASSERT_EQ(draws.Size(), 20 + 1 + 1 + 1 + 2);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(draws[i].sheet, Sheet::Star);
  }
  const std::vector<SpriteDraw> front(draws.begin() + 20, draws.end());
  EXPECT_EQ(front,
            (std::vector<SpriteDraw>{
                Draw(Sheet::ShieldedShip, 0, 312, 392),
                Draw(Sheet::Shot, 0, 10, 300),
                Draw(Sheet::Explosion, 64, 500, 144),
                Draw(Sheet::Alien, 0, static_cast<int>(std::nearbyint(Game.Aliens[1].X)), -998),
                Draw(Sheet::Explosion, 128, 50, 60),
            }));
}

// 999 live aliens, all five shots, a flying warhead, 20 stars and the ship add up to exactly
// kCapacity, and the last alien's draw must still be kept.
TEST(TickRules, TheLargestWaveInFullFlightFillsTheDrawListExactly) {
  ScopedFakeHost host;
  QuietWave(998);
  for (int i = 1; i <= 999; ++i) {
    Game.Aliens[i] = AlienRecord{};
    Game.Aliens[i].Y = -3000;  // all alive, none near the ship
  }
  Game.PowerShotsLevel = 1;
  for (int slot = 1; slot <= kShotSlots; ++slot) {
    Game.ShotActive[slot] = kTrue;
    Game.ShotX[slot] = static_cast<int16_t>(100 * slot);
    Game.ShotY[slot] = 300;
  }
  Game.NukeActive = kTrue;
  Game.NukeY = 300;
  DrawList draws;
  MoveStars(draws);
  ASSERT_FALSE(UpdateShip(draws));
  UpdateShots(draws);
  UpdateWarhead(draws);
  UpdateAliens(draws);
  EXPECT_EQ(draws.Size(), DrawList::kCapacity);
  EXPECT_EQ(draws[DrawList::kCapacity - 1].sheet, Sheet::Alien) << "the last alien is not dropped";
}

}  // namespace
}  // namespace zentrix
