// The shop's arithmetic: what each item costs, what is out of reach, and what buying one does.
#pragma once

#include <cstdint>

#include "game/Playfield.h"

namespace zentrix {

// The shop's items, indexed as their icons.
enum ShopItem : int16_t {
  kMultiShots = 0,
  kPowerShots = 1,
  kThrusters = 2,
  kRecharger = 3,
  kBatteries = 4,
  kShieldGenerator = 5,
  kNuke = 6,
};
inline constexpr int kShopItemCount = 7;
inline constexpr int16_t kNothingSelected = 99;

// What the item's "Current Level" is: the upgrade's level, the shield charges or the warheads held.
int32_t ItemLevel(int item);
// What the item costs now.
int32_t ItemPrice(int item);
// Whether the shop crosses the item out: its price is not below the power held, or the item is
// at its top (level 5, or ten charges or warheads).
bool ItemCrossedOut(int item);
// The side-panel counter that a purchase of the item updates; -1 for a shield charge, which the
// next tick shows in its own counter.
int ItemCounter(int item);

// The shop's hold on power, each time it refreshes: capped at what the batteries hold, and 0 when
// below 1. Returns what the gauge is to show.
PowerGauge SettleShopPower();

// Buys the selected item (kNothingSelected or an item index): pays its price, raises its level or
// count, and updates its side-panel counter. The price is not tested again: only an item that
// was not crossed out can be selected. Returns false when nothing was selected, for which the
// shop beeps.
[[nodiscard]] bool BuyItem(int selected);

}  // namespace zentrix
