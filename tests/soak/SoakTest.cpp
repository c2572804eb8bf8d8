// Soak test: 200,000 frame ticks of seeded random play through the real loop and forms, with the
// game state checked after every tick and whenever a tick stands suspended under a dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "game/GameState.h"
#include "game/Rules.h"
#include "platform/App.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "playfield/PlayForm.h"
#include "playfield/SpriteSurfaces.h"
#include "savegame/LoadForm.h"
#include "savegame/SaveFolder.h"
#include "savegame/SaveForm.h"
#include "savegame/SlotDialog.h"
#include "screens/AboutForm.h"
#include "screens/Debrief.h"
#include "screens/MainMenu.h"
#include "screens/Screens.h"
#include "screens/Splash.h"
#include "screens/Weaponry.h"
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

constexpr int64_t kTickTarget = 200000;
// The run is the same every time. ZENTRIX_SOAK_SEED plays another one, for exploring by hand.
uint32_t Seed() {
  const char* seed = std::getenv("ZENTRIX_SOAK_SEED");
  return seed != nullptr ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 0)) : 0x5EED2024u;
}
// Steps in a row without a frame tick before the run counts as stuck.
constexpr int kStallSteps = 5000;

// How the player plays the current wave: barely at all, flailing, or hunting the lowest alien
// with a finger on the button. Hunted waves get cleared; idle ones get lost.
enum class Style { Idle, Flail, Hunt };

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
    root = fs::temp_directory_path() / ("zentrix-soak-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    SetSaveFolder(root / "Savegame");
  }

  void TearDown() override {
    DestroyGameForms();
    splash.reset();
    SetSaveFolder({});
    headless.reset();
    Game = GameState{};
    fs::remove_all(root);
  }

  App& app() { return headless->app(); }
  Headless& h() { return *headless; }
  PlayForm& Play() { return PlayWindow(); }

  // --- dice -----------------------------------------------------------------------------------
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool Chance(double p) { return Uniform() < p; }
  // An index drawn with the given weights.
  size_t Pick(std::initializer_list<double> weights) {
    double total = 0;
    for (double w : weights)
      total += w;
    double r = Uniform() * total;
    size_t i = 0;
    for (double w : weights) {
      if (r < w)
        return i;
      r -= w;
      ++i;
    }
    return weights.size() - 1;
  }

  // --- input, posted now and handled before the next step ---------------------------------------
  void ClickNow(const Control& c, int x = Headless::kMiddle, int y = Headless::kMiddle) {
    h().PostClick(c, x, y);
  }
  void MoveNow(const Control& c, int x, int y) { h().PostMove(c, x, y); }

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

  // --- the player ---------------------------------------------------------------------------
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

    if (auto* d = dynamic_cast<Debrief*>(top)) {
      DriveDebrief(*d);
    } else if (auto* w = dynamic_cast<Weaponry*>(top)) {
      DriveShop(*w);
    } else if (auto* s = dynamic_cast<SaveForm*>(top)) {
      DriveSave(*s);
    } else if (auto* l = dynamic_cast<LoadForm*>(top)) {
      DriveLoad(*l);
    } else if (auto* m = dynamic_cast<MainMenu*>(top)) {
      DriveMenu(*m);
    } else if (auto* a = dynamic_cast<AboutForm*>(top)) {
      ClickNow(a->GroovyLabel1[1]);
    } else if (top == &Play()) {
      DrivePlay();
    } else {
      // A message box: a refused load or a failed save. OK closes it.
      app().PostKey(kKeyReturn);
    }
    h().Then([this] { Drive(); });
  }

  // A slot file's size: a placeholder holds only its 30-character name.
  static uintmax_t SlotSize(int slot) {
    std::error_code ec;
    const uintmax_t size =
        fs::file_size(SaveFolder() / ("Game" + std::to_string(slot + 1) + ".sav"), ec);
    return ec ? 0 : size;
  }

  // What the previous step's click should have done, now that the loop has handled it.
  void FollowUp(Form* top) {
    if (pendingLoad) {
      pendingLoad = false;
      if (dynamic_cast<LoadForm*>(top) != nullptr || top == &TheMainMenu()) {
        Violate("the load dialog or the menu still open after Load");
      } else if (top == &Play() || dynamic_cast<Debrief*>(top) != nullptr) {
        ++stats.loads;
        stats.placeholderLoads += loadFromPlaceholder ? 1 : 0;
      } else {
        ++stats.refusedLoads;  // a placeholder slot: refused with a message
      }
    }
    if (pendingSave) {
      pendingSave = false;
      if (dynamic_cast<SaveForm*>(top) != nullptr || SlotSize(savedSlot) <= 30) {
        Violate("save into slot " + std::to_string(savedSlot) + " left no record");
      } else {
        ++stats.saves;
      }
    }
    if (pendingBuy) {
      pendingBuy = false;
      ++stats.purchases;
      const int32_t level = ItemLevel(boughtItem);
      const int32_t cap = Game.BatteriesLevel * 10000;
      int32_t expected = std::min(powerBeforeBuy - priceBeforeBuy, cap);
      if (expected < 1)
        expected = 0;
      if (level != levelBeforeBuy + 1 || Game.Power != expected) {
        Violate("buying item " + std::to_string(boughtItem) + " for " +
                std::to_string(priceBeforeBuy) + ": level " + std::to_string(levelBeforeBuy) +
                " -> " + std::to_string(level) + ", power " + std::to_string(powerBeforeBuy) +
                " -> " + std::to_string(Game.Power) + " (expected " + std::to_string(expected) +
                ")");
      }
    }
  }

  // One game in three is a rich one: every cleared wave goes shopping on a gift of power.
  bool RichGame() {
    if (richFor != stats.newGames) {
      richFor = stats.newGames;
      rich = Chance(1.0 / 3);
    }
    return rich;
  }

  void ChooseStyle() {
    const std::string id = std::to_string(stats.newGames) + ":" + std::to_string(WaveNumber(Game));
    if (id == styleFor)
      return;
    styleFor = id;
    style = static_cast<Style>(Pick({20, 35, 45}));
  }

  // The lowest live alien on the playfield, as the x to put the ship's centre on.
  std::optional<int> Target() {
    int best = -1;
    int bestY = -60;
    for (int i = 1; i <= WaveNumber(Game) + 1; ++i) {
      const AlienRecord& a = Game.Aliens[static_cast<size_t>(i)];
      // Aliens already low enough to ram the ship are left alone.
      if (a.State >= 0 && a.Y > bestY && a.Y < 320) {
        best = i;
        bestY = a.Y;
      }
    }
    if (best < 0)
      return std::nullopt;
    return static_cast<int>(Game.Aliens[static_cast<size_t>(best)].X) + 44 + Between(-12, 12);
  }

  void DrivePlay() {
    PlayForm& play = Play();
    if (!play.Timer1.Enabled()) {
      if (Game.Paused != kTrue) {
        Violate("the play window is on top with its timer stopped and the game not paused");
        return;
      }
      // Paused: steering is free; the clock moves but nothing ticks. P again soon.
      if (--pauseLeft <= 0) {
        app().PostKey(kKeyP);
      } else if (Chance(0.5)) {
        MoveNow(play.Picture1, Between(0, kFrameWidth - 1), Between(0, kFrameHeight - 1));
      } else {
        app().AdvanceClock(Timer::kMinimumPeriodMicros);
      }
      return;
    }
    ChooseStyle();
    const double fire = style == Style::Idle ? 1 : style == Style::Flail ? 12 : 30;
    const double move = style == Style::Idle ? 6 : 15;
    switch (Pick({55, move, fire, 0.4, 1.0, 0.25})) {
      case 0:
        app().AdvanceClock(Timer::kMinimumPeriodMicros);
        break;
      case 1: {
        std::optional<int> x = style == Style::Hunt ? Target() : std::nullopt;
        // A little beyond both edges now and then: the side panel and the window's margin.
        MoveNow(play.Picture1,
                x ? std::clamp(*x, 0, kFrameWidth - 1) : Between(-40, kFrameWidth + 40),
                Between(0, kFrameHeight - 1));
        break;
      }
      case 2: {
        const double shipX = Game.ShipX.AsDouble();
        const int x = Chance(0.8) ? std::clamp(static_cast<int>(shipX), 0, kFrameWidth - 1)
                                  : Between(-20, kFrameWidth + 20);
        ClickNow(play.Picture1, std::max(x, 0), Between(0, kFrameHeight - 1));
        break;
      }
      case 3:
        ++stats.pauses;
        pauseLeft = Between(1, 25);
        app().PostKey(kKeyP);
        break;
      case 4:
        if (Game.Nukes > 0 && Game.NukeActive == kFalse)
          ++stats.launches;
        app().PostKey(kKeyReturn);
        break;
      default:
        app().PostKey(kKeyEscape);
        break;
    }
  }

  void DriveDebrief(Debrief& d) {
    if (d.Cleared()) {
      switch (Pick({RichGame() ? 200.0 : 25.0, 12, 55, 5, 3})) {
        case 0:
          // Now and then a spree: power before every choice, spent mostly on batteries, shields
          // and warheads. That fast-forwards a game to the shop's far end and to warheads in
          // play. The gift comes before the shop opens, which crosses out once and for all
          // what the power then can't buy.
          spree = RichGame() || Chance(0.1);
          if (spree || Chance(0.3)) {
            ++stats.gifts;
            Game.Power = std::max(Game.Power, Game.BatteriesLevel * 10000);
          }
          ClickNow(d.GroovyLabel1[Debrief::kBuyOrMain]);
          break;
        case 1:
          ClickNow(d.GroovyLabel1[Debrief::kSave]);
          break;
        case 2:
          ClickNow(d.GroovyLabel1[Debrief::kContinue]);
          break;
        case 3:
          MoveNow(d.GroovyLabel1[0], 5, 150);
          break;
        default:
          // The clock moves with the Debrief up: the suspended tick keeps the timer from firing.
          app().AdvanceClock(Timer::kMinimumPeriodMicros);
          break;
      }
      return;
    }
    switch (Pick({60, 40, 3})) {
      case 0:
        ++stats.newGames;
        ClickNow(d.GroovyLabel1[Debrief::kContinue]);
        break;
      case 1:
        ++stats.menus;
        ClickNow(d.GroovyLabel1[Debrief::kBuyOrMain]);
        break;
      default:
        app().AdvanceClock(Timer::kMinimumPeriodMicros);
        break;
    }
  }

  // A gift of power inside the shop: it refreshes the shop, which shows the new power and
  // crosses out what is still beyond it.
  void MaybeGift(Weaponry& w, double p) {
    if (Chance(p)) {
      ++stats.gifts;
      Game.Power = Game.BatteriesLevel * 10000;
      w.RefreshShop();
    }
  }

  void DriveShop(Weaponry& w) {
    switch (Pick({45, 30, spree ? 3.0 : 15.0})) {
      case 0: {
        // A gift refreshes the shop and so drops the selection: it comes before the choice.
        MaybeGift(w, spree ? 1.0 : 0.4);
        const size_t item = spree ? Pick({1, 1, 1, 1, Game.BatteriesLevel < 5 ? 12.0 : 1.0, 4, 4})
                                  : static_cast<size_t>(Between(0, kShopItemCount - 1));
        ClickNow(w.sideicon[item]);
        break;
      }
      case 1:
        if (w.SelectedItem != kNothingSelected) {
          pendingBuy = true;
          boughtItem = w.SelectedItem;
          levelBeforeBuy = ItemLevel(boughtItem);
          priceBeforeBuy = ItemPrice(boughtItem);
          powerBeforeBuy = Game.Power;
        }
        ClickNow(w.GroovyLabel1[Weaponry::kBuy]);
        break;
      default:
        if (Chance(0.3)) {
          MaybeGift(w, 1.0);
        } else {
          ClickNow(w.GroovyLabel1[Weaponry::kOk]);
        }
        break;
    }
  }

  void DriveSave(SaveForm& s) {
    switch (Pick({30, 25, 25, 10, 5, 5})) {
      case 0:
        ClickNow(s.FileLabel[static_cast<size_t>(Between(0, kSlotCount - 1))]);
        break;
      case 1:
        ClickNow(s.FileName);
        app().PostText("soak" + std::to_string(Between(0, 999)));
        break;
      case 2:
        pendingSave = true;
        savedSlot = s.SelectedSlot;
        ClickNow(s.GroovyLabel1[SlotDialog::kConfirmButton]);
        break;
      case 3:
        ClickNow(s.GroovyLabel1[SlotDialog::kCancelButton]);
        break;
      case 4:
        ClickNow(s.GroovyLabel1[SlotDialog::kBackdropButton], 5, 230);
        break;
      default:
        app().PostKey(kKeyEscape);
        break;
    }
  }

  void DriveLoad(LoadForm& l) {
    switch (Pick({35, 35, 12, 5, 13})) {
      case 0:
        ClickNow(l.FileLabel[static_cast<size_t>(Between(0, kSlotCount - 1))]);
        break;
      case 1:
        pendingLoad = true;
        loadFromPlaceholder = SlotSize(l.SelectedSlot) <= 30;
        ClickNow(l.GroovyLabel1[SlotDialog::kConfirmButton]);
        break;
      case 2:
        ClickNow(l.GroovyLabel1[SlotDialog::kCancelButton]);
        break;
      case 3:
        ClickNow(l.GroovyLabel1[SlotDialog::kBackdropButton], 5, 230);
        break;
      default:
        app().PostKey(kKeyEscape);
        break;
    }
  }

  void DriveMenu(MainMenu& m) {
    switch (Pick({25, 20, 10, 25, 20})) {
      case 0:
        ClickNow(m.GroovyLabel1[MainMenu::kLoadGame]);
        break;
      case 1:
        ClickNow(m.GroovyLabel1[MainMenu::kSaveGame]);
        break;
      case 2:
        ClickNow(m.GroovyLabel1[MainMenu::kAbout]);
        break;
      case 3:
        app().PostKey(kKeyEscape);
        break;
      default:
        ++stats.newGames;
        ClickNow(m.GroovyLabel1[MainMenu::kNewGame]);
        break;
    }
  }

  std::optional<Headless> headless;
  std::optional<Splash> splash;
  fs::path root;
  std::mt19937 rng{Seed()};
  Stats stats;
  std::string failure;
  At where = At::BetweenTicks;
  int depth = 0;  // frame ticks in progress (1 while one waits on a dialog)
  bool debriefInTick = false;
  int stepsSinceTick = 0;
  int pauseLeft = 0;
  Style style = Style::Flail;
  std::string styleFor;
  bool spree = false;
  bool rich = false;
  int richFor = -1;
  bool pendingLoad = false;
  bool loadFromPlaceholder = false;
  bool pendingSave = false;
  int savedSlot = 0;
  bool pendingBuy = false;
  int boughtItem = 0;
  int32_t levelBeforeBuy = 0;
  int32_t priceBeforeBuy = 0;
  int32_t powerBeforeBuy = 0;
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
    ++stats.newGames;
    ClickNow(TheMainMenu().GroovyLabel1[MainMenu::kNewGame]);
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
