// The forms made once for the program's life, and the hooks that tie the play window to them.
#include "screens/Screens.h"

#include <memory>

#include "savegame/SlotDialogs.h"
#include "screens/Debrief.h"

namespace zentrix {

namespace {

std::unique_ptr<MainMenu>& MenuInstance() {
  static std::unique_ptr<MainMenu> menu;
  return menu;
}

void ShowMainMenuOverPlay() {
  TheMainMenu().ShowModal(&ThePlayWindow());
}

}  // namespace

PlayForm& ThePlayWindow() {
  PlayForm& play = PlayWindow();
  if (!play.showDebrief)
    play.showDebrief = ShowDebrief;
  if (!play.showMainMenu)
    play.showMainMenu = ShowMainMenuOverPlay;
  return play;
}

MainMenu& TheMainMenu() {
  auto& menu = MenuInstance();
  if (!menu)
    menu = std::make_unique<MainMenu>();
  return *menu;
}

void HideMainMenu() {
  if (MenuInstance())
    MenuInstance()->Hide();
}

void StartPlay() {
  ThePlayWindow().Timer1.SetEnabled(true);
}

void WireScreens() {
  ThePlayWindow();
  InstallSlotDialogs();
}

void ResetScreens() {
  if (onResetScreens)
    onResetScreens();
  if (auto& menu = MenuInstance()) {
    menu->Unload();
    menu.reset();
  }
  DestroyPlayWindow();
}

}  // namespace zentrix
