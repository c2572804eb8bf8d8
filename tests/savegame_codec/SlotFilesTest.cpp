// The slot-file operations on real files in a throw-away folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "savegame/codec/OleDate.h"
#include "savegame/codec/SlotFiles.h"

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

TEST(SlotFiles, ReadOnlyFolderFailsAndKeepsTheOldSave) {
  TempFolder temp;
  ASSERT_TRUE(WriteSaveRecord(temp.Path(), 0, "Old", 1, 40000.0, *FirstWaveState()).Ok);
  const auto old = FileBytes(SlotFilePath(temp.Path(), 0));
  fs::permissions(temp.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Tried, as the game finds it out: root writes anywhere, and on Windows a read-only folder
  // still takes new files.
  if (std::ofstream(temp.Path() / "probe")) {
    GTEST_SKIP() << "a read-only folder takes new files for this user on this system";
  }
  const SaveResult result = WriteSaveRecord(temp.Path(), 0, "New", 2, 40001.0, *BusyWaveState(3));
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Message.find("could not be saved"), std::string::npos) << result.Message;
  EXPECT_EQ(FileBytes(SlotFilePath(temp.Path(), 0)), old);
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
