// The shop's rules as one table: what is crossed out and what it costs; and its two beeps.
#include <array>
#include <string>

#include "ScreensFixture.h"
#include "game/GameState.h"
#include "platform/Sound.h"
#include "playfield/PlayForm.h"
#include "screens/Weaponry.h"

namespace zentrix::test {
namespace {

// These tests need the play window loaded because their checks compare the shop's icons and the
// side-panel counters with its controls.
class ShopTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    PlayWindow().Load();  // the shop's icons are the side panel's pictures
  }
};

// One row of the table: the game state set before the shop loads, and what the shop should show
// and leave behind.
struct ShopCase {
  const char* what;
  int32_t power;
  std::array<int, 5> levels;  // multi, power shots, thrusters, recharger, batteries
  int32_t shields;
  int16_t nukes;
  // Seven items in order: the five upgrades, then a shield charge (index 5) and a warhead (index
  // 6).
  const char* crossed;  // one character per item, 'x' crossed out
  std::array<int32_t, 7> prices;
  // Power after Load, raised to zero from below and capped at the batteries' level times 10000.
  int32_t powerAfter;
};

// Worked rows: batteries at 2 cap 99999 to 20000, and at 4 cap 45001 to 40000, which is not above
// the warhead's 45000, so only the warhead is crossed. An upgrade costs 5000 per level, so at
// level 5 it costs 25000 and is crossed. A shield charge costs 15000 with no shields and 45000
// with 2 or more.
const ShopCase kCases[] = {
    {"fresh game",
     10000,
     {1, 1, 1, 1, 1},
     0,
     0,
     ".....xx",
     {5000, 5000, 5000, 5000, 5000, 15000, 45000},
     10000},
    {"price must be below power",
     5000,
     {1, 1, 1, 1, 1},
     0,
     0,
     "xxxxxxx",
     {5000, 5000, 5000, 5000, 5000, 15000, 45000},
     5000},
    {"level 5 whatever the power",
     50000,
     {1, 5, 5, 5, 5},
     3,
     0,
     ".xxxx..",
     {5000, 25000, 25000, 25000, 25000, 45000, 45000},
     50000},
    {"ten shields, ten warheads",
     50000,
     {2, 3, 4, 1, 5},
     10,
     10,
     "....xxx",
     {10000, 15000, 20000, 5000, 25000, 45000, 45000},
     50000},
    {"third shield costs 45000",
     50000,
     {1, 1, 1, 1, 5},
     2,
     0,
     "....x..",
     {5000, 5000, 5000, 5000, 25000, 45000, 45000},
     50000},
    {"power capped by the batteries",
     99999,
     {1, 1, 1, 1, 2},
     0,
     0,
     "......x",
     {5000, 5000, 5000, 5000, 10000, 15000, 45000},
     20000},
    {"warhead needs batteries at 5",
     45001,
     {1, 1, 1, 1, 4},
     0,
     9,
     "......x",
     {5000, 5000, 5000, 5000, 20000, 15000, 45000},
     40000},
    {"no power left",
     -5,
     {1, 1, 1, 1, 1},
     0,
     0,
     "xxxxxxx",
     {5000, 5000, 5000, 5000, 5000, 15000, 45000},
     0},
};

