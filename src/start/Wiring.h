// The hooks by which the play window, the screens and the save and load dialogs open one
// another, tied in one place so that none of those layers includes another beside it.
#pragma once

namespace zentrix {

// Makes the play window and hangs every hook: the play window's Debrief (from inside a tick) and
// main menu (Escape), the screens' save and load dialogs, and what closing the load dialog does
// to the menu and to play. Loads nothing. The start routine calls it once; tests that build the
// whole game call it too.
void WireGame();

// Destroys the forms made once (the save and load dialogs, the main menu, the play window). Tests
// call it before their App goes away, so the next test gets a fresh set and wires it again.
void DestroyGameForms();

}  // namespace zentrix
