// The hooks between play, the screens and the save and load dialogs, hung in one place.
#include "start/Wiring.h"

#include "playfield/PlayForm.h"
#include "savegame/LoadForm.h"
#include "savegame/SaveForm.h"
#include "savegame/SlotDialogs.h"
#include "screens/Debrief.h"
#include "screens/Screens.h"

namespace zentrix {

void WireGame() {
  PlayForm& play = PlayWindow();
  play.showDebrief = ShowDebrief;
  play.showMainMenu = ShowMainMenu;
  showSaveDialog = [] { TheSaveForm().ShowModal(); };
  showLoadDialog = [] { TheLoadForm().ShowModal(); };
  hideMenuAfterLoad = HideMainMenu;
  startPlayAfterLoad = StartPlay;
}

void DestroyGameForms() {
  DestroySlotDialogs();
  DestroyMainMenu();
  DestroyPlayWindow();
}

}  // namespace zentrix
