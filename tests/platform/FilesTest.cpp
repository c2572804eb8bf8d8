// Where the game finds its files: beside the executable in the build tree, in the data folder
// an install laid out apart from it; and whether a folder can take the saved games.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"
#include "platform/InstallLayout.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream made(file);
  ASSERT_TRUE(made) << file;
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    top_ = fs::temp_directory_path() / ("zentrix-files-" + std::to_string(getpid()));
    fs::remove_all(top_);
  }
  void TearDown() override { fs::remove_all(top_); }
  fs::path top_;
};

TEST_F(DataFolderTest, AnInstalledGameFindsItsDataFromItsOwnFolder) {
  // A prefix as an install lays it out, wherever it was unpacked: in a folder named in letters
  // beyond ASCII too.
  for (const fs::path& prefix : {top_ / "prefix", top_ / fs::path(u8"J\u00fcrgen \u2605")}) {
    const fs::path bin = prefix / "games";
    const fs::path data = (bin / kDataFolderFromExecutable).lexically_normal();
    fs::create_directories(bin);
    Touch(data / kInstalledMarker);
    EXPECT_EQ(PathFromUtf8(DataFolderOf(Utf8FromPath(bin))), data) << bin;
    // The executable's folder as the system reports it, with a trailing separator.
    const std::string reported = DataFolderOf(Utf8FromPath(bin) + "/");
    EXPECT_EQ(PathFromUtf8(reported), data) << bin;
    EXPECT_NE(reported.back(), '/') << reported;
  }
}

TEST_F(DataFolderTest, TheBuildTreeKeepsEverythingBesideTheExecutable) {
  // The build's game folder: pictures and cue files beside the executable, no marker anywhere.
  const fs::path game = top_ / "build" / "game";
  Touch(game / "pictures" / "ship.png");
  Touch(game / "&H00001.ini");
  EXPECT_EQ(DataFolderOf(game.string()), game.string());
  EXPECT_EQ(DataFolderOf(game.string() + "/"), game.string());
}

TEST_F(DataFolderTest, AnInstallWithoutItsMarkerIsNotTakenForOne) {
  // The data folder's place exists but holds no marker: some other program's files, or a
  // half-removed install. The game stays with its own folder.
  const fs::path bin = top_ / "prefix" / "games";
  fs::create_directories(bin);
  fs::create_directories((bin / kDataFolderFromExecutable).lexically_normal() / "pictures");
  EXPECT_EQ(DataFolderOf(bin.string()), bin.string());
}

// Writable means a file can be made there, found by trying: a file standing in the folder's place
// or below it has write permission all the same, and a system may show a folder as writable that
// is not (a read-only mount, Windows' Program Files).
TEST_F(DataFolderTest, AFolderIsWritableWhereAFileCanBeMade) {
  fs::create_directories(top_ / "empty");
  Touch(top_ / "file");
  const fs::path named = top_ / fs::path(u8"J\u00fcrgen \u2605");
  fs::create_directories(named);
  const struct {
    fs::path folder;
    bool writable;
    const char* what;
  } cases[] = {
      {top_ / "empty", true, "a folder that can be written"},
      {top_ / "missing", true, "a folder not made yet, in one that can be written"},
      {top_ / "file", false, "a file standing where the folder should be"},
      {top_ / "file" / "Savegame", false, "a folder that can't be made: a file is its parent"},
      {top_ / "missing" / "deeper" / "Savegame", false, "a folder whose parent is missing too"},
      {named / "Savegame", true, "a folder not made yet, in one named in letters beyond ASCII"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FolderWritable(Utf8FromPath(c.folder)), c.writable) << c.what;
  }
  // Trying leaves nothing behind and makes no folder.
  EXPECT_TRUE(fs::is_empty(top_ / "empty"));
  EXPECT_TRUE(fs::is_empty(named));
  EXPECT_FALSE(fs::exists(top_ / "missing"));
  EXPECT_EQ(std::distance(fs::directory_iterator(top_), fs::directory_iterator()), 3);
}

}  // namespace
}  // namespace zentrix
