// Saves travel between systems: the slots the Linux build and the Windows build wrote for the same
// game (tests/smoke/roundtrip.sh, in each build's real window) load on either, as the same game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "os/Utf8Path.h"
#include "savegame/codec/SaveRecord.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;

const fs::path kFixtures = PathFromUtf8(ZENTRIX_SAVE_FIXTURES);

TEST(CrossSystem, ASaveFromEitherBuildLoadsAsTheSameGame) {
  const struct {
    const char* file;
    const char* writer;
  } saves[] = {
      {"round-trip-out.sav", "the Linux build"},
      {"round-trip-out-windows.sav", "the Windows build, under Wine"},
  };
  std::vector<std::vector<uint8_t>> encoded;
  for (const auto& save : saves) {
    const std::vector<uint8_t> bytes = FileBytes(kFixtures / save.file);
    ASSERT_EQ(bytes.size(), 568u) << save.writer << ": a wave of 4 aliens, 4 stars just wrapped";
    const LoadResult loaded = ParseSaveRecord(bytes);
    ASSERT_TRUE(loaded.Ok) << save.writer << ": " << loaded.Message;
    EXPECT_FALSE(loaded.Record.RanShort) << save.writer;
    auto state = std::make_unique<GameState>();
    ASSERT_TRUE(ApplySaveRecord(loaded.Record, *state)) << save.writer;
    EXPECT_EQ(state->Wave, Variant::Int(3)) << save.writer;
    EXPECT_EQ(state->WaveKills, 4) << save.writer;
    EXPECT_EQ(loaded.Record.Kills, 0x0A1A) << save.writer;
    // Written again as one record with the same moment of saving, both give the same bytes:
    // every game variable came through the same.
    SaveRecord record = loaded.Record;
    record.DateSaved = 36562.0;
    record.TimeSaved = 0.5;
    encoded.push_back(EncodeSaveRecord(record));
    EXPECT_EQ(std::vector<uint8_t>(encoded.back().begin() + 48, encoded.back().end()),
              std::vector<uint8_t>(bytes.begin() + 48, bytes.end()))
        << save.writer << ": the record read back is the one in the file";
  }
  EXPECT_EQ(encoded[0], encoded[1]);
}

}  // namespace
}  // namespace zentrix
