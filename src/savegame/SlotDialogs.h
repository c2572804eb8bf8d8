// The program's one save dialog and one load dialog, and their place behind the screens' hooks.
#pragma once

namespace zentrix {

class SaveForm;
class LoadForm;

// Made at first use and only hidden afterwards, so the slot chosen and the captions last as
// long as the program.
SaveForm& TheSaveForm();
LoadForm& TheLoadForm();

// Destroys both dialogs (tests, before their App goes away); the next use makes them afresh.
void DestroySlotDialogs();

// Hangs the dialogs on the screens' hooks: the menu's "save game" and the debrief's "Save" show
// the save dialog, the menu's "load game" the load dialog, each modally over the main menu; a
// reset of the screens destroys them.
void InstallSlotDialogs();

}  // namespace zentrix
