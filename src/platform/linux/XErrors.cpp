// The X errors the game outlives: SDL's wake-up message that arrives after its window closed.
#include "platform/linux/XErrors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace zentrix {

namespace {

// The handler found when this one was installed: Xlib's own.
XErrorHandler previousHandler = nullptr;

// While the event loop waits, SDL wakes it with a message sent to the newest window over a
// second connection to the X server. When that window closes at the same moment (the splash as
// the first menu goes, a dialog), the server may take the close first and answer the message
// with BadWindow, and Xlib's default answer to any error is to end the program. The message
// only ever served to wake a wait that has already ended.
int IgnoreLateWakeups(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent)
    return 0;
  return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void TolerateLateWakeups() {
  // Once only: installed again over SDL's handler, it would hand errors on to SDL's, which hands
  // them back to it.
  static const bool installed = [] {
    previousHandler = XSetErrorHandler(IgnoreLateWakeups);
    return true;
  }();
  (void)installed;
}

}  // namespace zentrix
