// The load dialog.
#include "savegame/LoadForm.h"

#include "game/GameState.h"
#include "game/Rules.h"
#include "game/SideCounters.h"
#include "savegame/SaveFolder.h"

namespace zentrix {

bool LoadForm::LoadSelectedSlot() {
  const LoadResult result = LoadSaveRecord(SaveFolder(), SelectedSlot, Game);
  if (!result.Ok) {
    // A damaged record would put play into a state it can't run from; the running game (or
    // the menu before any game) is kept as it was, and the player may pick another slot.
    ShowMessage("This slot can't be loaded.\n\n" + result.Message);
    return false;
  }
  SetSideCounter(kKillsCounter, result.Record.Kills);
  // The wave counter is one-based everywhere.
  SetSideCounter(kWaveCounter, WaveNumber(Game) + 1);
  SetSideCounter(kMultiShotsCounter, Game.MultiShotsLevel);
  SetSideCounter(kPowerShotsCounter, Game.PowerShotsLevel);
  SetSideCounter(kThrustersCounter, Game.ThrustersLevel);
  SetSideCounter(kRechargerCounter, Game.RechargerLevel);
  SetSideCounter(kBatteriesCounter, Game.BatteriesLevel);
  SetSideCounter(kShieldsCounter, Game.Shields);
  SetSideCounter(kNukesCounter, Game.Nukes);
  return true;
}

void LoadForm::GroovyLabel1_Click(int index) {
  if (index == kConfirmButton && !LoadSelectedSlot())
    return;
  // Every close by a button or the background goes back into play: the loaded game, the game
  // the menu interrupted, or (Power 0 meaning no game is in progress) a new one.
  Hide();
  if (hideMenuAfterLoad)
    hideMenuAfterLoad();
  if (Game.Power == 0)
    NewGame();
  if (startPlayAfterLoad)
    startPlayAfterLoad();
}

void LoadForm::OnKeyDown(int& keyCode) {
  // Escape only takes the player back to the menu.
  if (keyCode == kKeyEscape) {
    keyCode = 0;
    Hide();
  }
}

}  // namespace zentrix
