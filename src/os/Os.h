// The few operating-system calls the standard library lacks and the slot files need: files opened
// by any name, written through to the disk and put in place of an old one in a single step, and
// the local time. One folder below src/os implements them per system (posix/, win32/); nothing
// here knows SDL, so the save codec can use it.
#pragma once

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace zentrix {

// std::fopen for a path of any letters (the system's own wide names where it has them); `mode` as
// std::fopen's, "b" included where the bytes must stay as they are. The file is not handed on to
// programs the game would start. Null with errno set when it can't be opened.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// OpenFile for a plain file only, and never waiting: what stands at `path` is looked at before it
// is opened and again once it is open, and anything else is refused: a named pipe (opening and
// reading one waits for a writer), a folder, a device (which may read for ever, or act on being
// opened). `mode` is "rb", "r+b" or "ab". Null with `notAFile` set when something other than a
// file stands there; null with errno set when the file can't be opened.
std::FILE* OpenPlainFile(const std::filesystem::path& path, const char* mode, bool& notAFile);

// Makes a new file of a name no file has yet, in the folder of `target` and named after it, open
// for binary writing, with `permissions` (where the system keeps such bits). Its name goes to
// `made`. Null with errno set when none can be made.
std::FILE* CreateTemporaryFile(const std::filesystem::path& target,
                               std::filesystem::perms permissions, std::filesystem::path& made);

// Writes what `file` holds in its buffers through to the disk, so that the bytes outlive a crash
// or a power cut from here on. False with errno set when that fails.
bool FlushToDisk(std::FILE* file);

// Puts the file `from` in the place of `to` in one step, replacing `to` when it exists: anyone
// reading `to` finds the old file or the new one, never neither and never a mixture. When it
// fails, both files stay as they were. A success is on the disk when this returns, as far as the
// system lets a program make sure of it. No error when done, else why not.
std::error_code ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// `time` as a calendar date and time of day in the user's own time zone.
std::tm LocalTime(std::time_t time);

// Sets the environment variable `name` to `value` unless it is set already (to anything).
void SetEnvironmentDefault(const char* name, const char* value);

}  // namespace zentrix
