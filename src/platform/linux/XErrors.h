// The X errors the game outlives instead of ending on.
#pragma once

namespace zentrix {

// Installs an X error handler that lets a late wake-up message to a closed window pass and hands
// every other error on to Xlib's own. Called before the video system starts, so that it lies
// beneath SDL's handler: SDL's hands it every error while the game runs, and when the video
// system stops SDL puts back the handler it found, this one, not Xlib's, which ends the program
// on any error. The late wake-up comes at the end too, when Quit closes every window. Installed
// once, however often it is called.
void TolerateLateWakeups();

}  // namespace zentrix
