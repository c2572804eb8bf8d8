// The debrief's two modes, its buttons and their help texts.
#include "screens/Debrief.h"

#include "game/GameState.h"
#include "game/Rules.h"
#include "playfield/PlayForm.h"
#include "screens/Layout.h"
#include "screens/MainMenu.h"
#include "screens/Screens.h"
#include "screens/Weaponry.h"
#include "widgets/ScreenLooks.h"

namespace zentrix {

Debrief::Debrief() {
  caption = "Debrief";
  backColour = Rgb(0, 0, 0);
  placement = FormPlacement::Centred;
  bounds = {0, 0, 300, 167};

  PlaceButton(*this, GroovyLabel1[0], {0, 0, 300, 167}, BackdropLook());
  PlaceButton(*this, GroovyLabel0, {0, 0, 300, 40},
              TitleLook("Well Done").With({{"Enabled", false}}));
  PlaceButton(*this, GroovyLabel1[kSave], {200, 32, 100, 40},
              ChoiceLook("scores", kChoiceHoverBorder));
  PlaceButton(*this, GroovyLabel1[kBuyOrMain], {200, 80, 100, 40},
              ChoiceLook("buy", kChoiceHoverBorder));
  PlaceButton(*this, GroovyLabel1[kContinue], {200, 127, 100, 40}, ConfirmLook("ok"));

  Frame1.bounds = {16, 48, 177, 97};
  Frame1.backColour = Rgb(0, 128, 0);
  Add(Frame1);
  // Taller than the frame on purpose: the frame cuts the last line's spare room off.
  PlaceLabel(Frame1, InfoText, {8, 0, 161, 105}, "", Rgb(128, 255, 128), false, Rgb(0, 0, 0),
             TextAlign::Left, true);

  WireButtons(
      GroovyLabel1, [this](int index) { GroovyLabel1_Click(index); },
      [this](int index, const MouseEvent& e) { GroovyLabel1_MouseMove(index, e); });
}

void Debrief::OnLoad() {
  // Exactly true (-1) is a cleared wave; anything else reads as a lost game.
  cleared_ = Game.WaveCleared == kTrue;
  if (cleared_) {
    GroovyLabel0.SetCaption("Well Done");
    GroovyLabel1[kBuyOrMain].SetCaption("Buy");
    GroovyLabel1[kSave].SetCaption("Save");
    InfoText.caption = kClearedMessage;
  } else {
    GroovyLabel0.SetCaption("Game Over");
    GroovyLabel1[kBuyOrMain].SetCaption("Main");
    GroovyLabel1[kSave].visible = false;
    InfoText.caption = kGameOverMessage;
  }
}

void Debrief::GroovyLabel1_Click(int index) {
  switch (index) {
    case kBuyOrMain:
      if (cleared_) {
        Weaponry shop;
        shop.ShowModal();
      } else {
        // Gone before the menu shows; the tick that opened us waits on until the menu hides.
        Unload();
        ShowMainMenu();
      }
      break;
    case kContinue:
      // The state is set for what comes next before the tick runs on.
      if (cleared_)
        NextWave();
      else
        NewGame();
      Unload();
      break;
    case kSave:
      if (cleared_ && showSaveDialog)
        showSaveDialog();
      break;
    default:
      break;
  }
}

void Debrief::GroovyLabel1_MouseMove(int index, const MouseEvent& /*e*/) {
  ResetOtherButtons(GroovyLabel1, index);
  switch (index) {
    case kBuyOrMain:
      InfoText.caption =
          cleared_ ? "Click to buy upgrades and new weapons." : "Returns you to the main menu.";
      break;
    case kContinue:
      InfoText.caption =
          cleared_ ? "Click to continue to the next level." : "Click to restart the game.";
      break;
    case kSave:
      InfoText.caption = "Saves the game at this point before continuing.";
      break;
    default:
      InfoText.caption = cleared_ ? kClearedMessage : kGameOverMessage;
      break;
  }
  InfoText.Invalidate();
}

void ShowDebrief() {
  // Made afresh for every showing, so the Save button and the captions start from their
  // design values each time.
  Debrief debrief;
  debrief.ShowModal();
}

}  // namespace zentrix