TEST_F(ShopTest, CrossesOutAndPricesEachItemFromTheGameState) {
  for (const ShopCase& c : kCases) {
    SCOPED_TRACE(c.what);
    Game.Power = c.power;
    Game.MultiShotsLevel = c.levels[0];
    Game.PowerShotsLevel = static_cast<int16_t>(c.levels[1]);
    Game.ThrustersLevel = static_cast<int16_t>(c.levels[2]);
    Game.RechargerLevel = static_cast<int16_t>(c.levels[3]);
    Game.BatteriesLevel = c.levels[4];
    Game.Shields = c.shields;
    Game.Nukes = c.nukes;
    Weaponry shop;
    shop.Load();
    // Loading applies the clamp to Game.Power and shows the result both in Label3[1] and on the
    // play window's power bar.
    EXPECT_EQ(Game.Power, c.powerAfter);
    EXPECT_EQ(shop.Label3[1].caption, std::to_string(c.powerAfter));
    EXPECT_EQ(PlayWindow().PowerBar.Max(), c.levels[4] * 10000);
    EXPECT_EQ(PlayWindow().PowerBar.Value(), c.powerAfter);
    for (int i = 0; i < kShopItemCount; ++i) {
      const Image& icon = shop.sideicon[static_cast<size_t>(i)];
      const bool crossed = c.crossed[i] == 'x';
      // A crossed item shows the shop's shared unavailable picture. Any other shows its own
      // side-panel picture, which sits three slots further on in SideIcon.
      EXPECT_EQ(icon.picture == shop.UnavailablePicture(), crossed) << "item " << i;
      EXPECT_EQ(ItemPrice(i), c.prices[static_cast<size_t>(i)]) << "item " << i;
      if (crossed)
        continue;
      EXPECT_EQ(icon.picture, PlayWindow().SideIcon[static_cast<size_t>(i + 3)].picture);
      // Selecting each available item puts its price in Label2[2].
      shop.sideicon_Click(i);
      EXPECT_EQ(shop.SelectedItem, i);
      EXPECT_EQ(shop.Label2[2].caption, std::to_string(c.prices[static_cast<size_t>(i)]));
    }
  }
}

TEST_F(ShopTest, RefusedActionsBeepAndKeepTheSelection) {
  Game.Power = 10000;
  Game.MultiShotsLevel = Game.BatteriesLevel = 1;
  Game.PowerShotsLevel = Game.ThrustersLevel = Game.RechargerLevel = 1;
  Weaponry shop;
  shop.Load();

  // Beeps are counted against the total just before each action, so earlier beeps do not matter.
  int beeps = BeepCount();
  shop.GroovyLabel1_Click(Weaponry::kBuy);
  EXPECT_EQ(BeepCount(), beeps + 1) << "buy with nothing selected";
  EXPECT_EQ(Game.Power, 10000);

  shop.sideicon_Click(kThrusters);
  beeps = BeepCount();
  shop.sideicon_Click(kNuke);  // crossed out: 45000 is not below 10000
  EXPECT_EQ(BeepCount(), beeps + 1) << "a crossed-out icon";
  // The refused click keeps the earlier selection, along with its name and description.
  EXPECT_EQ(shop.SelectedItem, kThrusters);
  EXPECT_EQ(shop.Label2[0].caption, "Engine Thrusters");
  EXPECT_EQ(shop.Label2[3].caption, "Less power is spent moving around. ");

  // Never given its own picture back while the shop is open: the warhead stays crossed out
  // even once the power would allow it.
  Game.Power = 50000;
  Game.BatteriesLevel = 5;
  shop.RefreshShop();
  EXPECT_EQ(shop.sideicon[kNuke].picture, shop.UnavailablePicture());

  // A fresh shop: a warhead shows in counter 9, a shield charge in no counter.
  Weaponry rich;
  // A new shop with power 50000 and batteries at 5 leaves the warhead available, since 45000 is
  // below 50000. Buying it leaves 50000 - 45000 = 5000.
  rich.Load();
  rich.sideicon_Click(kNuke);
  rich.GroovyLabel1_Click(Weaponry::kBuy);
  EXPECT_EQ(Game.Nukes, 1);
  EXPECT_EQ(Game.Power, 5000);
  EXPECT_EQ(PlayWindow().SideText[9].caption, "1");
  Game.Power = 50000;
  Weaponry again;
  again.Load();
  // With no shields, a shield charge costs 15000, so 50000 - 15000 = 35000 remains.
  again.sideicon_Click(kShieldGenerator);
  again.GroovyLabel1_Click(Weaponry::kBuy);
  EXPECT_EQ(Game.Shields, 1);
  EXPECT_EQ(Game.Power, 35000);
  EXPECT_EQ(PlayWindow().SideText[8].caption, "0");
  // A completed purchase clears the selection.
  EXPECT_EQ(again.SelectedItem, kNothingSelected);
}

}  // namespace
}  // namespace zentrix::test
