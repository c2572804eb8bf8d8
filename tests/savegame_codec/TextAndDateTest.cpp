// Windows-1252 names and OLE dates, both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "savegame/codec/OleDate.h"
#include "savegame/codec/TextCodec.h"

namespace zentrix {
namespace {

TEST(SlotNameText, Windows1252AndUtf8) {
  const struct {
    std::vector<uint8_t> bytes;
    std::string utf8;
  } cases[] = {
      {{'A', 'z', ' '}, "Az "},
      {{0x80}, "\xE2\x82\xAC"},  // euro sign
      {{0x9F}, "\xC5\xB8"},      // Y with diaeresis
      {{0xE9, 0xFF}, "\xC3\xA9\xC3\xBF"},
      {{0x81}, "\xC2\x81"},  // undefined in Windows-1252: kept as its C1 code point
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), std::string(c.bytes.begin(), c.bytes.end()));
  }
  // Every byte survives the trip through UTF-8.
  for (int byte = 0; byte < 256; ++byte) {
    const std::vector<uint8_t> one = {static_cast<uint8_t>(byte)};
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(one)), std::string(1, static_cast<char>(byte)))
        << "byte " << byte;
  }
  EXPECT_EQ(Utf8ToWindows1252("\xE6\x97\xA5!"), "?!");    // not in Windows-1252
  EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80"), "?");  // one character, one "?"
  EXPECT_EQ(Utf8ToWindows1252("a\xFF\xC3"), "a??");       // broken UTF-8
  EXPECT_EQ(Utf8ToWindows1252("\xC0\xAF"), "??");         // overlong form
}

TEST(SlotNameText, NulBytesShowAsSpaces) {
  SlotNameBytes name{};
  name[0] = 'H';
  name[1] = 'i';
  EXPECT_EQ(SlotNameToUtf8(name), "Hi" + std::string(28, ' '));
  EXPECT_EQ(EncodeSlotName(""), EncodeSlotName(std::string(30, ' ')));
}

TEST(OleDate, CalendarAndBack) {
  const struct {
    CalendarTime time;
    double ole;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0},
      {{2000, 2, 6, 14, 30, 0}, 36562.0 + 29.0 / 48.0},
      {{1900, 1, 1, 6, 0, 0}, 2.25},
      {{1899, 12, 29, 6, 0, 0}, -1.25},  // before the epoch the fraction still counts forwards
      {{2024, 2, 29, 23, 59, 59}, 45351.0 + 86399.0 / 86400.0},
      {{9999, 12, 31, 0, 0, 0}, 2958465.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(OleDateFromCalendar(c.time), c.ole) << c.time.Year;
    EXPECT_EQ(CalendarFromOleDate(c.ole), c.time) << c.ole;
  }
  EXPECT_EQ(CalendarFromOleDate(0.9999999), (CalendarTime{1899, 12, 31, 0, 0, 0}));
}

TEST(OleDate, ValuesNoDateCanHoldGiveNothing) {
  for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), 1e300, -1e7, 2958466.0}) {
    EXPECT_FALSE(CalendarFromOleDate(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace zentrix
