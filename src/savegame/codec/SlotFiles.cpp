// Opening, reading and safely replacing the slot files.
#include "savegame/codec/SlotFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "savegame/codec/ByteIo.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;

// The longest record: 520 bytes around 1000 aliens of 14 bytes. Nothing past it is ever read.
constexpr std::size_t kLongestRecord = 520 + 14 * kAlienCapacity;

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

bool ValidSlot(int slot) {
  return slot >= 0 && slot < kSlotCount;
}

// Closes the descriptor when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(int fd = -1) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0)
        ::close(fd_);
      fd_ = other.fd_;
      other.fd_ = -1;
    }
    return *this;
  }
  ~FileHandle() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now, reporting the error a delayed write may only show here.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// What stands at a slot's path when it is not a file, in words; empty for a regular file.
std::string NotAFile(mode_t mode) {
  if (S_ISREG(mode))
    return {};
  if (S_ISDIR(mode))
    return "it is a folder, not a file";
  if (S_ISFIFO(mode))
    return "it is a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return "it is a device, not a file";
  return "it is not a regular file";
}

// A slot file opened, or why it could not be.
struct OpenedSlot {
  FileHandle file;
  int error = 0;    // the open's errno; 0 when something other than a file stands there
  std::string why;  // in words, when !file.Valid()
};

// Opens a slot file. Only a regular file is a slot: opening a named pipe waits for a writer and
// reading it for data, a device may read for ever (or do something merely by being opened), a
// folder reads nothing. Such a slot is an unreadable one, and nothing waits on it. What stands at
// the path is looked at before it is opened, and what was opened is looked at again, in case it
// was swapped in between; the open itself never waits.
OpenedSlot OpenSlotAs(const fs::path& path, int flags) {
  OpenedSlot slot;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    slot.why = NotAFile(info.st_mode);
    return slot;
  }
  slot.file = FileHandle(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666));
  if (!slot.file.Valid()) {
    slot.error = errno;
    slot.why = ErrnoText(slot.error);
    return slot;
  }
  if (::fstat(slot.file.Get(), &info) != 0) {
    slot.error = errno;
    slot.why = ErrnoText(slot.error);
    slot.file = FileHandle();
  } else if (!S_ISREG(info.st_mode)) {
    slot.why = NotAFile(info.st_mode);
    slot.file = FileHandle();
  }
  return slot;
}

// Opens a slot file for reading, creating it empty when missing, as every slot access does.
OpenedSlot OpenSlot(const fs::path& path) {
  return OpenSlotAs(path, O_RDONLY | O_CREAT);
}

// Whether a slot's mode bits leave it writable at all. The system enforces them on everyone but
// the superuser; a slot that nobody may write is write-protected for the superuser too, since
// whoever took its write bits away meant it to stay as it is.
bool WriteProtected(const struct stat& info) {
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Reads up to `limit` bytes from the start; errno is kept on failure.
bool ReadPrefix(int fd, std::size_t limit, std::vector<uint8_t>& out) {
  out.clear();
  uint8_t buffer[16384];
  while (out.size() < limit) {
    const std::size_t wanted = std::min(sizeof buffer, limit - out.size());
    const ssize_t got = ::read(fd, buffer, wanted);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (got == 0) {
      break;
    }
    out.insert(out.end(), buffer, buffer + got);
  }
  return true;
}

bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t done = ::write(fd, data, size);
    if (done < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += done;
    size -= static_cast<std::size_t>(done);
  }
  return true;
}

std::string Quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

}  // namespace

fs::path SlotFilePath(const fs::path& folder, int slot) {
  return folder / ("Game" + std::to_string(slot + 1) + ".sav");
}

bool ReadSlotNames(const fs::path& folder, std::array<std::string, kSlotCount>& names) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const OpenedSlot opened = OpenSlot(SlotFilePath(folder, slot));
    std::vector<uint8_t> bytes;
    if (!opened.file.Valid() || !ReadPrefix(opened.file.Get(), kSlotNameBytes, bytes)) {
      return false;
    }
    SlotNameBytes name{};  // bytes past the end of the file read as NUL
    std::copy(bytes.begin(), bytes.end(), name.begin());
    names[slot] = SlotNameToUtf8(name);
  }
  return true;
}

bool CreateSaveSlots(const fs::path& folder, std::string_view placeholder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) {
    return false;
  }
  const SlotNameBytes name = EncodeSlotName(placeholder);
  bool allDone = true;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const fs::path path = SlotFilePath(folder, slot);
    struct stat info {};
    {
      // Looking needs no write access: a read-only slot that holds a name is no failure.
      const OpenedSlot opened = OpenSlot(path);
      if (!opened.file.Valid() || ::fstat(opened.file.Get(), &info) != 0) {
        allDone = false;
        continue;
      }
    }
    if (info.st_size >= static_cast<off_t>(kSlotNameBytes)) {
      continue;  // it holds a name, perhaps of a saved game: keep it
    }
    OpenedSlot opened = OpenSlotAs(path, O_WRONLY);
    FileHandle& file = opened.file;
    if (!file.Valid() || !WriteAll(file.Get(), name.data(), name.size()) ||
        ::fsync(file.Get()) != 0 || file.Close() != 0) {
      allDone = false;
    }
  }
  return allDone;
}

