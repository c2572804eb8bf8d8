// The load dialog: replaces the running game by a saved one and sets play going.
#pragma once

#include "savegame/SlotDialog.h"

namespace zentrix {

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
