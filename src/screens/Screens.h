// The main menu, made once for the program's life, and the ways back into play and out to the
// save and load dialogs.
#pragma once

#include <functional>

#include "screens/MainMenu.h"

namespace zentrix {

// The main menu: made on first use, only hidden between showings.
MainMenu& TheMainMenu();
// Unloads and destroys the main menu (tests do this before their App goes away).
void DestroyMainMenu();

// Shows the main menu modally over the play window and returns once it has hidden.
void ShowMainMenu();

// Hides the main menu (it is shown modally, so this ends the menu's modal run) without
// unloading it. The load dialog does this once a game is loaded.
void HideMainMenu();

// Starts the play window's frame timer (Timer1). Every way back into play goes through this.
void StartPlay();

// The save and load dialogs the screens open, each shown modally and returning once closed:
//   showSaveDialog: the menu's "save game" and the debrief's "Save".
//   showLoadDialog: the menu's "load game".
// The start-up wires them; until then the buttons do nothing.
inline std::function<void()> showSaveDialog;
inline std::function<void()> showLoadDialog;

}  // namespace zentrix
