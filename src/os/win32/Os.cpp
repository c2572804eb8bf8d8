// The operating-system calls of src/os/Os.h on Windows: wide file names throughout, binary files,
// FlushFileBuffers for fsync and MoveFileExW for a rename that may replace.
#include "os/Os.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h names its own ReplaceFileW "ReplaceFile" with a macro, which would rename ours.
#undef ReplaceFile

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace zentrix {

namespace {

// The C library's error number for what Windows reported, for the callers that explain a failure
// through errno as they do on every other system.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_CURRENT_DIRECTORY:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    default:
      return EIO;
  }
}

std::wstring Widened(const char* text) {
  std::wstring wide;
  while (*text != '\0')
    wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*text++)));
  return wide;
}

}  // namespace

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
  // The wide call, since a narrow name is read in the ANSI code page and a player's folder may
  // hold letters it lacks. "N": not inherited, so no program started later holds a slot file
  // open (an open file can be neither removed nor replaced on Windows).
  const std::wstring wideMode = Widened(mode) + L"N";
  return ::_wfopen(path.c_str(), wideMode.c_str());
}

std::FILE* OpenPlainFile(const std::filesystem::path& path, const char* mode, bool& notAFile) {
  notAFile = false;
  // Looked at first: a folder is never opened as a slot, nor a device.
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
    notAFile = true;
    return nullptr;
  }
  const std::string how(mode);
  const bool update = how.find('+') != std::string::npos;
  const bool append = how.front() == 'a';
  DWORD access = GENERIC_READ;
  int flags = _O_BINARY | _O_NOINHERIT | _O_RDONLY;
  if (append) {
    access = update ? GENERIC_READ | GENERIC_WRITE : GENERIC_WRITE;
    flags = _O_BINARY | _O_NOINHERIT | _O_APPEND | (update ? _O_RDWR : _O_WRONLY);
  } else if (update) {
    access = GENERIC_READ | GENERIC_WRITE;
    flags = _O_BINARY | _O_NOINHERIT | _O_RDWR;
  }
  // Shared for deleting too, so that the replace of a slot is never refused for a reader; not
  // inherited (no security attributes), as OpenFile's.
  HANDLE handle =
      ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, append ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = ErrnoOf(::GetLastError());
    return nullptr;
  }
  // Looked at again once open, in case something else took the name since: only a file on a
  // disk is a slot (a pipe or a console would wait for input, a device read without end).
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(handle) != FILE_TYPE_DISK ||
      (::GetFileInformationByHandle(handle, &info) != 0 &&
       (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
    notAFile = true;
    ::CloseHandle(handle);
    return nullptr;
  }
  const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
  if (descriptor < 0) {
    ::CloseHandle(handle);
    errno = EMFILE;
    return nullptr;
  }
  std::FILE* file = ::_fdopen(descriptor, mode);
  if (file == nullptr) {
    const int error = errno;
    ::_close(descriptor);
    errno = error;
  }
  return file;
}

std::FILE* CreateTemporaryFile(const std::filesystem::path& target,
                               std::filesystem::perms permissions, std::filesystem::path& made) {
  // Windows keeps one permission bit: the read-only attribute, which std::filesystem shows as
  // the write bits. A file made with it set still takes writes through the handle that made it.
  const DWORD attributes =
      (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none
          ? FILE_ATTRIBUTE_READONLY
          : FILE_ATTRIBUTE_NORMAL;
  static std::mt19937 pick{std::random_device{}()};
  constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring name = target.native() + L".";
    for (int i = 0; i < 6; ++i)
      name.push_back(kLetters[pick() % (sizeof kLetters / sizeof kLetters[0] - 1)]);
    // CREATE_NEW fails where any file of that name exists: nobody else's file is ever taken.
    HANDLE handle =
        ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        continue;
      errno = ErrnoOf(error);
      return nullptr;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | _O_WRONLY);
    std::FILE* file = fd >= 0 ? ::_fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
      const int error = errno != 0 ? errno : EMFILE;
      if (fd >= 0)
        ::_close(fd);
      else
        ::CloseHandle(handle);
      ::SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
      ::DeleteFileW(name.c_str());
      errno = error;
      return nullptr;
    }
    made = std::filesystem::path(name);
    return file;
  }
  errno = EEXIST;
  return nullptr;
}

bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0)
    return false;
  // The C library hands a file's Windows handle out as an integer; it is a handle all the same.
  const auto handle = reinterpret_cast<HANDLE>(  // NOLINT(performance-no-int-to-ptr)
      ::_get_osfhandle(::_fileno(file)));
  if (handle == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return false;
  }
  if (::FlushFileBuffers(handle) == 0) {
    errno = ErrnoOf(::GetLastError());
    return false;
  }
  return true;
}

std::error_code ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  // rename() refuses to replace a file that exists on Windows: every save into a used slot
  // would fail. MoveFileExW replaces it in one step on the same volume, and with
  // MOVEFILE_WRITE_THROUGH returns only once the move is on the disk (the folder's flush the
  // POSIX side does by hand). A folder in the way is never replaced.
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
      0)
    return {ErrnoOf(::GetLastError()), std::generic_category()};
  return {};
}

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  ::localtime_s(&local, &time);
  return local;
}

void SetEnvironmentDefault(const char* name, const char* value) {
  // _putenv_s sets the process's environment as well as the C library's copy, so SDL (which
  // asks Windows) and std::getenv both see it.
  if (std::getenv(name) == nullptr)
    ::_putenv_s(name, value);
}

}  // namespace zentrix
