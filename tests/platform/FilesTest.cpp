// Where the game finds its files: beside the executable in the build tree, in the data folder
// an install laid out apart from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/InstallLayout.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr) << file;
  std::fclose(f);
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
  // A prefix as an install lays it out, wherever it was unpacked.
  const fs::path bin = top_ / "prefix" / "games";
  const fs::path data = (bin / kDataFolderFromExecutable).lexically_normal();
  fs::create_directories(bin);
  Touch(data / kInstalledMarker);
  EXPECT_EQ(DataFolderOf(bin.string()), fs::path(data).lexically_normal().string());
  // The executable's folder as the system reports it, with a trailing separator.
  const std::string reported = DataFolderOf(bin.string() + "/");
  EXPECT_EQ(fs::path(reported), data.lexically_normal());
  EXPECT_NE(reported.back(), '/') << reported;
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

}  // namespace
}  // namespace zentrix
