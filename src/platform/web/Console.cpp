// The page's console: standard output and error already go to the browser's console.
#include "platform/System.h"

namespace zentrix {

void AttachToStartingConsole() {}

}  // namespace zentrix
