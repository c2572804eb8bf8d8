// The frame is the rules' draws and nothing else: the backdrop, then every reported sprite in
// order.
#include <gtest/gtest.h>

#include "PlayfieldFixture.h"
#include "support/DrawPrinting.h"

namespace zentrix::test {
namespace {

class TickDraws : public PlayfieldTest {
 protected:
  // The backdrop with the first `count` reported draws masked onto it, as the test composes it.
  Surface Composed(int count) {
    Surface frame = S().Backdrop;
    const DrawList& draws = form->TickDraws();
    for (int i = 0; i < count; ++i) {
      const SpriteDraw& d = draws[i];
      MaskedDraw(frame, d.x, d.y, d.w, d.h, S().SheetSurface(d.sheet), d.frameX, d.h, 0);
    }
    return frame;
  }

  // The first pixel where the back buffer differs from `expected`, or -1.
  int FirstDifference(const Surface& expected) {
    const Surface& back = S().BackBuffer;
    for (int y = 0; y < back.Height(); ++y) {
      for (int x = 0; x < back.Width(); ++x) {
        if (back.At(x, y) != expected.At(x, y)) {
          return y * back.Width() + x;
        }
      }
    }
    return -1;
  }
};

TEST_F(TickDraws, TheBackBufferIsTheBackdropWithEveryReportedSpriteInOrder) {
  for (int i = 1; i <= kStarCount; ++i) {
    Game.StarX[i] = Variant::Single(static_cast<float>(33 * i));
    Game.StarY[i] = Variant::Single(static_cast<float>(21 * i));
    Game.StarSpeed[i] = Variant::Single(static_cast<float>(i % 4));
    Game.StarKind[i] = static_cast<int16_t>(i % 2);
  }
  Game.Shields = 2;
  Game.ShipX = Variant::Single(330.0f);
  Game.ShipFrame = 4;
  Game.PowerShotsLevel = 4;
  for (int slot : {1, 3}) {
    Game.ShotActive[slot] = kTrue;
    Game.ShotX[slot] = static_cast<int16_t>(300 + 10 * slot);
    Game.ShotY[slot] = 330;  // over the ship, under the aliens
  }
  Game.NukeActive = kTrue;
  Game.NukeX = 280;
  Game.NukeY = 300;
  Game.NukeFrame = 1;
  SetWave(4);
  for (int i = 1; i <= 4; ++i) {
    Game.Aliens[i] = AlienRecord{};
    Game.Aliens[i].Column = static_cast<int16_t>(100 * (i - 1));
    Game.Aliens[i].Y = static_cast<int16_t>(60 * i);
  }
  Game.Aliens[5].State = -4;  // exploding over the second alien
  Game.Aliens[5].X = 200.0f;
  Game.Aliens[5].Y = 110;
  Game.AlienFrame = 7;

  form->FrameTick();

  const DrawList& draws = form->TickDraws();
  ASSERT_EQ(draws.Size(), 20 + 1 + 2 + 1 + 5);
  EXPECT_EQ(draws[20].sheet, Sheet::ShieldedShip);
  EXPECT_EQ(draws[21].sheet, Sheet::Shot);
  EXPECT_EQ(draws[23].sheet, Sheet::Nuke);
  EXPECT_EQ(draws[28], (SpriteDraw{Sheet::Explosion, 192, 64, 64, 200, 110}));
  EXPECT_EQ(FirstDifference(Composed(draws.Size())), -1);
  EXPECT_NE(FirstDifference(S().Backdrop), -1) << "something was drawn at all";
}

TEST_F(TickDraws, ALostGamesStarsAreOnTheBackBufferWhenTheDebriefOpens) {
  for (int i = 1; i <= kStarCount; ++i) {
    Game.StarX[i] = Variant::Single(static_cast<float>(30 * i));
    Game.StarY[i] = Variant::Single(static_cast<float>(20 * i));
    Game.StarKind[i] = 1;
  }
  Game.Shields = -7;
  SetWave(0);
  Game.Aliens[1] = AlienRecord{};  // live: drawn only after the Debrief
  Game.Aliens[1].Y = 200;
  int opened = 0;
  form->showDebrief = [&] {
    ++opened;
    EXPECT_EQ(form->TickDraws().Size(), kStarCount);
    EXPECT_EQ(FirstDifference(Composed(kStarCount)), -1);
  };
  form->FrameTick();
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(form->TickDraws().Size(), kStarCount + 1);
  EXPECT_EQ(form->TickDraws()[kStarCount].sheet, Sheet::Alien);
  EXPECT_EQ(FirstDifference(Composed(kStarCount + 1)), -1);
}

// The Debrief of a lost game opens halfway through drawing the next frame; underneath it the
// playfield still shows the frame presented last, and the new one only once the tick presents it.
TEST_F(TickDraws, ThePlayfieldShowsTheLastPresentedFrameWhileALostGamesDebriefIsOpen) {
  for (int i = 1; i <= kStarCount; ++i) {
    Game.StarX[i] = Variant::Single(static_cast<float>(30 * i));
    Game.StarY[i] = Variant::Single(static_cast<float>(20 * i));
    Game.StarSpeed[i] = Variant::Single(3.0f);
    Game.StarKind[i] = 1;
  }
  Game.Shields = 1;
  SetWave(0);
  Game.Aliens[1] = AlienRecord{};
  Game.Aliens[1].Y = 200;
  form->FrameTick();
  form->FrameTick();
  const Surface presented = form->Picture1.DrawingSurface();
  const auto same = [](const Surface& a, const Surface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
      return false;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.At(x, y) != b.At(x, y))
          return false;
    return true;
  };
  Game.Shields = -7;
  int opened = 0;
  form->showDebrief = [&] {
    ++opened;
    EXPECT_TRUE(same(form->Picture1.DrawingSurface(), presented));
  };
  form->FrameTick();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(same(form->Picture1.DrawingSurface(), presented)) << "the stars moved on";
  const Surface& shown = form->Picture1.DrawingSurface();
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x)
      ASSERT_EQ(shown.At(x, y), S().BackBuffer.At(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace zentrix::test
