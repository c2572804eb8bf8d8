// The save dialog.
#include "savegame/SaveForm.h"

#include <string>

#include "game/GameHost.h"
#include "game/GameState.h"
#include "game/SideCounters.h"
#include "platform/System.h"
#include "savegame/SaveFolder.h"
#include "savegame/codec/OleDate.h"

namespace zentrix {

void SaveForm::GroovyLabel1_Click(int index) {
  if (index == kConfirmButton) {
    // The kills total lives only in the side panel. The record's field has 16 bits; the codec
    // keeps a larger total at 32767 rather than letting it wrap to a negative number.
    const int32_t kills = CounterValue(Host().SideText(kKillsCounter));
    const SaveResult result =
        WriteSaveRecord(SaveFolder(), SelectedSlot, FileName.Text(), kills, OleDateNow(), Game);
    if (!result.Ok) {
      // The player must not walk away believing the game is safe. The dialog stays open with
      // its slot and name, so another slot (or the same, once the cause is mended) can be tried.
      ShowMessage("The game was not saved.\n\n" + result.Message);
      return;
    }
    std::string failure;
    if (!SavesWritten(failure)) {
      // Written, but only for as long as the program runs (a page whose browser would not keep
      // it): the player hears so before trusting it to the next visit.
      ShowMessage("The game is saved only until the page closes.\n\n" + failure);
    }
  }
  Hide();
}

void SaveForm::OnKeyDown(int& keyCode) {
  if (keyCode == kKeyEscape) {
    keyCode = 0;
    Hide();
  }
}

}  // namespace zentrix
