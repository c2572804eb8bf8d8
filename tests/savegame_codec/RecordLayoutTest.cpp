// The record's bytes: offsets and widths of every field, variant codes, lengths and round trips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CodecTestSupport.h"
#include "savegame/codec/OleDate.h"
#include "savegame/codec/SaveRecord.h"

namespace zentrix {
namespace {

using testing::BusyWaveState;
using testing::FirstWaveState;

// 6 February 2000 14:30:00.
const double kExampleNow = OleDateFromCalendar({2000, 2, 6, 14, 30, 0});

// A fixed name and moment of saving keep the first 48 bytes (name, date, time) alike in every
// test, so only kills and the game state vary.
std::vector<uint8_t> Encode(const GameState& state, int32_t kills = 0) {
  return EncodeSaveRecord(MakeSaveRecord("Pilot", kills, kExampleNow, state));
}

// Copies count bytes starting at offset; offset + count must not pass bytes.size().
std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, std::size_t offset,
                           std::size_t count) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(offset),
          bytes.begin() + static_cast<std::ptrdiff_t>(offset + count)};
}

// Wave 0 stores one alien: 520 + 14 = 534 bytes. The Wave variant at 50 is code 2 followed by the
// value 0, 4 bytes in all.
TEST(SaveRecordLayout, FirstWaveSaveIs534BytesWithWaveAsInt16) {
  const auto bytes = Encode(*FirstWaveState());
  ASSERT_EQ(bytes.size(), 534u);
  EXPECT_EQ(Slice(bytes, 50, 4), (std::vector<uint8_t>{0x02, 0x00, 0x00, 0x00}));
  // Every star is three float32 variants and its kind: 20 bytes from offset 120.
  EXPECT_EQ(Slice(bytes, 120, 2), (std::vector<uint8_t>{0x04, 0x00}));
  // 126 and 132 are the type codes of StarY(1) and StarSpeed(1), each 6 bytes after the one
  // before.
  EXPECT_EQ(Slice(bytes, 126, 2), (std::vector<uint8_t>{0x04, 0x00}));
  EXPECT_EQ(Slice(bytes, 132, 2), (std::vector<uint8_t>{0x04, 0x00}));
  EXPECT_EQ(Slice(bytes, 140, 2), (std::vector<uint8_t>{0x04, 0x00})) << "star 2 starts at 140";
}

// The date at 30 is a bare 8-byte double holding the whole days, read back as 36562.0 in the
// round-trip test. The time at 38 is a variant of code 7 carrying the fraction of the day, 29/48
// for 14:30.
TEST(SaveRecordLayout, ExampleDateAndTimeBytes) {
  const auto bytes = Encode(*FirstWaveState());
  EXPECT_EQ(Slice(bytes, 30, 8),
            (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x40, 0xDA, 0xE1, 0x40}));
  EXPECT_EQ(Slice(bytes, 38, 10),
            (std::vector<uint8_t>{0x07, 0x00, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xE3, 0x3F}));
}

// The name takes exactly bytes 0 to 29: shorter names are filled with spaces and longer ones are
// cut at 30 characters.
TEST(SaveRecordLayout, NameIsPaddedWithSpacesOrCut) {
  auto bytes = EncodeSaveRecord(MakeSaveRecord("Ace", 0, kExampleNow, *FirstWaveState()));
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 30), "Ace" + std::string(27, ' '));
  bytes = EncodeSaveRecord(MakeSaveRecord("0123456789012345678901234567890123456789", 0,
                                          kExampleNow, *FirstWaveState()));
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 30), "012345678901234567890123456789");
  EXPECT_EQ(bytes.size(), 534u) << "a long name must not push the fields along";
  // Windows-1252 holds the euro sign as 0x80; a character it can't hold becomes "?".
  bytes = EncodeSaveRecord(
      MakeSaveRecord("\xE2\x82\xAC\xC3\xA9\xE6\x97\xA5", 0, kExampleNow, *FirstWaveState()));
  // The UTF-8 input holds a euro sign, an e acute and one character outside Windows-1252; the
  // fourth byte is the padding space.
  EXPECT_EQ(Slice(bytes, 0, 4), (std::vector<uint8_t>{0x80, 0xE9, '?', ' '}));
}

