// Laying out a wave, playing a cue and counting a kill must not touch the heap once warmed up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameHost.h"
#include "game/GameState.h"
#include "game/Rules.h"
#include "game/SideCounters.h"
#include "game/SoundCue.h"
#include "support/AllocationCounter.h"

namespace zentrix {
namespace {

// A host that keeps nothing, so that only the rules' own allocations are counted. Its kills
// caption lives in a fixed buffer, as a label's text would in a window that already shows it.
class QuietHost : public GameHost {
 public:
  void SetSideText(int index, std::string_view text) override {
    if (index == 0) {
      kills_.assign(text);
    }
    ++writes;
  }
  std::string_view SideText(int) const override { return kills_; }
  void ShowMessage(std::string_view, std::string_view) override { ++messages; }
  void PlaySoundFile(const std::string& path) override {
    ++sounds;
    lastPathLength = path.size();
  }
  float Random() override { return 0.25f; }
  const std::string& ProgramFolder() const override { return folder_; }

  int writes = 0;
  int messages = 0;
  int sounds = 0;
  size_t lastPathLength = 0;

 private:
  std::string kills_ = std::string(64, ' ');  // capacity for any kills total
  std::string folder_ = "/a/program/folder/long/enough/to/live/on/the/heap";
};

TEST(NoAllocation, WaveLayoutCuesAndKills) {
  QuietHost host;
  SetHost(&host);
  Game = GameState{};
  Game.Shields = 3;
  host.SetSideText(kKillsCounter, "41");
  PlaySoundCue(kCueShot);  // builds the cue paths for this folder once

  test::countAllocations = true;
  test::allocationCount = 0;
  {
    std::vector<int> probe(100);  // the counter itself must see this one
    asm volatile("" : : "g"(probe.data()) : "memory");
  }
  const long probed = test::allocationCount;
  const long before = test::allocationCount;
  Game.Wave = Variant::Int(997);
  NextWave();  // the largest wave
  NextWave();  // the wrap, message box included
  PlaySoundCue(kCueExplosion);
  AddKill();
  const long after = test::allocationCount;
  test::countAllocations = false;
  SetHost(nullptr);

  EXPECT_EQ(probed, 1) << "the counter does not see this program's allocations";
  EXPECT_EQ(after - before, 0) << "allocations while laying out waves, playing cues, counting";
  EXPECT_EQ(host.messages, 1);
  EXPECT_EQ(host.sounds, 4);
  EXPECT_EQ(host.lastPathLength,
            std::string("/a/program/folder/long/enough/to/live/on/the/heap/&H00002.ini").size());
  EXPECT_EQ(CounterValue(host.SideText(kKillsCounter)), 42);
}

}  // namespace
}  // namespace zentrix
