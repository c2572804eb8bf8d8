// Soak test: 200,000 frame ticks of seeded random play through the real loop and forms, with the
// game state checked after every tick and whenever a tick stands suspended under a dialog. The
// player's script is in SoakPlayer; this file wraps the tick, checks, and keeps the statistics.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "SoakPlayer.h"
#include "game/GameState.h"
#include "game/Rules.h"
#include "game/Shop.h"
#include "platform/App.h"
#include "platform/Form.h"
#include "playfield/PlayForm.h"
#include "savegame/LoadForm.h"
#include "savegame/SaveFolder.h"
#include "savegame/SaveForm.h"
#include "screens/Debrief.h"
#include "screens/MainMenu.h"
#include "screens/Screens.h"
#include "screens/Splash.h"
#include "start/Wiring.h"
#include "support/GameInvariants.h"
#include "support/Headless.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;
using test::At;
using test::CheckPlayedState;
using test::Describe;
using test::Headless;
using test::SlotFileSize;
using test::SoakMove;
using test::SoakPlayer;

constexpr int64_t kTickTarget = 200000;
// The run is the same every time. ZENTRIX_SOAK_SEED plays another one, for exploring by hand.
uint32_t Seed() {
  const char* seed = std::getenv("ZENTRIX_SOAK_SEED");
  return seed != nullptr ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 0)) : 0x5EED2024u;
}
// Steps in a row without a frame tick before the run counts as stuck.
constexpr int kStallSteps = 5000;

