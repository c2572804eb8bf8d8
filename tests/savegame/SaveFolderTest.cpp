// Where the slot files go: beside the program while it can be written, else the user's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "savegame/SaveFolder.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;

TEST(SaveFolder, BesideTheProgramUnlessItCantBeWrittenOrIsInstalled) {
  const fs::path program = fs::temp_directory_path() / ("zentrix-prog-" + std::to_string(getpid()));
  fs::create_directories(program);
  const fs::path installed = program / "installed";
  fs::create_directories(installed);
  std::FILE* marker = std::fopen((installed / "zentrix.installed").c_str(), "w");
  ASSERT_NE(marker, nullptr);
  std::fclose(marker);
  const fs::path blocked = program / "blocked";
  fs::create_directories(blocked);
  std::FILE* savegameFile = std::fopen((blocked / "Savegame").c_str(), "w");
  ASSERT_NE(savegameFile, nullptr);
  std::fclose(savegameFile);
  struct Case {
    std::string programFolder;
    fs::path expected;
    int userFolderAsked;
  } cases[] = {
      // A fresh install beside the program: no "Savegame" yet, but it can be made.
      {program.string(), program / "Savegame", 0},
      // An installed game whose folder can't be written (here: one that can't even exist).
      {"/nonexistent-zentrix/lib/zentrix", fs::path("/home/player/.local/zentrix/Savegame"), 1},
      // An installed game in a folder the player could write into: still the user's folder.
      {installed.string(), fs::path("/home/player/.local/zentrix/Savegame"), 1},
      // A file called "Savegame" beside the program: no slot file could ever be made in it.
      {blocked.string(), fs::path("/home/player/.local/zentrix/Savegame"), 1},
  };
  for (const Case& c : cases) {
    int asked = 0;
    fs::path chosen = ChooseSaveFolder(c.programFolder, [&] {
      ++asked;
      return std::string("/home/player/.local/zentrix");
    });
    EXPECT_EQ(chosen, c.expected) << c.programFolder;
    EXPECT_EQ(asked, c.userFolderAsked) << "the user's folder is made only when needed";
  }
  fs::remove_all(program);
}

}  // namespace
}  // namespace zentrix
