// Opening, reading and safely replacing the slot files.
#include "savegame/codec/SlotFiles.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include "os/Os.h"
#include "os/Utf8Path.h"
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

// Closes the file when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(std::FILE* file = nullptr) : file_(file) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept : file_(other.file_) { other.file_ = nullptr; }
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      file_ = other.file_;
      other.file_ = nullptr;
    }
    return *this;
  }
  ~FileHandle() {
    if (file_ != nullptr) {
      std::fclose(file_);
    }
  }
  std::FILE* Get() const { return file_; }
  bool Valid() const { return file_ != nullptr; }
  // Closes now, reporting the error a delayed write may only show here. Closing a closed file
  // does nothing.
  int Close() {
    if (file_ == nullptr) {
      return 0;
    }
    const int result = std::fclose(file_);
    file_ = nullptr;
    return result;
  }

 private:
  std::FILE* file_;
};

// What stands at a slot's path when it is not a file, in words.
std::string NotAFile(const fs::path& path) {
  std::error_code ignored;
  switch (fs::status(path, ignored).type()) {
    case fs::file_type::directory:
      return "it is a folder, not a file";
    case fs::file_type::fifo:
      return "it is a named pipe, not a file";
    case fs::file_type::character:
    case fs::file_type::block:
      return "it is a device, not a file";
    default:
      return "it is not a plain file";
  }
}

// A slot file opened, or why it could not be.
struct OpenedSlot {
  FileHandle file;
  int error = 0;    // errno of the failed open; 0 when something other than a file stands there
  std::string why;  // in words, when the file is not open
};

// Opens a slot file as `mode` says. Only a plain file is a slot: a named pipe would hold the
// dialog until some writer came, a device could read for ever, a folder reads nothing. Such a
// slot is an unreadable one, and nothing waits on it.
OpenedSlot OpenSlotAs(const fs::path& path, const char* mode) {
  OpenedSlot slot;
  bool notAFile = false;
  slot.file = FileHandle(OpenPlainFile(path, mode, notAFile));
  if (!slot.file.Valid()) {
    slot.error = notAFile ? 0 : errno;
    slot.why = notAFile ? NotAFile(path) : ErrnoText(slot.error);
  }
  return slot;
}

// Opens a slot file for reading, creating it empty when missing, as every slot access does.
// Always in binary: a text-mode read would stop at the first 0x1A of a record.
OpenedSlot OpenSlot(const fs::path& path) {
  OpenedSlot slot = OpenSlotAs(path, "rb");
  if (!slot.file.Valid() && slot.error == ENOENT) {
    // "ab" makes a missing file and leaves one made meanwhile as it is.
    bool notAFile = false;
    if (std::FILE* made = OpenPlainFile(path, "ab", notAFile)) {
      std::fclose(made);
      slot = OpenSlotAs(path, "rb");
    }
  }
  return slot;
}

// Whether a slot's mode bits leave anyone to write it. The system holds everyone but the
// superuser to them; a slot nobody may write is write-protected for the superuser too, since
// whoever took its write bits away meant it to stay as it is.
bool WriteProtected(fs::perms permissions) {
  return (permissions & (fs::perms::owner_write | fs::perms::group_write |
                         fs::perms::others_write)) == fs::perms::none;
}

// Reads up to `limit` bytes from the start; errno is kept on failure.
bool ReadPrefix(std::FILE* file, std::size_t limit, std::vector<uint8_t>& out) {
  out.clear();
  uint8_t buffer[16384];
  while (out.size() < limit) {
    const std::size_t wanted = std::min(sizeof buffer, limit - out.size());
    const std::size_t got = std::fread(buffer, 1, wanted, file);
    out.insert(out.end(), buffer, buffer + got);
    if (got < wanted) {
      if (std::ferror(file) != 0 && errno == EINTR) {
        std::clearerr(file);
        continue;
      }
      return std::ferror(file) == 0;
    }
  }
  return true;
}

bool WriteAll(std::FILE* file, const uint8_t* data, std::size_t size) {
  return std::fwrite(data, 1, size, file) == size;
}

std::string Quoted(const fs::path& path) {
  // Appended in place: GCC 12 at -O3 warns falsely (-Wrestrict) on "\"" + string + "\"".
  std::string quoted = Utf8FromPath(path);
  quoted.insert(quoted.begin(), '"');
  quoted.push_back('"');
  return quoted;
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
    std::uintmax_t size = 0;
    {
      // Looking needs no write access: a read-only slot that holds a name is no failure.
      const OpenedSlot opened = OpenSlot(path);
      std::error_code sizeError;
      if (opened.file.Valid()) {
        size = fs::file_size(path, sizeError);
      }
      if (!opened.file.Valid() || sizeError) {
        allDone = false;
        continue;
      }
    }
    if (size >= kSlotNameBytes) {
      continue;  // it holds a name, perhaps of a saved game: keep it
    }
    // "r+b": written from the start over what is there, nothing cut off.
    OpenedSlot opened = OpenSlotAs(path, "r+b");
    FileHandle& file = opened.file;
    if (!file.Valid() || !WriteAll(file.Get(), name.data(), name.size()) ||
        !FlushToDisk(file.Get()) || file.Close() != 0) {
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
  // A new slot file is rw-r--r--; an old one passes its own on.
  fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                          fs::perms::others_read;
  {
    // Opened for writing as well, as a save in place would open it: a slot that can't be
    // written is not replaced behind its back.
    const OpenedSlot opened = OpenSlotAs(path, "r+b");
    if (!opened.file.Valid() && opened.error != ENOENT) {
      result.Message = failed + Quoted(path) + " can't be opened (" + opened.why + ").";
      return result;
    }
    std::error_code statusError;
    const fs::file_status status = fs::status(path, statusError);
    if (opened.file.Valid() && !statusError) {
      permissions = status.permissions();
      if (WriteProtected(permissions)) {
        result.Message = failed + Quoted(path) +
                         " can't be written (it is write-protected). The slot keeps its old "
                         "contents.";
        return result;
      }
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

  fs::path temporary;
  FileHandle file(CreateTemporaryFile(path, permissions, temporary));
  if (!file.Valid()) {
    result.Message =
        failed + "no file can be written in " + Quoted(folder) + " (" + ErrnoText(errno) + ").";
    return result;
  }
  if (!WriteAll(file.Get(), bytes.data(), bytes.size()) || !FlushToDisk(file.Get()) ||
      file.Close() != 0) {
    const int writeError = errno;
    file.Close();  // a file still open can't be removed everywhere
    fs::remove(temporary, error);
    result.Message = failed + "writing to " + Quoted(folder) + " failed (" + ErrnoText(writeError) +
                     "). The slot keeps its old contents.";
    return result;
  }
  if (const std::error_code replaceError = ReplaceFile(temporary, path)) {
    fs::remove(temporary, error);
    result.Message = failed + Quoted(path) + " can't be replaced (" + replaceError.message() +
                     "). The slot keeps its old contents.";
    return result;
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
