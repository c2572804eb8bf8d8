// The shop's arithmetic on the game state alone: prices, levels, what is crossed out, the power it
// settles on, and what each purchase changes.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/GameState.h"
#include "game/Shop.h"
#include "game/SideCounters.h"
#include "support/FakeHost.h"

namespace zentrix {
namespace {

// Levels of Multi Shots, Power Shots, Thrusters, Recharger and Batteries.
using Levels = std::array<int, 5>;

// Writes the five levels in item order, with MultiShotsLevel and BatteriesLevel taken as they are
// and the other three narrowed to 16 bits, then Shields and Nukes. Power is set raw, not settled.
void SetUpGame(int32_t power, const Levels& levels, int32_t shields, int16_t nukes) {
  Game.Power = power;
  Game.MultiShotsLevel = levels[0];
  Game.PowerShotsLevel = static_cast<int16_t>(levels[1]);
  Game.ThrustersLevel = static_cast<int16_t>(levels[2]);
  Game.RechargerLevel = static_cast<int16_t>(levels[3]);
  Game.BatteriesLevel = levels[4];
  Game.Shields = shields;
  Game.Nukes = nukes;
}

// One row of the price table: the state before SettleShopPower, the power it should leave, and
// then, for every item, its price and whether it is crossed out.
struct PriceCase {
  const char* what;
  int32_t power;
  Levels levels;
  int32_t shields;
  int16_t nukes;
  int32_t powerSettled;
  const char* crossed;  // one character per item, 'x' crossed out
  std::array<int32_t, kShopItemCount> prices;
};

// Items 0 to 4 cost 5000 per level they are at, so level 5 shows 25000 even though it is crossed
// out. A shield charge costs 15000 at Shields 0 or below, 30000 at 1 and 45000 from 2 up, and a
// warhead costs 45000. An item is crossed out when its price is not below the settled power, so
// 5000 against 5000 is crossed and against 5001 is not. It is also crossed out when one of items 0
// to 4 is at level 5, and at ten shield charges or ten warheads.
const PriceCase kPriceCases[] = {
    {"fresh game",
     10000,
     {1, 1, 1, 1, 1},
     0,
     0,
     10000,
     ".....xx",
     {5000, 5000, 5000, 5000, 5000, 15000, 45000}},
    {"the price must be below the power",
     5000,
     {1, 1, 1, 1, 1},
     0,
     0,
     5000,
     "xxxxxxx",
     {5000, 5000, 5000, 5000, 5000, 15000, 45000}},
    {"one above the price",
     5001,
     {1, 1, 1, 1, 1},
     0,
     0,
     5001,
     ".....xx",
     {5000, 5000, 5000, 5000, 5000, 15000, 45000}},
    {"level 5 whatever the power",
     50000,
     {1, 5, 5, 5, 5},
     3,
     0,
     50000,
     ".xxxx..",
     {5000, 25000, 25000, 25000, 25000, 45000, 45000}},
    {"second shield charge",
     50000,
     {1, 1, 1, 1, 5},
     1,
     0,
     50000,
     "....x..",
     {5000, 5000, 5000, 5000, 25000, 30000, 45000}},
    {"third shield charge costs 45000",
     50000,
     {1, 1, 1, 1, 5},
     2,
     0,
     50000,
     "....x..",
     {5000, 5000, 5000, 5000, 25000, 45000, 45000}},
    {"ten charges, ten warheads",
     50000,
     {2, 3, 4, 1, 5},
     10,
     10,
     50000,
     "....xxx",
     {10000, 15000, 20000, 5000, 25000, 45000, 45000}},
    {"capped by the batteries",
     99999,
     {1, 1, 1, 1, 2},
     0,
     0,
     20000,
     "......x",
     {5000, 5000, 5000, 5000, 10000, 15000, 45000}},
    {"a warhead needs batteries at 5",
     45001,
     {1, 1, 1, 1, 4},
     0,
     9,
     40000,
     "......x",
     {5000, 5000, 5000, 5000, 20000, 15000, 45000}},
    {"the ship exploding: a charge costs what a first one does",
     50000,
     {1, 1, 1, 1, 5},
     -1,
     0,
     50000,
     "....x..",
     {5000, 5000, 5000, 5000, 25000, 15000, 45000}},
    {"a lost game's charge is no cheaper",
     10000,
     {1, 1, 1, 1, 1},
     -7,
     0,
     10000,
     ".....xx",
     {5000, 5000, 5000, 5000, 5000, 15000, 45000}},
    {"far below a lost game",
     50000,
     {1, 1, 1, 1, 5},
     -40,
     0,
     50000,
     "....x..",
     {5000, 5000, 5000, 5000, 25000, 15000, 45000}},
    {"no power left",
     -5,
     {1, 1, 1, 1, 1},
     0,
     0,
     0,
     "xxxxxxx",
     {5000, 5000, 5000, 5000, 5000, 15000, 45000}},
};

// The power is settled first, because prices are judged against the settled power. The gauge must
// report that same power and a capacity of 10000 per battery.
TEST(ShopRules, PricesLevelsAndCrossingOutAfterThePowerIsSettled) {
  for (const PriceCase& c : kPriceCases) {
    SCOPED_TRACE(c.what);
    ScopedFakeHost host;
    SetUpGame(c.power, c.levels, c.shields, c.nukes);
    const PowerGauge gauge = SettleShopPower();
    EXPECT_EQ(Game.Power, c.powerSettled);
    EXPECT_EQ(gauge.power, c.powerSettled);
    EXPECT_EQ(gauge.capacity, c.levels[4] * 10000);
    for (int i = 0; i < kShopItemCount; ++i) {
      SCOPED_TRACE(testing::Message() << "item " << i);
      const size_t item = static_cast<size_t>(i);
      EXPECT_EQ(ItemPrice(i), c.prices[item]);
      EXPECT_EQ(ItemCrossedOut(i), c.crossed[i] == 'x');
      // The first five items report their level; the shield generator reports Shields, negatives
      // included, and the warhead item reports Nukes.
      const int32_t level = i < 5 ? c.levels[item] : (i == kShieldGenerator ? c.shields : c.nukes);
      EXPECT_EQ(ItemLevel(i), level);
    }
  }
}

// Power above BatteriesLevel x 10000 drops to it, so 30500 becomes 30000 with three batteries.
// 45001 stays with five, since that cap is 50000. 0 and 1 stay as they are, and anything below
// zero becomes 0.
TEST(ShopRules, SettlingCapsAtTheBatteriesAndTakesBelowOneToZero) {
  struct Case {
    int32_t batteries;
    int32_t power;
    int32_t after;
  };
  for (const Case& c : {Case{1, 10001, 10000}, Case{1, 10000, 10000}, Case{3, 30500, 30000},
                        Case{5, 45001, 45001}, Case{1, 1, 1}, Case{1, 0, 0}, Case{1, -5, 0}}) {
    SCOPED_TRACE(testing::Message() << c.power << " with batteries " << c.batteries);
    ScopedFakeHost host;
    Game.BatteriesLevel = c.batteries;
    Game.Power = c.power;
    const PowerGauge gauge = SettleShopPower();
    EXPECT_EQ(Game.Power, c.after);
    EXPECT_EQ(gauge.power, c.after);
    EXPECT_EQ(gauge.capacity, c.batteries * 10000);
  }
}

// BuyItem pays the price the item showed before the purchase and raises that item by one. Going
// from Power Shots 3 to 4 pays 15000, a fourth shield charge pays 45000, and -7 shields become -6
// for the first-charge price of 15000.
TEST(ShopRules, EachPurchasePaysRaisesAndUpdatesItsOwnCounter) {
  struct Case {
    const char* what;
    int item;
    Levels levels;
    int32_t shields;
    int16_t nukes;
    int32_t powerAfter;  // from 50000
    int32_t levelAfter;
    int counter;  // -1: no counter changes
  };
  const Case cases[] = {
      {"Multi Shots 1 -> 2", kMultiShots, {1, 1, 1, 1, 5}, 0, 0, 45000, 2, 3},
      {"Power Shots 3 -> 4", kPowerShots, {1, 3, 1, 1, 5}, 0, 0, 35000, 4, 4},
      {"Thrusters 4 -> 5", kThrusters, {1, 1, 4, 1, 5}, 0, 0, 30000, 5, 5},
      {"Recharger 2 -> 3", kRecharger, {1, 1, 1, 2, 5}, 0, 0, 40000, 3, 6},
      {"Batteries 1 -> 2", kBatteries, {1, 1, 1, 1, 1}, 0, 0, 45000, 2, 7},
      {"first shield charge", kShieldGenerator, {1, 1, 1, 1, 5}, 0, 0, 35000, 1, -1},
      {"fourth shield charge", kShieldGenerator, {1, 1, 1, 1, 5}, 3, 0, 5000, 4, -1},
      {"a charge for a lost ship", kShieldGenerator, {1, 1, 1, 1, 5}, -7, 0, 35000, -6, -1},
      {"a warhead", kNuke, {1, 1, 1, 1, 5}, 0, 4, 5000, 5, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedFakeHost host;
    // SetUpGame leaves Power at 50000 unsettled, so buying Batteries 1 to 2 succeeds although one
    // battery caps power at 10000. The 45000 left after it shows that BuyItem does not settle the
    // power.
    SetUpGame(50000, c.levels, c.shields, c.nukes);
    // Each item has its own side counter: 3 for Multi Shots through 7 for Batteries, and 9 for
    // warheads. The shield generator has none.
    EXPECT_EQ(ItemCounter(c.item), c.counter);
    EXPECT_TRUE(BuyItem(c.item));
    EXPECT_EQ(Game.Power, c.powerAfter);
    EXPECT_EQ(ItemLevel(c.item), c.levelAfter);
    for (int i = 0; i < kShopItemCount; ++i) {
      if (i != c.item) {
        const int32_t level = i < 5 ? c.levels[static_cast<size_t>(i)]
                                    : (i == kShieldGenerator ? c.shields : c.nukes);
        EXPECT_EQ(ItemLevel(i), level) << "item " << i << " is untouched";
      }
    }
    // Only the bought item's counter is rewritten, with its new level; every other caption keeps
    // what the fake host loaded.
    for (int counter = 0; counter < kSideCounters; ++counter) {
      const std::string expected =
          counter == c.counter ? std::to_string(c.levelAfter)
                               : std::string(FakeHost::kLoadCaptions[static_cast<size_t>(counter)]);
      EXPECT_EQ(host.captions[static_cast<size_t>(counter)], expected) << "counter " << counter;
    }
  }
}

// kNothingSelected, -1 and 7, one past the last item, all make BuyItem return false and leave
// power, levels and captions as they were.
TEST(ShopRules, BuyingWithNothingSelectedChangesNothingAndCallsForTheBeep) {
  for (int selected : {int{kNothingSelected}, -1, 7}) {
    SCOPED_TRACE(selected);
    ScopedFakeHost host;
    SetUpGame(50000, {1, 1, 1, 1, 5}, 0, 0);
    EXPECT_FALSE(BuyItem(selected));
    EXPECT_EQ(Game.Power, 50000);
    for (int i = 0; i < kShopItemCount; ++i) {
      // These are SetUpGame's levels here: Batteries at 5, the other four at 1, and Shields and
      // Nukes at 0.
      EXPECT_EQ(ItemLevel(i), i < 5 ? (i == kBatteries ? 5 : 1) : 0);
    }
    for (size_t counter = 0; counter < host.captions.size(); ++counter) {
      EXPECT_EQ(host.captions[counter], FakeHost::kLoadCaptions[counter]);
    }
  }
}

}  // namespace
}  // namespace zentrix
