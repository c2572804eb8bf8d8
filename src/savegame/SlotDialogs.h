// The program's one save dialog and one load dialog.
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

}  // namespace zentrix