struct Stats {
  int64_t ticks = 0;
  int wavesCleared = 0;  // "Well Done" debriefs
  int gameOvers = 0;     // "Game Over" debriefs
  int newGames = 0;
  int purchases = 0;
  int gifts = 0;
  int saves = 0;
  int loads = 0;
  int refusedLoads = 0;
  int placeholderLoads = 0;  // taken as a game with no power: a new game
  int menus = 0;
  int pauses = 0;
  int launches = 0;
  int maxWave = 0;
  int maxAlienFrame = 0;
};

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game = GameState{};
    headless.emplace();
    player.emplace(*headless, Seed());
    root = fs::temp_directory_path() / ("zentrix-soak-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    SetSaveFolder(root / "Savegame");
  }

  void TearDown() override {
    DestroyGameForms();
    splash.reset();
    SetSaveFolder({});
    player.reset();
    headless.reset();
    Game = GameState{};
    fs::remove_all(root);
  }

  App& app() { return headless->app(); }
  Headless& h() { return *headless; }
  PlayForm& Play() { return PlayWindow(); }

  // --- the invariants -------------------------------------------------------------------------
  // Only the first violation is kept: the script stops at the next step and the run ends.
  void Violate(const std::string& what) {
    if (!failure.empty())
      return;
    std::ostringstream out;
    out << "tick " << stats.ticks << " (" << Describe(where) << "): " << what;
    failure = out.str();
  }

  template <class T>
  void InRange(const char* name, T value, int64_t lo, int64_t hi) {
    if (static_cast<int64_t>(value) < lo || static_cast<int64_t>(value) > hi) {
      std::ostringstream out;
      out << name << " = " << static_cast<int64_t>(value) << ", outside " << lo << ".." << hi;
      Violate(out.str());
    }
  }

  void CounterShows(int index, int64_t value) {
    const std::string& caption = Play().SideText[static_cast<size_t>(index)].caption;
    if (caption != std::to_string(value)) {
      Violate("SideText(" + std::to_string(index) + ") shows \"" + caption + "\", the game holds " +
              std::to_string(value));
    }
  }

  // The game state as play keeps it, then what only this test can see: the AlienFrame the tick
  // it has just watched must have left, and the side panel.
  void Check(At at) {
    where = at;
    if (!failure.empty())
      return;  // the run is over; nothing after its first violation counts
    CheckPlayedState(Game, at, [this](const std::string& what) { Violate(what); });
    const GameState& g = Game;
    if (g.Wave.Kind() != VariantKind::Int16 || g.Wave.RawInt() < 0 || g.Wave.RawInt() >= kWaveCount)
      return;  // reported above; what follows counts the aliens by Wave
    const int wave = g.Wave.RawInt();
    stats.maxWave = std::max(stats.maxWave, wave);

    bool live = false;
    for (int i = 1; i <= wave + 1; ++i)
      live = live || g.Aliens[static_cast<size_t>(i)].State >= 0;

    // AlienFrame is brought back to 0 by the first live alien of a tick, so a tick that drew one
    // ends with it at 1..12. With no alien left alive it climbs on until the wave ends.
    stats.maxAlienFrame = std::max<int>(stats.maxAlienFrame, g.AlienFrame);
    if (at == At::AfterTick && live && !debriefInTick) {
      InRange("AlienFrame", g.AlienFrame, 1, 12);
    } else {
      InRange("AlienFrame", g.AlienFrame, 0, 12 + 1000);
    }

    // The side panel mirrors what it is written from.
    CounterShows(1, wave + 1);
    CounterShows(3, g.MultiShotsLevel);
    CounterShows(4, g.PowerShotsLevel);
    CounterShows(5, g.ThrustersLevel);
    CounterShows(6, g.RechargerLevel);
    CounterShows(7, g.BatteriesLevel);
    CounterShows(9, g.Nukes);
  }

  // --- the tick, wrapped ------------------------------------------------------------------------
  void InstallWrappers() {
    PlayForm& play = Play();
    play.Timer1.SetHandler([this, &play] {
      if (depth > 0) {
        where = At::MidTick;
        Violate("a frame tick started while another waited on a dialog");
      }
      ++stats.ticks;
      stepsSinceTick = 0;
      ++depth;
      debriefInTick = false;
      play.FrameTick();
      --depth;
      if (!app().Ending())
        Check(At::AfterTick);
    });
    auto real = play.showDebrief;
    play.showDebrief = [this, real] {
      debriefInTick = true;
      where = At::MidTick;
      if (Game.WaveCleared == kTrue) {
        ++stats.wavesCleared;
        if (Game.WaveKills != WaveNumber(Game) + 1) {
          Violate("\"Well Done\" with WaveKills " + std::to_string(Game.WaveKills) + " in wave " +
                  std::to_string(WaveNumber(Game)));
        }
      } else {
        ++stats.gameOvers;
        if (Game.Shields > -7)
          Violate("\"Game Over\" with Shields " + std::to_string(Game.Shields));
      }
      Check(At::MidTick);
      real();
    };
  }

  // --- the steps -------------------------------------------------------------------------------
  // One step of the script: the state checked, the last step's outcome followed up, and the
  // player's next move.
  void Drive() {
    Check(depth > 0 ? At::MidTick : At::BetweenTicks);
    if (!failure.empty())
      return;  // the script runs dry and the program ends
    if (++stepsSinceTick > kStallSteps) {
      Violate("no frame tick for " + std::to_string(kStallSteps) + " steps");
      return;
    }
    Form* top = app().TopForm();
    if (stats.ticks >= kTickTarget && depth == 0 && top == &Play())
      return;
    FollowUp(top);
    if (top == &Play() && !Play().Timer1.Enabled() && Game.Paused != kTrue) {
      // Only P stops play with the play window on top.
      Violate("the play window is on top with its timer stopped and the game not paused");
    } else {
      Count(player->Step(top));
    }
    h().Then([this] { Drive(); });
  }

  // What the player did, for the statistics; a load, save or purchase is followed up at the
  // next step, once the loop has handled the click.
  void Count(const SoakMove& move) {
    stats.newGames += move.newGame ? 1 : 0;
    stats.menus += move.toMenu ? 1 : 0;
    stats.pauses += move.pause ? 1 : 0;
    stats.launches += move.launch ? 1 : 0;
    stats.gifts += move.gifts;
    pending = move;
  }

  // What the previous step's click should have done, now that the loop has handled it.
  void FollowUp(Form* top) {
    if (pending.load) {
      if (dynamic_cast<LoadForm*>(top) != nullptr || top == &TheMainMenu()) {
        Violate("the load dialog or the menu still open after Load");
      } else if (top == &Play() || dynamic_cast<Debrief*>(top) != nullptr) {
        ++stats.loads;
        stats.placeholderLoads += pending.load->fromPlaceholder ? 1 : 0;
      } else {
        ++stats.refusedLoads;  // a placeholder slot: refused with a message
      }
    }
    if (pending.save) {
      const int slot = pending.save->slot;
      if (dynamic_cast<SaveForm*>(top) != nullptr || SlotFileSize(slot) <= 30) {
        Violate("save into slot " + std::to_string(slot) + " left no record");
      } else {
        ++stats.saves;
      }
    }
    if (pending.buy) {
      const SoakMove::Buy& buy = *pending.buy;
      ++stats.purchases;
      const int32_t level = ItemLevel(buy.item);
      const int32_t cap = Game.BatteriesLevel * 10000;
      int32_t expected = std::min(buy.powerBefore - buy.priceBefore, cap);
      if (expected < 1)
        expected = 0;
      if (level != buy.levelBefore + 1 || Game.Power != expected) {
        Violate("buying item " + std::to_string(buy.item) + " for " +
                std::to_string(buy.priceBefore) + ": level " + std::to_string(buy.levelBefore) +
                " -> " + std::to_string(level) + ", power " + std::to_string(buy.powerBefore) +
                " -> " + std::to_string(Game.Power) + " (expected " + std::to_string(expected) +
                ")");
      }
    }
    pending = SoakMove{};
  }

  std::optional<Headless> headless;
  std::optional<Splash> splash;
  std::optional<SoakPlayer> player;
  fs::path root;
  Stats stats;
  std::string failure;
  At where = At::BetweenTicks;
  int depth = 0;  // frame ticks in progress (1 while one waits on a dialog)
  bool debriefInTick = false;
  int stepsSinceTick = 0;
  SoakMove pending;  // the last step's move, until it is followed up
};