// Each scalar field at the offset and width the layout fixes, given distinct values.
TEST(SaveRecordLayout, ScalarFieldsSitAtTheirOffsets) {
  // Each field gets different bytes, so a field at the wrong offset or with its bytes swapped
  // shows up; wave 6 stores 7 aliens.
  auto state = BusyWaveState(6);
  state->WaveKills = 0x0102;
  state->MultiShotsLevel = 0x03040506;
  state->PowerShotsLevel = 0x0708;
  state->ThrustersLevel = 0x090A;
  state->RechargerLevel = 0x0B0C;
  state->BatteriesLevel = 0x0D0E0F10;
  state->Shields = -2;
  state->Nukes = 0x1112;
  state->Power = -300;
  // kTrue is stored as 0xFFFF, as the NukeActive and shot slot 5 bytes below expect.
  state->NukeActive = kTrue;
  state->NukeStage = 0x1314;
  state->NukeX = 0x1516;
  state->NukeY = 0x1718;
  state->ShotSlot = 0x191A;
  state->ShotActive[5] = kTrue;
  state->ShotX[5] = 0x1B1C;
  state->ShotY[5] = 0x1D1E;
  state->StarKind[20] = 0x1F20;
  // Going by the expected bytes below, the initializer's 1.0f is Phase and 2.0f is X.
  state->Aliens[7] = AlienRecord{0x2122, 1.0f, 2.0f, 0x2324, 0x2526};
  const auto bytes = Encode(*state, 0x2728);
  ASSERT_EQ(bytes.size(), 520u + 14 * 7);

  struct Field {
    const char* name;
    std::size_t offset;
    std::vector<uint8_t> expected;
  };
  // All values are little-endian and negatives are two's complement: -300 gives the bytes D4 FE FF
  // FF.
  const Field fields[] = {
      {"kills", 48, {0x28, 0x27}},
      {"Wave", 50, {0x02, 0x00, 0x06, 0x00}},
      {"WaveKills", 54, {0x02, 0x01}},
      {"MultiShotsLevel", 56, {0x06, 0x05, 0x04, 0x03}},
      {"PowerShotsLevel", 60, {0x08, 0x07}},
      {"ThrustersLevel", 62, {0x0A, 0x09}},
      {"RechargerLevel", 64, {0x0C, 0x0B}},
      {"BatteriesLevel", 66, {0x10, 0x0F, 0x0E, 0x0D}},
      {"Shields", 70, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"Nukes", 74, {0x12, 0x11}},
      {"Power", 76, {0xD4, 0xFE, 0xFF, 0xFF}},
      {"NukeActive", 80, {0xFF, 0xFF}},
      {"NukeStage", 82, {0x14, 0x13}},
      {"NukeX", 84, {0x16, 0x15}},
      {"NukeY", 86, {0x18, 0x17}},
      {"ShotSlot", 88, {0x1A, 0x19}},
      {"shot slot 5", 114, {0xFF, 0xFF, 0x1C, 0x1B, 0x1E, 0x1D}},
      {"StarKind(20)", 518, {0x20, 0x1F}},
      // State, X, Y, Column, Phase: not AlienRecord's own order.
      {"Aliens(7)",
       520 + 14 * 6,
       {0x22, 0x21, 0x00, 0x00, 0x00, 0x40, 0x24, 0x23, 0x26, 0x25, 0x00, 0x00, 0x80, 0x3F}},
  };
  for (const Field& field : fields) {
    EXPECT_EQ(Slice(bytes, field.offset, field.expected.size()), field.expected) << field.name;
  }
}

