// Where the slot files go: beside the program while it can be written, else the user's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "os/Utf8Path.h"
#include "savegame/SaveFolder.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;

TEST(SaveFolder, BesideTheProgramUnlessItCantBeWrittenOrIsInstalled) {
  const fs::path program = fs::temp_directory_path() / ("zentrix-prog-" + std::to_string(getpid()));
  fs::create_directories(program);
  const fs::path installed = program / "installed";
  fs::create_directories(installed);
  ASSERT_TRUE(std::ofstream(installed / "zentrix.installed"));
  const fs::path blocked = program / "blocked";
  fs::create_directories(blocked);
  ASSERT_TRUE(std::ofstream(blocked / "Savegame"));
  // A player's folder named in letters beyond ASCII.
  const fs::path named = program / fs::path(u8"J\u00fcrgen \u2605 \u0414\u0430\u0448\u0430");
  fs::create_directories(named);
  struct Case {
    std::string programFolder;
    fs::path expected;
    int userFolderAsked;
  } cases[] = {
      // A fresh install beside the program: no "Savegame" yet, but it can be made.
      {Utf8FromPath(program), program / "Savegame", 0},
      {Utf8FromPath(named), named / "Savegame", 0},
      // An installed game whose folder can't be written (here: one that can't even exist).
      {"/nonexistent-zentrix/lib/zentrix", fs::path("/home/player/.local/zentrix/Savegame"), 1},
      // An installed game in a folder the player could write into: still the user's folder.
      {Utf8FromPath(installed), fs::path("/home/player/.local/zentrix/Savegame"), 1},
      // A file called "Savegame" beside the program: no slot file could ever be made in it.
      {Utf8FromPath(blocked), fs::path("/home/player/.local/zentrix/Savegame"), 1},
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
