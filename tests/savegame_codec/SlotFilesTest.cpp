// The slot-file operations on real files in a throw-away folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "savegame/codec/OleDate.h"
#include "savegame/codec/SlotFiles.h"
#include "support/OddFiles.h"
#include "support/Unprivileged.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;
using testing::BusyWaveState;
using testing::FileBytes;
using testing::FirstWaveState;
using testing::TempFolder;
using testing::WriteFileBytes;

const std::string kDash = "-" + std::string(29, ' ');

TEST(SlotFiles, FirstUseFailsThenPlaceholdersAreMade) {
  TempFolder temp;
  const fs::path folder = temp.Path() / "Savegame";
  std::array<std::string, kSlotCount> names;
  EXPECT_FALSE(ReadSlotNames(folder, names)) << "there is no folder yet";

  ASSERT_TRUE(CreateSaveSlots(folder, "-"));
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const auto bytes = FileBytes(SlotFilePath(folder, slot));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kDash) << "slot " << slot;
  }
  EXPECT_EQ(SlotFilePath(folder, 4).filename(), "Game5.sav");
  ASSERT_TRUE(ReadSlotNames(folder, names));
  for (const std::string& name : names) {
    EXPECT_EQ(name, kDash);
  }
}

TEST(SlotFiles, CreateSaveSlotsKeepsNamesAlreadyThere) {
  TempFolder temp;
  const fs::path folder = temp.Path();
  ASSERT_TRUE(WriteSaveRecord(folder, 1, "Keep me", 5, 40000.25, *FirstWaveState()).Ok);
  const auto saved = FileBytes(SlotFilePath(folder, 1));
  WriteFileBytes(SlotFilePath(folder, 3), {'a', 'b', 'c'});  // too short to hold a name

  ASSERT_TRUE(CreateSaveSlots(folder, "-"));
  EXPECT_EQ(FileBytes(SlotFilePath(folder, 1)), saved);
  const auto mended = FileBytes(SlotFilePath(folder, 3));
  EXPECT_EQ(std::string(mended.begin(), mended.end()), kDash);
  EXPECT_EQ(FileBytes(SlotFilePath(folder, 0)).size(), 30u);
}

TEST(SlotFiles, DeletedSlotIsMadeAgainAndItsNameShowsBlank) {
  TempFolder temp;
  ASSERT_TRUE(CreateSaveSlots(temp.Path(), "-"));
  fs::remove(SlotFilePath(temp.Path(), 2));
  std::array<std::string, kSlotCount> names;
  ASSERT_TRUE(ReadSlotNames(temp.Path(), names));
  EXPECT_TRUE(fs::exists(SlotFilePath(temp.Path(), 2)));
  EXPECT_EQ(fs::file_size(SlotFilePath(temp.Path(), 2)), 0u);
  EXPECT_EQ(names[2], std::string(30, ' '));
  EXPECT_EQ(names[1], kDash);
}

TEST(SlotFiles, HeaderOfASaveAndOfAPlaceholder) {
  TempFolder temp;
  ASSERT_TRUE(CreateSaveSlots(temp.Path(), "-"));
  const double now = OleDateFromCalendar({2000, 2, 6, 14, 30, 0});
  ASSERT_TRUE(WriteSaveRecord(temp.Path(), 0, "Caf\xC3\xA9", 3, now, *FirstWaveState()).Ok);

  SlotHeader header = ReadSlotHeader(temp.Path(), 0);
  ASSERT_TRUE(header.Ok) << header.Message;
  EXPECT_TRUE(header.Complete);
  EXPECT_EQ(header.NameText, "Caf\xC3\xA9" + std::string(26, ' '));
  EXPECT_EQ(header.DateSaved, 36562.0);
  EXPECT_EQ(CalendarFromOleDate(header.TimeSaved), (CalendarTime{1899, 12, 30, 14, 30, 0}));

  header = ReadSlotHeader(temp.Path(), 4);
  ASSERT_TRUE(header.Ok) << header.Message;
  EXPECT_FALSE(header.Complete);
  EXPECT_EQ(header.NameText, kDash);
  EXPECT_EQ(header.DateSaved, 0.0);
  EXPECT_EQ(header.TimeSaved, 0.0);

  fs::remove(SlotFilePath(temp.Path(), 3));
  EXPECT_TRUE(ReadSlotHeader(temp.Path(), 3).Ok);
  EXPECT_TRUE(fs::exists(SlotFilePath(temp.Path(), 3))) << "a missing slot is created, empty";
}

