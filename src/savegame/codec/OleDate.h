// OLE Automation dates: days since 30 December 1899 00:00 with the time of day as the fraction.
#pragma once

#include <optional>

namespace zentrix {

struct CalendarTime {
  int Year = 1899;
  int Month = 12;  // 1 to 12
  int Day = 30;    // 1 to 31
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  friend bool operator==(const CalendarTime&, const CalendarTime&) = default;
};

// Before the epoch the whole part counts days backwards while the fraction still counts the
// time of day forwards (-1.25 is 29 December 1899 06:00), as OLE dates do.
double OleDateFromCalendar(const CalendarTime& time);

// For display. Rounds to the nearest second. Empty for values that are not finite or lie
// outside the years 100 to 9999, which a damaged file may hold.
std::optional<CalendarTime> CalendarFromOleDate(double oleDate);

// The local date and time now, to the second.
double OleDateNow();

}  // namespace zentrix
