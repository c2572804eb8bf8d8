// The date and time a slot shows: one calendar for every stored value, damaged ones included.
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "savegame/SlotDialog.h"

namespace zentrix {
namespace {

TEST(SlotText, StoredDatesAndTimesInTheUsersFormats) {
  // The C locale's formats, so the expected texts are the same on every machine.
  std::setlocale(LC_TIME, "C");
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    double ole;
    const char* date;
    const char* time;
  } cases[] = {
      {0.0, "12/30/99", "00:00:00"},
      {0.5, "12/30/99", "12:00:00"},
      // Before the epoch the whole part counts days back and the fraction the time forwards.
      {-1.25, "12/29/99", "06:00:00"},
      {36562.0 + 29.0 / 48.0, "02/06/00", "14:30:00"},
      {2958465.5, "12/31/99", "12:00:00"},  // the last day a stored date can hold
      {0.9999999, "12/31/99", "00:00:00"},  // the nearest second is the next midnight
      {2958466.0, "?", "?"},
      {-657435.0, "?", "?"},
      {kNaN, "?", "?"},
      {kInfinity, "?", "?"},
      {-kInfinity, "?", "?"},
      {1e300, "?", "?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SlotDateText(c.ole), c.date) << c.ole;
    EXPECT_EQ(SlotTimeText(c.ole), c.time) << c.ole;
  }
}

}  // namespace
}  // namespace zentrix