TEST(SlotFiles, SaveOverPlaceholderThenLoad) {
  TempFolder temp;
  ASSERT_TRUE(CreateSaveSlots(temp.Path(), "-"));
  const auto saved = BusyWaveState(7);
  const SaveResult result = WriteSaveRecord(temp.Path(), 2, "Mid game", 812, 40001.75, *saved);
  ASSERT_TRUE(result.Ok) << result.Message;
  EXPECT_EQ(fs::file_size(SlotFilePath(temp.Path(), 2)), 520u + 14 * 8);

  auto state = std::make_unique<GameState>();
  const LoadResult loaded = LoadSaveRecord(temp.Path(), 2, *state);
  ASSERT_TRUE(loaded.Ok) << loaded.Message;
  EXPECT_EQ(loaded.Record.Kills, 812);
  EXPECT_EQ(state->Power, saved->Power);
  EXPECT_EQ(state->Aliens[8].Y, saved->Aliens[8].Y);
  EXPECT_EQ(state->Wave, Variant::Int(7));

  // A placeholder loads as the zero record: Power 0, which the load dialog turns into a new game.
  const LoadResult placeholder = LoadSaveRecord(temp.Path(), 4, *state);
  ASSERT_TRUE(placeholder.Ok) << placeholder.Message;
  EXPECT_EQ(state->Power, 0);
}

TEST(SlotFiles, SmallerRecordOverALargerOneKeepsTheFileLength) {
  TempFolder temp;
  ASSERT_TRUE(WriteSaveRecord(temp.Path(), 0, "Thirty", 0, 40000.0, *BusyWaveState(29)).Ok);
  const auto before = FileBytes(SlotFilePath(temp.Path(), 0));
  ASSERT_EQ(before.size(), 520u + 14 * 30);

  ASSERT_TRUE(WriteSaveRecord(temp.Path(), 0, "Twenty", 0, 40000.0, *BusyWaveState(19)).Ok);
  const auto after = FileBytes(SlotFilePath(temp.Path(), 0));
  ASSERT_EQ(after.size(), before.size());
  const std::size_t recordLength = 520 + 14 * 20;
  EXPECT_TRUE(std::equal(after.begin() + recordLength, after.end(), before.begin() + recordLength))
      << "the old bytes behind the new record stay";

  const LoadResult loaded = ReadSaveRecord(temp.Path(), 0);
  ASSERT_TRUE(loaded.Ok) << loaded.Message;
  EXPECT_EQ(loaded.Record.Aliens.size(), 21u);
  EXPECT_FALSE(loaded.Record.RanShort);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
}

TEST(SlotFiles, FolderThatIsAFileFailsWithAReason) {
  TempFolder temp;
  const fs::path notAFolder = temp.Path() / "Savegame";
  WriteFileBytes(notAFolder, {'x'});
  const SaveResult result = WriteSaveRecord(notAFolder, 0, "Lost", 1, 40000.0, *FirstWaveState());
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Message.find("could not be saved"), std::string::npos) << result.Message;
  EXPECT_EQ(FileBytes(notAFolder), std::vector<uint8_t>{'x'});
  EXPECT_FALSE(CreateSaveSlots(notAFolder, "-"));
  std::array<std::string, kSlotCount> names;
  EXPECT_FALSE(ReadSlotNames(notAFolder, names));
  EXPECT_FALSE(ReadSaveRecord(notAFolder, 0).Ok);
}

// The slot can't be replaced (here a folder stands in its place): the save fails, says why,
// leaves what was there and no temporary file.
TEST(SlotFiles, SlotThatCantBeReplacedStaysAsItWas) {
  TempFolder temp;
  ASSERT_TRUE(CreateSaveSlots(temp.Path(), "-"));
  fs::remove(SlotFilePath(temp.Path(), 1));
  fs::create_directory(SlotFilePath(temp.Path(), 1));
  WriteFileBytes(SlotFilePath(temp.Path(), 1) / "inside", {'k'});

  const SaveResult result = WriteSaveRecord(temp.Path(), 1, "Lost", 1, 40000.0, *FirstWaveState());
  EXPECT_FALSE(result.Ok);
  EXPECT_FALSE(result.Message.empty());
  EXPECT_EQ(FileBytes(SlotFilePath(temp.Path(), 1) / "inside"), std::vector<uint8_t>{'k'});
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 5);
}

// Saves as a user whom the folder's permissions bind (support/Unprivileged.h); the result comes
// back as text. The folder is first tried with a file of its own, as the game finds it out: one
// that still takes it is no test of a folder the player can't write.
SaveResult WriteAsUnprivileged(const fs::path& folder, int slot, std::string_view name,
                               int32_t kills, double oleNow, const GameState& state, bool& ran) {
  const test::UnprivilegedRun run = test::RunUnprivileged([&]() -> std::string {
    const fs::path probe = folder / "probe";
    if (std::ofstream(probe)) {
      std::error_code ignored;
      fs::remove(probe, ignored);
      return "0the folder is still writable as the unprivileged user";
    }
    const SaveResult result = WriteSaveRecord(folder, slot, name, kills, oleNow, state);
    return (result.Ok ? "1" : "0") + result.Message;
  });
  ran = run.Ran;
  if (!run.Ran)
    return {false, run.Text};
  if (run.Text.empty() || (run.Text[0] != '0' && run.Text[0] != '1'))
    return {false, "the unprivileged save said: " + run.Text};
  return {run.Text[0] == '1', run.Text.substr(1)};
}

