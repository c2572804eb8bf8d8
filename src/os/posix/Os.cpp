// The operating-system calls of src/os/Os.h on POSIX systems: Linux, and the browser's
// emulated file system.
#include "os/Os.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace zentrix {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
  // "e": close-on-exec, so no program started later holds a slot file open.
  const std::string closing = std::string(mode) + "e";
  return std::fopen(path.c_str(), closing.c_str());
}

std::FILE* OpenPlainFile(const std::filesystem::path& path, const char* mode, bool& notAFile) {
  notAFile = false;
  struct stat info {};
  // Looked at first: a named pipe is never opened, nor a device that acts on its opening.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    notAFile = true;
    return nullptr;
  }
  const std::string how(mode);
  const bool update = how.find('+') != std::string::npos;
  int flags = update ? O_RDWR : O_RDONLY;
  if (how.front() == 'a')
    flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
  // Opened without waiting, in case a named pipe took the file's place since the look.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0)
    return nullptr;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return nullptr;
  }
  if (!S_ISREG(opened.st_mode)) {
    notAFile = true;
    ::close(fd);
    return nullptr;
  }
  // A plain file never waits anyway; it is read and written as any other from here on.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, mode);
  if (file == nullptr) {
    const int error = errno;
    ::close(fd);
    errno = error;
  }
  return file;
}

std::FILE* CreateTemporaryFile(const std::filesystem::path& target,
                               std::filesystem::perms permissions, std::filesystem::path& made) {
  std::string name = target.string() + ".XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0)
    return nullptr;
  // mkstemp makes the file private to its owner; it gets the old slot's bits before any byte is
  // written, so that the flush to disk covers them too.
  std::FILE* file = nullptr;
  if (::fchmod(fd, static_cast<mode_t>(permissions & std::filesystem::perms::mask)) == 0)
    file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    const int error = errno;
    ::close(fd);
    ::unlink(name.c_str());
    errno = error;
    return nullptr;
  }
  made = name;
  return file;
}

bool FlushToDisk(std::FILE* file) {
  return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
}

std::error_code ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    return {errno, std::generic_category()};
  // The new name is in the folder's own record, which needs its own flush to outlive a crash. The
  // file itself is in place either way, so a folder that can't be flushed is no failure.
  std::filesystem::path folder = to.parent_path();
  if (folder.empty())
    folder = ".";
  const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return {};
}

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  ::localtime_r(&time, &local);
  return local;
}

void SetEnvironmentDefault(const char* name, const char* value) {
  ::setenv(name, value, 0);
}

}  // namespace zentrix
