// Windows-1252 <-> UTF-8 for the slot names, which the file keeps as 30 single-byte characters.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zentrix {

inline constexpr std::size_t kSlotNameBytes = 30;
using SlotNameBytes = std::array<uint8_t, kSlotNameBytes>;

// Every byte has a character: the five bytes Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D)
// become the C1 code points of the same number, so any name survives a trip through UTF-8.
std::string Windows1252ToUtf8(std::span<const uint8_t> bytes);

// Characters Windows-1252 can't hold, and bytes that are not valid UTF-8, become "?".
std::string Utf8ToWindows1252(std::string_view utf8);

// The name as saved: encoded, then padded with spaces or cut to 30 bytes.
SlotNameBytes EncodeSlotName(std::string_view utf8);

// The name as the dialogs show it: all 30 characters, padding kept. A NUL byte (a name that lay
// past the end of its file reads as NULs) shows as a space, so such a slot shows a blank name
// and saving it again stores 30 spaces, like any empty name.
std::string SlotNameToUtf8(const SlotNameBytes& name);

}  // namespace zentrix
