// The saved-game record: written and read field by field in file order, and checked before loading.
#include "savegame/codec/SaveRecord.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "savegame/codec/ByteIo.h"

namespace zentrix {
namespace {

constexpr double kSecondsPerDay = 86400.0;

void WriteVariant(ByteWriter& out, const Variant& value) {
  switch (value.Kind()) {
    case VariantKind::Empty:
      out.WriteInt16(kVariantCodeEmpty);
      break;
    case VariantKind::Int16:
      out.WriteInt16(kVariantCodeInt16);
      out.WriteInt16(value.RawInt());
      break;
    case VariantKind::Float32:
      out.WriteInt16(kVariantCodeFloat32);
      out.WriteFloat32(value.RawSingle());
      break;
  }
}

// A variant field of the game state. A code the field can't hold leaves the reader failed, since
// past an unknown code the width of the value, and so every later field, is unknown.
Variant ReadVariant(ByteReader& in, const char* field, bool int16Allowed, bool float32Allowed) {
  const int16_t code = in.ReadInt16();
  if (code == kVariantCodeEmpty) {
    return Variant();
  }
  if (code == kVariantCodeInt16 && int16Allowed) {
    return Variant::Int(in.ReadInt16());
  }
  if (code == kVariantCodeFloat32 && float32Allowed) {
    return Variant::Single(in.ReadFloat32());
  }
  in.Fail(std::string(field) + " has type code " + std::to_string(code) + ", which it can't hold");
  return Variant();
}

std::string Describe(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string OutOfRange(const std::string& field, double value, double low, double high) {
  return field + " is " + Describe(value) + ", outside " + Describe(low) + " to " + Describe(high);
}

// Empty when low <= value <= high and, if asked, whole; NaN fails every comparison.
std::string CheckRange(const std::string& field, double value, double low, double high,
                       bool whole = false) {
  if (!(value >= low && value <= high)) {
    return OutOfRange(field, value, low, high);
  }
  if (whole && value != std::floor(value)) {
    return field + " is " + Describe(value) + ", not a whole number";
  }
  return {};
}

std::string Indexed(const char* field, int index) {
  return std::string(field) + "(" + std::to_string(index) + ")";
}

}  // namespace

int AlienCount(const Variant& wave) {
  int count = 0;
  switch (wave.Kind()) {
    case VariantKind::Empty:
      count = 1;
      break;
    case VariantKind::Int16:
      // Taken as a 16-bit integer, as the format counts: Wave 32767 gives no record at all.
      count = static_cast<int16_t>(wave.RawInt() + 1);
      break;
    case VariantKind::Float32: {
      const float value = wave.RawSingle();
      count = std::isfinite(value) && std::fabs(value) < 4096.0f
                  ? static_cast<int>(std::nearbyint(value)) + 1
                  : 0;
      break;
    }
  }
  return std::clamp(count, 0, kAlienCapacity);
}

SaveRecord MakeSaveRecord(std::string_view nameUtf8, int32_t killsTotal, double oleNow,
                          const GameState& state) {
  SaveRecord record;
  record.Name = EncodeSlotName(nameUtf8);

  // The date without its time, and the time of day alone. The clock is kept to the second: that
  // is all a player is shown, and it keeps the rounding noise of the date's whole part out of the
  // stored time (14:30:00 is stored as exactly 29/48 of a day).
  if (std::isfinite(oleNow)) {
    double day = std::floor(oleNow);
    double seconds = std::nearbyint((oleNow - day) * kSecondsPerDay);
    if (seconds >= kSecondsPerDay) {
      day += 1.0;
      seconds = 0.0;
    }
    record.DateSaved = day;
    record.TimeSaved = seconds / kSecondsPerDay;
  }
  record.TimeSavedCode = kVariantCodeDate;

  // The kills counter has no limit but its field has 16 bits: a larger total keeps the most the
  // field can hold rather than wrapping to a negative count.
  record.Kills = static_cast<int16_t>(std::clamp<int32_t>(killsTotal, INT16_MIN, INT16_MAX));

  record.Wave = state.Wave;
  record.WaveKills = state.WaveKills;
  record.MultiShotsLevel = state.MultiShotsLevel;
  record.PowerShotsLevel = state.PowerShotsLevel;
  record.ThrustersLevel = state.ThrustersLevel;
  record.RechargerLevel = state.RechargerLevel;
  record.BatteriesLevel = state.BatteriesLevel;
  record.Shields = state.Shields;
  record.Nukes = state.Nukes;
  record.Power = state.Power;
  record.NukeActive = state.NukeActive;
  record.NukeStage = state.NukeStage;
  record.NukeX = state.NukeX;
  record.NukeY = state.NukeY;
  record.ShotSlot = state.ShotSlot;
  record.ShotActive = state.ShotActive;
  record.ShotX = state.ShotX;
  record.ShotY = state.ShotY;
  record.StarX = state.StarX;
  record.StarY = state.StarY;
  record.StarSpeed = state.StarSpeed;
  record.StarKind = state.StarKind;
  const int alienCount = AlienCount(state.Wave);
  record.Aliens.assign(state.Aliens.begin(), state.Aliens.begin() + alienCount + 1);
  return record;
}

std::vector<uint8_t> EncodeSaveRecord(const SaveRecord& record) {
  ByteWriter out;
  out.WriteBytes(record.Name);           // name, 30 bytes
  out.WriteDouble(record.DateSaved);     // date saved
  out.WriteInt16(record.TimeSavedCode);  // time saved: a date variant
  if (record.TimeSavedCode == kVariantCodeDate) {
    out.WriteDouble(record.TimeSaved);
  }
  out.WriteInt16(record.Kills);            // total kills
  WriteVariant(out, record.Wave);          // Wave
  out.WriteInt16(record.WaveKills);        // WaveKills
  out.WriteInt32(record.MultiShotsLevel);  // MultiShotsLevel, 4 bytes
  out.WriteInt16(record.PowerShotsLevel);  // PowerShotsLevel
  out.WriteInt16(record.ThrustersLevel);   // ThrustersLevel
  out.WriteInt16(record.RechargerLevel);   // RechargerLevel
  out.WriteInt32(record.BatteriesLevel);   // BatteriesLevel, 4 bytes
  out.WriteInt32(record.Shields);          // Shields
  out.WriteInt16(record.Nukes);            // Nukes
  out.WriteInt32(record.Power);            // Power
  out.WriteInt16(record.NukeActive);       // NukeActive
  out.WriteInt16(record.NukeStage);        // NukeStage
  out.WriteInt16(record.NukeX);            // NukeX
  out.WriteInt16(record.NukeY);            // NukeY
  out.WriteInt16(record.ShotSlot);         // ShotSlot
  for (int slot = 1; slot <= kShotSlots; ++slot) {
    out.WriteInt16(record.ShotActive[slot]);  // ShotActive
    out.WriteInt16(record.ShotX[slot]);       // ShotX
    out.WriteInt16(record.ShotY[slot]);       // ShotY
  }
  for (int star = 1; star <= kStarCount; ++star) {
    WriteVariant(out, record.StarX[star]);      // StarX
    WriteVariant(out, record.StarY[star]);      // StarY
    WriteVariant(out, record.StarSpeed[star]);  // StarSpeed
    out.WriteInt16(record.StarKind[star]);      // StarKind
  }
  // The alien fields go in the order State, X, Y, Column, Phase, not in AlienRecord's order.
  const int alienCount = AlienCount(record.Wave);
  for (int i = 1; i <= alienCount; ++i) {
    const AlienRecord alien =
        static_cast<std::size_t>(i) < record.Aliens.size() ? record.Aliens[i] : AlienRecord{};
    out.WriteInt16(alien.State);    // State
    out.WriteFloat32(alien.X);      // X
    out.WriteInt16(alien.Y);        // Y
    out.WriteInt16(alien.Column);   // Column
    out.WriteFloat32(alien.Phase);  // Phase
  }
  return out.TakeBytes();
}

LoadResult ParseSaveRecord(std::span<const uint8_t> bytes) {
  LoadResult result;
  SaveRecord& record = result.Record;
  ByteReader in(bytes);

  in.ReadBytes(record.Name);           // name, 30 bytes
  record.DateSaved = in.ReadDouble();  // date saved
  record.TimeSavedCode = in.ReadInt16();
  if (record.TimeSavedCode == kVariantCodeDate) {
    record.TimeSaved = in.ReadDouble();
  } else if (record.TimeSavedCode != kVariantCodeEmpty || !in.LastReadShort()) {
    // A time read past the end of the file reads as code 0; a code 0 that is in the file is not
    // a time, and would shift every later field by the 8 bytes of the missing date.
    in.Fail("the time saved has type code " + std::to_string(record.TimeSavedCode));
  }
  record.Kills = in.ReadInt16();
  record.Wave = ReadVariant(in, "Wave", true, false);
  record.WaveKills = in.ReadInt16();
  record.MultiShotsLevel = in.ReadInt32();
  record.PowerShotsLevel = in.ReadInt16();
  record.ThrustersLevel = in.ReadInt16();
  record.RechargerLevel = in.ReadInt16();
  record.BatteriesLevel = in.ReadInt32();
  record.Shields = in.ReadInt32();
  record.Nukes = in.ReadInt16();
  record.Power = in.ReadInt32();
  record.NukeActive = in.ReadInt16();
  record.NukeStage = in.ReadInt16();
  record.NukeX = in.ReadInt16();
  record.NukeY = in.ReadInt16();
  record.ShotSlot = in.ReadInt16();
  for (int slot = 1; slot <= kShotSlots; ++slot) {
    record.ShotActive[slot] = in.ReadInt16();
    record.ShotX[slot] = in.ReadInt16();
    record.ShotY[slot] = in.ReadInt16();
  }
  for (int star = 1; star <= kStarCount; ++star) {
    record.StarX[star] = ReadVariant(in, "StarX", false, true);
    // A star that wrapped in the last frame holds the integer 0 until it moves again.
    record.StarY[star] = ReadVariant(in, "StarY", true, true);
    record.StarSpeed[star] = ReadVariant(in, "StarSpeed", false, true);
    record.StarKind[star] = in.ReadInt16();
  }
  // Counted from the Wave just read.
  const int alienCount = AlienCount(record.Wave);
  record.Aliens.assign(static_cast<std::size_t>(alienCount) + 1, AlienRecord{});
  for (int i = 1; i <= alienCount; ++i) {
    AlienRecord& alien = record.Aliens[i];
    alien.State = in.ReadInt16();
    alien.X = in.ReadFloat32();
    alien.Y = in.ReadInt16();
    alien.Column = in.ReadInt16();
    alien.Phase = in.ReadFloat32();
  }
  record.RanShort = in.RanShort();

  std::string reason = in.Failed() ? in.FailReason() : CheckSaveRecord(record);
  if (in.Failed()) {
    // Past the failure every field read as zero; without its aliens the record can never pass
    // CheckSaveRecord, so ApplySaveRecord refuses it as well.
    record.Aliens.clear();
  }
  if (!reason.empty()) {
    result.Damaged = true;
    result.Message = "The saved game is damaged: " + reason + ".";
    return result;
  }
  result.Ok = true;
  return result;
}

// Bounds on what a record may hold. Each admits every value the game's own play produces and
// refuses what would make play index outside an array, overflow an integer or compute with a
// number that is not finite. Date, time and kills total are only shown, so any value passes.
std::string CheckSaveRecord(const SaveRecord& record) {
  std::string reason;

  // Wave + 1 alien records must fit Aliens (1 to 1000), and play never goes past 998.
  if (record.Wave.Kind() == VariantKind::Float32) {
    return "Wave is a float32, not a 16-bit integer";
  }
  if (record.Wave.Kind() == VariantKind::Int16 &&
      !(reason = CheckRange("Wave", record.Wave.RawInt(), 0, 998)).empty()) {
    return reason;
  }
  const int alienCount = AlienCount(record.Wave);
  if (record.Aliens.size() < static_cast<std::size_t>(alienCount) + 1) {
    return "it holds fewer alien records than its Wave needs";
  }

  // The aliens fall 0.2 x WaveKills faster per tick. Play counts each of at most 999 aliens
  // once; up to 1000 the fall stays near 200 pixels and every Y stays well inside 16 bits.
  if (!(reason = CheckRange("WaveKills", record.WaveKills, 0, kAlienCapacity)).empty()) {
    return reason;
  }

  // Levels pick the shot frame (PowerShotsLevel - 1 of five), the usable shot slots, costs and
  // the capacity; play keeps them in 1 to 5. All 0 is the state before any game (and the zero
  // fields of a short file); it comes with Power 0, and the load turns a game with Power 0 into
  // a new game, which sets every level, before any tick reads one.
  const double lowestLevel = record.Power == 0 ? 0 : 1;
  const std::pair<const char*, int32_t> levels[] = {{"MultiShotsLevel", record.MultiShotsLevel},
                                                    {"PowerShotsLevel", record.PowerShotsLevel},
                                                    {"ThrustersLevel", record.ThrustersLevel},
                                                    {"RechargerLevel", record.RechargerLevel},
                                                    {"BatteriesLevel", record.BatteriesLevel}};
  for (const auto& [name, level] : levels) {
    if (!(reason = CheckRange(name, level, lowestLevel, 5)).empty()) {
      return reason;
    }
  }

  // The shop sells up to 10 charges. Below -6 the game is lost, and each alien that still
  // reaches the ship takes one more, a wave's worth at most per wave: no play gets near -2e9,
  // which leaves room for 147 million more before the 32-bit value could wrap.
  if (!(reason = CheckRange("Shields", record.Shields, -2'000'000'000.0, 10)).empty()) {
    return reason;
  }
  // The shop sells up to 10 warheads; a launch needs one.
  if (!(reason = CheckRange("Nukes", record.Nukes, 0, 10)).empty()) {
    return reason;
  }
  // Between two ticks Power moves by a few thousand in costs and at most 1000 per struck alien
  // (under a million for a whole wave), and every tick caps it at 50000 at most. A billion
  // either way keeps all of that far from the 32-bit limits.
  if (!(reason = CheckRange("Power", record.Power, -1e9, 1e9)).empty()) {
    return reason;
  }

  // The rules test booleans against -1 in some places and against 0 in others; the two readings
  // agree only for -1 and 0, the only values play stores.
  if (record.NukeActive != kTrue && record.NukeActive != kFalse) {
    return "NukeActive is " + std::to_string(record.NukeActive) + ", neither -1 nor 0";
  }
  // 0 flying, 1 to 7 bursting (stage s draws explosion frame s - 1), 8 resolving.
  if (!(reason = CheckRange("NukeStage", record.NukeStage, 0, 8)).empty()) {
    return reason;
  }
  // The warhead starts centred on the ship over the 699-pixel playfield and flies from y 354 up
  // to 144; 1000 either way is generous and keeps its 16-bit moves from wrapping.
  if (!(reason = CheckRange("NukeX", record.NukeX, -1000, 1000)).empty() ||
      !(reason = CheckRange("NukeY", record.NukeY, -1000, 1000)).empty()) {
    return reason;
  }
  // Every click raises ShotSlot, and a shot goes into slot ShotSlot only while ShotSlot is at
  // most MultiShotsLevel: a large value is harmless (play resets it whenever a shot ends, so it
  // stays small), but a negative one would index below slot 1. 10000 keeps the next clicks
  // away from 16-bit overflow.
  if (!(reason = CheckRange("ShotSlot", record.ShotSlot, 0, 10000)).empty()) {
    return reason;
  }
  for (int slot = 1; slot <= kShotSlots; ++slot) {
    if (record.ShotActive[slot] != kTrue && record.ShotActive[slot] != kFalse) {
      return Indexed("ShotActive", slot) + " is " + std::to_string(record.ShotActive[slot]) +
             ", neither -1 nor 0";
    }
    // A shot starts centred on the ship at y 354, rises 20 a tick and is freed above -32.
    if (!(reason = CheckRange(Indexed("ShotX", slot), record.ShotX[slot], -1000, 1000)).empty() ||
        !(reason = CheckRange(Indexed("ShotY", slot), record.ShotY[slot], -1000, 1000)).empty()) {
      return reason;
    }
  }

  // Stars are whole numbers: x 0 to 698 across the playfield, y 0 to 465 or 0 after a wrap
  // (500 allows for any rounding of the wrap line), speeds 0 to 19. The kinds were checked when
  // reading; empty stars are the state before any game. StarKind picks one of two sprites.
  for (int star = 1; star <= kStarCount; ++star) {
    if (!(reason = CheckRange(Indexed("StarX", star), record.StarX[star].AsDouble(), 0, 698, true))
             .empty() ||
        !(reason = CheckRange(Indexed("StarY", star), record.StarY[star].AsDouble(), 0, 500, true))
             .empty() ||
        !(reason = CheckRange(Indexed("StarSpeed", star), record.StarSpeed[star].AsDouble(), 0, 19,
                              true))
             .empty() ||
        !(reason = CheckRange(Indexed("StarKind", star), record.StarKind[star], 0, 1)).empty()) {
      return reason;
    }
    if (record.StarX[star].Kind() == VariantKind::Int16 ||
        record.StarSpeed[star].Kind() == VariantKind::Int16) {
      return Indexed("StarX or StarSpeed", star) + " is a 16-bit integer";
    }
  }

  // Every State is possible (-8 and below is inert). X weaves between Column + 16.5 and
  // Column + 216.5 and is 0 before the first tick. Y starts as low as -55 x 199 = -10945 and
  // ends at most one fall (about 200) below 467. Column is one of five. Phase grows by at most
  // about 205 a tick and returns to 0 once above 31000.
  for (int i = 1; i <= alienCount; ++i) {
    const AlienRecord& alien = record.Aliens[i];
    const std::string name = Indexed("Aliens", i);
    if (!(reason = CheckRange(name + ".X", alien.X, -100, 800)).empty() ||
        !(reason = CheckRange(name + ".Y", alien.Y, -11000, 1000)).empty() ||
        !(reason = CheckRange(name + ".Phase", alien.Phase, 0, 31500)).empty()) {
      return reason;
    }
    if (alien.Column < 0 || alien.Column > 400 || alien.Column % 100 != 0) {
      return name + ".Column is " + std::to_string(alien.Column) + ", not 0, 100, 200, 300 or 400";
    }
  }
  return {};
}

bool ApplySaveRecord(const SaveRecord& record, GameState& state) {
  if (!CheckSaveRecord(record).empty()) {
    return false;
  }
  state.Wave = record.Wave;
  state.WaveKills = record.WaveKills;
  state.MultiShotsLevel = record.MultiShotsLevel;
  state.PowerShotsLevel = record.PowerShotsLevel;
  state.ThrustersLevel = record.ThrustersLevel;
  state.RechargerLevel = record.RechargerLevel;
  state.BatteriesLevel = record.BatteriesLevel;
  state.Shields = record.Shields;
  state.Nukes = record.Nukes;
  state.Power = record.Power;
  state.NukeActive = record.NukeActive;
  state.NukeStage = record.NukeStage;
  state.NukeX = record.NukeX;
  state.NukeY = record.NukeY;
  state.ShotSlot = record.ShotSlot;
  // Index 0 of each array is not saved, so it is left alone.
  for (int slot = 1; slot <= kShotSlots; ++slot) {
    state.ShotActive[slot] = record.ShotActive[slot];
    state.ShotX[slot] = record.ShotX[slot];
    state.ShotY[slot] = record.ShotY[slot];
  }
  for (int star = 1; star <= kStarCount; ++star) {
    state.StarX[star] = record.StarX[star];
    state.StarY[star] = record.StarY[star];
    state.StarSpeed[star] = record.StarSpeed[star];
    state.StarKind[star] = record.StarKind[star];
  }
  // Records above Wave + 1 keep what they held, as after any smaller wave.
  const int alienCount = AlienCount(record.Wave);
  std::copy_n(record.Aliens.begin() + 1, alienCount, state.Aliens.begin() + 1);
  return true;
}

}  // namespace zentrix