// An empty Wave variant is just its 2-byte code, so everything after it sits 2 bytes earlier than
// in a game save. Scalars and shots end at 118, 20 empty stars of 8 bytes reach 278, and one alien
// of 14 makes 292.
TEST(SaveRecordLayout, SaveBeforeAnyGameIs292BytesOfEmptyVariants) {
  const auto state = std::make_unique<GameState>();
  const auto bytes = Encode(*state);
  ASSERT_EQ(bytes.size(), 292u);
  EXPECT_EQ(Slice(bytes, 50, 2), (std::vector<uint8_t>{0x00, 0x00}));
  // From WaveKills on everything is zero: empty stars are 8 zero bytes, one alien of zeros.
  EXPECT_TRUE(std::all_of(bytes.begin() + 52, bytes.end(), [](uint8_t b) { return b == 0; }));

  const LoadResult loaded = ParseSaveRecord(bytes);
  ASSERT_TRUE(loaded.Ok) << loaded.Message;
  EXPECT_TRUE(loaded.Record.Wave.IsEmpty());
  EXPECT_TRUE(loaded.Record.StarY[20].IsEmpty());
  EXPECT_EQ(loaded.Record.Aliens.size(), 2u) << "an empty Wave holds one alien";
  EXPECT_FALSE(loaded.Record.RanShort);
}

