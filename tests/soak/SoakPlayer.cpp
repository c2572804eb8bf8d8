// The soak test's scripted player: at each step it plays the form on top with seeded dice.
#include "SoakPlayer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "game/GameState.h"
#include "game/Playfield.h"
#include "game/Shop.h"
#include "platform/App.h"
#include "platform/Timer.h"
#include "playfield/PlayForm.h"
#include "savegame/SaveFolder.h"
#include "savegame/SlotDialog.h"
#include "screens/AboutForm.h"
#include "screens/Screens.h"

namespace zentrix::test {

uintmax_t SlotFileSize(int slot) {
  std::error_code ec;
  const uintmax_t size =
      std::filesystem::file_size(SaveFolder() / ("Game" + std::to_string(slot + 1) + ".sav"), ec);
  return ec ? 0 : size;
}

SoakPlayer::SoakPlayer(Headless& headless, uint32_t seed) : headless_(headless), rng_(seed) {}

// --- dice -------------------------------------------------------------------------------------
double SoakPlayer::Uniform() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
}
int SoakPlayer::Between(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng_);
}
bool SoakPlayer::Chance(double p) {
  return Uniform() < p;
}
// An index drawn with the given weights.
size_t SoakPlayer::Pick(std::initializer_list<double> weights) {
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

void SoakPlayer::ClickNow(const Control& c, int x, int y) {
  headless_.PostClick(c, x, y);
}
void SoakPlayer::MoveNow(const Control& c, int x, int y) {
  headless_.PostMove(c, x, y);
}

SoakMove SoakPlayer::StartFirstGame() {
  SoakMove move;
  ++games_;
  move.newGame = true;
  ClickNow(TheMainMenu().GroovyLabel1[MainMenu::kNewGame]);
  return move;
}

SoakMove SoakPlayer::Step(Form* top) {
  SoakMove move;
  if (auto* d = dynamic_cast<Debrief*>(top)) {
    DriveDebrief(*d, move);
  } else if (auto* w = dynamic_cast<Weaponry*>(top)) {
    DriveShop(*w, move);
  } else if (auto* s = dynamic_cast<SaveForm*>(top)) {
    DriveSave(*s, move);
  } else if (auto* l = dynamic_cast<LoadForm*>(top)) {
    DriveLoad(*l, move);
  } else if (auto* m = dynamic_cast<MainMenu*>(top)) {
    DriveMenu(*m, move);
  } else if (auto* a = dynamic_cast<AboutForm*>(top)) {
    ClickNow(a->GroovyLabel1[1]);
  } else if (top == &PlayWindow()) {
    DrivePlay(move);
  } else {
    // A message box: a refused load or a failed save. OK closes it.
    app().PostKey(kKeyReturn);
  }
  return move;
}

// One game in three is a rich one: every cleared wave goes shopping on a gift of power.
bool SoakPlayer::RichGame() {
  if (richFor_ != games_) {
    richFor_ = games_;
    rich_ = Chance(1.0 / 3);
  }
  return rich_;
}

void SoakPlayer::ChooseStyle() {
  const std::string id = std::to_string(games_) + ":" + std::to_string(WaveNumber(Game));
  if (id == styleFor_)
    return;
  styleFor_ = id;
  style_ = static_cast<Style>(Pick({20, 35, 45}));
}

// The lowest live alien on the playfield, as the x to put the ship's centre on.
std::optional<int> SoakPlayer::Target() {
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

void SoakPlayer::DrivePlay(SoakMove& move) {
  PlayForm& play = PlayWindow();
  if (!play.Timer1.Enabled()) {
    // Paused (the test has made sure of that): steering is free; the clock moves but nothing
    // ticks. P again soon.
    if (--pauseLeft_ <= 0) {
      app().PostKey(kKeyP);
    } else if (Chance(0.5)) {
      MoveNow(play.Picture1, Between(0, kFrameWidth - 1), Between(0, kFrameHeight - 1));
    } else {
      app().AdvanceClock(Timer::kMinimumPeriodMicros);
    }
    return;
  }
  ChooseStyle();
  const double fire = style_ == Style::Idle ? 1 : style_ == Style::Flail ? 12 : 30;
  const double steer = style_ == Style::Idle ? 6 : 15;
  switch (Pick({55, steer, fire, 0.4, 1.0, 0.25})) {
    case 0:
      app().AdvanceClock(Timer::kMinimumPeriodMicros);
      break;
    case 1: {
      std::optional<int> x = style_ == Style::Hunt ? Target() : std::nullopt;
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
      move.pause = true;
      pauseLeft_ = Between(1, 25);
      app().PostKey(kKeyP);
      break;
    case 4:
      move.launch = Game.Nukes > 0 && Game.NukeActive == kFalse;
      app().PostKey(kKeyReturn);
      break;
    default:
      app().PostKey(kKeyEscape);
      break;
  }
}

void SoakPlayer::DriveDebrief(Debrief& d, SoakMove& move) {
  if (d.Cleared()) {
    switch (Pick({RichGame() ? 200.0 : 25.0, 12, 55, 5, 3})) {
      case 0:
        // Now and then a spree: power before every choice, spent mostly on batteries, shields
        // and warheads. That fast-forwards a game to the shop's far end and to warheads in
        // play. The gift comes before the shop opens, which crosses out once and for all what
        // the power then can't buy.
        spree_ = RichGame() || Chance(0.1);
        if (spree_ || Chance(0.3)) {
          ++move.gifts;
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
      ++games_;
      move.newGame = true;
      ClickNow(d.GroovyLabel1[Debrief::kContinue]);
      break;
    case 1:
      move.toMenu = true;
      ClickNow(d.GroovyLabel1[Debrief::kBuyOrMain]);
      break;
    default:
      app().AdvanceClock(Timer::kMinimumPeriodMicros);
      break;
  }
}

// A gift of power inside the shop: it refreshes the shop, which shows the new power and crosses
// out what is still beyond it.
void SoakPlayer::MaybeGift(Weaponry& w, double p, SoakMove& move) {
  if (Chance(p)) {
    ++move.gifts;
    Game.Power = Game.BatteriesLevel * 10000;
    w.RefreshShop();
  }
}

void SoakPlayer::DriveShop(Weaponry& w, SoakMove& move) {
  switch (Pick({45, 30, spree_ ? 3.0 : 15.0})) {
    case 0: {
      // A gift refreshes the shop and so drops the selection: it comes before the choice.
      MaybeGift(w, spree_ ? 1.0 : 0.4, move);
      const size_t item = spree_ ? Pick({1, 1, 1, 1, Game.BatteriesLevel < 5 ? 12.0 : 1.0, 4, 4})
                                 : static_cast<size_t>(Between(0, kShopItemCount - 1));
      ClickNow(w.sideicon[item]);
      break;
    }
    case 1:
      if (w.SelectedItem != kNothingSelected) {
        move.buy = SoakMove::Buy{w.SelectedItem, ItemLevel(w.SelectedItem),
                                 ItemPrice(w.SelectedItem), Game.Power};
      }
      ClickNow(w.GroovyLabel1[Weaponry::kBuy]);
      break;
    default:
      if (Chance(0.3)) {
        MaybeGift(w, 1.0, move);
      } else {
        ClickNow(w.GroovyLabel1[Weaponry::kOk]);
      }
      break;
  }
}

void SoakPlayer::DriveSave(SaveForm& s, SoakMove& move) {
  switch (Pick({30, 25, 25, 10, 5, 5})) {
    case 0:
      ClickNow(s.FileLabel[static_cast<size_t>(Between(0, kSlotCount - 1))]);
      break;
    case 1:
      ClickNow(s.FileName);
      app().PostText("soak" + std::to_string(Between(0, 999)));
      break;
    case 2:
      move.save = SoakMove::Save{s.SelectedSlot};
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

void SoakPlayer::DriveLoad(LoadForm& l, SoakMove& move) {
  switch (Pick({35, 35, 12, 5, 13})) {
    case 0:
      ClickNow(l.FileLabel[static_cast<size_t>(Between(0, kSlotCount - 1))]);
      break;
    case 1:
      move.load = SoakMove::Load{SlotFileSize(l.SelectedSlot) <= 30};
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

void SoakPlayer::DriveMenu(MainMenu& m, SoakMove& move) {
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
      ++games_;
      move.newGame = true;
      ClickNow(m.GroovyLabel1[MainMenu::kNewGame]);
      break;
  }
}

}  // namespace zentrix::test
