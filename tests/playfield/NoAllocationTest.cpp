// A frame tick must not touch the heap, at the smallest wave or the largest.
#include <gtest/gtest.h>

#include <vector>

#include "PlayfieldFixture.h"
#include "game/Rules.h"
#include "support/AllocationCounter.h"
#include "support/GameInvariants.h"

namespace zentrix::test {
namespace {

class NoAllocation : public PlayfieldTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoAllocation, FrameTickAllocatesNothing) {
  // The real play window is the host here: captions live in its labels.
  host.reset();
  SetHost(&form->host);
  form->showDebrief = [] {};
  NewGame();
  if (GetParam() > 0) {
    Game.Wave = Variant::Int(static_cast<int16_t>(GetParam() - 1));
    NextWave();
  }
  Game.Shields = 3;
  Game.Nukes = 2;
  Game.MultiShotsLevel = 5;
  form->Timer1.SetEnabled(true);
  for (int i = 0; i < 120; ++i) {
    form->FrameTick();  // aliens on their way down, some on the playfield
  }
  Game.ShipX = Variant::Single(200.0f);
  form->FireShot();
  form->Form_KeyDown(13);

  countAllocations = true;
  allocationCount = 0;
  {
    std::vector<int> probe(100);  // the counter itself must see this one
    asm volatile("" : : "g"(probe.data()) : "memory");
  }
  ASSERT_EQ(allocationCount, 1);
  allocationCount = 0;
  for (int i = 0; i < 60; ++i) {
    form->FrameTick();
  }
  countAllocations = false;
  EXPECT_EQ(allocationCount, 0) << "allocations in 60 ticks at wave " << GetParam();
  EXPECT_EQ(WaveNumber(Game), GetParam());
  EXPECT_EQ(PlayedStateViolations(Game, At::AfterTick), std::vector<std::string>{})
      << "180 ticks into wave " << GetParam();
  SetHost(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Waves, NoAllocation, ::testing::Values(0, 998),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Wave" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zentrix::test
