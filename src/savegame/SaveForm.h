// The save dialog: stores the running game in the chosen slot under the name typed.
#pragma once

#include "savegame/SlotDialog.h"

namespace zentrix {

class SaveForm : public SlotDialog {
 public:
  SaveForm() : SlotDialog(Kind::Save) {}

  void GroovyLabel1_Click(int index) override;
  void OnKeyDown(int& keyCode) override;
};

}  // namespace zentrix