SlotHeader ReadSlotHeader(const fs::path& folder, int slot) {
  SlotHeader header;
  if (!ValidSlot(slot)) {
    header.Message = "There is no slot " + std::to_string(slot) + ".";
    return header;
  }
  const fs::path path = SlotFilePath(folder, slot);
  const OpenedSlot opened = OpenSlot(path);
  std::vector<uint8_t> bytes;
  if (!opened.file.Valid()) {
    header.Message = "The slot file " + Quoted(path) + " can't be read: " + opened.why + ".";
    return header;
  }
  if (!ReadPrefix(opened.file.Get(), kSlotNameBytes + 8 + 10, bytes)) {
    header.Message = "The slot file " + Quoted(path) + " can't be read: " + ErrnoText(errno) + ".";
    return header;
  }
  ByteReader in(bytes);
  in.ReadBytes(header.Name);
  header.DateSaved = in.ReadDouble();
  const int16_t timeCode = in.ReadInt16();
  // Only shown, so an odd code just shows no time.
  if (timeCode == kVariantCodeDate) {
    header.TimeSaved = in.ReadDouble();
  }
  header.NameText = SlotNameToUtf8(header.Name);
  header.Complete = !in.RanShort() && timeCode == kVariantCodeDate;
  header.Ok = true;
  return header;
}

SaveResult WriteSaveRecord(const fs::path& folder, int slot, std::string_view nameUtf8,
                           int32_t killsTotal, double oleNow, const GameState& state) {
  SaveResult result;
  const std::string failed = "The game could not be saved: ";
  if (!ValidSlot(slot)) {
    result.Message = failed + "there is no slot " + std::to_string(slot) + ".";
    return result;
  }
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) {
    result.Message = failed + "the folder " + Quoted(folder) + " can't be made (" +
                     (error ? error.message() : std::string("not a folder")) + ").";
    return result;
  }

  // The old bytes beyond the new record stay, as an in-place write would leave them, up to the
  // longest record: nothing past it is ever read, and a slot file of any size costs no more.
  const fs::path path = SlotFilePath(folder, slot);
  std::vector<uint8_t> old;
  mode_t mode = 0644;  // a new slot file; an old one passes its own on
  {
    // Opened for writing as well, as a save in place would open it: a slot that can't be
    // written is not replaced behind its back.
    const OpenedSlot opened = OpenSlotAs(path, O_RDWR);
    struct stat info {};
    if (opened.file.Valid() && ::fstat(opened.file.Get(), &info) == 0) {
      mode = info.st_mode & 07777;
      if (WriteProtected(info)) {
        result.Message = failed + Quoted(path) +
                         " can't be written (it is write-protected). The slot keeps its old "
                         "contents.";
        return result;
      }
    }
    if (!opened.file.Valid() && opened.error != ENOENT) {
      result.Message = failed + Quoted(path) + " can't be opened (" + opened.why + ").";
      return result;
    }
    if (opened.file.Valid() && !ReadPrefix(opened.file.Get(), kLongestRecord, old)) {
      result.Message = failed + Quoted(path) + " can't be read (" + ErrnoText(errno) + ").";
      return result;
    }
  }
  std::vector<uint8_t> bytes =
      EncodeSaveRecord(MakeSaveRecord(nameUtf8, killsTotal, oleNow, state));
  if (old.size() > bytes.size()) {
    bytes.insert(bytes.end(), old.begin() + static_cast<std::ptrdiff_t>(bytes.size()), old.end());
  }

  std::string temporary = path.string() + ".XXXXXX";
  FileHandle file(::mkstemp(temporary.data()));
  if (!file.Valid()) {
    result.Message =
        failed + "no file can be written in " + Quoted(folder) + " (" + ErrnoText(errno) + ").";
    return result;
  }
  if (::fchmod(file.Get(), mode) != 0 || !WriteAll(file.Get(), bytes.data(), bytes.size()) ||
      ::fsync(file.Get()) != 0 || file.Close() != 0) {
    const int writeError = errno;
    ::unlink(temporary.c_str());
    result.Message = failed + "writing to " + Quoted(folder) + " failed (" + ErrnoText(writeError) +
                     "). The slot keeps its old contents.";
    return result;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.c_str());
    result.Message = failed + Quoted(path) + " can't be replaced (" + ErrnoText(renameError) +
                     "). The slot keeps its old contents.";
    return result;
  }
  // Makes the rename itself durable; the new contents are already on disk either way.
  FileHandle directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Valid()) {
    ::fsync(directory.Get());
  }
  result.Ok = true;
  return result;
}

LoadResult ReadSaveRecord(const fs::path& folder, int slot) {
  LoadResult result;
  if (!ValidSlot(slot)) {
    result.Message = "There is no slot " + std::to_string(slot) + ".";
    return result;
  }
  const fs::path path = SlotFilePath(folder, slot);
  const OpenedSlot opened = OpenSlot(path);
  std::vector<uint8_t> bytes;
  if (!opened.file.Valid()) {
    result.Message = "The saved game " + Quoted(path) + " can't be read (" + opened.why + ").";
    return result;
  }
  if (!ReadPrefix(opened.file.Get(), kLongestRecord, bytes)) {
    result.Message =
        "The saved game " + Quoted(path) + " can't be read (" + ErrnoText(errno) + ").";
    return result;
  }
  return ParseSaveRecord(bytes);
}

LoadResult LoadSaveRecord(const fs::path& folder, int slot, GameState& state) {
  LoadResult result = ReadSaveRecord(folder, slot);
  if (result.Ok && !ApplySaveRecord(result.Record, state)) {
    result.Ok = false;  // cannot happen: Ok records pass the same check
    result.Damaged = true;
    result.Message = "The saved game is damaged.";
  }
  return result;
}

}  // namespace zentrix
