// The Linux desktop's console: a program started from a terminal writes to it already.
#include "platform/System.h"

namespace zentrix {

void AttachToStartingConsole() {}

}  // namespace zentrix
