// The save and load dialogs made once.
#include "savegame/SlotDialogs.h"

#include <memory>

#include "savegame/LoadForm.h"
#include "savegame/SaveForm.h"

namespace zentrix {

namespace {

// Each dialog lives in a function-local static, made by the getter below on first call and
// destroyed by DestroySlotDialogs or at program exit.
std::unique_ptr<SaveForm>& SaveInstance() {
  static std::unique_ptr<SaveForm> form;
  return form;
}

std::unique_ptr<LoadForm>& LoadInstance() {
  static std::unique_ptr<LoadForm> form;
  return form;
}

}  // namespace

SaveForm& TheSaveForm() {
  auto& form = SaveInstance();
  if (!form)
    form = std::make_unique<SaveForm>();
  return *form;
}

LoadForm& TheLoadForm() {
  auto& form = LoadInstance();
  if (!form)
    form = std::make_unique<LoadForm>();
  return *form;
}

// Emptying both holders makes the next TheSaveForm or TheLoadForm call build a fresh dialog, laid
// out anew with slot 0 chosen.
void DestroySlotDialogs() {
  SaveInstance().reset();
  LoadInstance().reset();
}

}  // namespace zentrix
