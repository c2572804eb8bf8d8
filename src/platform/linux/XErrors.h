// The X errors the game outlives instead of ending on.
#pragma once

namespace zentrix {

// Installs, over SDL's own, an X error handler that lets a late wake-up message to a closed
// window pass and hands every other error on. Called once the video system has started.
void TolerateLateWakeups();

}  // namespace zentrix
