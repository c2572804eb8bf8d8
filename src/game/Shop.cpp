// The shop's arithmetic: what each item costs, what is out of reach, and what buying one does.
#include "game/Shop.h"

#include <algorithm>

#include "game/GameState.h"
#include "game/SideCounters.h"

namespace zentrix {

namespace {

constexpr int kTopLevel = 5;
constexpr int kMostCharges = 10;
constexpr int32_t kUpgradeStep = 5000;
constexpr int32_t kShieldStep = 15000;
constexpr int32_t kDearShield = 45000;
constexpr int32_t kNukePrice = 45000;

void SetLevel(int item, int32_t level) {
  switch (item) {
    case kMultiShots:
      Game.MultiShotsLevel = level;
      break;
    case kPowerShots:
      Game.PowerShotsLevel = static_cast<int16_t>(level);
      break;
    case kThrusters:
      Game.ThrustersLevel = static_cast<int16_t>(level);
      break;
    case kRecharger:
      Game.RechargerLevel = static_cast<int16_t>(level);
      break;
    case kBatteries:
      Game.BatteriesLevel = level;
      break;
    default:
      break;
  }
}

}  // namespace

int32_t ItemLevel(int item) {
  switch (item) {
    case kMultiShots:
      return Game.MultiShotsLevel;
    case kPowerShots:
      return Game.PowerShotsLevel;
    case kThrusters:
      return Game.ThrustersLevel;
    case kRecharger:
      return Game.RechargerLevel;
    case kBatteries:
      return Game.BatteriesLevel;
    case kShieldGenerator:
      return Game.Shields;
    case kNuke:
      return Game.Nukes;
    default:
      return 0;
  }
}

int32_t ItemPrice(int item) {
  switch (item) {
    case kShieldGenerator:
      // Never below a first charge's price. With the ship exploding or lost, Shields is -1 to
      // -7 or lower, and (Shields + 1) x 15000 would be a price of nothing or less: every
      // purchase would add power and a charge until a lost game was bought back.
      if (Game.Shields >= 3)
        return kDearShield;
      return std::max((Game.Shields + 1) * kShieldStep, kShieldStep);
    case kNuke:
      return kNukePrice;
    default:
      // Formed in 32 bits for every level: the shop never raises a level past 5, so the 16-bit
      // levels only ever get here with prices that fit.
      return ItemLevel(item) * kUpgradeStep;
  }
}

bool ItemCrossedOut(int item) {
  // The price has to be strictly below the power held: spending down to nothing is refused.
  if (ItemPrice(item) >= Game.Power)
    return true;
  switch (item) {
    case kShieldGenerator:
      return Game.Shields >= kMostCharges;
    case kNuke:
      return Game.Nukes >= kMostCharges;
    default:
      return ItemLevel(item) >= kTopLevel;
  }
}

int ItemCounter(int item) {
  switch (item) {
    case kMultiShots:
      return kMultiShotsCounter;
    case kPowerShots:
      return kPowerShotsCounter;
    case kThrusters:
      return kThrustersCounter;
    case kRecharger:
      return kRechargerCounter;
    case kBatteries:
      return kBatteriesCounter;
    case kNuke:
      return kNukesCounter;
    default:
      return -1;
  }
}

PowerGauge SettleShopPower() {
  const int32_t capacity = PowerCapacity();
  if (Game.Power > capacity)
    Game.Power = capacity;
  if (Game.Power < 1)
    Game.Power = 0;
  return {capacity, Game.Power};
}

bool BuyItem(int selected) {
  switch (selected) {
    case kMultiShots:
    case kPowerShots:
    case kThrusters:
    case kRecharger:
    case kBatteries: {
      const int32_t level = ItemLevel(selected);
      Game.Power -= level * kUpgradeStep;
      SetLevel(selected, level + 1);
      SetSideCounter(ItemCounter(selected), level + 1);
      return true;
    }
    case kShieldGenerator:
      // No counter here: the next tick shows the charges in their own counter.
      Game.Power -= ItemPrice(kShieldGenerator);
      Game.Shields += 1;
      return true;
    case kNuke:
      Game.Power -= kNukePrice;
      Game.Nukes = static_cast<int16_t>(Game.Nukes + 1);
      SetSideCounter(ItemCounter(kNuke), Game.Nukes);
      return true;
    default:
      return false;
  }
}

}  // namespace zentrix
