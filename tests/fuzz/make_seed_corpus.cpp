// Writes the seed records of the fuzz corpus: saves the game itself makes, and short files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "savegame/codec/SaveRecord.h"

namespace {

using namespace zentrix;

// Writes `bytes` to the file `name` inside `folder`. Binary mode keeps every byte as it is, and
// trunc replaces any file already there, so a rerun overwrites the old seeds.
void Write(const std::filesystem::path& folder, const std::string& name,
           const std::vector<uint8_t>& bytes) {
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Builds a state at wave `wave` with mid-range upgrades, a nuke in flight at stage 4, one live
// shot in slot 1, a whole starfield and the wave's `wave + 1` aliens, so the seeds carry values in
// most fields of a record.
std::unique_ptr<GameState> Wave(int16_t wave) {
  auto state = std::make_unique<GameState>();
  state->Power = 12345;
  state->MultiShotsLevel = 2;
  state->PowerShotsLevel = 3;
  state->ThrustersLevel = 1;
  state->RechargerLevel = 4;
  state->BatteriesLevel = 2;
  state->Shields = 2;
  state->Nukes = 1;
  state->NukeActive = kTrue;
  state->NukeStage = 4;
  state->NukeX = 200;
  state->NukeY = 144;
  state->ShotSlot = 1;
  state->ShotActive[1] = kTrue;
  state->ShotX[1] = 300;
  state->ShotY[1] = 94;
  state->Wave = Variant::Int(wave);
  for (int i = 1; i <= kStarCount; ++i) {
    state->StarX[i] = Variant::Single(static_cast<float>(i * 30));
    // Star 4 gets the 16-bit integer 0 for Y while the others get floats. This is the integer form
    // the invariant tests accept as a wrapped star, so the seeds hold both Variant kinds.
    state->StarY[i] = i == 4 ? Variant::Int(0) : Variant::Single(static_cast<float>(i * 20));
    state->StarSpeed[i] = Variant::Single(static_cast<float>(i % 20));
    state->StarKind[i] = static_cast<int16_t>(i % 2);
  }
  // Aliens follow reading order, five per row. For alien 7: the first field is 7 % 4 - 2 = 1, the
  // first float is 70, the second is 116.5 + 100 = 216.5, Y is -55 * (6 / 5) = -55 and Column is 6
  // % 5 * 100 = 100.
  for (int i = 1; i <= wave + 1; ++i) {
    state->Aliens[i] = AlienRecord{static_cast<int16_t>(i % 4 - 2), 10.0f * static_cast<float>(i),
                                   116.5f + static_cast<float>((i - 1) % 5 * 100),
                                   static_cast<int16_t>(-55 * ((i - 1) / 5)),
                                   static_cast<int16_t>((i - 1) % 5 * 100)};
  }
  return state;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means a wrong argument count; no seed is written then.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // create_directories also makes any missing parent folders and does nothing if the folder
  // exists.
  std::filesystem::create_directories(folder);
  // Every record below is given this same fixed `when`.
  const double when = 36562.0 + 29.0 / 48.0;
  // A default GameState is the program's starting state, which the invariant tests show the
  // loadable level accepts. It is paired with the name "-" and 0.
  Write(folder, "before-any-game", EncodeSaveRecord(MakeSaveRecord("-", 0, when, GameState{})));
  Write(folder, "first-wave", EncodeSaveRecord(MakeSaveRecord("First", 3, when, *Wave(0))));
  Write(folder, "wave-12", EncodeSaveRecord(MakeSaveRecord("Twelve", 140, when, *Wave(12))));
  // Only the encoded slot name, with nothing after it, gives a seed much shorter than any whole
  // save.
  const SlotNameBytes placeholder = EncodeSlotName("-");
  Write(folder, "placeholder", std::vector<uint8_t>(placeholder.begin(), placeholder.end()));
  // resize keeps at most the first 301 bytes of a wave-3 record. If the record were shorter,
  // resize would pad it with zero bytes instead.
  auto cut = EncodeSaveRecord(MakeSaveRecord("Cut", 7, when, *Wave(3)));
  cut.resize(301);
  Write(folder, "truncated", cut);
  return 0;
}