// A folder the player may not write to: the save fails, says so, and the old save stays whole.
TEST(SlotFiles, ReadOnlyFolderFailsAndKeepsTheOldSave) {
  TempFolder temp;
  ASSERT_TRUE(WriteSaveRecord(temp.Path(), 0, "Old", 1, 40000.0, *FirstWaveState()).Ok);
  const auto old = FileBytes(SlotFilePath(temp.Path(), 0));
  fs::permissions(temp.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  bool ran = false;
  const SaveResult result =
      WriteAsUnprivileged(temp.Path(), 0, "New", 2, 40001.0, *BusyWaveState(3), ran);
  if (!ran) {
    fs::permissions(temp.Path(), fs::perms::owner_all);
    GTEST_SKIP() << result.Message;
  }
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Message.find("could not be saved"), std::string::npos) << result.Message;
  EXPECT_EQ(FileBytes(SlotFilePath(temp.Path(), 0)), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

// A slot its owner made read-only is not replaced behind its back, whoever saves: the save fails
// with its reason, and the file keeps its bytes and its mode. (The tests may run as the
// superuser, whom the system lets write anything; the save itself keeps to the mode bits.) A
// system that keeps fewer bits (Windows keeps one read-only attribute, shown as 0444 or 0666)
// runs the cases it can hold.
TEST(SlotFiles, WriteProtectedSlotIsNotReplaced) {
  struct Case {
    fs::perms mode;
    bool saved;
  };
  using P = fs::perms;
  for (const Case& c : {Case{P::owner_read | P::group_read | P::others_read, false},
                        Case{P::owner_read, false}, Case{P::owner_read | P::owner_write, true},
                        Case{P::owner_read | P::owner_write | P::group_read, true},
                        Case{P::owner_read | P::group_read | P::group_write, true},
                        Case{P::owner_read | P::owner_write | P::group_read | P::group_write |
                                 P::others_read | P::others_write,
                             true}}) {
    SCOPED_TRACE(::testing::Message() << "mode " << std::oct << static_cast<int>(c.mode));
    TempFolder temp;
    const fs::path slot = SlotFilePath(temp.Path(), 0);
    ASSERT_TRUE(WriteSaveRecord(temp.Path(), 0, "Old", 1, 40000.0, *FirstWaveState()).Ok);
    const auto old = FileBytes(slot);
    fs::permissions(slot, c.mode);
    if (fs::status(slot).permissions() != c.mode) {
      std::cout << "mode " << std::oct << static_cast<int>(c.mode) << std::dec
                << " can't be given to a file here: that case is left out\n";
      fs::permissions(slot, P::owner_read | P::owner_write);
      continue;
    }

    const SaveResult result = WriteSaveRecord(temp.Path(), 0, "New", 2, 40001.0, *BusyWaveState(3));
    EXPECT_EQ(result.Ok, c.saved) << result.Message;
    EXPECT_EQ(fs::status(slot).permissions(), c.mode) << "the slot keeps its mode";
    if (c.saved) {
      EXPECT_NE(FileBytes(slot), old);
    } else {
      EXPECT_NE(result.Message.find("could not be saved"), std::string::npos) << result.Message;
      EXPECT_NE(result.Message.find("write-protected"), std::string::npos) << result.Message;
      EXPECT_EQ(FileBytes(slot), old);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1)
        << "no temporary file is left";
  }
}

// The old bytes behind a new record are kept only up to the longest record (520 bytes around
// 1000 aliens): nothing past it is ever read, so a huge slot file costs a save no more than that.
TEST(SlotFiles, OldTailIsKeptUpToTheLongestRecordOnly) {
  constexpr std::size_t kLongest = 520 + 14 * 1000;
  struct Case {
    std::size_t oldLength;
    std::size_t newLength;
  };
  for (const Case& c : {Case{kLongest - 1, kLongest - 1}, Case{kLongest, kLongest},
                        Case{kLongest + 1, kLongest}, Case{200000, kLongest}}) {
    SCOPED_TRACE(c.oldLength);
    TempFolder temp;
    const fs::path slot = SlotFilePath(temp.Path(), 3);
    std::vector<uint8_t> old(c.oldLength);
    for (std::size_t i = 0; i < old.size(); ++i)
      old[i] = static_cast<uint8_t>(i % 251);
    WriteFileBytes(slot, old);

    ASSERT_TRUE(WriteSaveRecord(temp.Path(), 3, "Short", 0, 40000.0, *FirstWaveState()).Ok);
    const auto after = FileBytes(slot);
    ASSERT_EQ(after.size(), c.newLength);
    EXPECT_TRUE(std::equal(after.begin() + 534, after.end(), old.begin() + 534))
        << "the old bytes behind the 534-byte record stay";
    const LoadResult loaded = ReadSaveRecord(temp.Path(), 3);
    ASSERT_TRUE(loaded.Ok) << loaded.Message;
    EXPECT_EQ(loaded.Record.Aliens.size(), 2u) << "one alien, after the unused 0";
  }
}

// A slot whose name is taken by something other than a file: a named pipe (opening or reading it
// would wait for a writer for ever), a folder, a device (one that reads without end). Every
// operation treats it as an unreadable slot, at once; a save into it fails with its reason and
// leaves it standing; the other slots work as ever. A link to a file is a slot like any other.
TEST(SlotFiles, SlotThatIsNotAFileIsUnreadableAndNothingWaitsOnIt) {
  struct Case {
    const char* what;
    std::function<bool(const fs::path&)> make;  // false: the system can't make one
    std::function<bool(const fs::path&)> stillThere;
    bool aSlot;
  };
  const Case cases[] = {
      {"a named pipe", test::MakeNamedPipe, [](const fs::path& p) { return fs::is_fifo(p); },
       false},
      {"a folder", [](const fs::path& p) { return fs::create_directory(p); },
       [](const fs::path& p) { return fs::is_directory(p); }, false},
      {"an endless device", test::MakeEndlessDevice,
       [](const fs::path& p) { return fs::is_character_file(p); }, false},
      {"a link to a file",
       [](const fs::path& p) {
         WriteFileBytes(p.parent_path() / "elsewhere.sav", std::vector<uint8_t>(30, 'k'));
         std::error_code error;
         fs::create_symlink("elsewhere.sav", p, error);
         return !error;
       },
       [](const fs::path& p) { return fs::is_symlink(p) && fs::is_regular_file(p); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    ASSERT_TRUE(CreateSaveSlots(temp.Path(), "-"));
    const fs::path odd = SlotFilePath(temp.Path(), 2);
    fs::remove(odd);
    if (!c.make(odd)) {
      std::cout << "no " << c.what << " can be made here: that case is left out\n";
      continue;
    }

    std::array<std::string, kSlotCount> names;
    EXPECT_EQ(ReadSlotNames(temp.Path(), names), c.aSlot);
    EXPECT_EQ(CreateSaveSlots(temp.Path(), "-"), c.aSlot);
    const SlotHeader header = ReadSlotHeader(temp.Path(), 2);
    EXPECT_EQ(header.Ok, c.aSlot) << header.Message;
    EXPECT_EQ(ReadSaveRecord(temp.Path(), 2).Ok, c.aSlot);
    const SaveResult saved = WriteSaveRecord(temp.Path(), 2, "Odd", 1, 40000.0, *FirstWaveState());
    EXPECT_EQ(saved.Ok, c.aSlot) << saved.Message;
    if (!c.aSlot) {
      EXPECT_NE(header.Message.find("not a file"), std::string::npos) << header.Message;
      EXPECT_NE(saved.Message.find("could not be saved"), std::string::npos) << saved.Message;
      EXPECT_NE(saved.Message.find("not a file"), std::string::npos) << saved.Message;
      EXPECT_TRUE(c.stillThere(odd)) << "the save leaves it standing";
    }
    for (int slot : {0, 1, 3, 4}) {
      const SlotHeader other = ReadSlotHeader(temp.Path(), slot);
      EXPECT_TRUE(other.Ok) << other.Message;
      EXPECT_EQ(other.NameText, kDash) << "slot " << slot;
    }
    EXPECT_TRUE(WriteSaveRecord(temp.Path(), 4, "Fine", 1, 40000.0, *FirstWaveState()).Ok);
  }
}

TEST(SlotFiles, SlotOutsideZeroToFourIsRefused) {
  TempFolder temp;
  EXPECT_FALSE(WriteSaveRecord(temp.Path(), 5, "x", 0, 0.0, *FirstWaveState()).Ok);
  EXPECT_FALSE(ReadSaveRecord(temp.Path(), -1).Ok);
  EXPECT_FALSE(ReadSlotHeader(temp.Path(), 5).Ok);
  EXPECT_TRUE(fs::is_empty(temp.Path()));
}

}  // namespace
}  // namespace zentrix
