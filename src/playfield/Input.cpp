// The player's controls between ticks: the window's handlers, which hand the rules what they need.
#include "game/PlayerInput.h"
#include "platform/Control.h"
#include "playfield/PlayForm.h"

namespace zentrix {

void PlayForm::Picture1_MouseMove(const MouseEvent& e) {
  Steer(e.x, Timer1.Enabled());
}

void PlayForm::Picture1_MouseDown(const MouseEvent& /*e*/) {
  if (Timer1.Enabled()) {
    FireShot();
  }
}

void PlayForm::FireShot() {
  zentrix::FireShot();
}

void PlayForm::OnKeyDown(int& keyCode) {
  Form_KeyDown(keyCode);
}

void PlayForm::Form_KeyDown(int keyCode) {
  switch (keyCode) {
    case kKeyEscape:
      Timer1.SetEnabled(false);
      // The menu restarts the timer itself when the player goes back to the game.
      if (showMainMenu) {
        showMainMenu();
      }
      break;
    case kKeyP:
      Timer1.SetEnabled(TogglePause());
      break;
    case kKeyReturn:
      LaunchWarhead();
      break;
    default:
      break;
  }
}

}  // namespace zentrix
