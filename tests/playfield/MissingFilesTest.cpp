// A broken install: pictures and cue files missing or damaged leave the game running, draw
// nothing where their sprites would be, and are named on standard error at start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "game/GameState.h"
#include "platform/Files.h"
#include "playfield/PlayForm.h"
#include "support/FakeHost.h"
#include "support/Headless.h"

namespace zentrix::test {
namespace {

namespace fs = std::filesystem;

class MissingFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own for every test: the game reads (and reports) each picture once per path.
    static int made = 0;
    folder = fs::temp_directory_path() /
             ("zentrix-missing-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    fs::remove_all(folder);
    fs::copy(GameFolder(), folder, fs::copy_options::recursive);
    fs::remove(folder / "Savegame/Game1.sav");
    headless.emplace();
    SetProgramFolder(Utf8FromPath(folder));
  }
  void TearDown() override {
    host.reset();
    DestroyPlayWindow();
    headless.reset();
    SetProgramFolder(GameFolder());
    fs::remove_all(folder);
  }

  // Makes the play window's surfaces from the damaged folder; what start-up printed.
  std::string StartUp() {
    testing::internal::CaptureStderr();
    form = &PlayWindow();
    form->MakeSurfaces();
    std::string printed = testing::internal::GetCapturedStderr();
    host.emplace();
    return printed;
  }

  fs::path folder;
  std::optional<Headless> headless;
  PlayForm* form = nullptr;
  std::optional<ScopedFakeHost> host;
};

TEST_F(MissingFiles, EachMissingOrDamagedFileIsNamedOnceAndTheRestLoad) {
  fs::remove(folder / "pictures/aliens.png");
  std::ofstream(folder / "pictures/ship.png", std::ios::trunc) << "not a picture";
  fs::remove(folder / "&H00002.ini");
  const std::string printed = StartUp();
  for (const char* name : {"pictures/aliens.png", "pictures/ship.png", "&H00002.ini"}) {
    // Named as the game opened it: the program folder, then "/" and the file (every system
    // takes "/" between folders, Windows too).
    const std::string path = Utf8FromPath(folder) + "/" + name;
    EXPECT_NE(printed.find(path), std::string::npos) << path << " not named in:\n" << printed;
  }
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 3) << printed;
  EXPECT_FALSE(form->Surfaces().AlienSheet.Valid());
  EXPECT_FALSE(form->Surfaces().ShipSheet.Valid());
  EXPECT_TRUE(form->Surfaces().StarSheet.Valid());
  EXPECT_TRUE(form->Surfaces().ShieldedShipSheet.Valid());
}

// A star behind an alien and the ship whose sheets can't be read stays in view.
TEST_F(MissingFiles, ASheetThatCantBeReadDrawsNothing) {
  fs::remove(folder / "pictures/aliens.png");
  std::ofstream(folder / "pictures/ship.png", std::ios::trunc) << "not a picture";
  StartUp();
  Game.Wave = Variant::Int(0);
  Game.Aliens[1] = AlienRecord{};  // drawn at (125, 2) in the first tick
  Game.RechargerLevel = 1;
  Game.BatteriesLevel = 1;
  Game.Power = 5000;
  Game.ShipX = Variant::Single(300.0f);  // drawn from (262, 392)
  for (int i = 1; i <= kStarCount; ++i) {
    Game.StarX[i] = Variant::Single(0.0f);
    Game.StarY[i] = Variant::Single(460.0f);
    Game.StarSpeed[i] = Variant::Single(0.0f);
    Game.StarKind[i] = 1;
  }
  // Star 1 under the alien, star 2 under the ship: the centres of their plus signs.
  Game.StarX[1] = Variant::Single(150.0f);
  Game.StarY[1] = Variant::Single(10.0f);
  Game.StarX[2] = Variant::Single(290.0f);
  Game.StarY[2] = Variant::Single(410.0f);
  form->FrameTick();
  ASSERT_GE(Game.Aliens[1].State, 0) << "the alien is live and was drawn over the star";
  const Surface& back = form->Surfaces().BackBuffer;
  EXPECT_EQ(back.At(151, 11), 0x00FFFFFFu) << "the star behind the alien";
  EXPECT_EQ(back.At(291, 411), 0x00FFFFFFu) << "the star behind the ship";
}

}  // namespace
}  // namespace zentrix::test
