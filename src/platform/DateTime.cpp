// Dates and times of day through the C library's formats of the user's locale.
#include "platform/DateTime.h"

#include <ctime>

namespace zentrix {

namespace {

std::string Format(const std::tm& tm, const char* pattern) {
  char buffer[64];
  const size_t n = std::strftime(buffer, sizeof buffer, pattern, &tm);
  return std::string(buffer, n);
}

}  // namespace

std::string FormatShortDate(int year, int month, int day) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  return Format(tm, "%x");
}

std::string FormatTimeOfDay(int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return Format(tm, "%X");
}

}  // namespace zentrix
