// The soak test's scripted player: at each step it plays the form on top with seeded dice,
// posting input through the headless loop (and now and then handing out power). What came of
// it is for the test to check.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>

#include "platform/Control.h"
#include "platform/Form.h"
#include "savegame/LoadForm.h"
#include "savegame/SaveForm.h"
#include "screens/Debrief.h"
#include "screens/MainMenu.h"
#include "screens/Weaponry.h"
#include "support/Headless.h"

namespace zentrix::test {

// What one step did that the test counts, or follows up once the loop has handled it.
struct SoakMove {
  // A click on Load: whether the slot held only a placeholder.
  struct Load {
    bool fromPlaceholder = false;
  };
  // A click on Save into the selected slot.
  struct Save {
    int slot = 0;
  };
  // A click on Buy with an item selected, and what the item stood at before.
  struct Buy {
    int item = 0;
    int32_t levelBefore = 0;
    int32_t priceBefore = 0;
    int32_t powerBefore = 0;
  };

  bool newGame = false;  // a click that starts a new game
  bool toMenu = false;   // a lost game left for the main menu
  bool pause = false;    // P pressed to pause a running game
  bool launch = false;   // Enter pressed with a warhead held and none in flight
  int gifts = 0;         // gifts of power handed out
  std::optional<Load> load;
  std::optional<Save> save;
  std::optional<Buy> buy;
};

class SoakPlayer {
 public:
  SoakPlayer(Headless& headless, uint32_t seed);

  // The first game, from the menu that the start-up shows. Rolls no dice.
  SoakMove StartFirstGame();

  // One step at the form on top: the play window (running, or paused), one of the dialogs, or
  // a message box when it is none of the game's forms.
  SoakMove Step(Form* top);

 private:
  // How the player plays the current wave: barely at all, flailing, or hunting the lowest alien
  // with a finger on the button. Hunted waves get cleared; idle ones get lost.
  enum class Style { Idle, Flail, Hunt };

  App& app() { return headless_.app(); }

  // --- dice -----------------------------------------------------------------------------------
  double Uniform();
  int Between(int lo, int hi);
  bool Chance(double p);
  size_t Pick(std::initializer_list<double> weights);

  // --- input, posted now and handled before the next step ---------------------------------------
  void ClickNow(const Control& c, int x = Headless::kMiddle, int y = Headless::kMiddle);
  void MoveNow(const Control& c, int x, int y);

  bool RichGame();
  void ChooseStyle();
  std::optional<int> Target();

  void DrivePlay(SoakMove& move);
  void DriveDebrief(Debrief& d, SoakMove& move);
  void MaybeGift(Weaponry& w, double p, SoakMove& move);
  void DriveShop(Weaponry& w, SoakMove& move);
  void DriveSave(SaveForm& s, SoakMove& move);
  void DriveLoad(LoadForm& l, SoakMove& move);
  void DriveMenu(MainMenu& m, SoakMove& move);

  Headless& headless_;
  std::mt19937 rng_;
  int games_ = 0;  // new games started so far
  int pauseLeft_ = 0;
  Style style_ = Style::Flail;
  std::string styleFor_;
  bool spree_ = false;
  bool rich_ = false;
  int richFor_ = -1;
};

// A slot file's size: a placeholder holds only its 30-character name.
uintmax_t SlotFileSize(int slot);

}  // namespace zentrix::test
