// The forms made once for the program's life (play window, main menu) and the save/load hooks.
#pragma once

#include <functional>

#include "playfield/PlayForm.h"
#include "screens/MainMenu.h"

namespace zentrix {

// The play window. The play field owns it (PlayWindow()); this is the same object, reached
// from the screens' side so the dialogs need only this header.
PlayForm& ThePlayWindow();

// The main menu: made on first use, only hidden between showings, destroyed by ResetScreens.
MainMenu& TheMainMenu();

// Hides the main menu (it is shown modally, so this ends the menu's modal run) without
// unloading it. Handy for the load dialog, which closes the menu once a game is loaded.
void HideMainMenu();

// Starts the play window's frame timer (Timer1). Every way back into play goes through this.
void StartPlay();

// The save and load dialogs live in src/savegame and register themselves here. Each hook shows
// its dialog modally, owned by the main menu (TheMainMenu()), and returns when it has closed.
// Until set they do nothing, so the menu's and the debrief's buttons are harmless without them.
//   showSaveDialog: the menu's "save game" and the debrief's "Save".
//   showLoadDialog: the menu's "load game". After a load the dialog itself calls HideMainMenu()
//                   and StartPlay() (every close of the load dialog by its buttons starts Timer1).
// ResetScreens leaves the hooks alone; a dialog that caches a form of its own should hang its
// clean-up on onResetScreens.
inline std::function<void()> showSaveDialog;
inline std::function<void()> showLoadDialog;
inline std::function<void()> onResetScreens;

// Wires the play window's hooks (the Debrief from its tick, the main menu on Escape). Done by
// the start-up; tests that build their own set of forms call it too. Loads nothing.
void WireScreens();

// Unloads and destroys the forms made once (main menu, play window), running onResetScreens
// first. Tests call it before their App goes away, so the next test gets a fresh set.
void ResetScreens();

}  // namespace zentrix
