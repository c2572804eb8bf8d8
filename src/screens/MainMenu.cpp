// The main menu's layout, buttons and the Escape key.
#include "screens/MainMenu.h"

#include "game/GameState.h"
#include "game/Rules.h"
#include "platform/App.h"
#include "playfield/PlayForm.h"
#include "screens/AboutForm.h"
#include "screens/Layout.h"
#include "screens/Screens.h"
#include "widgets/ScreenLooks.h"

namespace zentrix {

MainMenu::MainMenu() {
  caption = "Main Menu";
  backColour = Rgb(0, 0, 0);
  placement = FormPlacement::Centred;
  bounds = {0, 0, 300, 333};

  // Added from the bottom of the stacking order up: the backdrop under everything.
  PlaceButton(*this, GroovyLabel1[0], {0, 0, 300, 333}, BackdropLook());
  PlaceButton(*this, GroovyLabel0, {0, 0, 300, 40}, TitleLook("Main Menu"));
  PlaceButton(*this, GroovyLabel1[kQuit], {200, 293, 100, 40}, ConfirmLook("Quit"));
  PlaceButton(*this, GroovyLabel1[kAbout], {32, 208, 233, 40},
              ChoiceLook("About", kMainMenuHoverBorder));
  PlaceButton(*this, GroovyLabel1[kSaveGame], {32, 160, 233, 40},
              ChoiceLook("save game", kMainMenuHoverBorder));
  PlaceButton(*this, GroovyLabel1[kLoadGame], {32, 113, 233, 40},
              ChoiceLook("load game", kMainMenuHoverBorder));
  PlaceButton(*this, GroovyLabel1[kNewGame], {33, 67, 233, 40},
              ChoiceLook("New game", kMainMenuHoverBorder));

  WireButtons(
      GroovyLabel1, [this](int index) { GroovyLabel1_Click(index); },
      [this](int index, const MouseEvent& e) { GroovyLabel1_MouseMove(index, e); });
}

void MainMenu::GroovyLabel1_Click(int index) {
  switch (index) {
    case kNewGame:
      NewGame();
      Hide();
      PlayWindow().Show();
      StartPlay();
      break;
    case kLoadGame:
      if (showLoadDialog)
        showLoadDialog();
      break;
    case kSaveGame:
      if (showSaveDialog)
        showSaveDialog();
      break;
    case kAbout: {
      AboutForm about;
      about.ShowModal();
      break;
    }
    case kQuit:
      // At once: not even the play window's unload steps run.
      App::Instance().End();
      break;
    default:
      break;
  }
}

void MainMenu::GroovyLabel1_MouseMove(int index, const MouseEvent& /*e*/) {
  ResetOtherButtons(GroovyLabel1, index);
}

void MainMenu::OnKeyDown(int& keyCode) {
  if (keyCode != kKeyEscape)
    return;
  // Before any game (or after a load of nothing) there is no power to play on: start afresh.
  // A lost game still has power, so it only resumes, and the next tick debriefs it again.
  if (Game.Power == 0)
    NewGame();
  StartPlay();
  Hide();
}

}  // namespace zentrix
