// The five slot files "Game1.sav" to "Game5.sav" and the operations the save and load dialogs use.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/GameState.h"
#include "savegame/codec/SaveRecord.h"
#include "savegame/codec/TextCodec.h"

namespace zentrix {

inline constexpr int kSlotCount = 5;

// Slot 0 is "Game1.sav": the digit is the slot index plus one.
std::filesystem::path SlotFilePath(const std::filesystem::path& folder, int slot);

// Opens every slot file (creating a missing one, empty) and reads the 30-byte name at its start.
// Names come back as the dialogs show them (SlotNameToUtf8): 30 characters, padding kept, a name
// that lies past the end of its file as 30 spaces. False when any file can't be opened or read,
// for example when the folder does not exist.
bool ReadSlotNames(const std::filesystem::path& folder, std::array<std::string, kSlotCount>& names);

// Makes the folder and the five slot files and gives each slot that holds no name the
// placeholder as its name. A file of 30 bytes or more holds a name and is left alone, so a saved
// game is never lost to a placeholder; a shorter one (a name that would read partly past its
// end) gets the placeholder over its first 30 bytes. False when anything can't be made or written.
bool CreateSaveSlots(const std::filesystem::path& folder, std::string_view placeholder);

struct SlotHeader {
  bool Ok = false;
  std::string Message;  // why not, when !Ok
  SlotNameBytes Name{};
  std::string NameText;    // Name as shown: SlotNameToUtf8
  double DateSaved = 0.0;  // OLE date
  double TimeSaved = 0.0;  // OLE time of day
  bool Complete = false;   // name, date and a code-7 time all lay inside the file
};

// Name, date and time of one slot, the file being created empty when missing. Fields past the end
// of the file read as zeros; Complete tells whether any did.
SlotHeader ReadSlotHeader(const std::filesystem::path& folder, int slot);

struct SaveResult {
  bool Ok = false;
  std::string Message;  // why the save failed, for the player; empty when Ok
};

// Saves the game into a slot. The new file holds the record followed by whatever the old file
// held beyond the record's length (a slot file never shrinks). It is written whole to a temporary
// file in the same folder, flushed to disk and renamed over the slot, so a failure or a crash
// leaves either the old slot or the new one, never half of each; a failure says why.
SaveResult WriteSaveRecord(const std::filesystem::path& folder, int slot, std::string_view nameUtf8,
                           int32_t killsTotal, double oleNow, const GameState& state);

// Reads and checks the record of one slot (creating the file empty when missing); see
// ParseSaveRecord. Apply it with ApplySaveRecord.
LoadResult ReadSaveRecord(const std::filesystem::path& folder, int slot);

// What the load dialog does: reads and checks a slot's record and, only when it may be loaded,
// stores it into the game state. A damaged record changes nothing.
LoadResult LoadSaveRecord(const std::filesystem::path& folder, int slot, GameState& state);

}  // namespace zentrix
