// Windows-1252 <-> UTF-8 conversion for slot names.
#include "savegame/codec/TextCodec.h"

#include <algorithm>

namespace zentrix {
namespace {

// Code points of bytes 0x80 to 0x9F; the undefined five keep their own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes 0x80 to 0x9F go through the table; every other byte is its own code point, so 0xE9 gives
// U+00E9.
char32_t CodePointOf(uint8_t byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    return kHighControls[byte - 0x80];
  }
  return byte;  // ASCII and Latin-1 coincide with Unicode here
}

// Only one- to three-byte forms are needed, because every code point this file produces is below
// 0x10000 (the highest in the table is 0x2122). For example, 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

uint8_t ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    return static_cast<uint8_t>(cp);
  }
  // The table is searched backwards from code point to byte, so the five undefined bytes map back
  // to themselves. Other C1 code points, such as U+0085, are not in the table and fall through to
  // '?'.
  const auto* found = std::find(kHighControls.begin(), kHighControls.end(), cp);
  if (found != kHighControls.end()) {
    return static_cast<uint8_t>(0x80 + (found - kHighControls.begin()));
  }
  return '?';
}

// Decodes one UTF-8 sequence at `pos`, advancing it; malformed input gives U+FFFD for one byte.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
  // Each failure path moves on by one byte only, so the next byte is tried as a new lead byte.
  const auto lead = static_cast<uint8_t>(s[pos]);
  int length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return 0xFFFD;
  }
  // A sequence cut short by the end of the input counts as malformed.
  if (s.size() - pos < static_cast<std::size_t>(length)) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(s[pos + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // Overlong forms (C0 80 decodes to 0, below the minimum of 0x80), values above U+10FFFF and
  // surrogates are rejected.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += static_cast<std::size_t>(length);
  return cp;
}

}  // namespace

std::string Windows1252ToUtf8(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    AppendUtf8(out, CodePointOf(byte));
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Each code point becomes exactly one byte, so the output has one byte per decoded character.
    out.push_back(static_cast<char>(ByteOf(NextCodePoint(utf8, pos))));
  }
  return out;
}

SlotNameBytes EncodeSlotName(std::string_view utf8) {
  SlotNameBytes name;
  name.fill(' ');
  const std::string encoded = Utf8ToWindows1252(utf8);
  // The cut comes after encoding, so it falls at 30 characters rather than at 30 UTF-8 bytes.
  std::copy_n(encoded.begin(), std::min(encoded.size(), kSlotNameBytes), name.begin());
  return name;
}

std::string SlotNameToUtf8(const SlotNameBytes& name) {
  SlotNameBytes shown = name;
  std::replace(shown.begin(), shown.end(), uint8_t{0}, uint8_t{' '});
  return Windows1252ToUtf8(shown);
}

}  // namespace zentrix
