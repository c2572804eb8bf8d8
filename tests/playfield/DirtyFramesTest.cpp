// A frame costs what moved: restoring and presenting only the rectangles drawn this tick and the
// last gives, frame after frame, exactly the pictures of a full clear and a full copy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Rules.h"
#include "platform/App.h"
#include "platform/Control.h"
#include "platform/Files.h"
#include "playfield/PlayForm.h"
#include "support/FakeHost.h"
#include "support/GameInvariants.h"
#include "support/Headless.h"

namespace zentrix::test {
namespace {

namespace fs = std::filesystem;

uint64_t Fingerprint(const Surface& s) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over every pixel
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      h = (h ^ s.At(x, y)) * 1099511628211ull;
    }
  }
  return h;
}

struct Frame {
  uint64_t backBuffer;
  uint64_t playfield;
  uint64_t screen;  // the composed window
  bool operator==(const Frame&) const = default;
};

struct PlayedGame {
  std::vector<Frame> frames;
  int cleared = 0;
  int lost = 0;
  int launches = 0;
  std::string unsound;  // the first broken game-state invariant, with its tick and moment
};

class DirtyFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game's own files, but a backdrop with something on it: a restore that filled with
    // black instead of copying the backdrop would show.
    static int made = 0;
    folder = fs::temp_directory_path() /
             ("zentrix-frames-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    fs::remove_all(folder);
    fs::copy(GameFolder(), folder, fs::copy_options::recursive);
    Surface backdrop(kFrameWidth, 466);
    for (int y = 0; y < backdrop.Height(); ++y) {
      for (int x = 0; x < backdrop.Width(); ++x) {
        backdrop.Set(x, y, static_cast<Pixel>(((x / 8 + y / 8) % 2) * 0x00203040 + (y << 8)));
      }
    }
    ASSERT_TRUE(SavePicture(backdrop, (folder / "pictures/backdrop.png").string()));
    headless.emplace();
    SetProgramFolder(Utf8FromPath(folder));
  }
  void TearDown() override {
    DestroyPlayWindow();
    headless.reset();
    SetProgramFolder(GameFolder());
    fs::remove_all(folder);
  }

  // A seeded game of `ticks` frame ticks: steering, shots, warheads, waves cleared and a game
  // lost, every frame's pictures fingerprinted.
  PlayedGame Play(bool fullFrames, int ticks) {
    DestroyPlayWindow();
    PlayForm& play = PlayWindow();
    play.MakeSurfaces();
    play.Show();
    ScopedFakeHost host;  // a fresh Game and the same dice every run
    play.SetFullFrames(fullFrames);
    App& app = headless->app();
    app.SetFullRedraw(fullFrames);
    play.Timer1.SetEnabled(true);  // steering and firing cost as in play; the loop never runs it
    PlayedGame run;
    int tick = 0;
    // Only the first broken invariant is kept: the ones after it tend to follow from it.
    const auto check = [&](At at) {
      if (!run.unsound.empty())
        return;
      const std::vector<std::string> broken = PlayedStateViolations(Game, at);
      if (!broken.empty())
        run.unsound = "tick " + std::to_string(tick) + " (" + Describe(at) + "): " + broken[0];
    };
    // The Debrief's own screen is tested elsewhere; here the tick goes straight on, as after a
    // click on its continue button.
    play.showDebrief = [&] {
      check(At::MidTick);
      if (Game.WaveCleared == kTrue) {
        ++run.cleared;
        NextWave();
      } else {
        ++run.lost;
        NewGame();
      }
    };
    NewGame();
    Game.Wave = Variant::Int(5);
    NextWave();  // seven aliens, two rows
    Game.MultiShotsLevel = 3;
    Game.Shields = 2;
    std::mt19937 dice(2026);
    for (; tick < ticks; ++tick) {
      if (dice() % 2 == 0) {
        MouseEvent move;
        move.x = static_cast<float>(dice() % 695);
        play.Picture1_MouseMove(move);
      }
      if (dice() % 6 == 0)
        play.Picture1_MouseDown(MouseEvent{});
      if (tick % 250 == 100) {
        Game.Nukes = 1;
        ++run.launches;
        play.Form_KeyDown(kKeyReturn);
      }
      if (tick == ticks * 3 / 5) {
        // Out of power with no charge left: the ship blows up and the game is lost.
        Game.Shields = 0;
        Game.Power = -100000;
      }
      check(At::BetweenTicks);
      play.FrameTick();
      check(At::AfterTick);
      app.Redraw();
      run.frames.push_back({Fingerprint(play.Surfaces().BackBuffer),
                            Fingerprint(play.Picture1.DrawingSurface()),
                            Fingerprint(app.Composed())});
    }
    return run;
  }

  fs::path folder;
  std::optional<Headless> headless;
};

