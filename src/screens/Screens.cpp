// The main menu made once, and the ways between it and play.
#include "screens/Screens.h"

#include <memory>

#include "playfield/PlayForm.h"

namespace zentrix {

namespace {

std::unique_ptr<MainMenu>& MenuInstance() {
  static std::unique_ptr<MainMenu> menu;
  return menu;
}

}  // namespace

MainMenu& TheMainMenu() {
  auto& menu = MenuInstance();
  if (!menu)
    menu = std::make_unique<MainMenu>();
  return *menu;
}

void DestroyMainMenu() {
  if (auto& menu = MenuInstance()) {
    menu->Unload();
    menu.reset();
  }
}

void ShowMainMenu() {
  TheMainMenu().ShowModal();
}

void HideMainMenu() {
  if (MenuInstance())
    MenuInstance()->Hide();
}

void StartPlay() {
  PlayWindow().Timer1.SetEnabled(true);
}

}  // namespace zentrix