TEST_F(SoakTest, RandomPlayThroughEveryScreenKeepsTheGameStateSound) {
  // The start-up as the game runs it: the splash's first tick brings up the play window and the
  // first menu, and the script takes over from there.
  WireGame();
  splash.emplace();
  splash->Show();
  InstallWrappers();
  h().Ticks(1);
  h().Then([this] {
    ASSERT_EQ(app().TopForm(), &TheMainMenu()) << "the first menu is up";
    Count(player->StartFirstGame());
    h().Then([this] { Drive(); });
  });
  h().Run();

  std::cout << "[soak] ticks " << stats.ticks << ", waves cleared " << stats.wavesCleared
            << ", game-over debriefs " << stats.gameOvers << ", new games " << stats.newGames
            << ", highest wave " << stats.maxWave + 1 << ", purchases " << stats.purchases
            << " (gifts " << stats.gifts << "), saves " << stats.saves << ", loads " << stats.loads
            << " (refused " << stats.refusedLoads << ", from a placeholder "
            << stats.placeholderLoads << "), menus from game over " << stats.menus << ", pauses "
            << stats.pauses << ", warheads " << stats.launches << ", highest AlienFrame "
            << stats.maxAlienFrame << "\n";

  ASSERT_EQ(failure, "") << "seed " << Seed();
  EXPECT_GE(stats.ticks, kTickTarget);
  // The run must have gone everywhere it is meant to go.
  EXPECT_GT(stats.wavesCleared, 0);
  EXPECT_GT(stats.gameOvers, 0);
  EXPECT_GT(stats.purchases, 0);
  EXPECT_GT(stats.saves, 0);
  EXPECT_GT(stats.loads, 0);
  EXPECT_GT(stats.launches, 0);
}

}  // namespace
}  // namespace zentrix