TEST_F(DirtyFrames, EveryFrameIsTheFullClearAndFullCopyPicture) {
  constexpr int kTicks = 2000;
  const PlayedGame full = Play(true, kTicks);
  const PlayedGame moved = Play(false, kTicks);
  // The game went everywhere it should, so the comparison means something.
  EXPECT_GT(full.cleared, 0);
  EXPECT_GT(full.lost, 0);
  EXPECT_GT(full.launches, 0);
  EXPECT_EQ(full.unsound, "");
  EXPECT_EQ(moved.unsound, "");
  EXPECT_EQ(moved.cleared, full.cleared);
  EXPECT_EQ(moved.lost, full.lost);
  EXPECT_FALSE(PlayWindow().Surfaces().PlainBackdrop()) << "restored with copies";
  ASSERT_EQ(moved.frames.size(), full.frames.size());
  for (size_t i = 0; i < full.frames.size(); ++i) {
    ASSERT_EQ(moved.frames[i].backBuffer, full.frames[i].backBuffer) << "back buffer, tick " << i;
    ASSERT_EQ(moved.frames[i].playfield, full.frames[i].playfield) << "playfield, tick " << i;
    ASSERT_EQ(moved.frames[i].screen, full.frames[i].screen) << "composed screen, tick " << i;
  }
}

TEST_F(DirtyFrames, EveryFrameIsTheFullPictureWhenComposedStraightIntoTheWindow) {
  // The game's own presentation on the dummy video driver: the screen is composed into the
  // window's pixels, and what is there frame after frame is what the full redraws put there.
  // The game's own backdrop too, black throughout, which the back buffer is restored from with
  // a fill.
  DestroyPlayWindow();
  headless.reset();
  headless.emplace(/*presenting=*/true);
  fs::copy_file(fs::path(GameFolder()) / "pictures/backdrop.png", folder / "pictures/backdrop.png",
                fs::copy_options::overwrite_existing);
  SetProgramFolder(Utf8FromPath(folder));
  constexpr int kTicks = 600;
  const PlayedGame full = Play(true, kTicks);
  const PlayedGame moved = Play(false, kTicks);
  EXPECT_TRUE(headless->app().Composed().IsView()) << "composed straight into the window";
  EXPECT_EQ(PlayWindow().Surfaces().PlainBackdrop(), std::optional<Pixel>(0))
      << "restored with a fill";
  ASSERT_EQ(moved.frames.size(), full.frames.size());
  for (size_t i = 0; i < full.frames.size(); ++i) {
    ASSERT_EQ(moved.frames[i], full.frames[i]) << "tick " << i;
  }
}

TEST_F(DirtyFrames, TheBackdropShowsWhereASpriteHasJustBeen) {
  PlayForm& play = PlayWindow();
  play.MakeSurfaces();
  ScopedFakeHost host;
  Game.Wave = Variant::Int(0);
  Game.Aliens[1].State = -8;  // no alien: the ship alone moves
  Game.RechargerLevel = 1;
  Game.BatteriesLevel = 1;
  Game.Power = 5000;
  for (int i = 1; i <= kStarCount; ++i) {
    Game.StarX[i] = Variant::Single(0.0f);
    Game.StarY[i] = Variant::Single(0.0f);
    Game.StarSpeed[i] = Variant::Single(0.0f);
  }
  Game.ShipX = Variant::Single(300.0f);
  play.FrameTick();
  Game.ShipX = Variant::Single(500.0f);
  play.FrameTick();
  const Surface& backdrop = play.Surfaces().Backdrop;
  const Surface& shown = play.Picture1.DrawingSurface();
  // Where the ship was drawn last tick (from x 262, row 392) the playfield shows the backdrop.
  for (int y = 392; y < 392 + 51 && y < shown.Height(); ++y) {
    for (int x = 262; x < 262 + 76; ++x) {
      ASSERT_EQ(shown.At(x, y), backdrop.At(x, y)) << x << "," << y;
    }
  }
  EXPECT_NE(backdrop.At(300, 400), 0u) << "the backdrop has content there";
}

}  // namespace
}  // namespace zentrix::test