// StarY(3) as int16 takes 4 bytes instead of 6, so the record is 534 - 2 = 532. Star 3 starts at
// 120 + 2 * 20 = 160, and its StarSpeed code moves from +12 to +10.
TEST(SaveRecordLayout, WrappedStarHoldsInt16ZeroAndTakes18Bytes) {
  auto state = FirstWaveState();
  state->StarY[3] = Variant::Int(0);
  const auto bytes = Encode(*state);
  ASSERT_EQ(bytes.size(), 532u);
  EXPECT_EQ(Slice(bytes, 160 + 6, 4), (std::vector<uint8_t>{0x02, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Slice(bytes, 160 + 10, 2), (std::vector<uint8_t>{0x04, 0x00})) << "StarSpeed(3)";

  const LoadResult loaded = ParseSaveRecord(bytes);
  ASSERT_TRUE(loaded.Ok) << loaded.Message;
  EXPECT_EQ(loaded.Record.StarY[3], Variant::Int(0));
  EXPECT_EQ(loaded.Record.StarX[4], state->StarX[4]) << "the stars after it still line up";
}

// Kills are stored as int16 at 48, so values outside -32768 to 32767 are held at the nearest
// limit.
TEST(SaveRecordLayout, KillsBeyond16BitsAreHeldAtTheLimit) {
  const struct {
    int32_t kills;
    int16_t stored;
  } cases[] = {{40000, 32767}, {32767, 32767}, {-40000, -32768}, {1234, 1234}};
  for (const auto& c : cases) {
    const LoadResult loaded = ParseSaveRecord(Encode(*FirstWaveState(), c.kills));
    ASSERT_TRUE(loaded.Ok) << loaded.Message;
    EXPECT_EQ(loaded.Record.Kills, c.stored) << "kills " << c.kills;
  }
}

// Loading gives back every saved variable with its kind; what is not saved stays as it was.
TEST(SaveRecordLayout, RoundTripKeepsEveryFieldAndKind) {
  // Star 2 is all empty and StarY(5) and StarY(6) are int16, so the round trip covers the empty,
  // int16 and float32 kinds; wave 11 stores 12 aliens.
  auto saved = BusyWaveState(11);
  saved->StarX[2] = Variant();
  saved->StarY[2] = Variant();
  saved->StarSpeed[2] = Variant();
  saved->StarY[5] = Variant::Int(0);
  saved->StarY[6] = Variant::Int(37);
  const auto bytes = Encode(*saved, 517);

  LoadResult loaded = ParseSaveRecord(bytes);
  ASSERT_TRUE(loaded.Ok) << loaded.Message;
  EXPECT_EQ(loaded.Record.Kills, 517);
  EXPECT_EQ(loaded.Record.DateSaved, 36562.0);
  EXPECT_EQ(loaded.Record.TimeSavedCode, 7);

  // The target holds fields the record doesn't carry, set to odd values so the test shows the load
  // leaves them alone.
  auto state = BusyWaveState(40);  // bigger wave: records 13 to 41 must survive the load
  state->Paused = kTrue;
  state->WaveCleared = kTrue;
  state->ShipX = Variant::Single(250.0f);
  state->ShipFrame = 7;
  state->NukeFrame = 2;
  state->AlienFrame = 9;
  // Alien 13 lies past the 12 the record holds, so it must come through the load unchanged.
  const AlienRecord beyond = state->Aliens[13];
  ASSERT_TRUE(ApplySaveRecord(loaded.Record, *state));

  EXPECT_EQ(Encode(*state, 517), bytes) << "saving the loaded state gives the same bytes";
  EXPECT_EQ(state->Wave, Variant::Int(11));
  EXPECT_TRUE(state->StarX[2].IsEmpty());
  EXPECT_EQ(state->StarY[5].Kind(), VariantKind::Int16);
  EXPECT_EQ(state->StarY[6], Variant::Int(37));
  EXPECT_EQ(state->StarY[7].Kind(), VariantKind::Float32);
  EXPECT_EQ(state->Paused, kTrue);
  EXPECT_EQ(state->WaveCleared, kTrue);
  EXPECT_EQ(state->ShipX, Variant::Single(250.0f));
  EXPECT_EQ(state->ShipFrame, 7);
  EXPECT_EQ(state->NukeFrame, 2);
  EXPECT_EQ(state->AlienFrame, 9);
  EXPECT_EQ(state->Aliens[13].Phase, beyond.Phase);
  EXPECT_EQ(state->Aliens[13].Column, beyond.Column);
  EXPECT_EQ(state->Aliens[12].Y, saved->Aliens[12].Y);
}

// A file cut anywhere reads the rest as zeros and still loads: before Power is complete it
// loads as Power 0 (a new game), after it with the fields present.
TEST(SaveRecordLayout, EveryTruncationOfAValidRecordLoads) {
  // A 7-alien record and a 1-alien record are each cut at every length from 0 bytes to full size.
  for (const auto& state : {BusyWaveState(6), FirstWaveState()}) {
    auto full = Encode(*state);
    for (std::size_t length = 0; length <= full.size(); ++length) {
      const std::vector<uint8_t> cut(full.begin(),
                                     full.begin() + static_cast<std::ptrdiff_t>(length));
      const LoadResult loaded = ParseSaveRecord(cut);
      ASSERT_TRUE(loaded.Ok) << "cut at " << length << ": " << loaded.Message;
      EXPECT_EQ(loaded.Record.RanShort, length < full.size()) << "cut at " << length;
      // Power is bytes 76 to 79, and a field cut partway counts as 0. At length 78, with Power's
      // two low bytes present, Power must still read 0.
      EXPECT_EQ(loaded.Record.Power, length < 80 ? 0 : state->Power) << "cut at " << length;
      // A cut record must apply to a live wave 3 state, whatever it lacks.
      auto target = BusyWaveState(3);
      EXPECT_TRUE(ApplySaveRecord(loaded.Record, *target)) << "cut at " << length;
    }
  }
}

// This is a 30-byte name field of '-' and spaces with nothing after it. It parses as a short
// record, and a time code of 0 is accepted here because the time bytes are absent, unlike the
// refused time code 0 inside a file.
TEST(SaveRecordLayout, PlaceholderSlotLoadsAsAZeroRecord) {
  std::vector<uint8_t> placeholder(30, ' ');
  placeholder[0] = '-';
  const LoadResult loaded = ParseSaveRecord(placeholder);
  ASSERT_TRUE(loaded.Ok) << loaded.Message;
  EXPECT_TRUE(loaded.Record.RanShort);
  EXPECT_EQ(loaded.Record.Power, 0);
  EXPECT_EQ(loaded.Record.TimeSavedCode, 0);
  EXPECT_TRUE(loaded.Record.Wave.IsEmpty());
  EXPECT_EQ(loaded.Record.Name[0], '-');
}

}  // namespace
}  // namespace zentrix
