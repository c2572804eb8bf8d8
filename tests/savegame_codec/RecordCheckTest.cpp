// Records the game can't produce and mustn't run are refused as damaged, and nothing is loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "savegame/codec/SaveRecord.h"
#include "savegame/codec/SlotFiles.h"
#include "support/GameInvariants.h"

namespace zentrix {
namespace {

using testing::BusyWaveState;
using testing::PutFloat;
using testing::PutInt16;
using testing::PutInt32;

// Float32 values no game state can hold, written over star and alien fields that the checks must
// refuse.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Wave 4: five aliens, every star a float32, so stars start at 120 and aliens at 520.
std::vector<uint8_t> ValidBytes() {
  // Each call encodes anew, so every patch starts from untouched bytes; BusyWaveState(4) stores
  // aliens 1 to 5, giving 520 + 5 * 14 = 590 bytes.
  return EncodeSaveRecord(MakeSaveRecord("Valid", 9, 40000.5, *BusyWaveState(4)));
}

// These offsets hold only while every star is float32. A star is then 20 bytes: StarX code at +0
// and value at +2, StarY at +6 and +8, StarSpeed at +12 and +14, and StarKind at +18. Star n
// therefore starts at kStar1 + (n - 1) * 20.
constexpr std::size_t kStar1 = 120;
// Aliens are 14 bytes each: State at +0, X float at +2, Y at +6, Column at +8 and Phase float at
// +10. Alien n starts at kAlien1 + (n - 1) * 14.
constexpr std::size_t kAlien1 = 520;

// One damaging or boundary edit: apply changes the encoded bytes in place, and reasonMentions is
// the text the refusal message must contain.
struct Patch {
  const char* what;
  std::function<void(std::vector<uint8_t>&)> apply;
  const char* reasonMentions;  // nullptr: the record must still load
};

// Built once and shared. Cases with a reason must be refused as damaged; those with nullptr sit at
// the edge of what loads. The fixed offsets are time code 38, Wave code 50 and value 52, WaveKills
// 54, then the levels, Shields 70, Nukes 74, Power 76, the nuke fields 80 to 86, ShotSlot 88, and
// five 6-byte shot slots from 90.
const std::vector<Patch>& Patches() {
  static const std::vector<Patch> patches = {
      {"time code 2", [](auto& b) { PutInt16(b, 38, 2); }, "time saved"},
      {"time code 0 inside the file", [](auto& b) { PutInt16(b, 38, 0); }, "time saved"},
      {"Wave as float32", [](auto& b) { PutInt16(b, 50, 4); }, "Wave has type code 4"},
      {"Wave code 9", [](auto& b) { PutInt16(b, 50, 9); }, "Wave has type code 9"},
      {"Wave 999", [](auto& b) { PutInt16(b, 52, 999); }, "Wave"},
      {"Wave -1", [](auto& b) { PutInt16(b, 52, -1); }, "Wave"},
      {"Wave 32767", [](auto& b) { PutInt16(b, 52, 32767); }, "Wave"},
      {"WaveKills -1", [](auto& b) { PutInt16(b, 54, -1); }, "WaveKills"},
      {"WaveKills 30000", [](auto& b) { PutInt16(b, 54, 30000); }, "WaveKills"},
      {"WaveKills 5 (cleared wave)", [](auto& b) { PutInt16(b, 54, 5); }, nullptr},
      {"MultiShotsLevel 6", [](auto& b) { PutInt32(b, 56, 6); }, "MultiShotsLevel"},
      {"MultiShotsLevel 0 with power", [](auto& b) { PutInt32(b, 56, 0); }, "MultiShotsLevel"},
      {"PowerShotsLevel 0 with power", [](auto& b) { PutInt16(b, 60, 0); }, "PowerShotsLevel"},
      {"PowerShotsLevel -1", [](auto& b) { PutInt16(b, 60, -1); }, "PowerShotsLevel"},
      {"ThrustersLevel 9", [](auto& b) { PutInt16(b, 62, 9); }, "ThrustersLevel"},
      {"RechargerLevel 0 with power", [](auto& b) { PutInt16(b, 64, 0); }, "RechargerLevel"},
      {"BatteriesLevel 300000", [](auto& b) { PutInt32(b, 66, 300000); }, "BatteriesLevel"},
      {"levels 0 with Power 0",
       [](auto& b) {
         // Only MultiShotsLevel, PowerShotsLevel and Power are zeroed: the zero levels refused
         // above while Power is 15321 must load once Power is 0.
         PutInt32(b, 56, 0);
         PutInt16(b, 60, 0);
         PutInt32(b, 76, 0);
       },
       nullptr},
      {"Shields 11", [](auto& b) { PutInt32(b, 70, 11); }, "Shields"},
      {"Shields at the 32-bit minimum", [](auto& b) { PutInt32(b, 70, INT32_MIN); }, "Shields"},
      {"Shields -7 (game lost)", [](auto& b) { PutInt32(b, 70, -7); }, nullptr},
      {"Nukes 11", [](auto& b) { PutInt16(b, 74, 11); }, "Nukes"},
      {"Nukes -1", [](auto& b) { PutInt16(b, 74, -1); }, "Nukes"},
      {"Power 2e9", [](auto& b) { PutInt32(b, 76, 2'000'000'000); }, "Power"},
      {"Power -4000 (costs ran it down)", [](auto& b) { PutInt32(b, 76, -4000); }, nullptr},
      {"NukeActive 1", [](auto& b) { PutInt16(b, 80, 1); }, "NukeActive"},
      {"NukeStage 9", [](auto& b) { PutInt16(b, 82, 9); }, "NukeStage"},
      {"NukeStage -1", [](auto& b) { PutInt16(b, 82, -1); }, "NukeStage"},
      {"NukeStage 8 (resolving)", [](auto& b) { PutInt16(b, 82, 8); }, nullptr},
      {"NukeX 5000", [](auto& b) { PutInt16(b, 84, 5000); }, "NukeX"},
      {"NukeY -32768", [](auto& b) { PutInt16(b, 86, -32768); }, "NukeY"},
      {"ShotSlot -1", [](auto& b) { PutInt16(b, 88, -1); }, "ShotSlot"},
      {"ShotSlot 500 (many clicks)", [](auto& b) { PutInt16(b, 88, 500); }, nullptr},
      {"ShotActive(1) 5", [](auto& b) { PutInt16(b, 90, 5); }, "ShotActive(1)"},
      {"ShotY(5) 30000", [](auto& b) { PutInt16(b, 118, 30000); }, "ShotY(5)"},
      {"StarX(1) as int16", [](auto& b) { PutInt16(b, kStar1, 2); }, "StarX has type code 2"},
      {"StarX(1) 699", [](auto& b) { PutFloat(b, kStar1 + 2, 699.0f); }, "StarX(1)"},
      {"StarX(1) 1.5", [](auto& b) { PutFloat(b, kStar1 + 2, 1.5f); }, "StarX(1)"},
      {"StarX(1) NaN", [](auto& b) { PutFloat(b, kStar1 + 2, kNaN); }, "StarX(1)"},
      {"StarY(1) code 7", [](auto& b) { PutInt16(b, kStar1 + 6, 7); }, "StarY has type code 7"},
      {"StarY(1) -1", [](auto& b) { PutFloat(b, kStar1 + 8, -1.0f); }, "StarY(1)"},
      {"StarY(1) infinite", [](auto& b) { PutFloat(b, kStar1 + 8, kInfinity); }, "StarY(1)"},
      {"StarSpeed(1) 20", [](auto& b) { PutFloat(b, kStar1 + 14, 20.0f); }, "StarSpeed(1)"},
      {"StarSpeed(1) code 3", [](auto& b) { PutInt16(b, kStar1 + 12, 3); }, "StarSpeed has type"},
      {"StarKind(1) 2", [](auto& b) { PutInt16(b, kStar1 + 18, 2); }, "StarKind(1)"},
      {"StarKind(20) -1", [](auto& b) { PutInt16(b, kStar1 + 19 * 20 + 18, -1); }, "StarKind(20)"},
      {"Aliens(1).X NaN", [](auto& b) { PutFloat(b, kAlien1 + 2, kNaN); }, "Aliens(1).X"},
      {"Aliens(1).X 1e30", [](auto& b) { PutFloat(b, kAlien1 + 2, 1e30f); }, "Aliens(1).X"},
      {"Aliens(1).Y 2000", [](auto& b) { PutInt16(b, kAlien1 + 6, 2000); }, "Aliens(1).Y"},
      {"Aliens(5).Column 50", [](auto& b) { PutInt16(b, kAlien1 + 4 * 14 + 8, 50); },
       "Aliens(5).Column"},
      {"Aliens(5).Column 500", [](auto& b) { PutInt16(b, kAlien1 + 4 * 14 + 8, 500); },
       "Aliens(5).Column"},
      {"Aliens(2).Phase -1", [](auto& b) { PutFloat(b, kAlien1 + 14 + 10, -1.0f); },
       "Aliens(2).Phase"},
      {"Aliens(2).Phase infinite", [](auto& b) { PutFloat(b, kAlien1 + 14 + 10, kInfinity); },
       "Aliens(2).Phase"},
      {"Aliens(2).Phase 31100 (about to wrap)",
       [](auto& b) { PutFloat(b, kAlien1 + 14 + 10, 31100.0f); }, nullptr},
      {"Aliens(3).State -32768 (inert)", [](auto& b) { PutInt16(b, kAlien1 + 28, -32768); },
       nullptr},
      // The edges of what loads: each must still be a state the rules can run on.
      {"WaveKills 1000", [](auto& b) { PutInt16(b, 54, 1000); }, nullptr},
      {"Shields -2e9 (many waves lost)", [](auto& b) { PutInt32(b, 70, -2'000'000'000); }, nullptr},
      {"Power 1e9", [](auto& b) { PutInt32(b, 76, 1'000'000'000); }, nullptr},
      {"Power -1e9", [](auto& b) { PutInt32(b, 76, -1'000'000'000); }, nullptr},
      {"NukeX -1000, NukeY 1000",
       [](auto& b) {
         // Both must load, while NukeX 5000 and NukeY -32768 above are refused.
         PutInt16(b, 84, -1000);
         PutInt16(b, 86, 1000);
       },
       nullptr},
      {"ShotSlot 10000", [](auto& b) { PutInt16(b, 88, 10000); }, nullptr},
      {"ShotX(1) 1000, ShotY(5) -1000",
       [](auto& b) {
         // Offset 92 is ShotX of slot 1 (90 + 2) and 118 is ShotY of slot 5 (90 + 4 * 6 + 4).
         PutInt16(b, 92, 1000);
         PutInt16(b, 118, -1000);
       },
       nullptr},
      {"StarY(1) 500, past the wrap line", [](auto& b) { PutFloat(b, kStar1 + 8, 500.0f); },
       nullptr},
      {"StarX(20) 698, StarSpeed(20) 19",
       [](auto& b) {
         // Star 20 starts at 120 + 19 * 20 = 500; 698 and 19 load, while one step past them (699,
         // speed 20) is refused.
         PutFloat(b, kStar1 + 19 * 20 + 2, 698.0f);
         PutFloat(b, kStar1 + 19 * 20 + 14, 19.0f);
       },
       nullptr},
      {"Aliens(1) at X -100, Y -11000, Phase 31500",
       [](auto& b) {
         // The three edits go to X, Y and Phase of alien 1; Phase 31500 is past the 31100 case
         // above and must still load.
         PutFloat(b, kAlien1 + 2, -100.0f);
         PutInt16(b, kAlien1 + 6, -11000);
         PutFloat(b, kAlien1 + 10, 31500.0f);
       },
       nullptr},
      {"Aliens(2) at X 800, Y 1000",
       [](auto& b) {
         // Alien 2 starts at kAlien1 + 14; these must load, while X 1e30 and Y 2000 for alien 1
         // are refused.
         PutFloat(b, kAlien1 + 14 + 2, 800.0f);
         PutInt16(b, kAlien1 + 14 + 6, 1000);
       },
       nullptr},
      {"Aliens(4).State 7 (alive, taking eight hits)",
       [](auto& b) { PutInt16(b, kAlien1 + 3 * 14, 7); }, nullptr},
  };
  return patches;
}

// This is the baseline: the unpatched bytes load undamaged, so each refusal in the next test comes
// from its patch alone.
TEST(SaveRecordCheck, ValidRecordLoads) {
  const LoadResult loaded = ParseSaveRecord(ValidBytes());
  ASSERT_TRUE(loaded.Ok) << loaded.Message;
  EXPECT_FALSE(loaded.Damaged);
}

// Every patch is written to slot 2 of one folder, each write replacing the last. Each is loaded
// over a wave 9 state, so a load that went through shows up as Wave 4.
TEST(SaveRecordCheck, DamagedRecordsAreRefusedAndLoadNothing) {
  testing::TempFolder folder;
  for (const Patch& patch : Patches()) {
    auto bytes = ValidBytes();
    patch.apply(bytes);
    testing::WriteFileBytes(SlotFilePath(folder.Path(), 2), bytes);

    auto state = BusyWaveState(9);
    // Name, kills and date are fixed, so before and after differ only if the load changed a game
    // variable.
    const auto before = EncodeSaveRecord(MakeSaveRecord("x", 0, 0.0, *state));
    const LoadResult loaded = LoadSaveRecord(folder.Path(), 2, *state);
    const auto after = EncodeSaveRecord(MakeSaveRecord("x", 0, 0.0, *state));

    // Accepted edges must replace the state and leave one that passes every loadable-state check.
    if (patch.reasonMentions == nullptr) {
      EXPECT_TRUE(loaded.Ok) << patch.what << ": " << loaded.Message;
      EXPECT_EQ(state->Wave, Variant::Int(4)) << patch.what << " was loaded";
      EXPECT_EQ(test::LoadableStateViolations(*state), std::vector<std::string>{})
          << patch.what << " loaded a state the rules can't run on";
      continue;
    }
    EXPECT_FALSE(loaded.Ok) << patch.what;
    EXPECT_TRUE(loaded.Damaged) << patch.what;
    EXPECT_NE(loaded.Message.find("damaged"), std::string::npos) << loaded.Message;
    EXPECT_NE(loaded.Message.find(patch.reasonMentions), std::string::npos)
        << patch.what << " gave: " << loaded.Message;
    // A refusal must leave the target untouched, and the refused record must not be appliable
    // later either.
    EXPECT_EQ(before, after) << patch.what << " changed the game state";
    EXPECT_FALSE(ApplySaveRecord(loaded.Record, *state)) << patch.what << " could still be applied";
  }
}

// BusyWaveState(998) stores aliens 1 to 999, 14 bytes each after the 520-byte head. The parsed
// list holds one entry more than that, so index 999 is the last alien.
TEST(SaveRecordCheck, LargestWaveLoadsAndOneMoreIsRefused) {
  auto state = BusyWaveState(998);
  auto bytes = EncodeSaveRecord(MakeSaveRecord("Last", 0, 1.0, *state));
  ASSERT_EQ(bytes.size(), 520u + 14 * 999);
  LoadResult loaded = ParseSaveRecord(bytes);
  ASSERT_TRUE(loaded.Ok) << loaded.Message;
  ASSERT_EQ(loaded.Record.Aliens.size(), 1000u);
  EXPECT_EQ(loaded.Record.Aliens[999].Column, state->Aliens[999].Column);

  // Only Wave changes, to 999; the record must then be refused as damaged, so 998 is the largest
  // wave that loads.
  PutInt16(bytes, 52, 999);
  loaded = ParseSaveRecord(bytes);
  EXPECT_TRUE(loaded.Damaged);
}

}  // namespace
}  // namespace zentrix
