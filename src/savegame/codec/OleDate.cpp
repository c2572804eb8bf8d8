// OLE Automation date conversions for the date and time kept in a slot file.
#include "savegame/codec/OleDate.h"

#include <cmath>
#include <cstdint>
#include <ctime>

#include "os/Os.h"

namespace zentrix {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// 1 January 100 and 31 December 9999, the range OLE dates cover.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958465.0;

// Days from 1 January 1970 in the proleptic Gregorian calendar.
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// constexpr, so callers that run during static initialisation already see it.
constexpr int64_t kEpochDays = DaysFromCivil(1899, 12, 30);

}  // namespace

double OleDateFromCalendar(const CalendarTime& time) {
  const auto days =
      static_cast<double>(DaysFromCivil(time.Year, time.Month, time.Day) - kEpochDays);
  const double fraction = (time.Hour * 3600.0 + time.Minute * 60.0 + time.Second) / kSecondsPerDay;
  return days >= 0 ? days + fraction : days - fraction;
}

std::optional<CalendarTime> CalendarFromOleDate(double oleDate) {
  if (!std::isfinite(oleDate) || oleDate < kFirstDay || oleDate >= kLastDay + 1.0) {
    return std::nullopt;
  }
  auto days = static_cast<int64_t>(std::trunc(oleDate));
  const double fraction = std::fabs(oleDate - std::trunc(oleDate));
  auto seconds = static_cast<int64_t>(std::nearbyint(fraction * kSecondsPerDay));
  if (seconds >= 86400) {  // 23:59:59.6 and later round up to the next midnight
    seconds -= 86400;
    days += 1;
  }
  CalendarTime time;
  CivilFromDays(days + kEpochDays, time.Year, time.Month, time.Day);
  time.Hour = static_cast<int>(seconds / 3600);
  time.Minute = static_cast<int>(seconds / 60 % 60);
  time.Second = static_cast<int>(seconds % 60);
  return time;
}

double OleDateNow() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = LocalTime(now);
  return OleDateFromCalendar({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                              local.tm_min, local.tm_sec});
}

}  // namespace zentrix
