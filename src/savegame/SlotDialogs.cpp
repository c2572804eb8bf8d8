// The save and load dialogs made once, and the hooks that show them.
#include "savegame/SlotDialogs.h"

#include <memory>

#include "savegame/LoadForm.h"
#include "savegame/SaveForm.h"
#include "screens/MainMenu.h"
#include "screens/Screens.h"

namespace zentrix {

namespace {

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

void DestroySlotDialogs() {
  SaveInstance().reset();
  LoadInstance().reset();
}

void InstallSlotDialogs() {
  showSaveDialog = [] { TheSaveForm().ShowModal(&TheMainMenu()); };
  showLoadDialog = [] { TheLoadForm().ShowModal(&TheMainMenu()); };
  onResetScreens = [] { DestroySlotDialogs(); };
}

}  // namespace zentrix
