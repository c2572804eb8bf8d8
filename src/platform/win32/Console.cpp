// Windows' console: a program made for the desktop starts without one, so --help and --version
// would print nowhere. It borrows the console of whoever started it, if anyone did.
#include <windows.h>

#include <cstdio>

#include "platform/System.h"

namespace zentrix {

namespace {

// Whether a standard handle already leads somewhere: a file or a pipe the output was sent to.
bool Connected(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void AttachToStartingConsole() {
  const bool output = Connected(STD_OUTPUT_HANDLE);
  const bool error = Connected(STD_ERROR_HANDLE);
  if (output && error)
    return;
  // Started from Explorer or a shortcut there is no console to borrow, and nothing to print to.
  if (AttachConsole(ATTACH_PARENT_PROCESS) == 0)
    return;
  if (!output && std::freopen("CONOUT$", "w", stdout) == nullptr)
    return;
  if (!error)
    std::freopen("CONOUT$", "w", stderr);
}

}  // namespace zentrix
