// Where the page keeps the program and the user's data: the files packed with the page under
// /zentrix, as an installed copy lays them out, and the user's folder that the page keeps in
// IndexedDB; and saves put in lasting storage once written.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/System.h"

namespace zentrix {

namespace {

// NOLINTBEGIN: emscripten's macros declare what they define in their own way.
// The JavaScript inside is not C++, and clang-format would break its operators apart.
// clang-format off
// The folder the page mounted over IndexedDB before the program started; null without one.
EM_JS(char*, PageUserFolder, (), {
  const folder = Module.zentrixUserFolder;
  return folder ? allocateUTF8(folder) : 0;
});

// Writes the in-memory files of the user's folder through to IndexedDB, through the page (which
// lets one sync run at a time), and waits for it. Null when done or when the page keeps no user
// folder, else why not (freed by the caller).
EM_ASYNC_JS(char*, SyncUserFolder, (), {
  if (!Module.zentrixPersist)
    return 0;
  const error = await Module.zentrixPersist();
  return error ? allocateUTF8(String(error.message || error)) : 0;
});
// clang-format on
// NOLINTEND

}  // namespace

std::string ExecutableFolder() {
  // The page's packed files are laid out as an installed copy's, its executable's folder here
  // and its data where the install layout puts it from there (Platform.cmake packs them so).
  return "/zentrix/bin/";
}

std::string UserDataFolder() {
  char* folder = PageUserFolder();
  std::string result = folder != nullptr ? folder : "";
  std::free(folder);
  return result;
}

bool SavesWritten(std::string& failure) {
  char* error = SyncUserFolder();
  if (error == nullptr)
    return true;
  failure = std::string("The browser would not keep it: ") + error;
  std::free(error);
  return false;
}

}  // namespace zentrix
