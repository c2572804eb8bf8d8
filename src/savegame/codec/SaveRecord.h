// The saved-game record: its fields, its byte layout, and the checks a record must pass to load.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "savegame/codec/TextCodec.h"

namespace zentrix {

// Variant type codes as the file writes them; 7 (a date) only ever holds the time saved.
inline constexpr int16_t kVariantCodeEmpty = 0;
inline constexpr int16_t kVariantCodeInt16 = 2;
inline constexpr int16_t kVariantCodeFloat32 = 4;
inline constexpr int16_t kVariantCodeDate = 7;

// One parsed record. Index 0 of the star, shot and alien arrays is unused, as in GameState, so
// element i is star, slot or alien i.
struct SaveRecord {
  SlotNameBytes Name{};       // the 30 bytes as stored, Windows-1252, padding kept
  double DateSaved = 0.0;     // OLE date, whole days
  int16_t TimeSavedCode = 0;  // 7 as written; 0 when the time lies past the end of the file
  double TimeSaved = 0.0;     // OLE date whose whole part is 0
  int16_t Kills = 0;

  Variant Wave;
  int16_t WaveKills = 0;
  int32_t MultiShotsLevel = 0;
  int16_t PowerShotsLevel = 0;
  int16_t ThrustersLevel = 0;
  int16_t RechargerLevel = 0;
  int32_t BatteriesLevel = 0;
  int32_t Shields = 0;
  int16_t Nukes = 0;
  int32_t Power = 0;
  Bool16 NukeActive = kFalse;
  int16_t NukeStage = 0;
  int16_t NukeX = 0;
  int16_t NukeY = 0;
  int16_t ShotSlot = 0;
  std::array<Bool16, kShotSlots + 1> ShotActive{};
  std::array<int16_t, kShotSlots + 1> ShotX{};
  std::array<int16_t, kShotSlots + 1> ShotY{};
  std::array<Variant, kStarCount + 1> StarX{};
  std::array<Variant, kStarCount + 1> StarY{};
  std::array<Variant, kStarCount + 1> StarSpeed{};
  std::array<int16_t, kStarCount + 1> StarKind{};
  std::vector<AlienRecord> Aliens;  // 1 to AlienCount(Wave); Aliens[0] unused

  bool RanShort = false;  // the file ended inside the record; the rest read as zeros
};

// Alien records a record holds: Wave + 1 as a 16-bit integer, an empty Wave counting as 0. Never
// more than the Aliens array holds, and never negative, whatever Wave a damaged state carries.
int AlienCount(const Variant& wave);

// The record a save writes: the name padded or cut to 30 bytes, the date and time of oleNow
// (taken to the second), the kills total held to 16 bits, and the saved game variables.
SaveRecord MakeSaveRecord(std::string_view nameUtf8, int32_t killsTotal, double oleNow,
                          const GameState& state);

// The record's bytes, field by field in file order.
std::vector<uint8_t> EncodeSaveRecord(const SaveRecord& record);

struct LoadResult {
  bool Ok = false;
  bool Damaged = false;  // the record was read but may not be loaded
  std::string Message;   // why not, for the player; empty when Ok
  SaveRecord Record;
};

// Reads a record from the bytes of a slot file and checks it. A buffer shorter than its record
// is not damaged: the missing fields read as zeros.
LoadResult ParseSaveRecord(std::span<const uint8_t> bytes);

// Empty when the record may be loaded; else why it is damaged.
std::string CheckSaveRecord(const SaveRecord& record);

// Stores every saved variable into the game state, variants keeping the kinds they had in the
// file. Refuses a record that CheckSaveRecord rejects, and then changes nothing.
bool ApplySaveRecord(const SaveRecord& record, GameState& state);

}  // namespace zentrix
