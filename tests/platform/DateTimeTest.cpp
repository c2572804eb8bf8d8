// Dates as the user's short date, for every year a stored date can hold: the years before 1900
// (a stored date's day 0 is 30 December 1899) in the same pattern as any other year.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/DateTime.h"

namespace zentrix {
namespace {

// The date text `text` of the year `later` as it reads for the year `year`, which ends in the
// same two digits: four-digit years change, two-digit ones read the same.
std::string WithYear(std::string text, int later, int year) {
  const std::string four = std::to_string(later);
  const size_t at = text.find(four);
  if (at != std::string::npos)
    return text.replace(at, 4, std::to_string(year));
  return text.find(four.substr(2)) != std::string::npos ? text : "no year in " + text;
}

TEST(DateText, YearsBeforeNineteenHundredInTheUsersPatternLikeAnyOther) {
  // The C locale, and one with the day first and four-digit years, where this system has it.
  const char* locales[] = {"C", "de_DE.UTF-8", "German_Germany.1252"};
  for (const char* locale : locales) {
    if (std::setlocale(LC_TIME, locale) == nullptr)
      continue;
    // Each early date beside a later one with the same last two digits of the year.
    const struct {
      int year, month, day, later;
    } cases[] = {
        {1899, 12, 30, 1999}, {1899, 12, 31, 2099}, {1753, 1, 1, 2053},
        {1601, 2, 28, 2001},  {1066, 10, 14, 2066}, {1900, 1, 1, 2000},
    };
    for (const auto& c : cases) {
      const std::string text = FormatShortDate(c.year, c.month, c.day);
      EXPECT_EQ(text, WithYear(FormatShortDate(c.later, c.month, c.day), c.later, c.year))
          << locale << ": " << c.year << "-" << c.month << "-" << c.day;
    }
    // Year 100, the first a stored date can hold: its last two digits at least.
    EXPECT_NE(FormatShortDate(100, 3, 9).find("00"), std::string::npos) << locale;
  }
  std::setlocale(LC_TIME, "C");
}

TEST(DateText, TheCLocalesShortDate) {
  std::setlocale(LC_TIME, "C");
  EXPECT_EQ(FormatShortDate(1899, 12, 30), "12/30/99");
  EXPECT_EQ(FormatShortDate(2000, 2, 6), "02/06/00");
  EXPECT_EQ(FormatShortDate(9999, 12, 31), "12/31/99");
  EXPECT_EQ(FormatTimeOfDay(14, 30, 0), "14:30:00");
}

}  // namespace
}  // namespace zentrix
