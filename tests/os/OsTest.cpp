// The system calls below the save files, held to the promises the slot files build on: bytes kept
// as written whatever the file's name, a new file made beside an old one without touching it, and
// a replace that either happens whole or leaves both files as they were.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "os/Os.h"
#include "savegame_codec/CodecTestSupport.h"
#include "support/OddFiles.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

size_t EntriesIn(const fs::path& folder) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Bytes a text-mode file would change: line ends both ways, and the old end-of-file mark that
// stops a text-mode read.
const std::vector<uint8_t> kAwkwardBytes = {'a', '\n', '\r', '\n', 0x1A, 0, '\r', 'z', 0xFF};

TEST(OpenFile, WritesAndReadsEveryByteAsItIsWhateverTheName) {
  TempFolder temp;
  // Letters beyond ASCII in the folder and the file: a player's home folder may have them.
  const std::u8string names[] = {u8"Game1.sav", u8"J\u00fcrgen \u2605", u8"with space.sav"};
  for (const std::u8string& name : names) {
    const fs::path folder = temp.Path() / fs::path(name);
    fs::create_directories(folder);
    const fs::path path = folder / fs::path(name);
    std::FILE* out = OpenFile(path, "wb");
    ASSERT_NE(out, nullptr) << path;
    EXPECT_EQ(std::fwrite(kAwkwardBytes.data(), 1, kAwkwardBytes.size(), out),
              kAwkwardBytes.size());
    EXPECT_EQ(std::fclose(out), 0);
    EXPECT_EQ(FileBytes(path), kAwkwardBytes) << path << ": written as given";

    std::FILE* in = OpenFile(path, "rb");
    ASSERT_NE(in, nullptr) << path;
    std::vector<uint8_t> read(64);
    read.resize(std::fread(read.data(), 1, read.size(), in));
    std::fclose(in);
    EXPECT_EQ(read, kAwkwardBytes) << path << ": read as written";
  }
}

