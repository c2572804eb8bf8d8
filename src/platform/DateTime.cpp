// Dates and times of day through the C library's formats of the user's locale; dates the library
// will not format are written by the game itself in the same pattern.
#include "platform/DateTime.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zentrix {

namespace {

std::string Format(const std::tm& tm, const char* pattern) {
  char buffer[64];
  const size_t n = std::strftime(buffer, sizeof buffer, pattern, &tm);
  return std::string(buffer, n);
}

std::string ShortDateByLibrary(int year, int month, int day) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  return Format(tm, "%x");
}

// A number as `digits` places, zero-padded (a year's last two digits with 2).
std::string Digits(int value, size_t digits) {
  std::string text = std::to_string(std::abs(value));
  while (text.size() < digits)
    text.insert(text.begin(), '0');
  return text;
}

// The user's short date for a year the C library will not format: some libraries (Windows') give
// nothing for years before 1900, which a stored date may well hold (its day 0 is 30 December
// 1899). The library's own pattern is read off a date it does format, 7 April 2033, whose four
// numbers tell year, month and day apart and show whether the month and the day are
// zero-padded and the year written with two digits or four; the date asked for is written in
// that pattern.
std::string ShortDateByPattern(int year, int month, int day) {
  const std::string probe = ShortDateByLibrary(2033, 4, 7);
  std::string text;
  bool understood = !probe.empty();
  for (size_t i = 0; i < probe.size() && understood;) {
    if (probe[i] < '0' || probe[i] > '9') {
      text += probe[i++];
      continue;
    }
    size_t end = i;
    while (end < probe.size() && probe[end] >= '0' && probe[end] <= '9')
      ++end;
    const std::string number = probe.substr(i, end - i);
    if (number == "2033") {
      text += Digits(year, 4);
    } else if (number == "33") {
      text += Digits(year % 100, 2);
    } else if (number == "4" || number == "04") {
      text += Digits(month, number.size());
    } else if (number == "7" || number == "07") {
      text += Digits(day, number.size());
    } else {
      understood = false;  // a calendar of its own (era years, other digits): nothing to copy
    }
    i = end;
  }
  if (understood)
    return text;
  // The C locale's own short date.
  return Digits(month, 2) + "/" + Digits(day, 2) + "/" + Digits(year % 100, 2);
}

}  // namespace

std::string FormatShortDate(int year, int month, int day) {
  std::string text = ShortDateByLibrary(year, month, day);
  return text.empty() ? ShortDateByPattern(year, month, day) : text;
}

std::string FormatTimeOfDay(int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return Format(tm, "%X");
}

}  // namespace zentrix
