// The load dialog: replaces the running game by a saved one and sets play going.
#pragma once

#include <functional>

#include "savegame/SlotDialog.h"

namespace zentrix {

// What a close of the load dialog by its buttons does beyond the dialog, wired by the start-up:
// the main menu it was opened from hides, and play runs.
inline std::function<void()> hideMenuAfterLoad;
inline std::function<void()> startPlayAfterLoad;

class LoadForm : public SlotDialog {
 public:
  LoadForm() : SlotDialog(Kind::Load) {}

  void GroovyLabel1_Click(int index) override;
  void OnKeyDown(int& keyCode) override;

 private:
  // Stage 1 of a Load: false when the slot can't be loaded (the game is then unchanged).
  bool LoadSelectedSlot();
};

}  // namespace zentrix
