// Whole games played on the rules alone by scripted players: after every tick, between ticks and
// inside a tick that waits on its Debrief, the game state keeps every invariant of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/DrawList.h"
#include "game/GameState.h"
#include "game/PlayerInput.h"
#include "game/Rules.h"
#include "game/Shop.h"
#include "game/Tick.h"
#include "support/FakeHost.h"
#include "support/GameInvariants.h"

namespace zentrix::test {
namespace {

struct Player {
  const char* name;
  uint32_t seed;
  int steerIn;  // steers in one tick out of steerIn
  int fireIn;   // fires in one tick out of fireIn
  bool hunts;   // steers under the lowest live alien rather than anywhere
  bool shops;   // spends a gift of power in the shop after every cleared wave
};

struct Outcome {
  int cleared = 0;
  int lost = 0;
  int purchases = 0;
  int launches = 0;
  int pauses = 0;
  int highestWave = 0;
  std::string unsound;  // the first broken invariant, with its tick and moment
};

class PlayedGame {
 public:
  explicit PlayedGame(const Player& player) : player_(player), dice_(player.seed) {}

  Outcome Play(int ticks) {
    NewGame();
    for (tick_ = 0; tick_ < ticks; ++tick_) {
      PlayerMoves();
      Check(At::BetweenTicks);
      Tick();
      Check(At::AfterTick);
      outcome_.highestWave = std::max<int>(outcome_.highestWave, WaveNumber(Game));
      host_.playedSounds.clear();  // nobody listens; keeps the record from growing all game
    }
    return outcome_;
  }

 private:
  bool OneIn(int n) { return dice_() % static_cast<uint32_t>(n) == 0; }

  void Check(At at) {
    if (!outcome_.unsound.empty())
      return;
    const std::vector<std::string> broken = PlayedStateViolations(Game, at);
    if (!broken.empty())
      outcome_.unsound = "tick " + std::to_string(tick_) + " (" + Describe(at) + "): " + broken[0];
  }

  // Where the ship goes: under the lowest live alien still well above it, or anywhere.
  float Aim() {
    if (player_.hunts) {
      int lowest = -1;
      for (int i = 1; i <= WaveNumber(Game) + 1; ++i) {
        const AlienRecord& a = Game.Aliens[i];
        if (a.State >= 0 && a.Y < 320 && (lowest < 0 || a.Y > Game.Aliens[lowest].Y))
          lowest = i;
      }
      if (lowest > 0)
        return Game.Aliens[lowest].X + kAlienW / 2.0f;
    }
    return static_cast<float>(dice_() % kFieldWidth);
  }

  void PlayerMoves() {
    if (OneIn(400)) {
      // A pause: the timer stops, so no tick runs, and steering is free until P again.
      ++outcome_.pauses;
      if (TogglePause())
        ADD_FAILURE() << "P paused a running game but says the timer runs";
      Steer(static_cast<float>(dice_() % kFieldWidth), false);
      Check(At::BetweenTicks);
      if (!TogglePause())
        ADD_FAILURE() << "P again should start the timer";
    }
    if (OneIn(player_.steerIn))
      Steer(Aim(), true);
    if (OneIn(player_.fireIn))
      FireShot();
    if (Game.Nukes > 0 && Game.NukeActive == kFalse && OneIn(60)) {
      ++outcome_.launches;
      LaunchWarhead();
    }
  }

  // The rules' phases in the order the play window's tick runs them; a Debrief holds the tick
  // where it opens, and the rest of the tick runs on what it left.
  void Tick() {
    DrawList draws;
    ShowShieldsCounter();
    MoveStars(draws);
    if (UpdateShip(draws)) {
      Check(At::MidTick);
      ++outcome_.lost;
      NewGame();
    }
    ChargePower();
    UpdateShots(draws);
    UpdateWarhead(draws);
    UpdateAliens(draws);
    if (WaveOver()) {
      Check(At::MidTick);
      ++outcome_.cleared;
      if (player_.shops)
        Shop();
      NextWave();
      WaveDebriefClosed();
    }
  }

  // Power enough to buy something, then whatever is not crossed out, cheapest first.
  void Shop() {
    Game.Power = std::max(Game.Power, Game.BatteriesLevel * kCapacityPerBattery);
    SettleShopPower();
    for (int item = 0; item < kShopItemCount; ++item) {
      const int pick = (item + static_cast<int>(dice_() % kShopItemCount)) % kShopItemCount;
      if (!ItemCrossedOut(pick) && BuyItem(pick)) {
        ++outcome_.purchases;
        SettleShopPower();
        Check(At::MidTick);
      }
    }
  }

  const Player player_;
  std::mt19937 dice_;
  ScopedFakeHost host_;
  Outcome outcome_;
  int tick_ = 0;
};

const Player kPlayers[] = {
    {"an idle player", 11, 25, 60, false, false},
    {"a flailing shopper", 22, 3, 4, false, true},
    {"a hunting shopper", 33, 2, 3, true, true},
};

TEST(PlayedGame, EveryPlayerLeavesTheGameStateAsPlayKeepsIt) {
  constexpr int kTicks = 20000;
  int launches = 0;
  for (const Player& player : kPlayers) {
    SCOPED_TRACE(player.name);
    const Outcome outcome = PlayedGame(player).Play(kTicks);
    EXPECT_EQ(outcome.unsound, "");
    // Each game went where it should for the checks to mean something: waves cleared and lost,
    // the shop, pauses, and warheads in play somewhere.
    EXPECT_GT(outcome.cleared, 0);
    EXPECT_GT(outcome.lost, 0);
    EXPECT_EQ(outcome.purchases > 0, player.shops);
    EXPECT_GT(outcome.pauses, 0);
    EXPECT_GT(outcome.highestWave, 2);
    launches += outcome.launches;
  }
  EXPECT_GT(launches, 0);
}

}  // namespace
}  // namespace zentrix::test
