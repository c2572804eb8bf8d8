// Writes a saved game for the real-window tests into a save folder's first slot, so that a
// test can load a game that stands still where it needs it to: the first wave's one alien far
// above the playfield ("quiet"), where it takes over a minute to come down, or that alien and
// four more weaving down in view ("busy"), with shield charges to spare for any that meets the
// ship. Either way the wave cannot end, nor the game be lost, while a test looks at the screen.
// Usage: write_test_save <save folder> quiet|busy
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "os/Utf8Path.h"
#include "savegame/codec/SaveRecord.h"
#include "savegame/codec/SlotFiles.h"

namespace {

using namespace zentrix;

std::unique_ptr<GameState> TestGame(bool busy) {
  auto state = std::make_unique<GameState>();
  state->Power = 10000;
  state->MultiShotsLevel = 1;
  state->PowerShotsLevel = 1;
  state->ThrustersLevel = 1;
  state->RechargerLevel = 1;
  state->BatteriesLevel = 1;
  state->Shields = busy ? 5 : 0;
  for (int i = 1; i <= kStarCount; ++i) {
    state->StarX[i] = Variant::Single(static_cast<float>(i * 33));
    state->StarY[i] = Variant::Single(static_cast<float>(i * 21));
    state->StarSpeed[i] = Variant::Single(static_cast<float>(1 + i % 5));
    state->StarKind[i] = static_cast<int16_t>(i % 2);
  }
  // Alien 1 keeps the wave going: 10000 rows above the playfield, two rows a tick.
  const int aliens = busy ? 5 : 1;
  state->Wave = Variant::Int(static_cast<int16_t>(aliens - 1));
  for (int i = 1; i <= aliens; ++i) {
    AlienRecord& alien = state->Aliens[i];
    alien.Column = static_cast<int16_t>((i - 1) * 100);
    alien.Phase = 30.0f * static_cast<float>(i);
    alien.X = 116.5f + static_cast<float>(alien.Column);
    alien.Y = static_cast<int16_t>(i == 1 ? -10000 : 70 * (i - 2));
  }
  return state;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kind = argc == 3 ? argv[2] : "";
  if (kind != "quiet" && kind != "busy") {
    std::fprintf(stderr, "usage: %s <save folder> quiet|busy\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = PathFromUtf8(argv[1]);
  const auto state = TestGame(kind == "busy");
  // 1 January 2000, noon: any date will do.
  const std::vector<uint8_t> bytes = EncodeSaveRecord(MakeSaveRecord("Test", 0, 36526.5, *state));
  const LoadResult check = ParseSaveRecord(bytes);
  if (!check.Ok) {
    std::fprintf(stderr, "write_test_save: the game would not load: %s\n", check.Message.c_str());
    return 1;
  }
  if (!CreateSaveSlots(folder, "-")) {
    std::fprintf(stderr, "write_test_save: no save slots in %s\n", Utf8FromPath(folder).c_str());
    return 1;
  }
  const SaveResult saved = WriteSaveRecord(folder, 0, "Test", 0, 36526.5, *state);
  if (!saved.Ok) {
    std::fprintf(stderr, "write_test_save: %s\n", saved.Message.c_str());
    return 1;
  }
  return 0;
}