TEST(OpenFile, AMissingFileIsNotMadeByReading) {
  TempFolder temp;
  errno = 0;
  EXPECT_EQ(OpenFile(temp.Path() / "Game1.sav", "rb"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(EntriesIn(temp.Path()), 0U);
}

// A plain file opens as OpenFile opens it; anything else in a file's place is refused at once,
// never waited on or read: a named pipe with no writer, a folder, a device that reads for ever.
TEST(OpenPlainFile, OpensFilesAndRefusesAnythingElseWithoutWaitingOnIt) {
  struct Case {
    const char* what;
    bool (*make)(const fs::path&);  // false: the system can't make one
    bool aFile;
  };
  const Case cases[] = {
      {"a file",
       [](const fs::path& p) {
         WriteFileBytes(p, kAwkwardBytes);
         return true;
       },
       true},
      {"a named pipe", test::MakeNamedPipe, false},
      {"a folder", [](const fs::path& p) { return fs::create_directory(p); }, false},
      {"an endless device", test::MakeEndlessDevice, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    const fs::path path = temp.Path() / "Game1.sav";
    if (!c.make(path)) {
      std::cout << "no " << c.what << " can be made here: that case is left out\n";
      continue;
    }
    for (const char* mode : {"rb", "r+b", "ab"}) {
      SCOPED_TRACE(mode);
      bool notAFile = c.aFile;  // the opposite of what must come back
      std::FILE* file = OpenPlainFile(path, mode, notAFile);
      EXPECT_EQ(file != nullptr, c.aFile);
      EXPECT_EQ(notAFile, !c.aFile);
      if (file != nullptr && mode[0] == 'r') {
        std::vector<uint8_t> read(64);
        read.resize(std::fread(read.data(), 1, read.size(), file));
        EXPECT_EQ(read, kAwkwardBytes) << "read from the start, as written";
      }
      if (file != nullptr)
        std::fclose(file);
    }
    EXPECT_EQ(EntriesIn(temp.Path()), 1U) << "nothing else made";
  }
}

TEST(OpenPlainFile, AMissingFileIsMadeOnlyByAppending) {
  TempFolder temp;
  const fs::path path = temp.Path() / "Game1.sav";
  bool notAFile = true;
  errno = 0;
  EXPECT_EQ(OpenPlainFile(path, "rb", notAFile), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(notAFile) << "nothing stands there at all";
  EXPECT_EQ(OpenPlainFile(path, "r+b", notAFile), nullptr);
  EXPECT_EQ(EntriesIn(temp.Path()), 0U);
  std::FILE* made = OpenPlainFile(path, "ab", notAFile);
  ASSERT_NE(made, nullptr);
  std::fclose(made);
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(fs::file_size(path), 0U);
}

TEST(CreateTemporaryFile, MakesANewFileBesideTheTargetAndLeavesTheTargetAlone) {
  TempFolder temp;
  const fs::path target = temp.Path() / "Game2.sav";
  WriteFileBytes(target, {'o', 'l', 'd'});
  std::set<fs::path> made;
  for (int i = 0; i < 3; ++i) {
    fs::path name;
    std::FILE* file = CreateTemporaryFile(
        target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, name);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fwrite(kAwkwardBytes.data(), 1, kAwkwardBytes.size(), file),
              kAwkwardBytes.size());
    EXPECT_TRUE(FlushToDisk(file));
    EXPECT_EQ(std::fclose(file), 0);
    EXPECT_EQ(name.parent_path(), target.parent_path()) << name;
    EXPECT_NE(name, target);
    EXPECT_EQ(FileBytes(name), kAwkwardBytes) << name;
    made.insert(name);
  }
  EXPECT_EQ(made.size(), 3U) << "each call makes a file of its own";
  EXPECT_EQ(FileBytes(target), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

TEST(CreateTemporaryFile, GivesTheFileThePermissionsAsked) {
  TempFolder temp;
  const struct {
    fs::perms asked;
    bool ownerMayWrite;
  } cases[] = {
      {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
           fs::perms::others_read,
       true},
      {fs::perms::owner_read | fs::perms::group_read, false},  // an old slot made read-only
  };
  for (const auto& c : cases) {
    fs::path name;
    std::FILE* file = CreateTemporaryFile(temp.Path() / "Game3.sav", c.asked, name);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fputc('x', file), 'x') << "the file is written through its own handle";
    EXPECT_EQ(std::fclose(file), 0);
    const fs::perms got = fs::status(name).permissions();
    EXPECT_EQ((got & fs::perms::owner_write) != fs::perms::none, c.ownerMayWrite);
    EXPECT_EQ(FileBytes(name), std::vector<uint8_t>{'x'});
    fs::permissions(name, fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST(CreateTemporaryFile, FailsWhereNoFileCanBeMade) {
  TempFolder temp;
  WriteFileBytes(temp.Path() / "file", {'f'});
  const fs::path targets[] = {temp.Path() / "missing" / "Game1.sav",
                              temp.Path() / "file" / "Game1.sav"};
  for (const fs::path& target : targets) {
    fs::path name;
    errno = 0;
    EXPECT_EQ(CreateTemporaryFile(target, fs::perms::owner_all, name), nullptr) << target;
    EXPECT_NE(errno, 0) << target;
  }
  EXPECT_EQ(EntriesIn(temp.Path()), 1U);
}

TEST(ReplaceFile, PutsTheNewFileInPlaceOfTheOldOrOfNone) {
  TempFolder temp;
  const struct {
    const char* what;
    bool oldThere;
  } cases[] = {{"over an old file", true}, {"where there was none", false}};
  for (const auto& c : cases) {
    const fs::path from = temp.Path() / "Game1.sav.new";
    const fs::path to = temp.Path() / "Game1.sav";
    fs::remove(to);
    if (c.oldThere)
      WriteFileBytes(to, std::vector<uint8_t>(600, 'o'));
    WriteFileBytes(from, kAwkwardBytes);
    EXPECT_FALSE(ReplaceFile(from, to)) << c.what;
    EXPECT_EQ(FileBytes(to), kAwkwardBytes) << c.what;
    EXPECT_FALSE(fs::exists(from)) << c.what;
    EXPECT_EQ(EntriesIn(temp.Path()), 1U) << c.what;
  }
}

// What the slot files rely on when a save fails: the old slot is still there, untouched, and the
// new file is still there to be removed.
TEST(ReplaceFile, AReplaceThatCantHappenLeavesBothFilesAsTheyWere) {
  TempFolder temp;
  const fs::path to = temp.Path() / "Game1.sav";
  const std::vector<uint8_t> old(600, 'o');

  // The new file is missing: the old one stays.
  WriteFileBytes(to, old);
  std::error_code error = ReplaceFile(temp.Path() / "missing.new", to);
  EXPECT_TRUE(error);
  EXPECT_FALSE(error.message().empty());
  EXPECT_EQ(FileBytes(to), old);

  // A folder with something in it stands where the slot should be: neither moves.
  const fs::path from = temp.Path() / "Game2.sav.new";
  const fs::path folder = temp.Path() / "Game2.sav";
  WriteFileBytes(from, kAwkwardBytes);
  fs::create_directory(folder);
  WriteFileBytes(folder / "inside", old);
  error = ReplaceFile(from, folder);
  EXPECT_TRUE(error);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(FileBytes(folder / "inside"), old);
  EXPECT_EQ(FileBytes(from), kAwkwardBytes);
}

TEST(LocalTime, IsTheSameMomentReadBackAsLocalTime) {
  const std::time_t times[] = {86400, 951782400 /* 29 February 2000 */, 1700000000};
  for (const std::time_t time : times) {
    std::tm local = LocalTime(time);
    EXPECT_TRUE(local.tm_mon >= 0 && local.tm_mon <= 11) << time;
    EXPECT_TRUE(local.tm_mday >= 1 && local.tm_mday <= 31) << time;
    EXPECT_EQ(std::mktime(&local), time) << "std::mktime reads a local time back";
  }
}

TEST(SetEnvironmentDefault, SetsOnlyWhatIsNotSetAlready) {
  std::random_device seed;
  const std::string name = "ZENTRIX_OS_TEST_" + std::to_string(seed());
  EXPECT_EQ(std::getenv(name.c_str()), nullptr);
  SetEnvironmentDefault(name.c_str(), "first");
  ASSERT_NE(std::getenv(name.c_str()), nullptr);
  EXPECT_STREQ(std::getenv(name.c_str()), "first");
  SetEnvironmentDefault(name.c_str(), "second");
  EXPECT_STREQ(std::getenv(name.c_str()), "first") << "a value already set is the user's choice";
}

}  // namespace
}  // namespace zentrix
