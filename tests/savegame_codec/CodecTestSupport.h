// Game states, byte patching and throw-away folders shared by the save codec tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/BitCast.h"
#include "game/GameState.h"

namespace zentrix::testing {

// A game in its first wave as a new game leaves it: every star a float32, no star wrapped,
// one alien at the top of column 0. Built here so the codec tests stand on their own.
inline std::unique_ptr<GameState> FirstWaveState() {
  auto state = std::make_unique<GameState>();
  state->Power = 10000;
  state->MultiShotsLevel = 1;
  state->PowerShotsLevel = 1;
  state->ThrustersLevel = 1;
  state->RechargerLevel = 1;
  state->BatteriesLevel = 1;
  state->Wave = Variant::Int(0);
  for (int i = 1; i <= kStarCount; ++i) {
    state->StarX[i] = Variant::Single(static_cast<float>(i * 33));
    state->StarY[i] = Variant::Single(static_cast<float>(i * 21));
    state->StarSpeed[i] = Variant::Single(static_cast<float>(i % 20));
    state->StarKind[i] = static_cast<int16_t>(i % 2);
  }
  return state;
}

// A wave in full swing: several aliens, a shot and a warhead in flight.
inline std::unique_ptr<GameState> BusyWaveState(int16_t wave) {
  auto state = FirstWaveState();
  state->Wave = Variant::Int(wave);
  state->WaveKills = 2;
  state->MultiShotsLevel = 3;
  state->PowerShotsLevel = 4;
  state->ThrustersLevel = 2;
  state->RechargerLevel = 5;
  state->BatteriesLevel = 2;
  state->Shields = 3;
  state->Nukes = 4;
  state->Power = 15321;
  state->NukeActive = kTrue;
  state->NukeStage = 3;
  state->NukeX = 311;
  state->NukeY = 144;
  state->ShotSlot = 2;
  state->ShotActive[2] = kTrue;
  state->ShotX[2] = 405;
  state->ShotY[2] = -26;
  for (int i = 1; i <= wave + 1; ++i) {
    AlienRecord& alien = state->Aliens[i];
    alien.State = static_cast<int16_t>(i % 3 == 0 ? -3 : 0);
    alien.Phase = 5.0f * static_cast<float>(i);
    alien.X = 116.5f + static_cast<float>((i - 1) % 5 * 100);
    alien.Y = static_cast<int16_t>(-55 * ((i - 1) / 5) + 40);
    alien.Column = static_cast<int16_t>((i - 1) % 5 * 100);
  }
  return state;
}

inline void PutInt16(std::vector<uint8_t>& bytes, std::size_t offset, int16_t value) {
  const auto raw = static_cast<uint16_t>(value);
  bytes.at(offset) = static_cast<uint8_t>(raw);
  bytes.at(offset + 1) = static_cast<uint8_t>(raw >> 8);
}

inline void PutInt32(std::vector<uint8_t>& bytes, std::size_t offset, int32_t value) {
  const auto raw = static_cast<uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) {
    bytes.at(offset + i) = static_cast<uint8_t>(raw >> (8 * i));
  }
}

inline void PutFloat(std::vector<uint8_t>& bytes, std::size_t offset, float value) {
  PutInt32(bytes, offset, BitCast<int32_t>(value));
}

inline std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A fresh, empty folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("zentrix-savecodec-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zentrix::testing
